/*
 * Checks that language numbers and names convert into each other in both directions, and that the
 * online override key carries the language's name.
 */
#include "packages/mini-localization/core/SystemLanguage.h"

#include <gtest/gtest.h>

namespace {

using namespace Korvane::MiniLocalization;

TEST(SystemLanguage, NamesAndNumbersAreTheStoredOnes) {
    const std::pair<int, const char*> spots[] = {
        {0, "Afrikaans"},   {10, "English"},           {31, "SerboCroatian"},
        {39, "Vietnamese"}, {40, "ChineseSimplified"}, {41, "ChineseTraditional"},
        {42, "Unknown"}};
    for (const auto& [number, name] : spots) {
        EXPECT_EQ(LanguageName(static_cast<SystemLanguage>(number)), name);
        EXPECT_EQ(LanguageFromName(name), static_cast<SystemLanguage>(number));
    }
    // The round trip covers 0 to 42, so two numbers sharing a name, or a name the reverse lookup
    // lacks, fail here even if the spot list leaves them out.
    for (int number = 0; number <= 42; ++number) {
        auto language = static_cast<SystemLanguage>(number);
        EXPECT_EQ(LanguageFromName(LanguageName(language)), language) << number;
    }
    // A number past the last language yields its digits as the name, yet those digits do not
    // convert back, and lookup is case-sensitive.
    EXPECT_EQ(LanguageName(static_cast<SystemLanguage>(43)), "43");
    EXPECT_EQ(LanguageFromName("vietnamese"), std::nullopt);
    EXPECT_EQ(LanguageFromName("43"), std::nullopt);
}

TEST(SystemLanguage, TheOnlineOverrideKeyEndsInTheName) {
    EXPECT_EQ(OnlineXmlKey(SystemLanguage::Vietnamese), "LocalizationLanguageItem_OnlineXmlStr_Vietnamese");
    EXPECT_EQ(OnlineXmlKey(SystemLanguage::English), "LocalizationLanguageItem_OnlineXmlStr_English");
}

}  // namespace
