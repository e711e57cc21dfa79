#pragma once
// The language the game plays in: a code the tables exist for ("vi", "en"), kept in the
// preferences under "language".
#include <string>
#include <string_view>

namespace GameLanguage {

// Whether the game has tables in the language of `code`.
bool IsKnown(std::string_view code);

// The stored code; the default while none is stored. An unknown stored code ("xx", "") is
// replaced by the default in the preferences, with one error line, so that the game never
// plays on empty tables and the line is not repeated at every read.
std::string Current();

}  // namespace GameLanguage
