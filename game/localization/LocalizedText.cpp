/*
 * Wraps each kind of text in a closure that owns its strings, so a lookup runs at every call and
 * outlives the caller's arguments.
 */
#include "game/localization/LocalizedText.h"

#include <algorithm>
#include <utility>

#include "game/kingdom/EventManager.h"

LocalizedText::LocalizedText(std::string fixed) : read_([text = std::move(fixed)] { return text; }) {}

LocalizedText LocalizedText::Key(std::string key) {
    return LocalizedText(
        std::function<std::string()>([key = std::move(key)] { return EventManager::Tables().GetLocalizeText(key); }));
}

LocalizedText LocalizedText::Question(std::string eventId, std::string fallback) {
    return LocalizedText(std::function<std::string()>([eventId = std::move(eventId), fallback = std::move(fallback)] {
        // Fetched inside the closure, because the tables may have changed between two calls.
        const KingdomTables::EventList& events = EventManager::Tables().AllEvents();
        auto page =
            std::find_if(events.begin(), events.end(), [&](const KingdomEvent& e) { return e.eventId == eventId; });
        return page == events.end() ? fallback : page->question;
    }));
}

LocalizedText LocalizedText::FromData(const Korvane::MiniPopup::Core::InstantiateData& data, std::size_t index) {
    // The pointer form of any_cast gives null for another type instead of throwing, so an element
    // holding a plain string goes on to DataValue below.
    if (index < data.size())
        if (const auto* text = std::any_cast<LocalizedText>(&data[index])) return *text;
    return LocalizedText(Korvane::MiniPopup::Core::DataValue<std::string>(data, index));
}
