/*
 * Shows a stat change as a notice that slides in, waits and fades. Start keeps one routine handle
 * per notice, so a new change replaces the showing under way, and Show runs the tweens on the
 * notice itself.
 */
#include "game/flow/StatNotices.h"

#include <algorithm>
#include <string>

#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/foundation/ComfortSettings.h"
#include "game/kingdom/Constants.h"

void StatNotices::Start(const engine::Ref<engine::GameObject>& notice, float positionY, std::int32_t value) {
    if (!notice) return;
    auto shown = std::find_if(shown_.begin(), shown_.end(),
                              [&notice](const auto& entry) { return entry.first.get() == notice.get(); });
    // The first showing adds an entry with an empty handle; later ones reuse it, so the list grows
    // by notice, not by change.
    if (shown == shown_.end()) shown = shown_.insert(shown_.end(), {notice, {}});
    // A notice shown again starts over rather than being pulled away by the earlier showing.
    host_.StopCoroutine(shown->second);
    shown->second = host_.StartCoroutine(Show(notice, positionY, value));
}

void StatNotices::Hide(const engine::Ref<engine::GameObject>& notice) {
    if (auto* group = notice ? notice->GetComponent<engine::CanvasGroup>() : nullptr) group->alpha = 0;
}

// The reference is taken by value because the routine outlives the call that started it.
engine::Routine StatNotices::Show(engine::Ref<engine::GameObject> notice, float positionY, std::int32_t value) {
    if (!notice) co_return;
    if (auto* label = notice->GetComponentInChildren<engine::RichText>(true)) {
        label->text = Text(value, ComfortSettings::signNotices());
        label->color = ComfortSettings::signNotices() ? SIGN_COLOR
                       : value > 0                    ? Constants::COLOR_GREEN
                                                      : Constants::COLOR_RED;
    }
    engine::Ref<engine::CanvasGroup> group(notice->GetComponent<engine::CanvasGroup>());
    engine::Transform& t = notice->transform();
    // Stopping the earlier routine does not end the tweens it began, which would still pull at the
    // position and alpha set below.
    engine::Tweens::Kill(t);
    if (group) {
        engine::Tweens::Kill(*group);
        group->alpha = 0;
    }
    // With reduced motion the notice fades in and out in its place; it stays as long to be read.
    const bool still = ComfortSettings::reducedMotion();
    const float moveTime = ComfortSettings::Motion(MOVE_TIME);
    if (group) engine::Tweens::Fade(*group, 1, moveTime);
    t.SetPosition({still ? SHOWN_X : START_X, positionY, 0});
    if (!still) engine::Tweens::MoveX(t, SHOWN_X, moveTime);
    // Runs from the start of the slide, not its end: with a move of 0.5 s the notice rests for 1.5
    // s.
    co_await engine::WaitForSeconds(SHOWN_TIME);
    // The notice may have gone during the wait.
    if (!notice) co_return;
    if (!still) engine::Tweens::MoveX(notice->transform(), LEAVE_X, moveTime);
    if (group) engine::Tweens::Fade(*group, 0, moveTime);
}

std::string StatNotices::Text(std::int32_t value, bool signs) {
    // Widened before the sign is turned, since -2147483648 has no positive counterpart in 32 bits.
    const std::string number = std::to_string(value < 0 ? -static_cast<std::int64_t>(value) : value);
    if (signs) return value > 0 ? "\u2191 +" + number : "\u2193 \u2212" + number;  // an arrow and a true minus
    return value > 0 ? "+" + number : std::to_string(value);
}
