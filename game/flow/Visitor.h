#pragma once
// The character who comes to ask: its picture by character code, feet on its floor line; it
// walks in from the right facing the king and out again turned away (the dragons leave
// backwards), rocking as it walks. The angel comes and goes in its holy light and takes longer
// to leave. The routines of the rocking run on the host, the game screen.
#include <string>
#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class HolyLight;

class Visitor {
public:
    static constexpr float ANGEL_EXTRA_EXIT_TIME = 2.0f;
    static constexpr std::string_view BODY = "body";  // the child that carries the picture

    // `character` and `holyLight` are the owner's fields, read at each walk.
    Visitor(engine::Component& host, engine::Ref<engine::GameObject>& character, engine::Ref<HolyLight>& holyLight)
        : host_(host), character_(character), holyLight_(holyLight) {}

    // Finds the renderer of the picture: on the character, else on its "body" child.
    void Bind();
    engine::Routine GoInside(std::string characterCode);
    engine::Routine GoOutside(std::string characterCode);
    // Rocks `obj` to -angle and +angle `shakeTimes` times, `speed` seconds a leg, then upright.
    static engine::Routine Shake(engine::Ref<engine::GameObject> obj, float angle, float speed, int shakeTimes);

private:
    // From `fromX` to `toX`, rocking to `angle` first; with reduced motion the character is
    // simply there.
    engine::Routine Walk(float fromX, float toX, float angle);

    engine::Component& host_;
    engine::Ref<engine::GameObject>& character_;
    engine::Ref<HolyLight>& holyLight_;
    engine::Ref<engine::SpriteRenderer> renderer_;
};
