/*
 * Keeps the game's saved record and runs the shared on-screen effects. The first instance to awake
 * survives scene changes, loads the record and empties the object pool at each scene load. Saving
 * links the running kingdom back into the record first; between a hold and ReleaseKingdom, the
 * snapshots are written in place of the live kingdom and challenge. Pooled effects end by
 * deactivating their object, which is what makes it free for LoadPool to hand out again.
 */
#include "game/kingdom/GameSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/routines/Waits.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/foundation/Debug1.h"
#include "game/foundation/NumberText.h"
#include "game/kingdom/FileUtilities.h"
#include "game/kingdom/KingdomInPlay.h"

ENGINE_REGISTER_COMPONENT(GameSystem)
// Per game: a fresh engine starts without them.
ENGINE_CONTEXT_STATE(GameSystem::userdata);
ENGINE_CONTEXT_STATE(GameSystem::poolNames);
ENGINE_CONTEXT_STATE(GameSystem::poolObjects);
ENGINE_CONTEXT_STATE(GameSystem::refreshShop);

namespace {
// The kingdom and the challenge as the running day's end found them (HoldKingdomForDayEnd).
std::shared_ptr<const KingdomStat> heldKingdom_;
std::shared_ptr<const SpecialEvent> heldChallenge_;
// A flag of its own, because a null heldChallenge_ is also a valid snapshot: no challenge was
// pending when the hold began.
bool holding_ = false;
}  // namespace
ENGINE_CONTEXT_STATE(heldKingdom_);
ENGINE_CONTEXT_STATE(heldChallenge_);
ENGINE_CONTEXT_STATE(holding_);

namespace {

// Two scale legs of `speed` seconds each (start → peak → end), then `done`.
void ScaleThrough(engine::GameObject& obj, float start, float peak, float end, float speed,
                  std::function<void()> done = {}) {
    engine::Transform& t = obj.transform();
    t.SetLocalScale({start, start, 0});
    engine::Ref<engine::Transform> target(t);
    engine::Tweens::Scale(t, peak, speed).OnComplete([target, end, speed, done = std::move(done)] {
        // The object may be destroyed during the first leg. The second leg is then not started and
        // `done` is not called.
        if (!target) return;
        engine::Tween last = engine::Tweens::Scale(*target, end, speed);
        if (done) last.OnComplete(done);
    });
}

std::function<void()> Deactivate(engine::GameObject& obj) {
    // Holds a Ref rather than the object itself, since the callback runs later and the object may
    // be gone by then.
    return [object = engine::Ref<engine::GameObject>(obj)] {
        if (object) object->SetActive(false);
    };
}

void DeactivateLater(engine::GameObject& obj, float seconds) { engine::Tweens::DelayedCall(seconds, Deactivate(obj)); }

void SetText(engine::GameObject& obj, std::string_view text) {
    if (auto* label = obj.GetComponentInChildren<engine::TextLabel>(true)) label->text = std::string(text);
}

}  // namespace

void GameSystem::Awake() {
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());  // the first one stays the app's global
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(gameObject());
    RenewPool();
    sceneLoadedListener_ = engine::SceneManager::AddSceneLoadedListener([](engine::Scene&) { RenewPool(); });
    LoadUserData();
}

void GameSystem::OnDestroy() {
    // A duplicate turned away in Awake never added a listener and has none to remove.
    if (sceneLoadedListener_) engine::SceneManager::RemoveSceneLoadedListener(sceneLoadedListener_);
}

// Both lists are emptied together, because LoadPool pairs a name with its object by index.
void GameSystem::RenewPool() {
    poolObjects.clear();
    poolNames.clear();
}

// ---- the saved record ----

void GameSystem::LoadUserData() {
    Debug1::Log("This is load userdata");
    userdata = FileUtilities::LoadOrCreateUserData();
}

void GameSystem::SaveUserDataToLocal() {
    // A new kingdom started on the game screen replaces its object: link it back first.
    if (std::shared_ptr<KingdomStat> running = KingdomInPlay::SharedKingdom())
        userdata.kingdomStat = std::move(running);
    if (!holding_) {
        FileUtilities::SaveUserData(userdata);
        return;
    }
    // Only the kingdom and the challenge are held back; the rest of the record is saved live.
    // Diamonds gained during a hold reach the file, while the kingdom in it stays as it was when
    // the hold began. The replacement is done on a copy, so `userdata` keeps pointing at the
    // running kingdom.
    UserData stored = userdata;
    stored.kingdomStat = std::make_shared<KingdomStat>(*heldKingdom_);
    stored.specialEvent = heldChallenge_ ? std::make_shared<SpecialEvent>(*heldChallenge_) : nullptr;
    FileUtilities::SaveUserData(stored);
}

void GameSystem::HoldKingdomForDayEnd() { HoldKingdom(); }

void GameSystem::HoldKingdomForAnswer() { HoldKingdom(); }

// Takes copies, so that later changes to the running kingdom stay out of the save until
// ReleaseKingdom. A second call replaces the snapshots with the state at that moment. There must
// be a kingdom, running or in the record, since it is dereferenced here.
void GameSystem::HoldKingdom() {
    if (std::shared_ptr<KingdomStat> running = KingdomInPlay::SharedKingdom())
        userdata.kingdomStat = std::move(running);
    heldKingdom_ = std::make_shared<const KingdomStat>(*userdata.kingdomStat);
    heldChallenge_ = userdata.specialEvent ? std::make_shared<const SpecialEvent>(*userdata.specialEvent) : nullptr;
    holding_ = true;
}

// Writes nothing itself: the live kingdom reaches the file at the next save.
void GameSystem::ReleaseKingdom() {
    holding_ = false;
    heldKingdom_.reset();
    heldChallenge_.reset();
}

void GameSystem::AddDiamond(std::int32_t amount) {
    userdata.diamond += static_cast<float>(amount);
    SaveUserDataToLocal();
    if (refreshShop) refreshShop();
}

// The factor 1.2 raised to the level: level 0 gives 1, level 2 about 1.44, level 3 about 1.73.
float GameSystem::GetDiamondPrice(std::int32_t level) {
    return static_cast<float>(std::pow(static_cast<double>(1.2f), level));
}

// The year is multiplied by 10000 and month 3, day 5 adds 305. Later dates give larger codes, but
// a difference is not a number of days: from day 31 of month 1 to day 1 of month 2 the code rises
// by 70.
std::int32_t GameSystem::GetDayCode(std::chrono::year_month_day date) {
    return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
           static_cast<int>(static_cast<unsigned>(date.day()));
}

void GameSystem::ClosePopup(engine::GameObject& popup) { popup.SetActive(false); }

// ---- effects ----

void GameSystem::DoEffectAppear(engine::GameObject& obj, float starScale, float endScale, float speed, float maxScale) {
    // `maxScale` is a factor on the end scale, and `speed` is the seconds of one leg, so the whole
    // effect lasts twice that.
    ScaleThrough(obj, starScale, endScale * maxScale, endScale, speed);
}

void GameSystem::DoEffectDisappear(engine::GameObject& obj, float starScale, float endScale, float speed,
                                   float maxScale) {
    // Here the peak is a factor on the start scale: the object swells first, then shrinks and is
    // switched off.
    ScaleThrough(obj, starScale, starScale * maxScale, endScale, speed, Deactivate(obj));
}

void GameSystem::DelayCall(float time, std::function<void()> doneAction) {
    GameSystem* system = Instance.get();
    if (!system) {
        engine::Log::Error("DelayCall needs a GameSystem in the scene; the call is dropped");
        return;
    }
    // The coroutine runs on the GameSystem, which outlives scene changes, so `doneAction` may run
    // in a later scene than the one that asked for it. What it captures must allow for that.
    system->StartCoroutine([time, doneAction = std::move(doneAction)]() -> engine::Routine {
        co_await engine::WaitForSeconds(time);
        if (doneAction) doneAction();
    });
}

// An inactive object counts as free. A new one is made only when none of that name is free, and a
// reused one keeps its scale, text and other state from its last use, so callers set what they
// need.
engine::GameObject* GameSystem::LoadPool(std::string_view poolName, engine::Vector3 position) {
    for (std::size_t i = 0; i < poolNames.size() && i < poolObjects.size(); ++i) {
        engine::GameObject* object = poolObjects[i].get();  // null once destroyed: skipped
        if (poolNames[i] != poolName || !object || object->activeSelf()) continue;
        object->SetActive(true);
        object->transform().SetPosition(position);
        return object;
    }
    engine::Template source = engine::Resources::LoadTemplate(poolName);
    if (!source) {
        engine::Log::Error("LoadPool has no template named " + std::string(poolName));
        return nullptr;
    }
    engine::GameObject* made = engine::Instantiate(source, position);
    if (!made) return nullptr;
    poolNames.emplace_back(poolName);
    poolObjects.emplace_back(made);
    return made;
}

void GameSystem::SpawnText(std::string_view text, engine::Vector3 pos) {
    engine::GameObject* obj = LoadPool("BasicText", pos + engine::Vector3{0, 1, 0});
    if (!obj) return;
    SetText(*obj, text);
    // The present scale is read as the end scale before the effect sets it to 0, so the text grows
    // back to its own size.
    DoEffectAppear(*obj, 0, obj->transform().localScale().x);
    DeactivateLater(*obj, 1);
}

void GameSystem::ShowHint(std::string_view text) {
    engine::GameObject* obj = LoadPool("BasicText", {0.44f, -2.15f, 0});
    if (!obj) return;
    SetText(*obj, text);
    // Rises one unit in the first second, then stays in place for the other four.
    engine::Tweens::Move(obj->transform(), obj->transform().position() + engine::Vector3{0, 1, 0}, 1);
    DeactivateLater(*obj, 5);
}

void GameSystem::DoEffectCakeAppear(engine::Vector3 pos) {
    if (engine::GameObject* obj = LoadPool("StarEffect", pos)) DeactivateLater(*obj, 0.5f);
}

// Three legs of `time` seconds each. It ends at scale 1 whatever the scale was before.
void GameSystem::DoEffectBounce(engine::GameObject& go, float time) {
    engine::Ref<engine::Transform> target(go.transform());
    engine::Tweens::Scale(go.transform(), {1.2f, 0.8f, 0}, time).OnComplete([target, time] {
        if (!target) return;
        engine::Tweens::Scale(*target, {0.8f, 1.2f, 0}, time).OnComplete([target, time] {
            if (target) engine::Tweens::Scale(*target, {1, 1, 0}, time);
        });
    });
}

void GameSystem::ShowImageBanner(engine::Image& img) {
    engine::GameObject& obj = img.gameObject();
    obj.SetActive(true);
    // The fade of an earlier showing left the image transparent.
    img.color = engine::Color::White();
    DoEffectAppear(obj, 0.5f, 1, 0.5f, 1.1f);
    engine::Ref<engine::Image> image(img);
    // The scaling takes two legs of half a second. The fade waits two seconds and lasts one, so
    // the banner is switched off after about three.
    engine::Tweens::Value(1, 0, 1,
                          [image](float alpha) {
                              if (image) image->color = engine::Color::White().WithAlpha(alpha);
                          })
        .SetDelay(2)
        .SetTarget(img)
        .OnComplete(Deactivate(obj));
}

engine::Routine GameSystem::IncreaseNumberEffect(engine::Ref<engine::TextLabel> txtNumber, std::int32_t startGold,
                                                 std::int32_t endGold, float effectTime) {
    const bool countingUp = startGold < endGold;
    // In 64 bits, because the distance between two 32-bit values may not fit in 32.
    const std::int64_t distance = static_cast<std::int64_t>(endGold) - startGold;
    const double span = static_cast<double>(distance < 0 ? -distance : distance);
    // No time to count in (a zero, negative or broken duration): one step does it all.
    const double exact = effectTime > 0 ? distance / (static_cast<double>(effectTime) / engine::Time::deltaTime())
                                        : static_cast<double>(distance);
    // The step is fixed from the frame time at the start. From 0 to 100 in 1 second with frames of
    // 0.025 seconds, 2.5 is cut to 2, so the count takes 50 frames. The clamp keeps a duration
    // shorter than a frame from stepping past the whole distance.
    std::int64_t step = static_cast<std::int64_t>(std::clamp(exact, -span, span));
    // A short distance or a zero frame time would give no progress and an endless loop. Equal
    // numbers also come here: the step is -1, the limit below brings the value back to the end,
    // and the text is written once.
    if (step == 0) step = countingUp ? 1 : -1;
    std::int64_t value = startGold;
    bool counting = true;
    while (counting) {
        value += step;
        if (countingUp) {
            value = std::min<std::int64_t>(value, endGold);
            counting = value < endGold;
        } else {
            value = std::max<std::int64_t>(value, endGold);
            counting = value > endGold;
        }
        // The label may be destroyed between two frames; the count then stops.
        if (!txtNumber) co_return;
        txtNumber->text = std::to_string(value);
        co_await engine::WaitForEndOfFrame();
    }
}

// The higher an object stands, the lower its order: y 1.25 gives -125. Heights that differ by less
// than 0.01 may share an order.
int GameSystem::GetSortingOrder(const engine::Transform& t) {
    return -static_cast<int>(std::trunc(t.position().y * 100));
}

std::string GameSystem::ShortenNumer(float moneyIn, int digitNumber) {
    return NumberText::ShortenNumer(moneyIn, digitNumber);
}

engine::Vector3 GameSystem::GoToTargetVector(engine::Vector3 current, engine::Vector3 target, float speed, bool) {
    const float distance = engine::Vector3::Distance(current, target);
    // Close enough counts as arrived, which also keeps the division below away from zero.
    if (distance < 0.1f) return {};
    // A vector of length `speed` towards the target: from the origin to (3, 4, 0) at speed 10, the
    // distance is 5 and the result (6, 8, 0).
    return (target - current) * speed / distance;
}
