#pragma once
// The title layer over the game screen: Continue resumes the saved kingdom, New game starts
// another. It reacts to the first tap only, fades away with its scenery and starts play. The
// chronicle (the endings found and the reign records) opens over it and leaves it as it was.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"

class CanvasStart : public engine::Component {
public:
    static constexpr float FADE_TIME = 1.0f;

    engine::Ref<engine::GameObject> canvasGameplay;            // its canvas group is faded in
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;  // the title's scenery
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnStartNew;
    engine::Ref<engine::Button> btnBook;
    bool buttonClick = false;
    ENGINE_FIELDS(CanvasStart, canvasGameplay, sprites)

    void Continue();
    void StartNew();
    void ShowBook();
    ENGINE_ACTIONS(CanvasStart, Continue, StartNew, ShowBook)

    void Awake() override;

private:
    void FadeAway();
};
