#pragma once
// Texts of the game's text table with a fixed fallback, so that a table without the key still
// reads well, and the "{0}" placeholder those texts carry.
#include <string>
#include <string_view>

#include "game/kingdom/KingdomTables.h"

struct LocalizedFormat {
    // The text of `key`, or `fallback` when the text table lacks it, with "{0}" replaced by
    // `value`.
    static std::string Text(std::string_view key, std::string_view fallback, std::string_view value = {});
    // The same from the given tables rather than the scene's (the simulator's, a tool's).
    static std::string Text(const KingdomTables& tables, std::string_view key, std::string_view fallback,
                            std::string_view value = {});
    // The text for a count: the key's "_One" form when `count` is 1 and the table has one
    // ("1 day left"), the key itself otherwise; "{0}" replaced by the count.
    static std::string Count(std::string_view key, std::string_view fallback, std::string_view count);
    // `format` with every "{0}" replaced by `value`.
    static std::string Fill(std::string_view format, std::string_view value);
};
