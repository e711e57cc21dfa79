#include "tools/lib/content/ContentCommand.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const std::string FIXTURE = std::string(VELLMORA_FIXTURES_DIR) + "/tables/resources";

struct Result {
    int code;
    std::string out, err;
};

Result RunTool(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    int code = ContentCommand::Run(args, out, err);
    return {code, out.str(), err.str()};
}

// A resources folder with just the given text assets.
class TextFolder {
public:
    explicit TextFolder(const std::map<std::string, std::string>& files)
        : root_(fs::path(testing::TempDir()) /
                ("content_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                 std::to_string(getpid()))) {
        fs::remove_all(root_);
        fs::create_directories(root_ / "text");
        for (const auto& [name, text] : files) std::ofstream(root_ / "text" / name, std::ios::binary) << text;
    }
    ~TextFolder() { fs::remove_all(root_); }
    std::string Root() const { return root_.string(); }

private:
    fs::path root_;
};

TEST(ContentCommand, DumpPrintsTheRecordsUnderTheirNames) {
    Result result = RunTool({"dump", FIXTURE, "--lang", "en"});
    ASSERT_EQ(result.code, 0) << result.err;
    nlohmann::ordered_json dump = nlohmann::ordered_json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : dump.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"log", "events", "characters", "specialEvents", "visitPlaces",
                                              "localizeTexts"}));
    EXPECT_EQ(dump["log"], nlohmann::ordered_json::array());
    const auto& build = dump["events"][3];
    EXPECT_EQ(build["eventId"], "XayNhaTho");
    EXPECT_EQ(build["displayName"], "Builder Tu");
    EXPECT_EQ(build["requireGold"], 50);
    EXPECT_EQ(build["selectionYes"]["changeGold"], -50);
    EXPECT_EQ(build["selectionYes"]["isYes"], true);
    EXPECT_EQ(build["selectionNo"]["answer"], "");
    EXPECT_EQ(dump["characters"][0]["titleName"], "King");
    EXPECT_EQ(dump["specialEvents"][0]["eventName"], "Flood");
    EXPECT_EQ(dump["specialEvents"][0]["occurDay"], 0);
    EXPECT_EQ(dump["visitPlaces"][1]["codeName"], "Nui");
    EXPECT_EQ(dump["localizeTexts"]["NoGold"], "Text NoGold");
    EXPECT_EQ(dump["localizeTexts"].begin().key(), "NoPeople");  // table order
}

TEST(ContentCommand, DumpShowsWhatTheGameLoggedAndWhatStayedAbsent) {
    TextFolder folder({{"Vellmora - Event2_vi.tsv",
                        "h\nh\nDan\tGhost\tE1\t0\t_\t_\t_\t_\t_\t_\t0\t0\t0\t\tQ\tY\t1\t2\t3\tN\t"
                        "4\t5\t6\t0\t\t\t\t\n"},
                       {"Vellmora - EventSpecial_vi", "h\nh\n"},
                       {"Vellmora - Visit Places.tsv", "h\nBien"},
                       {"Vellmora - Localize Text_vi.tsv", "h\nbad\xFFkey\t\ttext"}});
    Result result = RunTool({"dump", folder.Root()});
    ASSERT_EQ(result.code, 0) << result.err;
    nlohmann::ordered_json dump = nlohmann::ordered_json::parse(result.out);
    EXPECT_EQ(dump["log"],
              (nlohmann::ordered_json{
                  "Data table \"Vellmora - Character_vi\" not found; it is loaded empty",
                  "character code Ghost not found in character datas",
                  "Parse error at line 3 : Vellmora - Event2_vi: the line is empty (an event needs 28) ",
                  "Data table \"Vellmora - Localize Text_vi\" line 1, column 4: bytes that are not UTF-8, which show "
                  "as a replacement mark; save the file as UTF-8"}));
    EXPECT_EQ(dump["events"][0]["displayName"], nullptr);
    EXPECT_EQ(dump["specialEvents"][0]["eventCode"], nullptr);  // the blank last line
    EXPECT_EQ(dump["visitPlaces"][0]["name"], nullptr);
    EXPECT_EQ(dump["localizeTexts"].begin().key(), "bad\xEF\xBF\xBDkey");  // shown, not fatal
}

TEST(ContentCommand, LintExitsOneOnErrorsOnly) {
    // The shipped game: the fixture is too small for what a whole game needs.
    Result clean = RunTool({"lint", std::string(VELLMORA_SOURCE_DIR) + "/resources"});
    EXPECT_EQ(clean.code, 0) << clean.out;
    EXPECT_NE(clean.out.find("0 errors, "), std::string::npos) << clean.out;

    TextFolder broken(std::map<std::string, std::string>{{"Vellmora - Event2_vi.tsv", "h\nh"}});
    Result result = RunTool({"lint", broken.Root()});
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.out.find("text/Vellmora - Character_vi: error: the table is missing"), std::string::npos);
    EXPECT_NE(result.out.find("sprites/: warning: there is no sprites folder"), std::string::npos);
}

TEST(ContentCommand, SimulateReportsTheSameForTheSameSeedAndDrawsThePicture) {
    const std::string resources = std::string(VELLMORA_SOURCE_DIR) + "/resources";
    const std::string picture = (fs::path(testing::TempDir()) / ("simulation_" + std::to_string(getpid()) + ".svg"));
    const std::vector<std::string> args = {"simulate", resources, "--games", "3", "--days", "4",
                                           "--policy", "random",  "--seed",  "7", "--svg",  picture};
    const Result text = RunTool(args);
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_EQ(text.out.find("Simulated 3 reigns of up to 4 days, king random, language vi, seeds 7..9\n"), 0u)
        << text.out;
    for (const char* part : {"Reign length (days): min ", "How reigns end:", "Happy endings", "repeat rate",
                             "never asked (", "Stories (started / finished / abandoned):", "Picture: "})
        EXPECT_NE(text.out.find(part), std::string::npos) << part;
    EXPECT_EQ(RunTool(args).out, text.out);
    std::ifstream svg(picture);
    const std::string drawn((std::istreambuf_iterator<char>(svg)), std::istreambuf_iterator<char>());
    EXPECT_EQ(drawn.rfind("<svg", 0), 0u);
    EXPECT_NE(drawn.find("Reigns by length"), std::string::npos);

    std::vector<std::string> json = args;
    json.push_back("--json");
    const Result report = RunTool(json);
    ASSERT_EQ(report.code, 0) << report.err;
    const nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(report.out);
    EXPECT_EQ(parsed["games"], 3);
    int ended = 0;
    for (const auto& [end, count] : parsed["ends"].items()) ended += count.get<int>();
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(parsed["reign"]["byLength"].size(), 5u);  // days 0 to 4
    fs::remove(picture);
}

TEST(ContentCommand, ACommandLineThatMakesNoSenseShowsTheUsage) {
    const std::vector<std::vector<std::string>> wrong = {{},
                                                         {"lint"},
                                                         {"dump"},
                                                         {"show", FIXTURE},
                                                         {"dump", FIXTURE, "--lang"},
                                                         {"lint", FIXTURE, FIXTURE},
                                                         {"lint", FIXTURE, "--lang", "en"},
                                                         {"simulate", FIXTURE, "--policy", "careful"},
                                                         {"simulate", FIXTURE, "--games", "0"},
                                                         {"simulate", FIXTURE, "--days", "5x"},
                                                         {"simulate", FIXTURE, "--seed"},
                                                         {"dump", FIXTURE, "--json"}};
    for (const auto& args : wrong) {
        Result result = RunTool(args);
        EXPECT_EQ(result.code, 2) << ::testing::PrintToString(args);
        EXPECT_NE(result.err.find("usage: vellmora-content"), std::string::npos);
    }
    EXPECT_EQ(RunTool({"--help"}).code, 0);
    Result missing = RunTool({"lint", FIXTURE + "/nowhere"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_EQ(missing.err, "vellmora-content: " + FIXTURE + "/nowhere is not a folder\n");
}

}  // namespace
