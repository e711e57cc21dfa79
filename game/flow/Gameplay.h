#pragma once
// The game screen's controller: it binds the throne room and the interface, shows the
// kingdom's numbers, and hosts every timed step of play — the question, the answer, the day's
// end, the challenge and the endings. The numbers shown, the coin pile, the stat notices and
// the visitor's walk are units of their own (KingdomNumbers, CoinPile, StatNotices, Visitor)
// that these methods forward to. The rules read the running kingdom and the event being asked
// through KingdomInPlay, which the screen publishes when it is created; the screen's own parts
// reach it through its instance. Every sequence of a turn runs on this component, which stays
// active for the whole screen, so stopping them all stops play.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/Waits.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RichText.h"
#include "game/flow/CoinPile.h"
#include "game/flow/GameplayWatcher.h"
#include "game/flow/KingdomNumbers.h"
#include "game/flow/StatNotices.h"
#include "game/flow/Visitor.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/kingdom/EventSelection.h"
#include "game/kingdom/KingdomStat.h"
#include "game/localization/LocalizedText.h"
#include "game/scene/Coin.h"
#include "game/scene/DialogShowButtonOption.h"
#include "game/scene/StoryObject.h"
#include "packages/mini-popup/core/InstantiateData.h"

class BackgroundManager;
class CastleLayer;
class CityProgression;
class DialogManager;
class FillImageProgressbar;
class HolyLight;
class MiniGameManager;
class RewardManager;

class Gameplay : public engine::Component, public ILanguageChangeListerner {
public:
    static constexpr float CAMERA_VIEW_WIDTH = 6.0f;
    static constexpr int FRAME_RATE = 60;
    static constexpr float NOTICE_FIRST_HEIGHT = -0.5f, NOTICE_STEP = 0.5f;  // the stat notices' stack
    static constexpr float DAY_LAYER_FADE_TIME = 2.0f;
    static constexpr float DAY_LABEL_FADE_TIME = 1.0f, NEW_DAY_PAUSE = 2.0f;
    static constexpr float SIDE_EFFECT_PAUSE = 1.0f;
    static constexpr float NOTICE_GAP = 0.2f;  // between the notices of one change
    static constexpr std::string_view NO_EVENT_MATCH = "No event match! Please add more event!";
    static constexpr std::string_view MINI_GAME_UNLOCKED = "Mini game unlocked";
    static constexpr std::string_view TITLE_GAME_OVER = "GAME OVER";
    static constexpr std::string_view TITLE_BAD_ENDING = "BAD ENDING";
    // The text key of an ending's title (TITLE_GAME_OVER or TITLE_BAD_ENDING).
    static std::string_view TitleKey(std::string_view title);

    static inline engine::Ref<Gameplay> Instance;
    // The hand-over between timed steps: a step sets it false, opens a popup and waits until
    // that popup sets it true as it closes (through ReleaseTurn). The popup waited on is named
    // in `awaitedPopup`; another popup's close, or a callback arriving after the awaited one has
    // gone, releases nothing.
    static inline bool nextButtonClicked = false;
    static inline std::string awaitedPopup;
    // Whether a question's answer buttons wait for the king (the magnifier has something to show).
    static inline bool questionAwaitingAnswer = false;
    // Told what happens in play (the autoplay bot); none by default.
    static inline GameplayWatcher* watcher = nullptr;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> canvas;         // the interface root; the bound paths start here
    engine::Ref<engine::GameObject> canvasStart;    // the title layer
    engine::Ref<engine::GameObject> canvasCaption;  // above the popups: the ending's caption
    engine::Ref<engine::GameObject> npcCharacter;
    engine::Ref<engine::SpriteRenderer> morningBackground;  // the day layer over the night scene
    engine::Ref<BackgroundManager> houseManager;            // the city behind the throne room
    engine::Ref<CastleLayer> castleLayer;
    engine::Ref<engine::GameObject> pet;
    std::vector<engine::Ref<Coin>> coins;  // the treasure pile
    std::vector<engine::Ref<StoryObject>> storyObjects;
    ENGINE_FIELDS(Gameplay, canvas, canvasStart, canvasCaption, npcCharacter, morningBackground, houseManager,
                  castleLayer, pet, coins, storyObjects)

    // ---- found under `canvas` when created ----
    engine::Ref<engine::GameObject> statusGold, statusPeople, statusHappy;  // the change notices
    engine::Ref<engine::GameObject> popupSprint;
    engine::Ref<engine::RichText> txtDay;
    engine::Ref<FillImageProgressbar> imgDay;
    engine::Ref<engine::RichText> txtStory;
    engine::Ref<CityProgression> cityProgression;
    engine::Ref<RewardManager> rewardManager;
    engine::Ref<DialogManager> dialogManager;
    engine::Ref<engine::RichText> txtCharacterName, txtQuestion, txtYes, txtNo;
    engine::Ref<engine::GameObject> statusGroup;
    engine::Ref<engine::RichText> txtGold, txtPeople, txtHappiness;  // the counters
    engine::Ref<MiniGameManager> miniGameManager;
    engine::Ref<HolyLight> holyLight;

    // ---- running state ----
    // The same object as the user data's kingdom while the screen runs.
    std::shared_ptr<KingdomStat> kingdomStat;
    EventSelection eventSelection{SelectionNeeds()};
    std::int32_t currentGoldAppear = 0;
    const engine::WaitUntil waitUntilButtonClicked{[] { return nextButtonClicked; }};
    const engine::WaitUntil waitUntilRunAllTextFinished;

    Gameplay();

    const std::shared_ptr<const KingdomTables::EventList>& kingdomEvents() const {
        return eventSelection.kingdomEvents;
    }
    const std::shared_ptr<const KingdomEvent>& currentEvent() const { return eventSelection.currentEvent; }
    const std::shared_ptr<const KingdomEvent>& CurrentEvent() const { return currentEvent(); }
    const std::vector<engine::Ref<Coin>>& Coins() const { return coins; }
    // Whether the scene is lit for the night by the day counters.
    bool IsNight() const;

    // ---- the screen ----
    // Starts play unless the story choice is open.
    void CheckStartGame();
    void StartGame();
    void UpdateDisplay();
    void ShowMessage(LocalizedText message);
    void ShowSetting();
    void ShowShop();
    void ShowSpecialEventStatus();
    // A popup that is a plain scene object: popped in, or popped out and deactivated.
    void ShowPopup(engine::GameObject& popup);
    void HidePopup(engine::GameObject& popup);
    void ChangeToDay();
    void ChangeToNight();
    void CreatePet(engine::Sprite petSprite);
    void ShowHappyEndingCaption();

    // ---- the event choice ----
    void PrepareCurrentEvent() { eventSelection.PrepareCurrentEvent(); }
    std::shared_ptr<const KingdomEvent> GetKingdomEvent() { return eventSelection.GetKingdomEvent(); }
    void LoadAllEvents() { eventSelection.LoadAllEvents(); }
    std::shared_ptr<const KingdomEvent> GetStoryEvent() { return eventSelection.GetStoryEvent(); }
    std::string GetNewStoryEventSeries() { return eventSelection.GetNewStoryEventSeries(); }
    void RandomHouseIndexIfNeeded() { eventSelection.RandomHouseIndexIfNeeded(); }

    // ---- a turn ----
    engine::Routine IEStartQuestion();
    engine::Routine IEPreEvent();
    engine::Routine IEPostEvent();
    engine::Routine IENpcGoInside(std::string characterName);
    engine::Routine IENpcGoOutside(std::string characterName);
    engine::Routine ShakingCharacterAnimation(engine::Ref<engine::GameObject> obj, float angle, float speed,
                                              int shakeTimes);
    // Brings the treasure pile in line with a gold amount.
    engine::Routine IEFallCoin(std::int32_t targetGold);
    // A message the player closes, then the stat change.
    engine::Routine ShowSideEffect(std::int32_t people, std::int32_t happiness, std::int32_t gold,
                                   LocalizedText message);
    engine::Routine ShowStatus(engine::Ref<engine::GameObject> statusObject, float positionY, std::int32_t value);
    engine::Routine IECheckShowReward();
    void CheckShowAds();
    static DialogShowButtonOption GetShowButtonOption(std::string_view input);

    // ---- the answer ----
    // 0 is Yes, anything else No.
    void Choose(int index);
    engine::Routine IEChoose(Selection selection);
    // Starts the change without waiting (note the order of the arguments).
    void ChangeStat(std::int32_t gold, std::int32_t people, std::int32_t happiness);
    engine::Routine IEChangeStat(std::int32_t people, std::int32_t happiness, std::int32_t gold);

    // ---- the day ----
    engine::Routine CheckEndDayStatus();
    engine::Routine CheckSpecialEventResult();
    engine::Routine CheckGameOver();
    // A new kingdom; diamonds, bought items, the pet and the pending challenge stay.
    void ResetData();
    void Replay();
    ENGINE_ACTIONS(Gameplay, ShowSetting, ShowShop, ShowSpecialEventStatus, Replay)

    // A popup closing (or failing to open) releases the turn only when it is the one waited on.
    static void ReleaseTurn(const engine::Component& popup);
    // Whether the popup the turn waits on is still on screen.
    static bool AwaitedPopupShown();

    // Opens a popup by name and waits until it releases the turn. A popup that cannot be
    // opened (its template is missing) releases it at once: play must never stall on it.
    engine::Routine IEShowPopupAndWait(std::string popupName, Korvane::MiniPopup::Core::InstantiateData data = {});
    engine::Routine IEShowMessageAndWait(LocalizedText message);

    // The question on screen, its asker's name, the king's reply and the story's name are read
    // again in the new language.
    void NotifyLanguageChange(const std::string& language) override;

    void Awake() override;
    void Start() override;

private:
    // What the speech box holds, so a language change knows what to read again.
    enum class DialogText { Nothing, Name, Question, Reply };

    EventSelection::Needs SelectionNeeds();
    // Hands the rules below the screen what they read of play (KingdomInPlay).
    void PublishKingdomInPlay();
    void BindSceneParts();
    void SetAnswerButtonsShown(bool shown);
    void PlaceAnswerButtons(DialogShowButtonOption option);
    // Asks `currentEvent`: the reward offer, the visitor or the storyteller's page, the question.
    engine::Routine IEAskQuestion();
    // The answer (or page) counted: its effects and the count are saved together, unmarked.
    void StoreAnswer();
    // The pet chosen in the shop or won, back in the throne room when the screen starts.
    void ShowChosenPet();
    engine::Routine IEDayStep();
    // The day's end after its sixth answer: summary, buildings, challenge, endings, the next day.
    engine::Routine IEDayEnd();
    // The new kingdom stored in place of the running one; it keeps what the save outlives a reign with.
    void StartNewKingdom();
    engine::Routine IEShowGameOver(LocalizedText message, std::string_view title);
    engine::Routine IEStorytellerPage(std::shared_ptr<const KingdomEvent> page);
    // The king's reply; to the prophet it quotes the challenge (and tells the king of it).
    std::string AnnouncementText(const KingdomEvent& event, const Selection& selection);
    static std::string ReplyText(const KingdomEvent& event, const std::string& answer);
    void ReportAnswer(const KingdomEvent& event, GameplayWatcher::Answer answer);

    std::optional<float> yesButtonX_;  // where the layout puts Yes beside No
    bool reignEnded_ = false;          // an ending was reached: nothing of this kingdom plays on
    DialogText dialogText_ = DialogText::Nothing;
    bool replyToYes_ = false;
    // The jobs the screen hands on, each in a file of its own; they run their routines here.
    CoinPile coinPile_;
    StatNotices statNotices_;
    Visitor visitor_;
    KingdomNumbers numbers_;
};
