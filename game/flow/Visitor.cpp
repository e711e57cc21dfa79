/*
 * Brings a character on and off by code: GoInside dresses it and walks it in, GoOutside turns it
 * and walks it out. Both end in Walk, which slides the character while Shake rocks it as a
 * separate routine. Bind must have found the renderer first, otherwise the character walks with
 * the picture and facing it already has.
 */
#include "game/flow/Visitor.h"

#include "engine/resources/Resources.h"
#include "engine/routines/Waits.h"
#include "engine/tweens/Tweens.h"
#include "game/foundation/ComfortSettings.h"
#include "game/kingdom/Constants.h"
#include "game/scene/HolyLight.h"

namespace {

constexpr std::string_view CHARACTER_GOOD_DRAGON = "RongHien";
constexpr std::string_view CHARACTER_EVIL_DRAGON = "RongAc";

}  // namespace

void Visitor::Bind() {
    if (!character_) return;
    renderer_ = character_->GetComponent<engine::SpriteRenderer>();
    if (!renderer_)
        if (engine::GameObject* body = character_->Find(BODY)) renderer_ = body->GetComponent<engine::SpriteRenderer>();
}

engine::Routine Visitor::GoInside(std::string characterCode) {
    if (!character_) co_return;
    if (characterCode == Constants::CHARACTER_THIEN_SU_ONG_NOI && holyLight_) {
        holyLight_->gameObject().SetActive(true);
        holyLight_->FadeIn();
    }
    if (renderer_) {
        // A code without a picture leaves the previous one in place.
        if (engine::Sprite picture = engine::Resources::LoadSprite(characterCode)) {
            renderer_->sprite = picture;
            // Feet on the character's own floor line, whatever its height.
            engine::Transform& body = renderer_->transform();
            // The offset lifts the picture by its lower bound: a bound of -1.5 puts the body at
            // 1.5. When the renderer sits on the character itself this is skipped, as it would
            // overwrite the position that Walk moves.
            if (&body != &character_->transform()) body.SetLocalPosition({0, 0.0f - picture->localBounds().y, 0});
        }
        // Undoes the turn that an earlier GoOutside left behind.
        renderer_->flipX = false;
    }
    // Shake turns to minus its angle first, so the negated angle makes the way in begin on the
    // opposite side from the way out.
    co_await Walk(Constants::NPC_RIGHT_POSITION, Constants::NPC_LEFT_POSITION, -Constants::SHAKING_ANIMATION_ANGLE);
}

engine::Routine Visitor::Walk(float fromX, float toX, float angle) {
    engine::Transform& t = character_->transform();
    const float time = ComfortSettings::Motion(Constants::NPC_WALK_TIME);
    if (ComfortSettings::reducedMotion()) {
        // Appears where the walk would end, upright, after the walk's shortened pause.
        engine::Tweens::Kill(t);
        t.SetPosition({toX, t.position().y, 0});
        t.SetRotation(0);
        co_await engine::WaitForSeconds(time);
        co_return;
    }
    t.SetPosition({fromX, t.position().y, 0});
    engine::Tweens::MoveX(t, toX, time).SetEase(engine::Ease::Linear);
    // Started beside the slide and not awaited: Walk ends when the slide does, whether or not the
    // rocking has finished.
    host_.StartCoroutine(Shake(character_, angle, ComfortSettings::Paced(Constants::SHAKING_ANIMATION_SPEED),
                               Constants::SHAKING_ANIMATION_TIMES));
    co_await engine::WaitForSeconds(time);
}

engine::Routine Visitor::GoOutside(std::string characterCode) {
    if (!character_) co_return;
    const bool angel = characterCode == Constants::CHARACTER_THIEN_SU_ONG_NOI;
    if (angel && holyLight_) {
        holyLight_->gameObject().SetActive(true);
        holyLight_->FadeOutAndSetActiveFalse();
    }
    // The dragons leave backwards.
    if (renderer_ && characterCode != CHARACTER_GOOD_DRAGON && characterCode != CHARACTER_EVIL_DRAGON)
        renderer_->flipX = true;
    // Leaves from where the character stands, so there is no jump if it is not at the usual place.
    co_await Walk(character_->transform().position().x, Constants::NPC_RIGHT_POSITION,
                  Constants::SHAKING_ANIMATION_ANGLE);
    if (angel) co_await engine::WaitForSeconds(ComfortSettings::Motion(ANGEL_EXTRA_EXIT_TIME));
}

engine::Routine Visitor::Shake(engine::Ref<engine::GameObject> obj, float angle, float speed, int shakeTimes) {
    const engine::WaitForSeconds wait(speed);
    // The object is tested again after each wait, as it may vanish between legs. With 3 shakes
    // there are 6 legs and a seventh back to upright.
    for (int i = 0; i < shakeTimes && obj; ++i) {
        engine::Tweens::Rotate(obj->transform(), -angle, speed);
        co_await wait;
        if (!obj) co_return;
        engine::Tweens::Rotate(obj->transform(), angle, speed);
        co_await wait;
    }
    if (!obj) co_return;
    engine::Tweens::Rotate(obj->transform(), 0, speed);
    co_await wait;
}
