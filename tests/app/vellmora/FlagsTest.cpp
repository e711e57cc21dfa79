/*
 * Checks how run options are read: ArgumentsFromQuery turns a page's query string into
 * command-line arguments, and ParseFlags turns such arguments into a set of flags or an error
 * text. Two tests walk tables of cases and name the failing case in their message; the other
 * parses one long list and checks each field.
 */
#include "app/vellmora/Flags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Arguments = std::vector<std::string>;

// Camel-case keys become dashed flags, so newGame gives --new-game. A switch stands alone in the
// result, while a flag that takes a value gives two arguments, the second one empty when the query
// has no value for it.
TEST(ArgumentsFromQuery, NamesTheFlagsAPageAddressCarries) {
    const struct {
        const char* query;
        Arguments arguments;
    } cases[] = {
        {"", {}},
        {"autoplay=wise&seed=5&newGame=1", {"--autoplay", "wise", "--seed", "5", "--new-game"}},
        {"newGame=true&headless", {"--new-game", "--headless"}},
        // A flag without a value given anything but 1 or true is off.
        {"newGame=0&debug=no", {}},
        // Keys that name no flag are the page's own and left out, as are empty pairs.
        {"utm_source=home&&fbclid=x&days=3", {"--days", "3"}},
        // Values are decoded as a form writes them; a broken escape stays as it stands.
        {"dataDir=%2Ftmp%2Fmy+saves&screenshot=a%2", {"--data-dir", "/tmp/my saves", "--screenshot", "a%2"}},
        {"quitAfter=&at", {"--quit-after", "", "--at", ""}},
    };
    for (const auto& c : cases) EXPECT_EQ(ArgumentsFromQuery(c.query), c.arguments) << c.query;
}

TEST(ParseFlags, ReadsEachFlagAndItsValue) {
    std::string error;
    const auto flags = ParseFlags(
        {"--headless", "--autoplay", "random", "--days", "12", "--new-game", "--watch-ads", "--seed",
         "18446744073709551615", "--quit-after", "2.5", "--data-dir", "d", "--autoplay-input", "keys", "--think", "0"},
        error);
    // Stops the test here on failure, as the lines below dereference the result.
    ASSERT_TRUE(flags) << error;
    EXPECT_TRUE(flags->headless);
    EXPECT_EQ(flags->autoplay, "random");
    EXPECT_EQ(flags->days, 12);
    EXPECT_TRUE(flags->newGame);
    EXPECT_TRUE(flags->watchAds);
    // The largest unsigned 64-bit number, 2^64 - 1, which a signed or floating-point parse would
    // not keep.
    EXPECT_EQ(flags->seed, 18446744073709551615u);
    // An exact comparison works because 2.5 has an exact binary form.
    EXPECT_EQ(flags->quitAfter, 2.5);
    EXPECT_EQ(flags->dataDir, "d");
    EXPECT_EQ(flags->autoplayInput, "keys");
    EXPECT_EQ(flags->think, 0.0);
}

// Some cases are wrong in themselves, such as an unknown flag or a missing value; others combine
// valid flags that do not go together, as when --quit-after 1 ends the run before a screenshot at
// 5. Texts are compared whole, so rewording a message means changing its case here.
TEST(ParseFlags, RefusesWhatItCannotPlayWithAReason) {
    const struct {
        Arguments arguments;
        const char* error;
    } cases[] = {
        {{"--fast"}, "unknown flag --fast"},
        {{"--seed"}, "--seed needs N"},
        {{"--seed", "-1"}, "--seed: \"-1\" is not a valid N"},
        {{"--autoplay", "smart"}, "--autoplay: \"smart\" is not a valid POLICY"},
        {{"--autoplay", "wise", "--days", "0"}, "--days: \"0\" is not a valid D"},
        {{"--quit-after", "-3"}, "--quit-after: \"-3\" is not a valid SECONDS"},
        {{"--data-dir", ""}, "--data-dir: \"\" is not a valid DIR"},
        {{"--days", "3"}, "--days and --new-game need --autoplay"},
        {{"--watch-ads"}, "--watch-ads needs --autoplay"},
        {{"--autoplay", "wise", "--autoplay-input", "mouse"}, "--autoplay-input: \"mouse\" is not a valid HOW"},
        {{"--think", "-1"}, "--think: \"-1\" is not a valid SECONDS"},
        {{"--autoplay-input", "keys"}, "--autoplay-input and --think need --autoplay"},
        {{"--at", "2"}, "--at needs --screenshot"},
        {{"--screenshot", "s.png", "--at", "5", "--quit-after", "1"},
         "--quit-after ends the run before the --at time of the screenshot"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a text left by an earlier one cannot match.
        std::string error;
        EXPECT_FALSE(ParseFlags(c.arguments, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
