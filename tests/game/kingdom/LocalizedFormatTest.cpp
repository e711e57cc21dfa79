/*
 * Checks that a count is put into the text of the chosen language, with a separate wording for one
 * where the table has it, and into the caller's fallback when the key is unknown.
 */
#include "game/kingdom/LocalizedFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/preferences/Preferences.h"
#include "common/game/GameTestWorld.h"
#include "game/kingdom/EventManager.h"

namespace {

TEST(LocalizedFormat, CountsReadTheOneFormForOneInTheShippedTablesOfBothLanguages) {
    GameTestWorld world;
    struct Case {
        const char* language;
        const char* count;
        const char* expected;
    };
    const Case cases[] = {
        {"en", "1", "1 day left"},    {"en", "2", "2 days left"}, {"en", "0", "0 days left"},
        {"en", "11", "11 days left"}, {"vi", "1", "Còn 1 ngày"},  {"vi", "3", "Còn 3 ngày"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.count);
        engine::Preferences::SetString("language", c.language);
        // Made anew for each case after the language is stored. The fallback would read "1 x", so
        // a match proves that the table's text was used.
        GameTestWorld::Make<EventManager>("EventManager");
        EXPECT_EQ(LocalizedFormat::Count("UI_DaysLeft", "{0} x", c.count), c.expected);
    }
    // Without the key, nor its one form, the fallback is filled.
    EXPECT_EQ(LocalizedFormat::Count("NoSuchKey", "{0} x", "1"), "1 x");
}

}  // namespace
