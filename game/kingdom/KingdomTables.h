#pragma once
// The five data tables of one language, as the event manager holds them. A load replaces
// every list and the text map with new ones, so whatever was handed out before (the pending
// challenge, the game screen's event list until its next question) keeps its old contents.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/kingdom/CharacterData.h"
#include "game/kingdom/KingdomEvent.h"
#include "game/kingdom/SpecialEvent.h"
#include "game/kingdom/TableLoader.h"
#include "game/kingdom/TableReport.h"
#include "game/kingdom/VisitPlaceData.h"

class KingdomTables {
public:
    using EventList = std::vector<KingdomEvent>;
    // The text of a text asset by resource name, or nothing when there is no such asset.
    using TextResolver = std::function<std::optional<std::string>(std::string_view name)>;

    struct LoadReport {
        TableReport characters;
        TableReport events;
        TableReport specialEvents;
        TableReport visitPlaces;
        TableReport localizeTexts;
    };

    // Reads characters, events, challenges, visit places and texts, in this order: the
    // event loader looks the characters up. A missing asset is logged and loads empty.
    void Load(std::string_view language, const TextResolver& resolve, LoadReport* report = nullptr);

    static std::string EventTableName(std::string_view language);
    static std::string CharacterTableName(std::string_view language);
    static std::string SpecialEventTableName(std::string_view language);
    static std::string LocalizeTextTableName(std::string_view language);
    static std::string VisitPlaceTableName();
    // A speech table ("Vellmora - MiniGame.tsv") in a language: the Vietnamese one carries the
    // plain name, another language's adds "_<code>" before ".tsv".
    static std::string SpeechTableName(std::string_view table, std::string_view language);

    // The text of `key`, or `key` itself when the table lacks it.
    std::string GetLocalizeText(std::string_view key) const;

    // Draws the next challenge: the table's own record, due two days after `dayCount`.
    // None (with an error line) when the table has no challenge.
    std::shared_ptr<SpecialEvent> GetRandomSpecialEvent(std::int32_t dayCount);
    // The pending challenge read in these tables' language: a copy of `pending` (code, numbers,
    // due day, whether the king was told) with the texts of the row of the same code. None when
    // the tables have no such row; the pending record then stays as it is.
    std::shared_ptr<SpecialEvent> Relabel(const SpecialEvent& pending) const;
    // The code of the language last loaded.
    const std::string& Language() const { return language_; }

    void SetSprint(std::vector<std::int32_t> sprints) { eventSprints = std::move(sprints); }
    void SetStories(std::vector<std::string> stories) { storyFilters = std::move(stories); }

    const EventList& AllEvents() const { return *allEvents; }
    const std::vector<CharacterData>& AllCharacterDatas() const { return characterDatas; }
    const std::vector<std::shared_ptr<SpecialEvent>>& AllSpecialEvents() const { return specialEvents; }
    const std::vector<VisitPlaceData>& VisitPlaceDatas() const { return visitPlaceDatas; }
    const LocalizeTextMap& LocalizeTexts() const { return localizeTexts; }

    // One list object, shared with the game screen, which keeps it until its next question.
    std::shared_ptr<const EventList> allEvents = std::make_shared<const EventList>();
    std::vector<CharacterData> characterDatas;
    std::vector<std::shared_ptr<SpecialEvent>> specialEvents;
    std::vector<VisitPlaceData> visitPlaceDatas;
    LocalizeTextMap localizeTexts;
    // Allowed sprint numbers; absent means every sprint.
    std::optional<std::vector<std::int32_t>> eventSprints;
    // Kept for tools; no rule reads it.
    std::optional<std::vector<std::string>> storyFilters;

private:
    std::string language_ = "vi";
};
