/*
 * Builds the resource name of each table, fetches its text through the caller's resolver and has
 * TableLoader parse it into the lists that the lookups and the two challenge methods read. One
 * report per table travels along: TextOf fills in the name and whether the asset was found, then
 * the loader gets the same report. GetRandomSpecialEvent hands out a row of the table itself,
 * while Relabel builds a separate record, which carries a pending challenge over to newly loaded
 * tables.
 */
#include "game/kingdom/KingdomTables.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/kingdom/Constants.h"
#include "game/kingdom/Saturating.h"
#include "game/kingdom/TableText.h"

namespace {

std::string PerLanguage(std::string_view table, std::string_view language) {
    return std::string(table) + "_" + std::string(language);
}

// The asset's text, or an empty table with an error line: the game keeps running on the
// tables it has.
std::string TextOf(const KingdomTables::TextResolver& resolve, const std::string& name, TableReport& report) {
    // An empty resolver counts as a missing asset, so the table loads empty instead of the call
    // throwing.
    std::optional<std::string> text = resolve ? resolve(name) : std::nullopt;
    report.tableName = name;
    report.found = text.has_value();
    if (!text) engine::Log::Error("Data table \"" + name + "\" not found; it is loaded empty");
    if (text) TableText::LogNonUtf8(*text, name);
    return text.value_or(std::string());
}

}  // namespace

std::string KingdomTables::EventTableName(std::string_view language) {
    return PerLanguage(Constants::FILE_NAME_EVENT_DATA, language);
}
std::string KingdomTables::CharacterTableName(std::string_view language) {
    return PerLanguage(Constants::FILE_NAME_CHARACTER_DATA, language);
}
std::string KingdomTables::SpecialEventTableName(std::string_view language) {
    return PerLanguage(Constants::FILE_NAME_SPECIAL_EVENT_DATA, language);
}
std::string KingdomTables::LocalizeTextTableName(std::string_view language) {
    return PerLanguage(Constants::FILE_NAME_LOCALIZE_DATA, language);
}
std::string KingdomTables::VisitPlaceTableName() { return std::string(Constants::FILE_NAME_VISIT_PLACES_DATA); }

std::string KingdomTables::SpeechTableName(std::string_view table, std::string_view language) {
    std::string name(table);
    // The 4 is the length of ".tsv", so the code lands before the extension: "Vellmora -
    // MiniGame.tsv" in "en" becomes "Vellmora - MiniGame_en.tsv". A name without that ending comes
    // back unchanged in every language.
    if (language != "vi" && name.ends_with(".tsv")) name.insert(name.size() - 4, "_" + std::string(language));
    return name;
}

void KingdomTables::Load(std::string_view language, const TextResolver& resolve, LoadReport* report) {
    language_ = std::string(language);
    LoadReport unused;
    // Without a caller's report the results go to a local one, so the steps below need no null
    // test.
    LoadReport& r = report ? *report : unused;

    std::string name = CharacterTableName(language);
    characterDatas = TableLoader::LoadCharacters(TextOf(resolve, name, r.characters), name, &r.characters);
    name = EventTableName(language);
    allEvents = std::make_shared<const EventList>(
        TableLoader::LoadEvents(TextOf(resolve, name, r.events), characterDatas, name, &r.events));
    name = SpecialEventTableName(language);
    specialEvents = TableLoader::LoadSpecialEvents(TextOf(resolve, name, r.specialEvents), name, &r.specialEvents);
    name = VisitPlaceTableName();
    visitPlaceDatas = TableLoader::LoadVisitPlaces(TextOf(resolve, name, r.visitPlaces), name, &r.visitPlaces);
    name = LocalizeTextTableName(language);
    localizeTexts = TableLoader::LoadLocalizeTexts(TextOf(resolve, name, r.localizeTexts), name, &r.localizeTexts);
}

std::string KingdomTables::GetLocalizeText(std::string_view key) const {
    if (const std::string* text = localizeTexts.Find(key)) return *text;
    return std::string(key);
}

std::shared_ptr<SpecialEvent> KingdomTables::GetRandomSpecialEvent(std::int32_t dayCount) {
    if (specialEvents.empty()) {
        engine::Log::Error("No challenge can be drawn: the table \"" + SpecialEventTableName(language_) +
                           "\" has no challenges");
        return nullptr;
    }
    // This shares the table's row rather than copying it: the writes below change that row, and
    // drawing it again also moves the due day seen by earlier holders.
    std::shared_ptr<SpecialEvent> challenge = specialEvents[static_cast<std::size_t>(
        engine::Random::Rules().Range(0, static_cast<int>(specialEvents.size())))];
    // With a gap of two days, a draw on day 5 is due on day 7.
    challenge->occurDay = SaturatingAdd(dayCount, Constants::DAY_BETWEEN_SPECIAL_EVENTS);
    challenge->toldTheKing = false;
    challenge->toldDay = dayCount;
    return challenge;
}

std::shared_ptr<SpecialEvent> KingdomTables::Relabel(const SpecialEvent& pending) const {
    // Two absent codes compare equal, so without this test a record lacking a code could match a
    // row lacking one.
    if (!pending.eventCode) return nullptr;
    for (const std::shared_ptr<SpecialEvent>& row : specialEvents) {
        if (row->eventCode != pending.eventCode) continue;
        // Copying everything first means that a field not overwritten below keeps the pending
        // record's value.
        auto relabelled = std::make_shared<SpecialEvent>(pending);
        relabelled->eventName = row->eventName;
        relabelled->description = row->description;
        relabelled->happenMessage = row->happenMessage;
        return relabelled;
    }
    return nullptr;
}
