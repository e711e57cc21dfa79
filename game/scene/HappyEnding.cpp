#include "game/scene/HappyEnding.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/tweens/Tweens.h"

ENGINE_REGISTER_COMPONENT(HappyEnding)

void HappyEnding::OnEnable() { StartCoroutine(IEPlay()); }

engine::Routine HappyEnding::IEPlay() {
    txt = GetComponentInChildren<engine::RichText>();
    engine::Transform& t = transform();
    t.SetPosition({0, START_Y, 0});
    engine::Tweens::MoveY(t, SHOWN_Y, MOVE_TIME);
    if (txt) engine::Tweens::Fade(*txt, 1, MOVE_TIME);
    co_await engine::WaitForSeconds(SHOWN_TIME);
    if (txt) engine::Tweens::Fade(*txt, 0, MOVE_TIME);
    engine::Tweens::MoveY(t, END_Y, MOVE_TIME);
    co_await engine::WaitForSeconds(MOVE_TIME);
    gameObject().SetActive(false);
}
