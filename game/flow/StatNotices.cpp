#include "game/flow/StatNotices.h"

#include <algorithm>
#include <string>

#include "engine/routines/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichText.h"
#include "game/kingdom/Constants.h"

void StatNotices::Start(const engine::Ref<engine::GameObject>& notice, float positionY, std::int32_t value) {
    if (!notice) return;
    auto shown = std::find_if(shown_.begin(), shown_.end(),
                              [&notice](const auto& entry) { return entry.first.get() == notice.get(); });
    if (shown == shown_.end()) shown = shown_.insert(shown_.end(), {notice, {}});
    // A notice shown again starts over rather than being pulled away by the earlier showing.
    host_.StopCoroutine(shown->second);
    shown->second = host_.StartCoroutine(Show(notice, positionY, value));
}

void StatNotices::Hide(const engine::Ref<engine::GameObject>& notice) {
    if (auto* group = notice ? notice->GetComponent<engine::CanvasGroup>() : nullptr) group->alpha = 0;
}

engine::Routine StatNotices::Show(engine::Ref<engine::GameObject> notice, float positionY, std::int32_t value) {
    if (!notice) co_return;
    if (auto* label = notice->GetComponentInChildren<engine::RichText>(true)) {
        label->text = value > 0 ? "+" + std::to_string(value) : std::to_string(value);
        label->color = value > 0 ? Constants::COLOR_GREEN : Constants::COLOR_RED;
    }
    engine::Ref<engine::CanvasGroup> group(notice->GetComponent<engine::CanvasGroup>());
    engine::Transform& t = notice->transform();
    engine::Tweens::Kill(t);
    if (group) {
        engine::Tweens::Kill(*group);
        group->alpha = 0;
        engine::Tweens::Fade(*group, 1, MOVE_TIME);
    }
    t.SetPosition({START_X, positionY, 0});
    engine::Tweens::MoveX(t, SHOWN_X, MOVE_TIME);
    co_await engine::WaitForSeconds(SHOWN_TIME);
    if (!notice) co_return;
    engine::Tweens::MoveX(notice->transform(), LEAVE_X, MOVE_TIME);
    if (group) engine::Tweens::Fade(*group, 0, MOVE_TIME);
}
