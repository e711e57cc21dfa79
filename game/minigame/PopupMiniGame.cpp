/*
 * Runs the speech as a loop of sentences. StartThinking sets the words scrolling, each Talk
 * catches the one nearest the button, and a full sentence goes to IETalkResult, which shows it,
 * matches it with the table and counts its score. Next then starts another sentence or, after the
 * last, IEMiniGameEnd turns the score into a change of happiness. The coroutines write through
 * IERunText, which hides Next; only the crowd's verdict brings it back.
 */
#include "game/minigame/PopupMiniGame.h"

#include <functional>
#include <limits>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/Gameplay.h"
#include "game/foundation/Utils.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/EventManager.h"
#include "game/kingdom/GameSystem.h"
#include "game/minigame/core/MiniGameMatcher.h"
#include "game/minigame/core/MiniGameRules.h"
#include "game/scene/AudioSystem.h"
#include "packages/mini-localization/core/Utf8.h"

ENGINE_REGISTER_COMPONENT(PopupMiniGame)

namespace {

using Korvane::MiniLocalization::Utf8;

std::string Localized(std::string_view key) { return EventManager::Tables().GetLocalizeText(key); }

// The speech table in the current language.
std::string SpeechTable(std::string_view name) {
    return KingdomTables::SpeechTableName(name, EventManager::Tables().Language());
}

std::string TableText(const std::string& table) {
    engine::TextAsset asset = engine::Resources::LoadText(table);
    // Said once here: the speech then has no words or no sentences to judge by.
    if (!asset) engine::Log::Error("Data table \"" + table + "\" not found; it is loaded empty");
    return asset ? asset->text : std::string();
}

// A component is shown or hidden through the object it sits on, a GameObject directly; a part the
// popup lacks is skipped.
template <class T>
void SetVisible(const engine::Ref<T>& part, bool visible) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        if (part) part->SetActive(visible);
    } else {
        if (part) part->gameObject().SetActive(visible);
    }
}

void Rebind(const engine::Ref<engine::Button>& button, engine::Ref<PopupMiniGame> popup,
            void (PopupMiniGame::*click)()) {
    if (!button) return;
    button->onClick.RemoveAllListeners();  // a click runs its handler once, however often the popup opened
    // The listener holds a Ref and tests it at the click, not when it is bound.
    button->onClick.AddListener([popup, click] {
        if (popup) (popup.get()->*click)();
    });
}

// Both NoMatch and Puzzled leave the switch for the question crowd, as would a value outside the
// enum.
const engine::Sprite& CrowdFor(const PopupMiniGame& popup, MiniGameReaction reaction) {
    switch (reaction) {
        case MiniGameReaction::Sad: return popup.sprCrowdSad;
        case MiniGameReaction::Applause: return popup.sprCrowdHappy;
        case MiniGameReaction::NoMatch:
        case MiniGameReaction::Puzzled: break;
    }
    return popup.sprCrowdQuestion;
}

}  // namespace

void PopupMiniGame::OnCustomStart() { Init(); }

void PopupMiniGame::OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) {
    UIPopupBase::OnCustomShow(instantiateData);
    GameSystem::DoEffectAppear(gameObject(), 0.8f, 1);
    // Must come before StartThinking, which needs the parts found and the word lists loaded. It
    // also resets the count and the score, so each showing is a new speech.
    Init();
    StartThinking();
}

void PopupMiniGame::Init() {
    talkCount = 0;
    score = 0;
    engine::GameObject& popup = gameObject();
    groupFlyingText = Utils::GetChildComponent<GroupFlyingText>(popup, "groupFlyingText");
    resultGroup = Utils::GetChildComponent<engine::GameObject>(popup, "resultGroup");
    txtContent = Utils::GetChildComponent<engine::RichText>(popup, "resultGroup/txtContent");
    txtThinking = Utils::GetChildComponent<engine::RichText>(popup, "txtThinking");
    imgBackground = Utils::GetChildComponent<engine::Image>(popup, "imgBackground");
    imgKing = Utils::GetChildComponent<engine::Image>(popup, "imgKing");
    btnTalk = Utils::GetChildComponent<engine::Button>(popup, "btnTalk");
    btnClose = Utils::GetChildComponent<engine::Button>(popup, "btnClose");
    btnNext = Utils::GetChildComponent<engine::Button>(popup, "resultGroup/btnNext");
    LoadSpeechTables();
    Rebind(btnTalk, this, &PopupMiniGame::Talk);
    Rebind(btnNext, this, &PopupMiniGame::Next);
    Rebind(btnClose, this, &PopupMiniGame::HidePopup);
}

void PopupMiniGame::LoadSpeechTables() {
    const std::string sentences = SpeechTable(Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_DATA);
    const std::string words = SpeechTable(Constants::FILE_NAME_MINI_GAME_PHAT_BIEU_ALL_WORD);
    datas = MiniGameLoader::LoadPhatBieuData(TableText(sentences), sentences);
    allWords = MiniGameLoader::LoadAllWords(TableText(words), words);
}

void PopupMiniGame::NotifyLanguageChange(const std::string&) {
    LoadSpeechTables();
    // The crowd's verdict on a finished sentence stays until Next.
    if (resultGroup && resultGroup->activeSelf()) return;
    // Words already caught came from the old language's lists, so the sentence begins again from
    // its first word. The sentences judged so far keep their count and score.
    StartThinking();
}

const MiniGameWordList& PopupMiniGame::WordsFor(int wordId) const {
    // The result is a reference, so the empty list for an index out of range has to outlive the
    // call.
    static const MiniGameWordList none;
    return wordId >= 0 && static_cast<std::size_t>(wordId) < allWords.size()
               ? allWords[static_cast<std::size_t>(wordId)]
               : none;
}

// Begins one sentence, not a new speech: talkCount and score are left as they are.
void PopupMiniGame::StartThinking() {
    SetVisible(resultGroup, false);
    SetVisible(groupFlyingText, true);
    SetVisible(btnTalk, true);
    currentSentense.clear();
    currentWordId = 0;
    if (groupFlyingText) groupFlyingText->SetUpData(WordsFor(0));
    if (imgKing) imgKing->sprite = sprThinking;
    if (txtThinking) txtThinking->text = "...";
}

void PopupMiniGame::Talk() {
    engine::Log::Info("This is talk");
    if (!groupFlyingText || !btnTalk) return;
    const engine::GameObject* caught = nullptr;
    // Starting from infinity, the first word is taken however far away it is.
    float nearest = std::numeric_limits<float>::infinity();
    for (const engine::GameObject* word : groupFlyingText->gameObject().children()) {
        const float distance = Utils::DistanceTo(word->transform(), btnTalk->transform());
        if (distance < nearest) {  // on a tie the earlier word stays
            nearest = distance;
            caught = word;
        }
    }
    if (!caught) return;  // an empty band has nothing to catch
    const std::string word = GroupFlyingText::WordOf(*caught);
    engine::Log::Info(word);
    // Every word brings its space, the last one too: three words a, b and c would be judged as "a
    // b c " with the space at the end.
    currentSentense += word + " ";
    if (txtThinking) txtThinking->text = currentSentense;
    ++currentWordId;
    if (currentWordId < WORDS_PER_SENTENCE) {
        // The next word comes from a list of its own. SetUpData takes the old words out of the
        // band at once, so another click in the same frame cannot catch one of them.
        groupFlyingText->SetUpData(WordsFor(currentWordId));
        return;
    }
    currentWordId = 0;
    SetVisible(groupFlyingText, false);
    // No further word can be caught until StartThinking shows the button again.
    SetVisible(btnTalk, false);
    engine::Log::Info("Full sentense: " + currentSentense);
    StartCoroutine(IETalkResult(currentSentense));
}

// The sentence is taken by value because the coroutine reads it after several waits, when
// currentSentense may already have been cleared.
engine::Routine PopupMiniGame::IETalkResult(std::string sentence) {
    SetVisible(resultGroup, true);
    SetVisible(btnNext, false);
    if (imgKing) imgKing->sprite = sprTalking;
    co_await IERunText(txtContent, Localized("MiniGame5"), false, TEXT_SPEED);
    co_await Utils::WAIT_1_SECOND;
    co_await IERunText(txtContent, "...", false, TEXT_SPEED);
    co_await Utils::WAIT_1_SECOND;
    co_await IERunText(txtContent, sentence, false, TEXT_SPEED);
    co_await Utils::WAIT_2_SECOND;

    // Looked up after the waits and used up before the next one: a language change during a wait
    // replaces datas, and a pointer into the old table would not survive that. Only the reaction,
    // a plain value, is carried further.
    const MiniGamePhatBieuData* match = MiniGameMatcher::FindMatch(datas, sentence);
    engine::Log::Info("Reaction: " + (match && match->reaction ? *match->reaction : std::string("Null reaction")));
    const MiniGameReaction reaction = MiniGameRules::Judge(match);
    if (imgBackground) imgBackground->sprite = CrowdFor(*this, reaction);
    // Counted before Next appears: a quick Next after the fifth sentence must end the speech.
    score += MiniGameRules::ScoreStep(reaction);
    ++talkCount;
    // The one call that asks for Next, so the player can go on only when the verdict is fully
    // written.
    co_await IERunText(txtContent, Localized(MiniGameRules::ReactionTextKey(reaction)), true, TEXT_SPEED);
}

void PopupMiniGame::Next() {
    // talkCount already includes the sentence just judged, so the speech ends when it reaches the
    // constant.
    if (talkCount < Constants::MINIGAME_TALK_COUNT)
        StartThinking();
    else
        StartCoroutine(IEMiniGameEnd());
}

engine::Routine PopupMiniGame::IEMiniGameEnd() {
    co_await IERunText(txtContent, Localized(MiniGameRules::EndTextKey(score)), false, TEXT_SPEED);
    co_await Utils::WAIT_1_SECOND;
    GameSystem::DoEffectDisappear(gameObject(), 1, 0.8f);
    // Worked out before the message is made, whose closure keeps this number and nothing of the
    // popup: the text can be read again in another language after the popup has gone.
    const int happiness = MiniGameRules::HappinessChange(score);
    if (Gameplay* gameplay = Gameplay::Instance.get()) {
        gameplay->ChangeStat(0, 0, happiness);
        gameplay->ShowMessage(LocalizedText(std::function<std::string()>(
            [happiness] { return MiniGameRules::ResultMessage(Localized("MiniGame4"), happiness); })));
    }
}

void PopupMiniGame::HidePopup() { GameSystem::DoEffectDisappear(gameObject(), 1, 0.8f); }

// Writes the content a few characters at a time, with a short wait between the steps. The
// parameters are copies, so the view taken of the content stays valid across the waits. A missing
// content returns before anything changes, Next included.
engine::Routine PopupMiniGame::IERunText(engine::Ref<engine::RichText> txt, std::optional<std::string> content,
                                         bool showNextButton, int speed) {
    if (!content) co_return;
    SetVisible(btnNext, false);
    SetTyping(true);
    if (txt) txt->text.clear();
    const std::size_t step = static_cast<std::size_t>(std::max(speed, 1));  // a speed of 0 would never end
    std::string_view rest = *content;
    while (txt && !rest.empty()) {
        std::size_t bytes = 0, characters = 0;
        // Steps by whole characters, so a letter of several bytes is never cut in two. With a
        // speed of 2, "abc" is written as "ab", a wait, then "c"; "abcd" gets a wait after "cd" as
        // well.
        for (; characters < step && bytes < rest.size(); ++characters) Utf8::Next(rest, bytes);
        txt->text += rest.substr(0, bytes);
        rest.remove_prefix(bytes);
        if (characters < step) break;  // a short rest is written whole, without a wait
        co_await Utils::WAIT_0_DOT_02_SECOND;
    }
    SetTyping(false);
    if (showNextButton && btnNext) {
        btnNext->gameObject().SetActive(true);
        GameSystem::DoEffectAppear(btnNext->gameObject(), 0, 1);
    }
}

void PopupMiniGame::SetTyping(bool typing) {
    typing_ = typing;
    if (AudioSystem* audio = AudioSystem::Instance.get()) audio->SetPlayingTypingSound(typing);
}

// The popup can be disabled in the middle of a text, before IERunText reaches its own
// SetTyping(false); the typing sound is stopped here instead. When no text is running the audio is
// left alone.
void PopupMiniGame::OnDisable() {
    if (typing_) SetTyping(false);
}
