/*
 * Checks that LanguageCodeOf cuts a language tag or locale name down to its lower-case primary
 * language, or to nothing where it has none.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SystemLanguageTest, TakesThePrimaryLanguageOfATag) {
    const std::pair<const char*, const char*> cases[] = {
        {"vi-VN", "vi"}, {"en-US", "en"}, {"EN", "en"},  {"en_GB.UTF-8", "en"}, {"fil-PH", "fil"},
        {"", ""},        {"C", ""},       {"POSIX", ""}, {"-vi", ""},
    };
    for (const auto& [tag, code] : cases) EXPECT_EQ(LanguageCodeOf(tag), code) << tag;
}

}  // namespace
}  // namespace engine
