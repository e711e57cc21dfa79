#pragma once
// Upper-casing as the speech's sentences need it: Vietnamese with every diacritic, and Latin
// generally (ASCII, Latin-1, Latin Extended-A, the Vietnamese horned letters of Extended-B,
// Latin Extended Additional). One code point maps to one, as culture-aware upper-casing does
// outside Turkish and Azeri; everything else is left as it is. Combining marks have no case,
// so decomposed text upper-cases too, its marks kept.
#include <string>
#include <string_view>

class TextCase {
public:
    static char32_t ToUpper(char32_t codePoint);
    // UTF-8 in and out; broken sequences become U+FFFD.
    static std::string ToUpper(std::string_view text);
};
