/*
 * Checks helpers that look things up and report failures through the log rather than by throwing.
 * The dictionary tests share a small map and compare both the result and the exact error lines,
 * since a missing key and a false value return the same thing. The scene tests build a small
 * object tree and look for objects by name, by path and by component, with inactive objects and
 * repeated names in the way. The last tests cover vector overrides and distance searches.
 */
#include "game/foundation/Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "common/game/GameTestWorld.h"
#include "common/game/KingdomTestData.h"

namespace {

using BoolMap = Utils::BoolMap;

// Gives each test a map with one true and one false entry. The echo switch belongs to the log as a
// whole and not to the test, so TearDown has to turn it on again for the tests that follow.
class UtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        map.TryAdd("A", true);
        map.TryAdd("B", false);
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    BoolMap map;
    engine::LogCapture log;
};

// One key, the value it must read as, and the error it must leave, if there is one.
struct ValueCase {
    const char* key;
    bool expected;
    const char* loggedLine;  // nullptr: nothing is logged
};

TEST_F(UtilsTest, ValueCleansTheKeyAndLogsMissingOnes) {
    // "B" and "_" both read as false without an error, the first because it is stored and the
    // second because it is accepted as a marker though the map lacks it. An empty key is no such
    // marker and is reported as missing.
    const ValueCase cases[] = {
        {"A", true, nullptr},
        {" A\r", true, nullptr},
        {"\tA\n", true, nullptr},
        {"\xC2\xA0"
         "A\xE3\x80\x80",
         true, nullptr},  // no-break and ideographic spaces
        {"A\r\n", true, nullptr},
        {"B", false, nullptr},
        {"_", false, nullptr},
        {" _\r", false, nullptr},
        {"", false, "Missing key in dictionary, key: "},
        {"Z", false, "Missing key in dictionary, key: Z"},
        {" A\rB", false, "Missing key in dictionary, key: AB"},  // breaks inside are removed too
        {"a", false, "Missing key in dictionary, key: a"},       // keys are case-sensitive
    };
    for (const ValueCase& c : cases) {
        // Errors are compared as a whole list, so lines left by an earlier row would fail the next
        // one.
        log.Clear();
        EXPECT_EQ(Utils::Value(&map, c.key), c.expected) << '"' << c.key << '"';
        if (c.loggedLine) {
            EXPECT_EQ(log.Errors(), std::vector<std::string>{c.loggedLine}) << '"' << c.key << '"';
        } else {
            EXPECT_TRUE(log.Lines().empty()) << '"' << c.key << '"';
        }
    }
}

TEST_F(UtilsTest, AbsentMapIsNullEvenForTheEmptyMarker) {
    std::optional<BoolMap> absent;
    EXPECT_FALSE(Utils::Value(absent, "A"));
    // The map is checked before the key: "_" would be silent with a map present, but here it still
    // reports the null dictionary.
    EXPECT_FALSE(Utils::ValueMultiple(absent, "_", ','));
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Dictionary is null", "Dictionary is null"}));
}

TEST_F(UtilsTest, ValueMultipleIsAnOrThatReadsEveryPiece) {
    EXPECT_TRUE(Utils::ValueMultiple(&map, "B,A", ','));
    EXPECT_TRUE(Utils::ValueMultiple(&map, "B, A\r", ','));
    EXPECT_FALSE(Utils::ValueMultiple(&map, "B,_", ','));
    EXPECT_TRUE(log.Lines().empty());

    // A true piece does not stop the reading: each missing id is named.
    EXPECT_TRUE(Utils::ValueMultiple(&map, "X,A,Y,", ','));
    // "X,A,Y," splits into four pieces, the last one empty because of the trailing comma. Only A
    // is found, which leaves three errors in reading order.
    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{"Missing key in dictionary, key: X", "Missing key in dictionary, key: Y",
                                        "Missing key in dictionary, key: "}));
}

TEST_F(UtilsTest, RandomElementDrawsOneIndexAndNothingForAnEmptyList) {
    const std::vector<int> empty;
    engine::Random::Seed(11);
    // With nothing to choose from, the result is the type's zero value, and the random stream does
    // not move.
    EXPECT_EQ(Utils::RandomElement(empty), 0);
    EXPECT_EQ(Utils::RandomElement<const char*>(nullptr), nullptr);
    EXPECT_EQ(testdata::DrawsSince(11, engine::Random::Shared()), 0);

    EXPECT_EQ(Utils::RandomElement(std::vector<int>{7}), 7);
    // A list of one still costs a draw, although the outcome is certain. Skipping it would shift
    // every later result of the same seed.
    EXPECT_EQ(testdata::DrawsSince(11, engine::Random::Shared()), 1);

    const std::vector<int> list = {10, 20, 30, 40, 50};
    engine::Random::Seed(5);
    std::vector<int> expected;
    // The expected values come from the same seed and the same range, so this pins the exact draw
    // and not merely membership in the list. The upper bound 5 is exclusive, which keeps the index
    // within 0 to 4.
    for (int i = 0; i < 20; ++i) expected.push_back(list[static_cast<std::size_t>(engine::Random::Range(0, 5))]);
    engine::Random::Seed(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Utils::RandomElement(list), expected[static_cast<std::size_t>(i)]);
}

TEST_F(UtilsTest, SetValueReplacesOrAddsAndRefusesAnAbsentDictionary) {
    EXPECT_TRUE(Utils::SetValue(&map, std::string("A"), false));
    EXPECT_TRUE(Utils::SetValue(&map, std::string("C"), true));
    std::vector<std::pair<std::string, bool>> entries(map.begin(), map.end());
    // Replacing A keeps its place at the front, and the new key C goes to the end.
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, bool>>{{"A", false}, {"B", false}, {"C", true}}));

    std::map<std::string, int> plain;
    // The helper also takes an ordinary std::map, with the same add and replace behaviour.
    EXPECT_TRUE(Utils::SetValue(&plain, std::string("k"), 1));
    EXPECT_TRUE(Utils::SetValue(&plain, std::string("k"), 2));
    EXPECT_EQ(plain.at("k"), 2);
    EXPECT_TRUE(log.Lines().empty());

    std::optional<BoolMap> absent;
    EXPECT_FALSE(Utils::SetValue(absent, std::string("A"), true));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Input dictionary is null"});
}

// ---- scene lookups ----

using engine::GameObject;

// Root
//   btnYes (Image)        txtYes (RichText)
//   btnYes (no Image)     second of the name: never found
//   Scroll View           Viewport / Content (RichText)
//   hidden (inactive)     deep / leaf
class UtilsLookupTest : public ::testing::Test {
protected:
    // Builds the tree drawn above. The hidden branch is switched off only after its children
    // exist, and the log is cleared last so that the tests see just the lines their own lookups
    // cause.
    void SetUp() override {
        root = GameObject::Create("Root");
        yes = GameObject::Create("btnYes", root);
        yes->AddComponent<engine::Image>();
        txtYes = GameObject::Create("txtYes", yes)->AddComponent<engine::RichText>();
        GameObject::Create("btnYes", root);
        GameObject* viewport = GameObject::Create("Viewport", GameObject::Create("Scroll View", root));
        content = GameObject::Create("Content", viewport)->AddComponent<engine::RichText>();
        GameObject* hidden = GameObject::Create("hidden", root);
        leaf = GameObject::Create("leaf", GameObject::Create("deep", hidden));
        hidden->SetActive(false);
        log.Clear();
    }

    GameTestWorld world;
    engine::LogCapture log;
    GameObject* root = nullptr;
    GameObject* yes = nullptr;
    GameObject* leaf = nullptr;
    engine::RichText* txtYes = nullptr;
    engine::RichText* content = nullptr;
};

TEST_F(UtilsLookupTest, GetChildComponentTakesDirectChildrenByNameAndWalksPaths) {
    EXPECT_EQ(Utils::GetChildComponent<engine::RichText>(*root, "btnYes/txtYes"), txtYes);
    EXPECT_EQ(Utils::GetChildComponent<engine::RichText>(*root, "Scroll View/Viewport/Content"), content);
    EXPECT_EQ(Utils::GetChildComponent<engine::Image>(*root, "btnYes"), yes->GetComponent<engine::Image>());
    // GameObject and Transform can be asked for like components, though an object has them without
    // their being added.
    EXPECT_EQ(Utils::GetChildComponent<GameObject>(*root, "btnYes"), yes);  // the first of the name wins
    EXPECT_EQ(Utils::GetChildComponent<engine::Transform>(*root, "btnYes"), &yes->transform());
    EXPECT_TRUE(log.Lines().empty());

    // A grandchild is not a child.
    EXPECT_EQ(Utils::GetChildComponent<engine::RichText>(*root, "txtYes"), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Not found object with name txtYes in Root's childrens!"});
    log.Clear();
    // The name is found this time but the object has no RichText. The one on its child txtYes does
    // not count, and the error differs from that of a missing name.
    EXPECT_EQ(Utils::GetChildComponent<engine::RichText>(*root, "btnYes"), nullptr);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Component not found!"});
}

TEST_F(UtilsLookupTest, GetObjectWithPathStopsAtTheFirstMissingPiece) {
    EXPECT_EQ(Utils::GetObjectWithPath(*root, "btnYes/nothing/txtYes"), nullptr);
    // The child search and the walk each say so.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Cant find nothing in btnYes", "Cant find nothing in btnYes"}));
    // The split path is kept in shared state and holds all three pieces, even though the walk
    // ended at the second. The next lookup by path replaces it.
    EXPECT_EQ(Utils::_paths, (std::vector<std::string>{"btnYes", "nothing", "txtYes"}));
    log.Clear();

    // An empty path names the child with the empty name.
    EXPECT_EQ(Utils::GetObjectWithPath(*root, ""), nullptr);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"Cant find  in Root", "Cant find  in Root"}));
    GameObject* unnamed = GameObject::Create("", root);
    EXPECT_EQ(Utils::GetObjectWithPath(*root, ""), unnamed);
    // The trailing slash adds an empty third piece, which is looked for under txtYes. The unnamed
    // object just created is under Root, so it does not match.
    EXPECT_EQ(Utils::GetChildComponent<GameObject>(*root, "btnYes/txtYes/"), nullptr);  // a trailing "/" too
}

TEST_F(UtilsLookupTest, FindObjectIncludingInactiveSearchesDepthFirstAndLogsEveryObjectVisited) {
    // The leaf sits two levels below the inactive object and is still found.
    EXPECT_EQ(Utils::FindObjectIncludingInactive(*root, "leaf"), leaf);
    GameObject* branch = GameObject::Create("branch");
    GameObject::Create("a", branch);
    GameObject::Create("b", GameObject::Create("c", branch));
    log.Clear();
    EXPECT_EQ(Utils::FindObjectIncludingInactive(*branch, "z"), nullptr);
    // Objects report once their own search is over, so children come before parents: a has no
    // children, then b has none, then c gives up, and branch comes last.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"a (GameObject) have no child!", "b (GameObject) have no child!",
                                                      "Cant find z in c", "Cant find z in branch"}));
    EXPECT_EQ(Utils::FindObjectInChildren(*root, "deep"), nullptr);  // grandchildren are not searched
}

TEST_F(UtilsLookupTest, RootLookupsFindActiveObjectsOrTopLevelOnesIncludingInactive) {
    GameObject* shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    EXPECT_EQ(Utils::FindObjectInRoot("leaf"), nullptr);  // under an inactive object
    // Despite the method's name the search is not limited to the top level: txtYes is two levels
    // below Root.
    EXPECT_EQ(Utils::FindObjectInRoot("txtYes"), &txtYes->gameObject());
    EXPECT_EQ(Utils::FindObjectInRootIncludingInactive("shelf"), shelf);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Utils::FindObjectInRootIncludingInactive("txtYes"), nullptr);  // top level only
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Cant find txtYes in root"});
}

TEST_F(UtilsLookupTest, GetOrCreateComponentAddsOnlyWhenMissing) {
    engine::Image* added = Utils::GetOrCreateComponent<engine::Image>(*leaf);
    ASSERT_NE(added, nullptr);
    // The second call must return the same pointer, and the count below proves that no duplicate
    // was added.
    EXPECT_EQ(Utils::GetOrCreateComponent<engine::Image>(*leaf), added);
    EXPECT_EQ(leaf->GetComponents<engine::Image>().size(), 1u);
}

// KEEP marks a component to leave alone, and arguments left out behave the same way. It has to be
// a special value because 0 and -1 are ordinary coordinates, as the last case shows.
TEST(UtilsVectors, WhereOverridesOnlyTheNamedComponents) {
    const engine::Vector3 origin{1, 2, 3};
    constexpr float keep = Utils::KEEP;
    EXPECT_EQ(Utils::Where(origin), origin);
    EXPECT_EQ(Utils::Where(origin, keep, 5), (engine::Vector3{1, 5, 3}));
    EXPECT_EQ(Utils::Where(origin, -1, keep, 0), (engine::Vector3{-1, 2, 0}));
}

// Inactive objects and null entries are passed over. Both "first" and "tie" are 2 away from the
// pivot, and the one earlier in the list wins.
TEST(UtilsVectors, NearestTakesTheClosestActiveObjectWithinRange) {
    GameTestWorld world;
    GameObject* pivot = GameObject::Create("pivot");
    auto at = [](const char* name, engine::Vector3 where, bool active = true) {
        GameObject* o = GameObject::Create(name);
        o->transform().SetPosition(where);
        o->SetActive(active);
        return o;
    };
    GameObject* hiddenClose = at("hiddenClose", {0.5f, 0, 0}, false);
    GameObject* first = at("first", {0, 2, 0});
    GameObject* tie = at("tie", {2, 0, 0});
    GameObject* far = at("far", {0, 0, 9});  // z counts here
    const std::vector<GameObject*> all = {hiddenClose, far, first, tie, nullptr};
    // If z were ignored, "far" would be at distance 0 and would win. With z counted it is 9 away,
    // beyond the range of 5.
    EXPECT_EQ(Utils::Nearest(all, pivot->transform(), 5), &first->transform());
    EXPECT_EQ(Utils::Nearest(all, pivot->transform(), 1.9f), nullptr);  // the nearest is too far
    EXPECT_EQ(Utils::Nearest({hiddenClose}, pivot->transform(), 5), nullptr);
    EXPECT_FLOAT_EQ(Utils::DistanceTo(pivot->transform(), far->transform()), 0);  // x-y only
    // From (0, 2) to (2, 0) the distance is the root of 4 + 4.
    EXPECT_FLOAT_EQ(Utils::DistanceTo(first->transform(), tie->transform()), std::sqrt(8.0f));
}

}  // namespace
