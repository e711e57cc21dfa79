#pragma once
// The app's one global object, kept across scene loads: it owns the saved record, writes it
// back after every step, and carries the small visual effects the screens share.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/kingdom/UserData.h"

namespace engine {
class Image;
class TextLabel;
}  // namespace engine

class GameSystem : public engine::Component {
public:
    static inline engine::Ref<GameSystem> Instance;
    static inline UserData userdata;
    // The pool of LoadPool: entry i of one list belongs to entry i of the other. Renewed on
    // every scene load, as the old scene's objects are gone.
    static inline std::vector<engine::Ref<engine::GameObject>> poolObjects;
    static inline std::vector<std::string> poolNames;
    static constexpr std::string_view USER_DATA_FILE_NAME = "userdata";

    // Filled by the shop while it is open, so that a diamond grant shows at once.
    static inline std::function<void()> refreshShop;

    // ---- the saved record ----
    static void LoadUserData();
    static void SaveUserDataToLocal();
    // While the day's end runs, saves keep the kingdom and the challenge as they stood when it
    // began (every answer in, nothing of the end applied), so a resume plays the whole end once.
    // Diamonds, items and the pet are saved as they change.
    static void HoldKingdomForDayEnd();
    // The same from the king's answer until it is counted in the day, so an answer is stored
    // whole with its count or not at all (a resume then asks the question again).
    static void HoldKingdomForAnswer();
    static void ReleaseKingdom();
    static void AddDiamond(std::int32_t amount);
    static float GetDiamondPrice(std::int32_t level);
    // The date as the number yyyymmdd.
    static std::int32_t GetDayCode(std::chrono::year_month_day date);
    static void ClosePopup(engine::GameObject& popup);

    // ---- effects ----
    // Pops `obj` from `starScale` through an overshoot to `endScale`, each leg `speed` seconds.
    static void DoEffectAppear(engine::GameObject& obj, float starScale, float endScale, float speed = 0.1f,
                               float maxScale = 1.1f);
    // Swells `obj` a little, shrinks it to `endScale`, then deactivates it.
    static void DoEffectDisappear(engine::GameObject& obj, float starScale, float endScale, float speed = 0.1f,
                                  float maxScale = 1.1f);
    // Calls `doneAction` after `time` seconds, on the global object (lost if it goes first).
    static void DelayCall(float time, std::function<void()> doneAction);
    // A free pooled object of that template at `position`, or a new one. Null (with an error
    // line) when there is no such template.
    static engine::GameObject* LoadPool(std::string_view poolName, engine::Vector3 position);
    static void SpawnText(std::string_view text, engine::Vector3 pos);
    static void ShowHint(std::string_view text);
    static void DoEffectCakeAppear(engine::Vector3 pos);
    static void DoEffectBounce(engine::GameObject& go, float time);
    static void ShowImageBanner(engine::Image& img);
    // Counts the label from one integer to the other over about `effectTime` seconds, one step
    // a frame. A timed step: run it on the component that owns the label.
    static engine::Routine IncreaseNumberEffect(engine::Ref<engine::TextLabel> txtNumber, std::int32_t startGold,
                                                std::int32_t endGold, float effectTime);
    // Drawing order from height: lower on the screen is drawn in front.
    static int GetSortingOrder(const engine::Transform& t);
    static std::string ShortenNumer(float moneyIn, int digitNumber = 2);
    // A velocity of length `speed` toward `target`; zero when closer than 0.1.
    static engine::Vector3 GoToTargetVector(engine::Vector3 current, engine::Vector3 target, float speed,
                                            bool isFlying = false);

    void Awake() override;
    void OnDestroy() override;

private:
    static void RenewPool();
    static void HoldKingdom();

    int sceneLoadedListener_ = 0;
};
