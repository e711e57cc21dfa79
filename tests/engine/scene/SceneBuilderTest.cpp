/*
 * Checks how scene and template files become live objects, and how faulty ones are turned away. A
 * test writes JSON into its own resource files, loads it by name through SceneManager or
 * Resources, and then inspects the objects, the captured log and the journal that Recorder
 * components write to. References between objects are given as paths, so much of the checking is
 * about which object a path reaches. A faulty file must be refused as a whole, before anything in
 * it wakes, while a missing sprite only costs a warning.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "common/engine/Everything.h"
#include "common/engine/Recorder.h"
#include "common/engine/TempResources.h"
#include "engine/ui/Image.h"

using namespace engine;
using testing_support::Everything;
using testing_support::Journal;
using testing_support::Mood;

namespace {

constexpr const char* SVG_64x32 = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="32"></svg>)";

// Gives the tests a sprite "ball" and a template "Star" to refer to. The journal is shared by the
// tests in the program, so it is emptied before each one.
class SceneFiles : public ::testing::Test {
protected:
    void SetUp() override {
        files.Use();
        // The files below ask for just "ball": a sprite is found by its bare name, without the
        // folder or the extension.
        files.Write("sprites/ui/ball.svg", SVG_64x32);
        // The template gives no name for its root, so the root is named after the file, "Star".
        files.Write("templates/Star.json", R"({"components": {"SpriteRenderer": {"sprite": "ball"}}})");
        Journal().clear();
    }
    HeadlessDriver driver;
    testing_support::TempResources files;
};

TEST_F(SceneFiles, EveryFieldKindIsReadFromTheFile) {
    // "buddy" names a child that stands later in the file, so paths can only be resolved once the
    // objects exist. A bare name starts from the object that holds the component, "." is that
    // object itself, and a leading slash starts from the roots.
    files.Write("scenes/All.json", R"({"objects": [
      {"name": "hall", "position": [1, 2], "rotation": 45, "scale": 2,
       "components": {"Everything": {
          "count": 7, "speed": 1.5, "flag": true, "title": "Vua", "mood": "Angry",
          "size": [3, 4], "where": [5, 6], "tint": "#ff000080", "icon": "ball", "prefab": "Star",
          "buddy": "friend", "anchor": "/hall/friend", "renderer": "friend",
          "crowd": ["friend", ".", null], "offers": [{"amount": 5, "kind": "gold"}, {}],
          "poked": [{"target": ".", "call": "Everything.PokeBy", "arg": 3},
                    {"target": "friend", "call": "GameObject.SetActive", "arg": false}]}},
       "children": [{"name": "friend", "components": {"SpriteRenderer": {"sortingOrder": -250, "color": [0, 1, 0]}}}]}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("All"));
    GameObject* root = FindByPath("/hall");
    ASSERT_NE(root, nullptr);
    auto* e = root->GetComponent<Everything>();
    GameObject* buddy = root->Find("friend");
    EXPECT_EQ(e->count, 7);
    EXPECT_FLOAT_EQ(e->speed, 1.5f);
    EXPECT_TRUE(e->flag);
    EXPECT_EQ(e->title, "Vua");
    EXPECT_EQ(e->mood, Mood::Angry);
    EXPECT_EQ(e->size, Vector2(3, 4));
    EXPECT_EQ(e->where, Vector3(5, 6, 0));
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(e->tint, Color::FromBytes(255, 0, 0, 128));
    ASSERT_TRUE(e->icon);
    EXPECT_EQ(e->icon->pixelSize, Vector2(64, 32));
    // A world unit is 100 pixels, so 64 by 32 pixels become 0.64 by 0.32 units.
    EXPECT_EQ(e->icon->worldSize(), Vector2(0.64f, 0.32f));
    ASSERT_TRUE(e->prefab);
    EXPECT_EQ(e->prefab->name(), "Star");
    EXPECT_EQ(e->buddy.get(), buddy);
    // One kind of path serves several field types: the same object is handed over as itself, as
    // its transform here, or as one of its components below.
    EXPECT_EQ(e->anchor.get(), &buddy->transform());
    EXPECT_EQ(e->renderer.get(), buddy->GetComponent<SpriteRenderer>());
    EXPECT_EQ(e->renderer->sortingOrder, -250);
    ASSERT_EQ(e->crowd.size(), 3u);
    EXPECT_EQ(e->crowd[1].get(), root);
    // A null in the list keeps its place as an empty reference, so the list still has three items
    // and later indexes do not shift.
    EXPECT_FALSE(e->crowd[2]);
    ASSERT_EQ(e->offers.size(), 2u);
    EXPECT_EQ(e->offers[0].kind, "gold");
    // The second offer is written as {}, and a key that is left out keeps the field's default.
    EXPECT_EQ(e->offers[1].amount, 0);
    // Two numbers for a position leave z at 0, while the single number given for the scale fills
    // all three axes.
    EXPECT_EQ(root->transform().localPosition(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(root->transform().localRotation(), 45);
    EXPECT_EQ(root->transform().localScale(), Vector3(2, 2, 2));

    // Both listed calls run with the argument from the file: PokeBy(3) on the hall itself and
    // SetActive(false) on its child.
    e->poked.Invoke();
    EXPECT_EQ(e->pokes, 3);
    EXPECT_FALSE(buddy->activeSelf());
}

// An object with a "rect" key gets a RectTransform. Its "position" inside that key is the anchored
// position, not a place in the world.
TEST_F(SceneFiles, InterfaceObjectsTakeTheirRectangleAndComponentFlags) {
    files.Write("scenes/Ui.json", R"({"objects": [
      {"name": "Canvas", "rect": {}, "components": {"Canvas": {}},
       "children": [{"name": "bar", "active": false,
                     "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 120], "position": [0, -10]},
                     "components": {"Image": {"fillAmount": 0.25, "type": "Filled", "enabled": false}}}]}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Ui"));
    // The bar is switched off in the file, yet a lookup by path still reaches it.
    GameObject* bar = FindByPath("/Canvas/bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->activeSelf());
    RectTransform* rect = bar->rectTransform();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 1));
    EXPECT_EQ(rect->sizeDelta(), Vector2(0, 120));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, -10));
    auto* image = bar->GetComponent<Image>();
    // "enabled" sits among the Image's fields in the file but sets the component's own switch. The
    // object's "active" flag is separate from it.
    EXPECT_FALSE(image->enabled());
    EXPECT_FLOAT_EQ(image->fillAmount, 0.25f);
    EXPECT_EQ(image->type, Image::Type::Filled);
}

// One faulty scene and the message it must produce. The first text also becomes the name of the
// test case.
struct Refusal {
    const char* what;
    const char* objects;   // the scene's "objects" list
    const char* expected;  // the whole error line
};

// SceneFiles is already a Test, so only the parameter interface is added. TestWithParam would
// bring in a second Test base.
class SceneRefusals : public SceneFiles, public ::testing::WithParamInterface<Refusal> {};

// Loads a good scene, then a faulty one, and checks that the good one is left untouched.
TEST_P(SceneRefusals, RefuseTheWholeFileWithOneLineNamingFileAndObject) {
    files.Write("scenes/Good.json",
                R"({"objects": [{"name": "kept", "components": {"Recorder": {"label": "kept"}}}]})");
    // The case supplies only the list, which is wrapped here into a whole file. A list with broken
    // syntax therefore breaks the entire document.
    files.Write("scenes/Bad.json", std::string(R"({"objects": )") + GetParam().objects + "}");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Good"));
    // Loading the good scene has written its own wake-up lines. They are dropped here so that the
    // empty journal at the end speaks only for the refused file.
    Journal().clear();

    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadSceneNow("Bad"));
    // Comparing the whole list demands exactly one error, so a fault must not set off further
    // messages after the first.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{GetParam().expected});
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Good");  // the old scene stays, whole
    EXPECT_NE(FindByPath("/kept"), nullptr);
    EXPECT_TRUE(Journal().empty());  // nothing of the refused file woke
}

// The path after "at" names the object holding the fault, such as /a/b for a nested child. Two
// cases also carry a sound Recorder: one beside the unknown component, one on an object that comes
// before the bad path. Neither may wake, so waking has to wait until components, fields and paths
// have been accepted. A file that cannot be parsed has no objects to name, so its error stands at
// "/".
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneRefusals,
    ::testing::Values(
        Refusal{
            "unknown component",
            R"([{"name": "a", "children": [{"name": "b", "components": {"Recorder": {"label": "b"}, "Buton": {}}}]}])",
            R"(Refused scenes/Bad.json at /a/b: component "Buton" is not known)"},
        Refusal{"undeclared field", R"([{"name": "a", "components": {"Everything": {"cuont": 1}}}])",
                R"(Refused scenes/Bad.json at /a: "cuont" is not a field of Everything)"},
        Refusal{"wrong type", R"([{"name": "a", "components": {"Everything": {"count": "seven"}}}])",
                R"(Refused scenes/Bad.json at /a: Everything.count: expected an integer, got "seven")"},
        Refusal{"fraction for an int", R"([{"name": "a", "components": {"Everything": {"count": 1.5}}}])",
                R"(Refused scenes/Bad.json at /a: Everything.count: expected an integer, got 1.5)"},
        Refusal{"unknown enum name", R"([{"name": "a", "components": {"Everything": {"mood": "Sad"}}}])",
                R"(Refused scenes/Bad.json at /a: Everything.mood: expected one of Calm, Angry, got "Sad")"},
        Refusal{
            "path to nowhere",
            R"([{"name": "a", "components": {"Recorder": {"label": "a"}}}, {"name": "b", "components": {"Everything": {"buddy": "/a/ghost"}}}])",
            R"(Refused scenes/Bad.json at /b: Everything.buddy: path "/a/ghost" leads nowhere)"},
        Refusal{"path to an object without the component",
                R"([{"name": "a", "components": {"Everything": {"renderer": "."}}}])",
                R"(Refused scenes/Bad.json at /a: Everything.renderer: "a" has no SpriteRenderer)"},
        Refusal{"list item of the wrong type",
                R"([{"name": "a", "components": {"Everything": {"offers": [{"amount": true}]}}}])",
                R"(Refused scenes/Bad.json at /a: Everything.offers: expected an integer, got true)"},
        Refusal{
            "unknown action",
            R"([{"name": "a", "components": {"Everything": {"poked": [{"target": ".", "call": "Everything.Jump"}]}}}])",
            R"(Refused scenes/Bad.json at /a: Everything.poked: call "Everything.Jump": Everything has no action "Jump")"},
        Refusal{
            "action argument that does not fit",
            R"([{"name": "a", "components": {"Everything": {"poked": [{"target": ".", "call": "Everything.PokeBy", "arg": "x"}]}}}])",
            R"(Refused scenes/Bad.json at /a: Everything.poked: call "Everything.PokeBy": argument "x" does not fit)"},
        Refusal{"unknown object key", R"([{"name": "a", "postion": [1, 2]}])",
                R"(Refused scenes/Bad.json at /a: "postion" is not a key of an object)"},
        Refusal{"position on an interface object", R"([{"name": "a", "rect": {}, "position": [1, 2]}])",
                R"(Refused scenes/Bad.json at /a: an interface object is placed by "rect", not "position")"},
        Refusal{"bad vector", R"([{"name": "a", "scale": [1, "x"]}])",
                R"(Refused scenes/Bad.json at /a: scale: expected [x, y] or [x, y, z], got [1,"x"])"},
        Refusal{"children not a list", R"([{"name": "a", "children": {"name": "b"}}])",
                R"(Refused scenes/Bad.json at /a: "children" must be a list)"},
        Refusal{"not JSON", R"([{"name": "a",]])", R"(Refused scenes/Bad.json at /: it is not valid JSON)"}),
    [](const ::testing::TestParamInfo<Refusal>& info) {
        // GoogleTest accepts only letters, digits and underscores in a case name, and the names
        // must be unique. "fraction for an int" becomes "fraction_for_an_int", so two descriptions
        // must not differ in punctuation alone.
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// A well-formed name without a file behind it is milder than a value of the wrong type: the scene
// loads and only the field stays empty.
TEST_F(SceneFiles, AMissingResourceLeavesTheFieldEmptyWithAWarning) {
    files.Write("scenes/Missing.json",
                R"({"objects": [{"name": "a", "components": {"Everything": {"icon": "nothing"}}}]})");
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Missing"));
    EXPECT_FALSE(FindByPath("/a")->GetComponent<Everything>()->icon);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(log.HasPart("\"nothing\" not found"));
}

// The fault, a number where a sprite name belongs, is found when the template is loaded and not
// when it is first instantiated. The path in the message starts with the root's name from the
// file, "popupBroken", and not with the file's name.
TEST_F(SceneFiles, AFaultyTemplateIsRefusedWhenLoadedAndBuildsNothing) {
    files.Write(
        "templates/Broken.json",
        R"({"name": "popupBroken", "components": {"Recorder": {"label": "t"}}, "children": [{"name": "x", "components": {"Image": {"sprite": 3}}}]})");
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("Broken"), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  "Refused templates/Broken.json at /popupBroken/x: Image.sprite: expected a sprite name, got 3"});
    EXPECT_TRUE(Journal().empty());
    // Loading must not leave half-built objects in the active scene.
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
}

// Reading the prefab field loads the named template, so a template that names itself would load
// without end unless the cycle is noticed while the first load is still under way.
TEST_F(SceneFiles, ATemplateThatContainsItselfIsRefused) {
    files.Write("templates/Loop.json", R"({"components": {"Everything": {"prefab": "Loop"}}})");
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("Loop"), nullptr);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{
                  R"(Refused templates/Loop.json at /Loop: Everything.prefab: template "Loop" contains itself)"});
}

// A "template" entry builds a copy of the template in place. Keys given in the entry replace the
// template's values, fields that are not mentioned keep them, and children are added to the
// template's own.
TEST_F(SceneFiles, AnEmbeddedTemplateIsBuiltInPlaceWithItsOwnPathsAndTheEntrysOverrides) {
    files.Write("templates/Panel.json", R"({"name": "Panel", "position": [9, 9],
      "components": {"Everything": {"count": 1, "buddy": "/Panel/label", "title": "panel"}},
      "children": [{"name": "label"}]})");
    // "left" overrides the position and one field, while "right" changes no values and only adds a
    // child. "watcher" shows that the file can reach inside a copy by the name the entry gave it.
    files.Write("scenes/Embed.json", R"({"objects": [
      {"template": "Panel", "name": "left", "position": [1, 0], "components": {"Everything": {"count": 2}}},
      {"template": "Panel", "name": "right", "children": [{"name": "extra"}]},
      {"name": "watcher", "components": {"Everything": {"buddy": "/left/label"}}}
    ]})");
    LogCapture log;
    ASSERT_TRUE(SceneManager::LoadSceneNow("Embed"));
    EXPECT_TRUE(log.Errors().empty());
    GameObject* left = FindByPath("/left");
    GameObject* right = FindByPath("/right");
    ASSERT_TRUE(left && right);
    auto* l = left->GetComponent<Everything>();
    auto* r = right->GetComponent<Everything>();
    EXPECT_EQ(l->count, 2);        // the entry's field wins
    EXPECT_EQ(l->title, "panel");  // the template's other fields stay
    EXPECT_EQ(r->count, 1);
    EXPECT_EQ(left->transform().localPosition(), Vector3(1, 0, 0));
    // The entry for "right" gives no position, so the template's [9, 9] stays.
    EXPECT_EQ(right->transform().localPosition(), Vector3(9, 9, 0));
    EXPECT_EQ(l->buddy.get(), left->Find("label"));  // "/Panel/..." means this copy's root
    EXPECT_EQ(r->buddy.get(), right->Find("label"));
    // The added child stands next to "label", which the line above has just found in the same
    // copy.
    EXPECT_NE(right->Find("extra"), nullptr);
    EXPECT_EQ(FindByPath("/watcher")->GetComponent<Everything>()->buddy.get(), left->Find("label"));
}

// Paths written in an entry may lead outside the template, and paths written inside the template
// must keep to their own copy. The scene is loaded twice, first with an entry whose path leads
// nowhere.
TEST_F(SceneFiles, AnEntryPointsTheTemplatesFieldsAtTheFilesOwnObjects) {
    files.Write("templates/Panel.json", R"({"name": "Panel",
      "components": {"Everything": {"buddy": "/Panel/label"}}, "children": [{"name": "label"}]})");
    // Here the entry stands inside another template, so its paths can name that template's root,
    // "/Frame", as well as the entry itself, "/inner".
    files.Write("templates/Frame.json", R"({"name": "Frame", "children": [
      {"template": "Panel", "name": "inner", "components": {"Everything": {"crowd": ["/Frame/tag", "/inner/label"]}}},
      {"name": "tag"}]})");
    // The last entry spoils the file: "/nowhere" is neither in the copy nor in the scene, so the
    // sound entries before it are refused too.
    files.Write("scenes/Outside.json", R"({"objects": [
      {"name": "label"},
      {"template": "Panel", "name": "panel", "components": {"Everything": {"anchor": "/label", "crowd": ["/panel/label", "/Panel"]}}},
      {"template": "Frame", "name": "frame", "components": {}},
      {"template": "Panel", "name": "lost", "components": {"Everything": {"anchor": "/nowhere"}}}
    ]})");
    LogCapture log;
    EXPECT_FALSE(SceneManager::LoadSceneNow("Outside"));
    EXPECT_TRUE(log.HasPart("path \"/nowhere\" leads nowhere"));

    // The same file without the bad entry. The next load must see the new contents.
    files.Write("scenes/Outside.json", R"({"objects": [
      {"name": "label"},
      {"template": "Panel", "name": "panel", "components": {"Everything": {"anchor": "/label", "crowd": ["/panel/label", "/Panel"]}}},
      {"template": "Frame", "name": "frame"}
    ]})");
    ASSERT_TRUE(SceneManager::LoadSceneNow("Outside"));
    GameObject* panel = FindByPath("/panel");
    auto* e = panel->GetComponent<Everything>();
    // The panel has a child called "label" too, but "/label" starts from the roots and so means
    // the scene's object.
    EXPECT_EQ(e->anchor.get(), &FindByPath("/label")->transform());  // the file's own object
    EXPECT_EQ(e->buddy.get(), panel->Find("label"));                 // the template's paths stay inside
    ASSERT_EQ(e->crowd.size(), 2u);
    // An entry can name its copy in two ways: by its new name, as in "/panel/label", or by the
    // template's root name, as in "/Panel" for the next item.
    EXPECT_EQ(e->crowd[0].get(), panel->Find("label"));
    EXPECT_EQ(e->crowd[1].get(), panel);
    auto* inner = FindByPath("/frame/inner")->GetComponent<Everything>();
    ASSERT_EQ(inner->crowd.size(), 2u);
    // "/Frame" still finds its way although this copy is called "frame".
    EXPECT_EQ(inner->crowd[0].get(), FindByPath("/frame/tag"));  // the template around the entry
    EXPECT_EQ(inner->crowd[1].get(), FindByPath("/frame/inner/label"));
}

// The loop runs over two files here, Outer to Inner and back to Outer, so comparing a template
// only with its direct parent would not catch it.
TEST_F(SceneFiles, EmbeddingThatLoopsOrNamesNoTemplateIsRefused) {
    files.Write("templates/Outer.json", R"({"children": [{"template": "Inner"}]})");
    files.Write("templates/Inner.json", R"({"children": [{"template": "Outer"}]})");
    files.Write("scenes/Missing.json",
                R"({"objects": [{"name": "a", "children": [{"template": "Nowhere", "name": "b"}]}]})");
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("Outer"), nullptr);
    EXPECT_TRUE(log.HasPart("contains itself"));
    EXPECT_FALSE(SceneManager::LoadSceneNow("Missing"));
    // A scene cannot do without an embedded template as it can without a sprite: the missing one
    // refuses the whole file, and the error stands at the entry's path.
    EXPECT_TRUE(log.Has(R"(Refused scenes/Missing.json at /a/b: template "Nowhere" is missing or was refused)"));
}

}  // namespace
