#include "game/minigame/core/TextCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextCase, UpperCasesEveryVietnameseLetterWithItsDiacritics) {
    const std::string lower =
        "aàáảãạ ăằắẳẵặ âầấẩẫậ eèéẻẽẹ êềếểễệ iìíỉĩị oòóỏõọ ôồốổỗộ ơờớởỡợ uùúủũụ ưừứửữự yỳýỷỹỵ đ bcdghklmnpqrstvx";
    const std::string upper =
        "AÀÁẢÃẠ ĂẰẮẲẴẶ ÂẦẤẨẪẬ EÈÉẺẼẸ ÊỀẾỂỄỆ IÌÍỈĨỊ OÒÓỎÕỌ ÔỒỐỔỖỘ ƠỜỚỞỠỢ UÙÚỦŨỤ ƯỪỨỬỮỰ YỲÝỶỸỴ Đ BCDGHKLMNPQRSTVX";
    EXPECT_EQ(TextCase::ToUpper(lower), upper);
    EXPECT_EQ(TextCase::ToUpper(upper), upper);
}

TEST(TextCase, CoversLatinGenerallyAndLeavesCaselessTextAlone) {
    const std::pair<const char*, const char*> cases[] = {
        {"àéîõüýþÿ", "ÀÉÎÕÜÝÞŸ"},    // Latin-1
        {"µ", "Μ"},                  // micro sign to Greek capital mu
        {"ß×÷", "ß×÷"},              // no single upper letter, and signs
        {"āĉďėğħįĳķ", "ĀĈĎĖĞĦĮĲĶ"},  // Latin Extended-A, lower letter second
        {"ĺļľŀłńņň", "ĹĻĽĿŁŃŅŇ"},    // the stretch where the lower letter is first
        {"ŋőœřšţŧůűųŵŷźżž", "ŊŐŒŘŠŢŦŮŰŲŴŶŹŻŽ"},
        {"ıſĸŉ", "ISĸŉ"},    // dotless i and long s; no simple upper for the rest
        {"ḁḃṡẁẕ", "ḀḂṠẀẔ"},  // Latin Extended Additional before the Vietnamese letters
        {"ỻỽỿ", "ỺỼỾ"},
        {"e\xCC\x81 a\xCC\x80\xCC\xA3", "E\xCC\x81 A\xCC\x80\xCC\xA3"},  // decomposed: marks kept
        {"123 -_!? 王 Ωω", "123 -_!? 王 Ωω"},
        {"\xE1\xBB", "\xEF\xBF\xBD"},  // a broken sequence
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(TextCase::ToUpper(in), out) << in;
}

}  // namespace
