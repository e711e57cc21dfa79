#pragma once
// The king's speech: five sentences, each of three words caught one after the other from the
// scrolling band with the Talk button. The crowd judges each finished sentence by the table
// of known sentences (applause +1, sadness -1, anything else 0), and at the end the total
// goes to the kingdom's happiness.
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "game/minigame/GroupFlyingText.h"
#include "game/minigame/core/MiniGameLoader.h"
#include "game/foundation/ILanguageChangeListerner.h"
#include "game/minigame/core/MiniGamePhatBieuData.h"
#include "packages/mini-popup/core/UIPopupBase.h"

class PopupMiniGame : public Korvane::MiniPopup::Core::UIPopupBase, public ILanguageChangeListerner {
public:
    static constexpr int WORDS_PER_SENTENCE = 3;
    static constexpr int TEXT_SPEED = 3;  // characters per typing step

    engine::Sprite sprThinking;
    engine::Sprite sprTalking;
    engine::Sprite sprCrowdHappy;
    engine::Sprite sprCrowdSad;
    engine::Sprite sprCrowdQuestion;
    ENGINE_DERIVED_FIELDS(PopupMiniGame, UIPopupBase, sprThinking, sprTalking, sprCrowdHappy, sprCrowdSad,
                          sprCrowdQuestion)

    // Reloaded at every opening and language change, in the tables' language: the English
    // tables ("_en") hold the same slots, words and sentences in the same places.
    std::vector<MiniGamePhatBieuData> datas;
    std::vector<MiniGameWordList> allWords;

    // Found by name at every opening.
    engine::Ref<GroupFlyingText> groupFlyingText;
    engine::Ref<engine::RichText> txtContent;
    engine::Ref<engine::RichText> txtThinking;
    engine::Ref<engine::Image> imgBackground;
    engine::Ref<engine::Image> imgKing;
    engine::Ref<engine::Button> btnTalk;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnNext;
    engine::Ref<engine::GameObject> resultGroup;

    std::string currentSentense;
    int currentWordId = 0;  // which word of the sentence is being caught
    int talkCount = 0;      // sentences judged in this speech
    float score = 0;

    void OnCustomStart() override;
    void OnCustomShow(const Korvane::MiniPopup::Core::InstantiateData& instantiateData) override;
    // A new speech: counters reset, children found, both tables read, buttons bound.
    void Init();
    // The speech tables of the game's language.
    void LoadSpeechTables();
    // Open, the speech goes on in the new language: the sentence being built starts again.
    void NotifyLanguageChange(const std::string& language) override;
    void StartThinking();
    // Catches the word nearest to the Talk button.
    void Talk();
    void Next();
    void HidePopup();
    ENGINE_ACTIONS(PopupMiniGame, StartThinking, Talk, Next, HidePopup)

    // Types `content` into `txt`, `speed` characters every 0.02 s, with the typing sound; shows
    // the Next button at the end when asked. An absent content ends at once.
    engine::Routine IERunText(engine::Ref<engine::RichText> txt, std::optional<std::string> content,
                              bool showNextButton, int speed);
    engine::Routine IETalkResult(std::string sentence);
    engine::Routine IEMiniGameEnd();

    // A line cut short by closing the popup must not leave the typing sound on.
    void OnDisable() override;

private:
    const MiniGameWordList& WordsFor(int wordId) const;
    void SetTyping(bool typing);

    bool typing_ = false;
};
