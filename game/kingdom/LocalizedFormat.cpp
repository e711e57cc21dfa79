/*
 * Looks a text up, falls back when the table lacks it, and passes the result through Fill as the
 * last step, so fallbacks may carry the placeholder too.
 */
#include "game/kingdom/LocalizedFormat.h"

#include "game/kingdom/EventManager.h"

std::string LocalizedFormat::Text(std::string_view key, std::string_view fallback, std::string_view value) {
    return Text(EventManager::Tables(), key, fallback, value);
}

std::string LocalizedFormat::Text(const KingdomTables& tables, std::string_view key, std::string_view fallback,
                                  std::string_view value) {
    std::string text = tables.GetLocalizeText(key);
    // A missing key comes back as itself, so a row whose text equals its key also gets the
    // fallback.
    if (text == key) text = fallback;
    return Fill(text, value);
}

std::string LocalizedFormat::Count(std::string_view key, std::string_view fallback, std::string_view count) {
    if (count == "1") {
        const std::string one = std::string(key) + "_One";
        std::string text = EventManager::Tables().GetLocalizeText(one);
        if (text != one) return Fill(text, count);
    }
    return Text(key, fallback, count);
}

std::string LocalizedFormat::Fill(std::string_view format, std::string_view value) {
    static constexpr std::string_view PLACEHOLDER = "{0}";
    std::string filled;
    std::size_t from = 0;
    for (std::size_t at = format.find(PLACEHOLDER); at != std::string_view::npos; at = format.find(PLACEHOLDER, from)) {
        filled.append(format.substr(from, at - from)).append(value);
        // Searching resumes after the placeholder in the format, so a "{0}" inside the value is
        // not expanded: "{0} of {0}" with "3" gives "3 of 3".
        from = at + PLACEHOLDER.size();
    }
    return filled.append(format.substr(from));
}
