#pragma once
// A log call that can also print into an on-screen text while developing.
#include <string_view>

#include "engine/resources/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"

class Debug1 : public engine::Component {
public:
    static inline engine::Ref<Debug1> Instance;

    engine::Ref<engine::RichText> txtDebug;  // optional on-screen log
    engine::Sprite testSprite;
    ENGINE_FIELDS(Debug1, txtDebug, testSprite)

    // To the platform log, and a new line of the on-screen log when there is one.
    static void Log(std::string_view message);

    void Awake() override;
};
