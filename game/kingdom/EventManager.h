#pragma once
// The scene's keeper of the data tables: it reads them in the stored language when it is
// created and again on every language change, answers text lookups, and judges events against
// the kingdom in play (KingdomInPlay).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/kingdom/KingdomTables.h"
#include "game/foundation/ILanguageChangeListerner.h"

class EventManager : public engine::Component, public ILanguageChangeListerner {
public:
    static inline engine::Ref<EventManager> Instance;

    KingdomTables tables;

    // The published manager's tables, or an empty set while there is none.
    static KingdomTables& Tables();

    // Reads the five tables of the language stored under "language" (default "vi").
    void LoadAllData();
    // Reads the tables unless they are already in `language`: the chooser loads them before
    // it tells the listeners, so that every label reads the new tables, and once is enough.
    void NotifyLanguageChange(const std::string& language) override;
    // The text of `key`, or `key` itself.
    std::string GetLocalizeText(std::string_view key) const { return tables.GetLocalizeText(key); }
    void SetSprint(std::vector<std::int32_t> sprints) { tables.SetSprint(std::move(sprints)); }
    void SetStories(std::vector<std::string> stories) { tables.SetStories(std::move(stories)); }
    // Draws the next challenge for the running kingdom's day; the caller stores and saves it.
    std::shared_ptr<SpecialEvent> GetRandomSpecialEvent();
    // What an answered event does by its id, after either answer (see AnswerEffects), on
    // the kingdom in play.
    static engine::Routine PostEffectYes(std::string eventId);
    static engine::Routine PostEffectNo(std::string eventId);

    // The judges, on the kingdom in play and the advertising state published with it. The
    // second one throws when there is no running kingdom; the event choice logs that.
    static bool CheckCanHappen(const KingdomEvent& event);
    static bool CheckHappenImediately(const KingdomEvent& event);

    const KingdomTables::EventList& AllEvents() const { return tables.AllEvents(); }
    const std::vector<CharacterData>& AllCharacterDatas() const { return tables.AllCharacterDatas(); }
    const std::vector<std::shared_ptr<SpecialEvent>>& AllSpecialEvents() const { return tables.AllSpecialEvents(); }
    const std::vector<VisitPlaceData>& VisitPlaceDatas() const { return tables.VisitPlaceDatas(); }
    const LocalizeTextMap& LocalizeTexts() const { return tables.LocalizeTexts(); }

    void Awake() override;
};
