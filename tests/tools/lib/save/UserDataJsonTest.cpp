/*
 * Checks the JSON form of a save record: writing it, reading it back, the start values of absent
 * fields, the error texts for bad input, and the tool's own parser. A real save from the fixtures
 * serves for the round trip, and small hand-written JSON texts cover the rest. Records are
 * compared with SameUserData, parsed texts by their dumps.
 */
#include <gtest/gtest.h>

#include "engine/storage/AtomicFile.h"
#include "game/kingdom/save/SaveCodec.h"
#include "tools/lib/save/UserDataJson.h"

using Json = nlohmann::ordered_json;

namespace {

// Both the file and its decoding must give a value here, so the tests that follow work on a real
// played record and not on an empty one.
UserData PlayedRecord() {
    auto bytes = engine::ReadWholeFile(std::string(VELLMORA_FIXTURES_DIR) + "/saves/played.save");
    return SaveCodec::Decode(bytes.value()).data.value();
}

TEST(UserDataJson, GivesTheFieldsInOrderAndReadsBackTheSameRecord) {
    UserData played = PlayedRecord();
    Json json = UserDataJson::ToJson(played);
    std::vector<std::string> keys;
    for (const auto& [key, value] : json.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"kingdomStat", "specialEvent", "userid", "username", "usertoken", "gold",
                                              "diamond", "playtime", "isVipMember", "currentPet", "boughtItems"}));
    EXPECT_EQ(json["userid"], nullptr);
    EXPECT_EQ(json["diamond"].dump(), "1234.5");
    EXPECT_EQ(json["kingdomStat"]["happenedQueue"][0], "Cu5");  // oldest first
    EXPECT_EQ(json["kingdomStat"]["happens"].begin().key(), "SuKien000");
    EXPECT_EQ(json["kingdomStat"]["randomHouseIndexs"].size(), 20u);

    std::string error;
    // The record goes through printed text, not just the Json object, so a number that lost digits
    // in printing would show up in the comparison.
    auto back = UserDataJson::FromJson(Json::parse(json.dump()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_TRUE(SameUserData(*back, played));
}

// 0.1f widened to a double would print as 0.10000000149011612, so the float has to be turned into
// its own shortest decimal first.
TEST(UserDataJson, FloatsPrintAsTheirShortestDecimal) {
    UserData u;
    u.playtime = 0.1f;
    EXPECT_EQ(UserDataJson::ToJson(u)["playtime"].dump(), "0.1");
}

// An object given in part is filled up, not replaced: kingdomStat names gold alone, and its
// lastGold still comes out as 200.
TEST(UserDataJson, MissingFieldsTakeTheirStartValues) {
    std::string error;
    auto data = UserDataJson::FromJson(Json::parse(R"({"diamond": 3, "kingdomStat": {"gold": 5}})"), error);
    ASSERT_TRUE(data) << error;
    UserData expected;
    expected.diamond = 3;
    expected.kingdomStat->gold = 5;
    EXPECT_TRUE(SameUserData(*data, expected));
    EXPECT_EQ(data->kingdomStat->lastGold, 200);
}

// The error gives the path to the bad value, with a dot for a field and an index in brackets for
// an array element. 2147483648 is one more than a 32-bit integer holds, so it is refused, not
// wrapped.
TEST(UserDataJson, RefusesWhatIsNoRecordSayingWhere) {
    const struct {
        const char* json;
        const char* error;
    } cases[] = {
        {R"([1])", "the save is not an object"},
        {R"({"diamonds": 3})", "diamonds is not a field of UserData"},
        {R"({"kingdomStat": {"peeple": 1}})", "kingdomStat.peeple is not a field of KingdomStat"},
        {R"({"kingdomStat": {"people": 2147483648}})", "kingdomStat.people is not a 32-bit integer"},
        {R"({"kingdomStat": {"people": 1.5}})", "kingdomStat.people is not a 32-bit integer"},
        {R"({"kingdomStat": {"happens": {"A": 1}}})", "kingdomStat.happens.A is not true or false"},
        {R"({"kingdomStat": {"happenedQueue": ["a", 2]}})", "kingdomStat.happenedQueue[1] is not a string"},
        {R"({"specialEvent": {"toldDay": "x"}})", "specialEvent.toldDay is not a 32-bit integer"},
        {R"({"boughtItems": "Pet1"})", "boughtItems is not an array"},
        {R"({"gold": "x"})", "gold is not a number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(UserDataJson::FromJson(Json::parse(c.json), error)) << c.json;
        EXPECT_EQ(error, c.error) << c.json;
    }
}

// The library's own parse is the measure. Comparing dumps covers the order of keys and the way
// numbers print as well as the values.
TEST(UserDataJson, ParsesAsTheLibraryDoes) {
    const char* texts[] = {
        R"({"a": 1, "b": {"c": [1, -2, 1.5e3, {"d": null}], "e": "\u00e9x"}, "f": [], "g": {}})",
        // A repeated key keeps its first place and takes its last value, nested ones too.
        R"({"a": 1, "b": 2, "a": {"x": true, "y": 1, "x": false}, "c": 3})",
        R"([[[]], [{"k": 18446744073709551615}], -9223372036854775808, 0.1])",
        R"("text")",
        "true",
        "  7  ",
    };
    for (const char* text : texts) {
        std::optional<Json> parsed = UserDataJson::Parse(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->dump(), Json::parse(text).dump()) << text;
    }
    // Bad text gives an empty result, not an exception. Among the cases are a trailing comma, a
    // leading zero and a second value after a complete one.
    for (const char* text : {"", "{", R"({"a": 1,})", "[1, 2", R"({"a" 1})", "01", "[1] 2", "nul"})
        EXPECT_FALSE(UserDataJson::Parse(text)) << text;
}

}  // namespace
