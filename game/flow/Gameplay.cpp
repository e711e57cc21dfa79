/*
 * Runs the game screen and the loop of a reign as a chain of coroutines. StartGame picks up the
 * saved point; a question is asked and the routine ends, Choose starts IEChoose with the answer,
 * and IEDayStep leads to the next question or, after the last one, through IEDayEnd to the next
 * day. Popups hold the chain through the shared nextButtonClicked and awaitedPopup. The kingdom is
 * held while an answer or a day's end is being applied and released when that is complete, so that
 * a save does not catch it halfway. An ending sets reignEnded_, which stops the chain.
 */
#include "game/flow/Gameplay.h"

#include <algorithm>

#include "engine/ads/AdTypes.h"
#include "engine/core/EngineContext.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/preferences/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tweens/Tweens.h"
#include "game/ads/AdManager.h"
#include "game/ads/PetCatalogue.h"
#include "game/ads/RewardManager.h"
#include "game/foundation/ComfortSettings.h"
#include "game/foundation/ObjectPool.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/DayCycle.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameLanguage.h"
#include "game/kingdom/GameSystem.h"
#include "game/kingdom/KingdomInPlay.h"
#include "game/kingdom/LocalizedFormat.h"
#include "game/kingdom/ReignRecordsFile.h"
#include "game/localization/KitLanguage.h"
#include "game/minigame/MiniGameManager.h"
#include "game/popups/GamePopupIds.h"
#include "game/popups/PopupGameOver.h"
#include "game/scene/BackgroundManager.h"
#include "game/scene/CastleLayer.h"
#include "game/scene/CityProgression.h"
#include "game/scene/AudioSystem.h"
#include "game/scene/DialogManager.h"
#include "game/scene/FillImageProgressbar.h"
#include "game/scene/HolyLight.h"
#include "game/kingdom/Saturating.h"
#include "packages/mini-popup/UIManager.h"

ENGINE_REGISTER_COMPONENT(Gameplay)
// Per game: a fresh engine starts without it.
ENGINE_CONTEXT_STATE(Gameplay::nextButtonClicked);
ENGINE_CONTEXT_STATE(Gameplay::awaitedPopup);
ENGINE_CONTEXT_STATE(Gameplay::questionAwaitingAnswer);

namespace {

using Korvane::MiniPopup::UIManager;
using Korvane::MiniPopup::Core::InstantiateData;

// The one value a popup is opened with.
template <class T>
InstantiateData Data(T value) {
    InstantiateData data;
    data.emplace_back(std::move(value));
    return data;
}

constexpr float PET_FLOOR_Y = -2.6f;

void Save() { GameSystem::SaveUserDataToLocal(); }

// Switches the label's parent, which for an answer label is the button around it, so the button
// goes with its text.
void SetShown(const engine::Ref<engine::RichText>& label, bool shown) {
    if (label && label->gameObject().parent()) label->gameObject().parent()->SetActive(shown);
}

// Puts a sprite's bottom edge on the floor, whatever its size.
float CentreAboveFloor(const engine::Sprite& sprite, float floorY) {
    // localBounds().y is the bottom edge measured from the sprite's centre: with a floor at -2.6
    // and a bottom edge at -0.5 the centre goes to -2.1. An empty sprite is centred on the floor
    // itself.
    return sprite ? floorY - sprite->localBounds().y : floorY;
}

// A free function, not a capturing lambda: the routine may outlive the lambda that starts it.
engine::Routine ShowMessageOn(engine::Ref<Gameplay> screen, std::function<std::string()> message) {
    // Without a screen the routine ends at once, so whoever awaits it is not held up.
    if (screen) co_await screen->IEShowMessageAndWait(LocalizedText(std::move(message)));
}

}  // namespace

Gameplay::Gameplay()
    : waitUntilRunAllTextFinished([] { return DialogManager::runAllTextDone; }),
      coinPile_(coins, currentGoldAppear),
      statNotices_(*this),
      visitor_(*this, npcCharacter, holyLight),
      numbers_({txtDay, txtGold, txtHappiness, txtPeople, txtStory, imgDay}) {}

// Everything is handed over as a function and looked up at each call, because StartNewKingdom puts
// a new object into kingdomStat and a stored reference would stay with the old one. The kingdom
// getter dereferences the pointer, so it must not be called before Awake has loaded the save.
EventSelection::Needs Gameplay::SelectionNeeds() {
    return {
        .userData = []() -> UserData& { return GameSystem::userdata; },
        .kingdom = [this]() -> ::KingdomStat& { return *kingdomStat; },
        .tables = []() -> KingdomTables& { return EventManager::Tables(); },
        .save = [] { Save(); },
        .houseCount = [this] { return houseManager ? static_cast<int>(houseManager->Houses().size()) : 0; },
        .rewardedReady = [] { return AdManager::IsRewardedAdReady(); },
    };
}

// The getters hold a Ref to the screen and test it at each call, so once the Ref is empty a caller
// gets null for the kingdom and the event.
void Gameplay::PublishKingdomInPlay() {
    const engine::Ref<Gameplay> self(this);
    KingdomInPlay::Publish({
        .kingdom = [self]() -> std::shared_ptr<::KingdomStat> { return self ? self->kingdomStat : nullptr; },
        .currentEvent = [self]() -> std::shared_ptr<const KingdomEvent> {
            return self ? self->currentEvent() : nullptr;
        },
        .showMessageAndWait =
            [self](std::function<std::string()> message) { return ShowMessageOn(self, std::move(message)); },
        .rewardedReady = [] { return AdManager::IsRewardedAdReady(); },
    });
}

bool Gameplay::IsNight() const { return kingdomStat && DayCycle::IsNight(*kingdomStat); }

// ---- creation and start ----

void Gameplay::Awake() {
    engine::Log::Info("This is Awake");
    engine::Log::Info("Try load userdata");
    Instance = this;
    PublishKingdomInPlay();
    GameSystem::LoadUserData();
    kingdomStat = GameSystem::userdata.kingdomStat;
    // The view is always 6 units wide, whatever the screen's shape.
    if (engine::Camera* camera = engine::Camera::main(); camera && engine::Screen::width() > 0)
        camera->orthographicSize = static_cast<float>(engine::Screen::height()) * CAMERA_VIEW_WIDTH /
                                   static_cast<float>(engine::Screen::width()) * 0.5f;
    // Has to come before the city is set up: cityProgression is one of the parts found here.
    BindSceneParts();
    if (cityProgression) cityProgression->Init();
    RandomHouseIndexIfNeeded();
    engine::Application::SetTargetFrameRate(FRAME_RATE);
}

// Finds the parts of the screen by their path in the scene, so renaming or moving a scene object
// means changing its path here. Without a canvas the UI fields are left as they are, which is why
// later code tests a part before using it.
void Gameplay::BindSceneParts() {
    visitor_.Bind();
    if (npcCharacter) holyLight = Utils::GetChildComponent<HolyLight>(*npcCharacter, "holyLight");
    if (!canvas) return;
    engine::GameObject& ui = *canvas;
    statusGold = Utils::GetChildComponent<engine::GameObject>(ui, "statusGold");
    statusPeople = Utils::GetChildComponent<engine::GameObject>(ui, "statusPeople");
    statusHappy = Utils::GetChildComponent<engine::GameObject>(ui, "statusHappy");
    popupSprint = Utils::GetChildComponent<engine::GameObject>(ui, "popupSprint");
    txtDay = Utils::GetChildComponent<engine::RichText>(ui, "imgDay/txtDay");
    imgDay = Utils::GetChildComponent<FillImageProgressbar>(ui, "imgDay/imgDay");
    txtStory = Utils::GetChildComponent<engine::RichText>(ui, "txtStory");
    cityProgression = Utils::GetChildComponent<CityProgression>(ui, "cityProgression");
    rewardManager = Utils::GetChildComponent<RewardManager>(ui, "rewardManager");
    dialogManager = Utils::GetChildComponent<DialogManager>(ui, "dialogManager");
    // The dialogue's labels are looked up beneath the dialogue box, not the canvas. The Yes and No
    // labels sit inside their buttons, and the code that shows or moves a button reaches it as the
    // label's parent.
    if (dialogManager) {
        engine::GameObject& box = dialogManager->gameObject();
        txtCharacterName = Utils::GetChildComponent<engine::RichText>(box, "txtCharacterName");
        txtQuestion = Utils::GetChildComponent<engine::RichText>(box, "txtQuestion");
        txtYes = Utils::GetChildComponent<engine::RichText>(box, "btnYes/txtYes");
        txtNo = Utils::GetChildComponent<engine::RichText>(box, "btnNo/txtNo");
    }
    statusGroup = Utils::GetChildComponent<engine::GameObject>(ui, "statusGroup");
    if (statusGroup) {
        txtGold = Utils::GetChildComponent<engine::RichText>(*statusGroup, "statusGold/txtGold");
        txtPeople = Utils::GetChildComponent<engine::RichText>(*statusGroup, "statusPeople/txtPeople");
        txtHappiness = Utils::GetChildComponent<engine::RichText>(*statusGroup, "statusHappy/txtHappy");
    }
    miniGameManager = Utils::GetChildComponent<MiniGameManager>(ui, "miniGameManager");
}

void Gameplay::Start() {
    const engine::Color clear = engine::Color::White().WithAlpha(0);
    if (txtDay) txtDay->color = clear;
    for (const auto& notice : {statusGold, statusPeople, statusHappy}) StatNotices::Hide(notice);
    if (dialogManager && dialogManager->canvasGroup) dialogManager->canvasGroup->alpha = 0;
    if (holyLight) holyLight->gameObject().SetActive(false);
    if (canvasStart) canvasStart->SetActive(true);
    if (txtDay) {
        txtDay->color = clear;
        engine::Tweens::Tint(*txtDay, engine::Color::White(), Constants::TEXT_DAY_FADE_TIME);
    }
    // Hides the coins and notes where each one rests; StartGame's first Fill depends on both.
    coinPile_.Arrange(gameObject());
    LoadAllEvents();
    UpdateDisplay();
    IsNight() ? ChangeToNight() : ChangeToDay();
    KitLanguage::Follow(GameLanguage::Current());
    // A scene without the popup manager (a test's, a tool's) has no one to ask.
    if (!engine::Preferences::HasKey(Constants::PLAYER_PREF_LANGUAGE) && UIManager::IsExists())
        UIManager::ShowPopup(GamePopupIds::popupLanguageChoose);
    AdManager::CreateBannerAds(engine::AdSize::Banner(), engine::AdPosition::Top);
    ShowChosenPet();
}

// Shows no pet when none is chosen or when the saved id finds no entry in the catalogue.
void Gameplay::ShowChosenPet() {
    const std::optional<std::string>& chosen = GameSystem::userdata.currentPet;
    if (const PetCatalogue::Pet* shown = chosen ? PetCatalogue::ById(*chosen) : nullptr)
        CreatePet(engine::Resources::LoadSprite(shown->image));
}

// ---- the screen ----

void Gameplay::CheckStartGame() {
    // Does nothing while popupSprint is active, and does not try again by itself: it has to be
    // called once more after that popup is gone.
    if (!popupSprint || !popupSprint->activeSelf()) StartGame();
}

// Enters the chain at the point the save was made. A full nightCount means that the day's end is
// still to be played; otherwise a question that was asked but not answered is put again; otherwise
// a new one is drawn. The day's end is tested first, as no question of that day is left to ask.
void Gameplay::StartGame() {
    IsNight() ? ChangeToNight() : ChangeToDay();
    StartCoroutine(IEFallCoin(kingdomStat->gold));
    eventSelection.storyEventHappenedToday = false;
    // A save taken during the day's end holds the day with every answer in: its end comes again, whole.
    if (kingdomStat->nightCount >= Constants::NIGHT_QUESTION_COUNT) {
        GameSystem::HoldKingdomForDayEnd();
        StartCoroutine(IEDayEnd());
    } else if (eventSelection.RestoreAskedEvent()) {
        StartCoroutine(IEAskQuestion());  // the question left unanswered, asked and counted once
    } else {
        StartCoroutine(IEStartQuestion());
    }
}

// Brings every part of the screen in line with the kingdom's current numbers. It changes no game
// state, so it may be called after any change; parts the scene lacks are skipped.
void Gameplay::UpdateDisplay() {
    if (!kingdomStat) return;
    numbers_.Show(*kingdomStat);
    if (cityProgression) cityProgression->UpdateProgression();
    if (miniGameManager) miniGameManager->UpdateDisplay();
    if (castleLayer) castleLayer->UpdateDisplay();
    if (houseManager) houseManager->UpdateDisplay();
    if (rewardManager) rewardManager->UpdateDisplay();
    for (const engine::Ref<StoryObject>& prop : storyObjects)
        if (prop) prop->UpdateDisplay();
}

// Shows the message without holding the turn; IEShowMessageAndWait is the one that waits. The text
// is made once for the log, and the popup receives the message itself, not the finished string, so
// the log line has to come before the move.
void Gameplay::ShowMessage(LocalizedText message) {
    engine::Log::Info("Message: " + message());
    UIManager::ShowPopup(GamePopupIds::popupStatus, Data(std::move(message)));
}

void Gameplay::ShowSetting() { UIManager::ShowPopup(GamePopupIds::popupSetting); }
void Gameplay::ShowShop() { UIManager::ShowPopup(GamePopupIds::popupShop); }
void Gameplay::ShowSpecialEventStatus() { UIManager::ShowPopup(GamePopupIds::popupSpecialEventStatus); }

void Gameplay::ShowPopup(engine::GameObject& popup) {
    popup.SetActive(true);
    GameSystem::DoEffectAppear(popup, 0, 1, 0.1f, 1.1f);
}

void Gameplay::HidePopup(engine::GameObject& popup) { GameSystem::DoEffectDisappear(popup, 1, 0, 0.1f, 1.1f); }

// Only the morning layer is faded, to 0 for night and back to 1 for day, so calling this again in
// the same half of the day does no harm.
void Gameplay::ChangeToNight() {
    if (morningBackground) engine::Tweens::Fade(*morningBackground, 0, ComfortSettings::Motion(DAY_LAYER_FADE_TIME));
    if (houseManager) houseManager->ChangeToNight();
}

void Gameplay::ChangeToDay() {
    if (morningBackground) engine::Tweens::Fade(*morningBackground, 1, ComfortSettings::Motion(DAY_LAYER_FADE_TIME));
    if (houseManager) houseManager->ChangeToDay();
}

void Gameplay::CreatePet(engine::Sprite petSprite) {
    if (!pet) return;
    pet->SetActive(true);
    auto* renderer = pet->GetComponent<engine::SpriteRenderer>();
    if (!renderer) return;
    renderer->sprite = petSprite;
    engine::Transform& t = pet->transform();
    // Only the height is set; the pet keeps the x and z the scene gave it.
    t.SetPosition({t.position().x, CentreAboveFloor(petSprite, PET_FLOOR_Y), t.position().z});
}

// ---- a turn ----

engine::Routine Gameplay::IEStartQuestion() {
    // Counted first, so the save that records the question holds its count too.
    kingdomStat->questionForRewardCount = SaturatingAdd(kingdomStat->questionForRewardCount, 1);
    PrepareCurrentEvent();
    co_await IEAskQuestion();
}

// Also started directly by StartGame for a restored question, which is why the reward count is
// raised in IEStartQuestion and not here. The routine ends once the question's text is started;
// nothing in it waits for the answer, and Choose begins the next part of the turn.
engine::Routine Gameplay::IEAskQuestion() {
    dialogText_ = DialogText::Nothing;
    if (txtCharacterName) txtCharacterName->text.clear();
    if (txtQuestion) txtQuestion->text.clear();
    // Hidden until the question is told, so the last visitor's buttons cannot answer for the new
    // one.
    SetAnswerButtonsShown(false);
    co_await IECheckShowReward();
    // A full-screen advert holds the game as a phone's does (the day's interstitial, or the one
    // a pet offer plays): the visitor comes in once it has closed.
    if (AdManager::IsShowingAd()) co_await engine::WaitWhile([] { return AdManager::IsShowingAd(); });
    co_await IEPreEvent();
    const std::shared_ptr<const KingdomEvent> event = currentEvent();
    if (!event) {
        ShowMessage(LocalizedText([] { return LocalizedFormat::Text("UI_NoEventMatch", NO_EVENT_MATCH); }));
        co_return;
    }
    if (event->characterName == Constants::EVENT_NPC_NGUOI_KE_CHUYEN) {
        co_await IEStorytellerPage(event);
        co_return;
    }
    co_await IENpcGoInside(event->characterCode);
    if (!dialogManager) co_return;
    dialogManager->FadeIn();
    // Read again after each wait: a language change meanwhile puts the same event of the new
    // tables in its place.
    dialogText_ = DialogText::Name;
    co_await dialogManager->IERunText(txtCharacterName, currentEvent()->displayName);
    // Read again after the name has been typed, so the buttons, the watcher and the question's
    // text all come from the same event.
    const std::shared_ptr<const KingdomEvent> asked = currentEvent();
    const DialogShowButtonOption buttons = GetShowButtonOption(asked->buttonShow);
    PlaceAnswerButtons(buttons);
    // Set before the watcher is told, so a watcher that looks at the flag in its callback already
    // sees a question waiting.
    questionAwaitingAnswer = true;
    if (watcher) watcher->OnQuestionAsked(*asked);
    // The turn goes on when the king answers (Choose).
    dialogText_ = DialogText::Question;
    dialogManager->RunTextSentences(asked->question, buttons);
}

// Puts the words on screen into the new language without moving the turn. Relabel comes first, so
// that currentEvent gives the event in the new language; dialogText_ then tells what the box
// holds: nothing, the name alone, the question or the reply.
void Gameplay::NotifyLanguageChange(const std::string&) {
    if (!kingdomStat) return;
    eventSelection.Relabel();
    numbers_.Show(*kingdomStat);  // the story's name
    const std::shared_ptr<const KingdomEvent> event = currentEvent();
    if (!event || !dialogManager || dialogText_ == DialogText::Nothing) return;
    if (txtCharacterName) txtCharacterName->text = event->displayName.value_or("");
    if (dialogText_ == DialogText::Question) {
        dialogManager->Retell(event->question);
    } else if (dialogText_ == DialogText::Reply) {
        const Selection& selection = replyToYes_ ? event->selectionYes : event->selectionNo;
        // ReplyText builds the words only. AnnouncementText would tell the king a second time and
        // could save in the middle of an answer.
        dialogManager->Retell(ReplyText(*event, selection.answer.value_or("")));
    }
}

// Plays a page that asks for no answer. A bad ending goes to the game over screen and starts no
// further question. Any other page, a happy ending included, applies the changes of its Yes side,
// is stored as answered and leads to the next question. The page is held by a shared pointer, so
// it outlasts the waits even if the tables are replaced meanwhile.
engine::Routine Gameplay::IEStorytellerPage(std::shared_ptr<const KingdomEvent> page) {
    if (!page->badEnding.empty()) {
        ReignRecordsFile::RecordEnding(*kingdomStat, page->eventId);
        ReportAnswer(*page, GameplayWatcher::Answer::None);
        co_await IEShowGameOver(LocalizedText::Question(page->eventId, page->question), TITLE_BAD_ENDING);
        co_return;  // no further question
    }
    GameSystem::HoldKingdomForAnswer();  // its changes land once, with the page no longer waiting
    if (!page->happyEnding.empty()) {
        ReignRecordsFile::RecordEnding(*kingdomStat, page->eventId);
        ShowHappyEndingCaption();
    }
    const Selection& yes = page->selectionYes;
    co_await ShowSideEffect(yes.changePeople, yes.changeHappiness, yes.changeGold,
                            LocalizedText::Question(page->eventId, page->question));
    // Told before it is stored, as an answer is: a watcher never misses a page the save has passed.
    ReportAnswer(*page, GameplayWatcher::Answer::None);
    // Clears the mark of the waiting page and releases the kingdom, so a restart from here on does
    // not apply the page's changes again.
    StoreAnswer();
    co_await waitUntilButtonClicked;
    // A page is not one of the day's questions.
    StartCoroutine(IEStartQuestion());
}

void Gameplay::ShowHappyEndingCaption() {
    ObjectPool* pool = ObjectPool::Instance.get();
    engine::GameObject* caption = pool ? pool->PoolGet("HappyEnding", {0, 0, 0}) : nullptr;
    // Over the page it crowns, not under the page's dimming: on the caption layer, in its units,
    // and started again there.
    if (!caption || !canvasCaption || caption->parent() == canvasCaption.get()) return;
    caption->SetActive(false);
    caption->SetParent(canvasCaption.get(), false);
    caption->SetActive(true);
}

engine::Routine Gameplay::IEPreEvent() { co_await engine::WaitForFrame(); }

// Plays what follows certain events once their answer is stored, whether it was Yes or No. The tax
// event ends the reign here; the mini game's message is shown without a wait; the advert offer
// holds the turn until it is closed. For other events one frame passes.
engine::Routine Gameplay::IEPostEvent() {
    const std::shared_ptr<const KingdomEvent> event = currentEvent();
    if (!event) co_return;
    const std::string& id = event->eventId;
    if (id == Constants::EVENT_GAME_OVER_TANG_THUE) {
        ReignRecordsFile::RecordEnding(*kingdomStat, Constants::GAME_OVER_CODE_TANG_THUE);
        co_await IEShowGameOver(LocalizedText::Key(std::string(Constants::GAME_OVER_CODE_TANG_THUE)), TITLE_GAME_OVER);
    } else if (id == Constants::EVENT_UNLOCK_MINI_GAME) {
        ShowMessage(LocalizedText([] { return LocalizedFormat::Text("UI_SpeechUnlocked", MINI_GAME_UNLOCKED); }));
    } else if (id == Constants::EVENT_XEM_QUANG_CAO) {
        // Awaited like every offer, so the day's summary never opens over it.
        if (RewardManager* rewards = RewardManager::Instance.get())
            co_await IEShowPopupAndWait(std::string(GamePopupIds::popupWatchAds), Data(rewards->RandomRewardNormal()));
    } else {
        co_await engine::WaitForFrame();
    }
}

engine::Routine Gameplay::IENpcGoInside(std::string characterName) {
    return visitor_.GoInside(std::move(characterName));
}

engine::Routine Gameplay::IENpcGoOutside(std::string characterName) {
    return visitor_.GoOutside(std::move(characterName));
}

engine::Routine Gameplay::ShakingCharacterAnimation(engine::Ref<engine::GameObject> obj, float angle, float speed,
                                                    int shakeTimes) {
    return Visitor::Shake(std::move(obj), angle, speed, shakeTimes);
}

engine::Routine Gameplay::IEFallCoin(std::int32_t targetGold) { return coinPile_.Fill(targetGold); }

// Shows the message first and changes the stats only once its popup has released the turn. The
// order of the numbers is people, happiness, gold, as in IEChangeStat but not as in ChangeStat.
engine::Routine Gameplay::ShowSideEffect(std::int32_t people, std::int32_t happiness, std::int32_t gold,
                                         LocalizedText message) {
    co_await engine::WaitForSeconds(ComfortSettings::Motion(SIDE_EFFECT_PAUSE));
    co_await IEShowPopupAndWait(std::string(GamePopupIds::popupSideEffect), Data(std::move(message)));
    co_await IEChangeStat(people, happiness, gold);
}

engine::Routine Gameplay::ShowStatus(engine::Ref<engine::GameObject> statusObject, float positionY,
                                     std::int32_t value) {
    return StatNotices::Show(std::move(statusObject), positionY, value);
}

engine::Routine Gameplay::IECheckShowReward() {
    // A bar that has faded out offers nothing: its slider no longer follows the count.
    if (!rewardManager || !rewardManager->gameObject().activeInHierarchy() || !rewardManager->CanGetReward()) co_return;
    co_await IEShowPopupAndWait(std::string(GamePopupIds::popupWatchAds), Data(rewardManager->RandomRewardPet()));
    // The count starts again however the offer ended, taken or declined, so the next one has to be
    // earned by new questions.
    kingdomStat->questionForRewardCount = 0;
    Save();  // or the offer comes back after a restart
    UpdateDisplay();
}

void Gameplay::CheckShowAds() {
    ::KingdomStat& k = *kingdomStat;
    // With a capping of 3 and the last advert on day 4, days 5 and 6 return here and day 7 goes
    // on. The saturating sum keeps a very large stored day from wrapping round and letting an
    // advert through each time.
    if (k.dayCount < SaturatingAdd(k.lastShowAdsDay, Constants::DAY_SHOW_ADS_CAPPING)) return;
    AdManager::ShowInterstitialAds(nullptr);
    k.lastShowAdsDay = k.dayCount;
    Save();
}

// Any other text, an empty or misspelt one included, gives both buttons, so the question can still
// be answered.
DialogShowButtonOption Gameplay::GetShowButtonOption(std::string_view input) {
    if (input == "YesOnly") return DialogShowButtonOption::YesOnly;
    if (input == "NoButton") return DialogShowButtonOption::NoButton;
    return DialogShowButtonOption::All;
}

void Gameplay::PlaceAnswerButtons(DialogShowButtonOption option) {
    engine::RectTransform* yes =
        txtYes && txtYes->gameObject().parent() ? txtYes->gameObject().parent()->rectTransform() : nullptr;
    if (!yes) return;
    // The scene's own position is noted once, before the button is first moved. Read later, it
    // could be the 0 of a lone Yes, and the two buttons would no longer stand apart.
    if (!yesButtonX_) yesButtonX_ = yes->anchoredPosition().x;
    // A lone Yes stands in the middle of the box.
    const float x = option == DialogShowButtonOption::YesOnly ? 0.0f : *yesButtonX_;
    yes->SetAnchoredPosition({x, yes->anchoredPosition().y});
}

void Gameplay::SetAnswerButtonsShown(bool shown) {
    SetShown(txtYes, shown);
    SetShown(txtNo, shown);
}

// Opens a popup and holds the calling routine until ReleaseTurn names that popup. The flag is
// lowered and the name set before the popup opens, so a release during opening is kept and the
// wait ends at once. Both are shared, so only one popup can be awaited at a time.
engine::Routine Gameplay::IEShowPopupAndWait(std::string popupName, Korvane::MiniPopup::Core::InstantiateData data) {
    nextButtonClicked = false;
    awaitedPopup = popupName;  // before the show: a popup may release while it opens
    if (!UIManager::ShowPopup(popupName, data)) {
        // A popup that does not open can never release the turn, so the wait is skipped and play
        // goes on.
        awaitedPopup.clear();
        nextButtonClicked = true;
        co_return;
    }
    co_await waitUntilButtonClicked;
}

// Compares names so that closing some other popup, such as the settings opened over the awaited
// one, does not move the turn. A second release of the same popup finds the name cleared and does
// nothing.
void Gameplay::ReleaseTurn(const engine::Component& popup) {
    if (awaitedPopup.empty() || popup.gameObject().name() != awaitedPopup) return;
    awaitedPopup.clear();
    nextButtonClicked = true;
}

// The name alone is not enough: it is set before the popup opens and stays until the release, so
// the popup must also be active on screen.
bool Gameplay::AwaitedPopupShown() {
    if (awaitedPopup.empty()) return false;
    auto* popup = UIManager::GetPopup<Korvane::MiniPopup::Core::UIPopupBase>(awaitedPopup);
    return popup && popup->gameObject().activeInHierarchy();
}

engine::Routine Gameplay::IEShowMessageAndWait(LocalizedText message) {
    co_await IEShowPopupAndWait(std::string(GamePopupIds::popupStatus), Data(std::move(message)));
}

// ---- the answer ----

void Gameplay::Choose(int index) {
    // Index 0 is Yes and any other number is No. The chosen side is copied into the routine, so a
    // language change that replaces the tables does not pull it away during the waits.
    const std::shared_ptr<const KingdomEvent> event = currentEvent();
    if (!event) return;
    StartCoroutine(IEChoose(index == 0 ? event->selectionYes : event->selectionNo));
}

// Needs a selection with an answer text, which IEChoose has tested. The challenge's prophecy is
// added, and the game saved, only when TellTheKing reports that this answer tells it; otherwise
// the plain reply is returned.
std::string Gameplay::AnnouncementText(const KingdomEvent& event, const Selection& selection) {
    const std::shared_ptr<SpecialEvent> challenge = GameSystem::userdata.specialEvent;
    const std::string& answer = *selection.answer;
    if (!DayCycle::TellTheKing(event, selection, challenge.get())) return answer;
    Save();
    return ReplyText(event, answer);
}

// Only the announcing event with a challenge pending gets the longer reply. The # signs part the
// sentences: the reply "Speak", the prophecy "A flood" and the closing "Go" become Speak#"A
// flood"#Go. The closing line is the announcement's own No answer, or empty if the tables have no
// such event.
std::string Gameplay::ReplyText(const KingdomEvent& event, const std::string& answer) {
    const std::shared_ptr<SpecialEvent> challenge = GameSystem::userdata.specialEvent;
    if (event.eventId != Constants::EVENT_ANNOUNCE_SPECIAL_EVENT || !challenge) return answer;
    const KingdomTables::EventList& events = EventManager::Tables().AllEvents();
    auto announcement = std::find_if(events.begin(), events.end(), [](const KingdomEvent& e) {
        return e.eventId == Constants::EVENT_ANNOUNCE_SPECIAL_EVENT;
    });
    const std::string closing =
        announcement == events.end() ? std::string() : announcement->selectionNo.answer.value_or("");
    // Three sentences: the reply, the quoted prophecy, the closing line.
    return answer + "#\"" + challenge->description.value_or("") + "\"#" + closing;
}

// Carries one answer from the button press to the next step of the day: the visitor's reply, the
// effects, the stats, the record, the watcher, what follows the event, and the visitor's leaving.
// The event is kept in a shared pointer, so all of these work on the question that was answered.
engine::Routine Gameplay::IEChoose(Selection selection) {
    const std::shared_ptr<const KingdomEvent> event = currentEvent();
    if (!event) co_return;
    questionAwaitingAnswer = false;
    // Held from here until StoreAnswer in IEDayStep; the saves in between must not store an answer
    // with only part of its changes.
    GameSystem::HoldKingdomForAnswer();
    if (AudioSystem* audio = AudioSystem::Instance.get()) audio->PlayButtonSound();
    SetAnswerButtonsShown(false);
    if (selection.answer && !selection.answer->empty()) {
        const std::string text = AnnouncementText(*event, selection);
        // A reply of separators only has nothing to type, and would never report done.
        if (dialogManager && !DialogManager::SplitSentences(text).empty()) {
            dialogText_ = DialogText::Reply;
            replyToYes_ = selection.isYes;
            // Lowered before the text starts: the flag is still true from an earlier text, and the
            // wait below would pass without the reply being read.
            DialogManager::runAllTextDone = false;
            dialogManager->RunTextSentences(text, DialogShowButtonOption::NoButton);
            co_await waitUntilRunAllTextFinished;
        }
    }
    // The effects by id are what a Yes sets in motion: refusing the tax, the church or the knight
    // does none of it.
    if (selection.isYes)
        co_await EventManager::PostEffectYes(event->eventId);
    else
        co_await EventManager::PostEffectNo(event->eventId);
    if (selection.postEffect) selection.postEffect();
    co_await IEChangeStat(selection.changePeople, selection.changeHappiness, selection.changeGold);
    UpdateDisplay();
    DayCycle::RecordAnswer(*kingdomStat, *event, selection.isYes);
    Save();
    // Told after the stats have changed but before CountAnswer moves the day on, so the watcher
    // gets the new numbers together with the day or night in which the question was asked.
    ReportAnswer(*event, selection.isYes ? GameplayWatcher::Answer::Yes : GameplayWatcher::Answer::No);
    co_await IEPostEvent();
    // IEShowGameOver comes back only when its popup could not be shown; without this test the turn
    // would then go on in the new kingdom.
    if (reignEnded_) co_return;
    co_await IENpcGoOutside(event->characterCode);
    co_await IEDayStep();
}

void Gameplay::ReportAnswer(const KingdomEvent& event, GameplayWatcher::Answer answer) {
    if (watcher) watcher->OnQuestionResolved(event, answer, *kingdomStat, IsNight());
}

// Takes gold, people, happiness and passes on people, happiness, gold: the two orders differ and
// the types do not, so the compiler cannot catch a mix-up. It returns at once, while the notices
// are still to come.
void Gameplay::ChangeStat(std::int32_t gold, std::int32_t people, std::int32_t happiness) {
    StartCoroutine(IEChangeStat(people, happiness, gold));
}

// Applies all three changes at once and saves them; what follows is display, one notice after
// another for each stat that changed. The kingdom is held by its own pointer, so a new kingdom
// started during the waits is not touched by this routine.
engine::Routine Gameplay::IEChangeStat(std::int32_t people, std::int32_t happiness, std::int32_t gold) {
    const std::shared_ptr<::KingdomStat> kingdom = kingdomStat;
    if (!kingdom) co_return;
    DayCycle::Apply(*kingdom, {people, happiness, gold});
    Save();
    float height = NOTICE_FIRST_HEIGHT;
    if (people != 0) {
        // A people notice opens the column at 0, followed by happiness at NOTICE_STEP and gold at
        // twice that. Without it the first notice stands at NOTICE_FIRST_HEIGHT plus one step.
        height = 0;
        statNotices_.Start(statusPeople, height, people);
        co_await engine::WaitForSeconds(ComfortSettings::Paced(NOTICE_GAP));
    }
    if (happiness != 0) {
        height += NOTICE_STEP;
        statNotices_.Start(statusHappy, height, happiness);
        co_await engine::WaitForSeconds(ComfortSettings::Paced(NOTICE_GAP));
    }
    if (gold != 0) {
        height += NOTICE_STEP;
        statNotices_.Start(statusGold, height, gold);
        // Reads the gold after the change has been applied, and waits until the last coin has
        // dropped.
        co_await IEFallCoin(kingdom->gold);
        co_await engine::WaitForSeconds(ComfortSettings::Paced(NOTICE_GAP));
    }
    UpdateDisplay();
}

// ---- the day ----

void Gameplay::StoreAnswer() {
    // The mark goes before the save, so the stored game has no open question and StartGame does
    // not ask the answered one again. The release goes before it too, so the save takes in the
    // finished answer.
    kingdomStat->dayNight = KingdomStat::NOTHING_ASKED;
    GameSystem::ReleaseKingdom();
    Save();
}

// Counts the answer and chooses between the next question and the day's end. The count is made
// before StoreAnswer, so the save after the last night question already has the full nightCount by
// which StartGame recognises an unfinished day's end.
engine::Routine Gameplay::IEDayStep() {
    const std::shared_ptr<::KingdomStat> kingdom = kingdomStat;
    ::KingdomStat& k = *kingdom;
    if (dialogManager) dialogManager->FadeOut();
    if (houseManager) houseManager->UpdateDisplay();
    const DayCycle::Count count = DayCycle::CountAnswer(k);
    if (count.nightFalls) ChangeToNight();
    StoreAnswer();
    if (!count.dayOver) {
        UpdateDisplay();
        // Started as a routine of its own instead of awaited, so a finished turn does not stay
        // open beneath all those that follow it.
        StartCoroutine(IEStartQuestion());
        co_return;
    }
    // Stored with every answer in and nothing of the end applied; the end is stored only whole.
    GameSystem::HoldKingdomForDayEnd();
    co_await IEDayEnd();
}

// Closes the day in a fixed order: the summary, the buildings' yields, the challenge, and only
// then the test for collapse, so a kingdom is judged on its numbers after everything has landed.
// The summary the watcher gets therefore does not hold the yields or the challenge. StartGame may
// enter here directly.
engine::Routine Gameplay::IEDayEnd() {
    const std::shared_ptr<::KingdomStat> kingdom = kingdomStat;
    ::KingdomStat& k = *kingdom;
    if (watcher) watcher->OnDaySummary(k);
    co_await IEShowPopupAndWait(std::string(GamePopupIds::popupDayFinish));
    co_await CheckEndDayStatus();
    co_await CheckSpecialEventResult();
    co_await CheckGameOver();
    if (reignEnded_) co_return;
    DayCycle::StartNextDay(k, eventSelection);
    // Released only after the next day has been set up, so the save that follows holds the whole
    // day's end; a restart before this point plays it again.
    GameSystem::ReleaseKingdom();
    Save();
    ChangeToDay();
    const float labelFade = ComfortSettings::Motion(DAY_LABEL_FADE_TIME);
    if (txtDay) engine::Tweens::Tint(*txtDay, engine::Color::White().WithAlpha(0), labelFade);
    co_await engine::WaitForSeconds(ComfortSettings::Motion(NEW_DAY_PAUSE));
    if (txtDay) engine::Tweens::Tint(*txtDay, engine::Color::White(), labelFade);
    // Runs in the same step that starts the label's fade back in, so the new day's number does not
    // appear while the old one is still fading out.
    UpdateDisplay();
    StartCoroutine(IEStartQuestion());
}

// The yields are drawn once, before the first popup, and then shown one at a time; each changes
// the stats after its own popup is closed. The watcher hears of a yield before its change is
// applied.
engine::Routine Gameplay::CheckEndDayStatus() {
    const std::shared_ptr<::KingdomStat> kingdom = kingdomStat;
    for (const DayEndRules::BuildingYield* yield : DayCycle::Yields(*kingdom, engine::Random::Rules())) {
        const std::string text = EventManager::Tables().GetLocalizeText(yield->textKey);
        if (watcher) watcher->OnSideEffect(text);
        const StatChange change = DayCycle::YieldChange(*yield);
        co_await ShowSideEffect(change.people, change.happiness, change.gold,
                                LocalizedText::Key(std::string(yield->textKey)));
    }
}

engine::Routine Gameplay::CheckSpecialEventResult() {
    const std::shared_ptr<SpecialEvent> challenge = GameSystem::userdata.specialEvent;
    // The challenge may be null, and the line below dereferences it, so ChallengeFalls has to be
    // false when there is none.
    if (!DayCycle::ChallengeFalls(challenge.get(), *kingdomStat)) co_return;
    if (watcher) watcher->OnChallengeHappened(*challenge);
    co_await IEShowPopupAndWait(std::string(GamePopupIds::popupSpecialEventResult));
}

// An empty cause means that the kingdom stands. Otherwise the cause serves both as the code in the
// records and as the key of the text shown. The ending is recorded first, because IEShowGameOver
// replaces kingdomStat with a new kingdom.
engine::Routine Gameplay::CheckGameOver() {
    const std::string_view cause = DayCycle::Collapse(*kingdomStat);
    if (cause.empty()) co_return;
    ReignRecordsFile::RecordEnding(*kingdomStat, cause);
    co_await IEShowGameOver(LocalizedText::Key(std::string(cause)), TITLE_GAME_OVER);
}

// Ends the reign for good: callers must record the ending and report the last answer before this,
// while kingdomStat is still the fallen kingdom. With the popup shown the routine never finishes,
// so nothing after the await in a caller runs. The title is captured as a view and must outlive
// the popup, as the TITLE constants passed here do.
engine::Routine Gameplay::IEShowGameOver(LocalizedText message, std::string_view title) {
    // An ending is final: what is stored from now on is the new kingdom its replay starts, so
    // Continue never plays on in the fallen one.
    reignEnded_ = true;
    StartNewKingdom();
    const std::string_view titleKey = TitleKey(title);
    LocalizedText shownTitle([titleKey, title] { return LocalizedFormat::Text(titleKey, title); });
    if (watcher) watcher->OnGameOver(titleKey, shownTitle(), message());
    auto* popup = dynamic_cast<PopupGameOver*>(UIManager::ShowPopup(GamePopupIds::popupGameOver));
    if (!popup) co_return;
    co_await popup->ShowGameOver(std::move(message), std::move(shownTitle));
    // Nothing starts behind an ending: the sequence that showed it ends here, and only Play
    // again (which reloads the screen) begins the next.
    co_await engine::WaitUntil([] { return false; });
}

// Any title other than the bad ending's gets the ordinary game over key, which the watcher also
// receives as the ending's code.
std::string_view Gameplay::TitleKey(std::string_view title) {
    return title == TITLE_BAD_ENDING ? "UI_BadEnding" : "UI_GameOver";
}

void Gameplay::ResetData() {
    // Stopped first, so no routine of the old turn can wake up later and go on with its question
    // in the new kingdom.
    StopAllCoroutines();
    StartNewKingdom();
    // The new kingdom's numbers show at once, not only after its first answer.
    UpdateDisplay();
}

// Replaces the kingdom and saves the new one, but keeps the rest of the user data, a pending
// challenge included. The wait for a popup and for an answer is dropped, since both belong to the
// old reign, and the hold is released before the save at the end.
void Gameplay::StartNewKingdom() {
    awaitedPopup.clear();
    questionAwaitingAnswer = false;
    GameSystem::ReleaseKingdom();
    // Read before kingdomStat is replaced, as the challenge's date is counted from it: one due on
    // day 10 when the old kingdom fell on day 7 falls on day 3 of the new one.
    const std::int32_t oldDay = kingdomStat ? kingdomStat->dayCount : 0;
    if (const std::shared_ptr<SpecialEvent>& challenge = GameSystem::userdata.specialEvent) {
        // A kept challenge is as many days away in the new kingdom as it was in the old one.
        challenge->occurDay = DayEndRules::DaysLeft(*challenge, oldDay);
        challenge->toldDay = 0;  // drawn in the old kingdom, so at the new one's start
    }
    // A new object instead of a reset of the old one: routines that still hold the old pointer
    // keep the kingdom they began with.
    kingdomStat = std::make_shared<::KingdomStat>();
    LoadAllEvents();
    RandomHouseIndexIfNeeded();
    Save();
}

void Gameplay::Replay() {
    ResetData();
    // Loads the active scene again by its name, so the screen is built anew and its Awake reads
    // the save just written.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name());
}
