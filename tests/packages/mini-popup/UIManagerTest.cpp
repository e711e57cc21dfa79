/*
 * Drives the popup and view manager through its static calls in a small scene, then compares its
 * stacks, instance lists, error log and the hooks its popups and views heard. Start builds the
 * scene, adds the test templates and only then the manager, which looks its templates up while
 * starting. The tracked components write their hooks to a shared journal, emptied before each
 * test, and cases count or filter its entries. Time moves only when a test steps the scene's
 * driver, so effects and destruction can be observed halfway.
 */
#include "packages/mini-popup/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Objects.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::MiniPopup::UILoadingBaseController;
using Korvane::MiniPopup::UIManager;
using Korvane::MiniPopup::Core::InstantiateData;
using Korvane::MiniPopup::Core::UIPopupBase;
using Korvane::MiniPopup::Core::UIViewBase;
using packages_testing::UIScene;
using Names = std::vector<std::string>;

// Every hook a tracked view or popup hears, as "name.Hook".
Names journal;

int Heard(const std::string& entry) { return static_cast<int>(std::count(journal.begin(), journal.end(), entry)); }

// Templated on the base so that popups and views record their hooks the same way. Entries carry
// the object's name, so two instances with one name cannot be told apart in the journal.
template <class Base>
class Tracked : public Base {
public:
    int lastShowValues = -1;
    void OnCustomAwake() override { Note("Awake"); }
    void OnCustomStart() override { Note("Start"); }
    void OnCustomShow(const InstantiateData& data) override {
        lastShowValues = static_cast<int>(data.size());
        Note("Show");
    }
    void OnCustomHide() override { Note("Hide"); }
    // Records the request without hiding anything, so a popup asked to close keeps its place on
    // the stack; the back key test relies on that.
    void OnCustomForceClose() override { Note("ForceClose"); }

private:
    void Note(const char* hook) { journal.push_back(this->name() + "." + hook); }
};

// The templates name their component as a string, so each base gets a concrete class that can be
// registered under a plain name.
class TrackedPopup : public Tracked<UIPopupBase> {};
class TrackedView : public Tracked<UIViewBase> {};
ENGINE_REGISTER_COMPONENT(TrackedPopup)
ENGINE_REGISTER_COMPONENT(TrackedView)

void AddTestTemplates() {
    // These templates carry no show effect, so hiding one of their popups deactivates it at once.
    for (const char* popup : {"popupPlain", "popupOther", "UIMessageBoxPopup", "popupAdmin"})
        UIScene::AddTemplate(R"({"name": ")" + std::string(popup) +
                             R"(", "rect": {}, "components": {"TrackedPopup": {}}})");
    UIScene::AddTemplate(R"({"name": "popupStoredInactive", "active": false, "rect": {},
                             "components": {"TrackedPopup": {}}})");
    // The one test template with a show effect; the tests of delayed hiding and destruction depend
    // on it.
    UIScene::AddTemplate(R"({"name": "popupShrinking", "rect": {},
                             "components": {"TrackedPopup": {"baseEffect": "."}, "ScaleShowEffect": {}}})");
    // Uses the base class itself, with no hook overridden, to exercise the default hooks.
    UIScene::AddTemplate(R"({"name": "popupBare", "rect": {}, "components": {"UIPopupBase": {}}})");
    for (const char* view : {"viewMain", "viewShop"})
        UIScene::AddTemplate(R"({"name": ")" + std::string(view) +
                             R"(", "rect": {}, "components": {"TrackedView": {}}})");
}

// Names come out in the map's iteration order. The expected lists are written in byte order,
// capitals first, which is why "UIMessageBoxPopup" stands before "popupAdmin".
Names Keys(const UIManager::TemplateMap& templates) {
    Names names;
    for (const auto& [name, made] : templates) names.push_back(name);
    return names;
}

// An entry whose object is gone is kept as "(destroyed)" instead of being dereferenced, so a stale
// entry shows up in a comparison.
template <class T>
Names NamesOf(const UIManager::Instances<T>& instances) {
    Names names;
    for (const auto& instance : instances) names.push_back(instance ? instance->name() : "(destroyed)");
    return names;
}

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    // The new scene is built before the assignment releases the old one, so a test that starts
    // repeatedly resets the scene itself first. The returned manager belongs to the scene and must
    // not be used after that reset.
    UIManager* Start(std::string_view folder = "ui-manager") {
        scene = std::make_unique<UIScene>(packages_testing::FixtureResources(folder));
        AddTestTemplates();
        manager = scene->Add("UIManager", "UIManager")->GetComponent<UIManager>();
        return manager;
    }
    UIPopupBase* Show(std::string_view name, const InstantiateData& data = {}) {
        return UIManager::ShowPopup(name, data);
    }
    Names Stack() const { return NamesOf(manager->uiPopupBaseStack); }

    // Declared before the scene and therefore destroyed after it, so the capture outlives whatever
    // the scene does while being torn down.
    engine::LogCapture log;
    std::unique_ptr<UIScene> scene;
    UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, StartUpRegistersTheListedTemplatesAndRecordsTheSafeArea) {
    engine::LogCapture startUp;
    scene = std::make_unique<UIScene>(packages_testing::FixtureResources("ui-manager"));
    // The screen has to be set before the manager is added, since the safe area is recorded at
    // start-up. This is why the test builds its scene by hand instead of calling Start.
    engine::Screen::SetSize(1080, 2340);
    engine::Screen::SetSafeArea({0, 102, 1080, 2136});
    AddTestTemplates();
    manager = scene->Add("UIManager", "UIManager")->GetComponent<UIManager>();
    EXPECT_EQ(Keys(manager->uiPopupBaseDic), (Names{"UIMessageBoxPopup", "popupAdmin", "popupBare", "popupOther",
                                                    "popupPlain", "popupShrinking", "popupStoredInactive"}));
    EXPECT_EQ(Keys(manager->uiViewBaseDic), (Names{"viewMain", "viewShop"}));
    EXPECT_TRUE(manager->canUseEsc);  // our desktop build answers Escape
    EXPECT_EQ(UIManager::SafeArea(), (engine::Rect{0, 102, 1080, 2136}));
    EXPECT_TRUE(startUp.Errors().empty());
}

TEST_F(UIManagerTest, StartUpFaultsAreLoggedAndADuplicateNameRegistersNothing) {
    struct Case {
        const char* folder;
        Names errors;
        Names popups, views;
        bool canUseEsc;
    };
    // Missing settings or a duplicate name leave both maps empty and canUseEsc false. Empty
    // entries are milder: each is logged with its index, the remaining templates are registered
    // and the Escape key still works.
    const Case cases[] = {
        {"no-such-folder", {"[UIManager] Missing Korvane UISettings"}, {}, {}, false},
        {"ui-manager-faulty",
         {"[UIManager] popup id 1 null when Awake!", "[UIManager] popup id 2 null when Awake!",
          "[UIManager] popup id 3 null when Awake!", "[UIManager] admin tool popup id 0 null when Awake!",
          "[UIManager] view id 1 null when Awake!"},
         {"popupAdmin", "popupOther", "popupPlain"},
         {"viewMain"},
         true},
        {"ui-manager-duplicate",
         {"[UIManager] template name popupPlain is listed twice in Korvane UISettings; no template is registered"},
         {},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Start(c.folder);
        EXPECT_EQ(log.Errors(), c.errors);
        EXPECT_EQ(Keys(manager->uiPopupBaseDic), c.popups);
        EXPECT_EQ(Keys(manager->uiViewBaseDic), c.views);
        EXPECT_EQ(manager->canUseEsc, c.canUseEsc);
        // The capture belongs to the fixture and lives across the loop, so without this the next
        // case would also see these errors.
        log.Clear();
        scene.reset();
    }
}

TEST_F(UIManagerTest, ShowingANameTwiceReusesItsInstanceStacksItTwiceAndBringsItToTheFront) {
    Start();
    UIPopupBase* first = Show("popupPlain", {std::string("a"), 2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "popupPlain");
    EXPECT_EQ(first->gameObject().parent(), scene->canvas);  // beside the manager
    Show("popupOther");
    EXPECT_EQ(Show("popupPlain"), first);
    // The stack holds one entry per show and the instance list one per object: three shows of two
    // names give three entries but two instances. Awake is therefore heard once and Show twice.
    EXPECT_EQ(Stack(), (Names{"popupPlain", "popupOther", "popupPlain"}));
    EXPECT_EQ(NamesOf(manager->uiPopupBaseLst), (Names{"popupPlain", "popupOther"}));
    EXPECT_EQ(scene->canvas->children().back(), &first->gameObject());
    EXPECT_EQ(Heard("popupPlain.Show"), 2);
    EXPECT_EQ(Heard("popupPlain.Awake"), 1);
    EXPECT_EQ(UIManager::GetPopup<TrackedPopup>("popupPlain"), first);
    EXPECT_EQ(UIManager::GetPopup<TrackedPopup>("popupAdmin"), nullptr);  // not made yet
    EXPECT_TRUE(UIManager::IsLastPopup(first));
    EXPECT_FALSE(UIManager::IsLastPopup(UIManager::GetPopup<TrackedPopup>("popupOther")));
}

TEST_F(UIManagerTest, AnUnknownNameIsRefusedAndLeavesTheStack) {
    Start();
    Show("popupPlain");
    EXPECT_EQ(Show("popupNowhere"), nullptr);
    EXPECT_EQ(log.Errors(), Names{"[UIManager] popupNowhere doest not exits!"});
    // The refused name adds no entry, so the popup shown before it stays on top.
    EXPECT_EQ(Stack(), Names{"popupPlain"});
}

// Other popup names reuse their instance even while it is shown, but a second message box must not
// take over the one in use. Hiding the first frees it, so the third show returns it and the list
// stays at two.
TEST_F(UIManagerTest, MessageBoxesStackUpWhileEveryOneIsInUseAndAFreeOneIsReused) {
    Start();
    UIPopupBase* first = Show("UIMessageBoxPopup");
    UIPopupBase* second = Show("UIMessageBoxPopup");
    EXPECT_NE(first, second);
    EXPECT_EQ(second->name(), "UIMessageBoxPopup");
    UIManager::HidePopup(first);
    EXPECT_EQ(Show("UIMessageBoxPopup"), first);
    EXPECT_EQ(manager->uiPopupBaseLst.size(), 2u);
}

TEST_F(UIManagerTest, AFreshCopyKeepsTheActiveStateItsTemplateWasStoredWith) {
    Start();
    UIPopupBase* popup = Show("popupStoredInactive");
    // A fresh copy is not activated by being shown, yet it still hears Show.
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(Heard("popupStoredInactive.Show"), 1);
    EXPECT_EQ(Show("popupStoredInactive"), popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());  // a reused one is activated
}

TEST_F(UIManagerTest, HidingAPopupUnderOthersKeepsTheirOrder) {
    Start();
    UIPopupBase* bottom = Show("popupPlain");
    Show("popupOther");
    Show("UIMessageBoxPopup");
    UIManager::HidePopup(bottom);
    // The hidden popup was at the bottom; the two above it must survive its removal in the same
    // order.
    EXPECT_EQ(Stack(), (Names{"popupOther", "UIMessageBoxPopup"}));
    EXPECT_FALSE(bottom->gameObject().activeSelf());
    EXPECT_EQ(Heard("popupPlain.Hide"), 1);
}

TEST_F(UIManagerTest, OnlyTheTopmostEntryOfAPopupLeaves) {
    Start();
    UIPopupBase* twice = Show("popupPlain");
    Show("popupOther");
    Show("popupPlain");
    Show("UIMessageBoxPopup");
    // The stack reads Plain, Other, Plain, MessageBox. Only the third entry goes; the one at the
    // bottom belongs to the same instance and stays.
    UIManager::HidePopup(twice);
    EXPECT_EQ(Stack(), (Names{"popupPlain", "popupOther", "UIMessageBoxPopup"}));
}

TEST_F(UIManagerTest, HidingAPopupNotOnTheStackLogsItAndDropsDestroyedEntries) {
    Start();
    UIPopupBase* plain = Show("popupPlain");
    engine::Destroy(&Show("popupOther")->gameObject());
    Show("UIMessageBoxPopup");
    UIManager::HideCurrentPopup();
    // The step lets the requested destruction take effect, leaving a dead entry above popupPlain.
    scene->driver.Step();
    UIManager::HidePopup(plain);  // found under the destroyed entry
    // The call before removed the last live entry, so this one meets an empty stack and logs the
    // other message.
    UIManager::HidePopup(plain);
    EXPECT_EQ(log.Errors(),
              (Names{"[UIManager] lastPopup is null.", "[UIManager] queuePopupBases does have not element!"}));
    log.Clear();
    Show("popupOther");
    UIManager::HidePopup(plain);
    UIManager::HidePopup(nullptr);
    // When the stack has entries but not the wanted one, the search leaves them in place. A null
    // popup is reported the same way, with an empty name, hence the double space.
    EXPECT_EQ(log.Errors(), (Names{"[UIManager] popupPlain (TrackedPopup) does not contains in stack.",
                                   "[UIManager]  does not contains in stack."}));
    EXPECT_EQ(Stack(), Names{"popupOther"});
}

TEST_F(UIManagerTest, AnEmptyStackIsReportedByEveryOperationThatPops) {
    Start();
    UIPopupBase* plain = Show("popupPlain");
    UIManager::HideCurrentPopup();
    EXPECT_FALSE(UIManager::HasActivePopup());
    log.Clear();
    UIManager::HideCurrentPopup();
    UIManager::HidePopup(plain);
    EXPECT_FALSE(UIManager::IsLastPopup(plain));
    // One line each from HideCurrentPopup, HidePopup and IsLastPopup; even the last, a mere
    // question, logs on an empty stack.
    EXPECT_EQ(log.Errors(), Names(3, "[UIManager] queuePopupBases does have not element!"));
    // A popup that hides itself keeps its entry.
    Show("popupPlain")->gameObject().SetActive(false);
    EXPECT_TRUE(UIManager::HasActivePopup());
}

TEST_F(UIManagerTest, HideAllPopupEmptiesTheStackPastADestroyedEntry) {
    Start();
    Show("popupPlain");
    engine::Destroy(&Show("popupOther")->gameObject());
    Show("UIMessageBoxPopup");
    scene->driver.Step();
    UIManager::HideAllPopup();
    EXPECT_TRUE(manager->uiPopupBaseStack.empty());
    // Three entries are taken off: the destroyed one is logged and skipped, and the two live
    // popups hear Hide.
    EXPECT_EQ(log.Errors(), Names{"[UIManager] lastPopup is null."});
    EXPECT_EQ(Heard("popupPlain.Hide") + Heard("UIMessageBoxPopup.Hide"), 2);
}

TEST_F(UIManagerTest, HideWithDestroyWaitsForTheHideEffectOnlyThroughHidePopup) {
    Start();
    UIPopupBase* popup = Show("popupShrinking");
    // Lets the show effect finish, so that a scale below 1 later on comes from hiding and not from
    // growing.
    scene->driver.StepSeconds(1);
    // The reference turns false once the popup is destroyed, so it can be tested after the raw
    // pointer has become invalid.
    engine::Ref<UIPopupBase> shrinking(popup);
    UIManager::HidePopup(popup, true);
    scene->driver.StepSeconds(0.2);
    EXPECT_TRUE(shrinking && shrinking->gameObject().activeSelf());  // still on screen, shrinking
    EXPECT_LT(popup->transform().localScale().x, 1);
    EXPECT_EQ(UIManager::GetPopup<TrackedPopup>("popupShrinking"), popup);
    // The popup was alive 0.2 seconds after the hide and is gone by 0.3, so the effect ends in
    // between and destruction follows it.
    scene->driver.StepSeconds(0.1);
    EXPECT_FALSE(shrinking);
    EXPECT_EQ(Heard("popupShrinking.Hide"), 2);  // from the manager and at destruction
    EXPECT_TRUE(manager->uiPopupBaseLst.empty());

    UIPopupBase* fresh = Show("popupShrinking");
    EXPECT_EQ(Heard("popupShrinking.Awake"), 2);
    scene->driver.StepSeconds(1);
    engine::Ref<UIPopupBase> current(fresh);
    UIManager::HideCurrentPopup(true);
    // HideCurrentPopup does not wait for the effect: the popup is forgotten immediately and
    // destroyed by the next step.
    EXPECT_EQ(UIManager::GetPopup<TrackedPopup>("popupShrinking"), nullptr);
    scene->driver.Step();
    EXPECT_FALSE(current);
}

TEST_F(UIManagerTest, AHideThroughTheHideEffectDeactivatesThePopupWhenTheEffectEnds) {
    Start();
    UIPopupBase* popup = Show("popupShrinking");
    scene->driver.StepSeconds(1);
    UIManager::HidePopup(popup);
    EXPECT_EQ(Heard("popupShrinking.Hide"), 1);  // told at once
    // Pins the effect's length: the popup is still active after 14 steps and inactive after the
    // 15th. A changed duration or step length shows up here.
    scene->driver.Step(14);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    scene->driver.Step();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_EQ(popup->transform().localScale(), (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(Show("popupShrinking"), popup);
    // Hiding ended at zero on every axis, while showing starts with z already at 1, so only x and
    // y have to grow.
    EXPECT_EQ(popup->transform().localScale(), (engine::Vector3{0, 0, 1}));  // grows again
}

TEST_F(UIManagerTest, APopupWithoutHooksCanBeShownForceClosedAndHidden) {
    Start();
    UIPopupBase* popup = Show("popupBare");
    ASSERT_NE(popup, nullptr);
    // The back key asks the popup to close, but the default hook does nothing, so it stays active
    // and on top until the manager hides it.
    scene->driver.PressBack();
    EXPECT_TRUE(popup->gameObject().activeSelf());
    EXPECT_TRUE(UIManager::IsLastPopup(popup));
    UIManager::HideCurrentPopup();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(UIManagerTest, TheBackKeyAsksTheTopPopupOrElseTheTopViewToClose) {
    struct Case {
        const char* name;
        Names shownPopups, shownViews;
        bool loadingShown, canUseEsc;
        Names heard;
    };
    // A popup takes precedence over views, and only the top entry is asked. A visible loading
    // overlay or a cleared canUseEsc swallows the key, even with a popup open.
    const Case cases[] = {
        {"top popup", {"popupPlain", "popupOther"}, {"viewMain"}, false, true, {"popupOther.ForceClose"}},
        {"top view without popups", {}, {"viewMain", "viewShop"}, false, true, {"viewShop.ForceClose"}},
        {"empty stacks", {}, {}, false, true, {}},
        {"loading overlay shown", {"popupPlain"}, {}, true, true, {}},
        {"platform without a back key", {"popupPlain"}, {}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        // The overlay exists in every case and only its active state differs, so it is visibility
        // that blocks the key, not the controller being set.
        auto* loading = scene->Add("loading", "UILoadingBaseController")->GetComponent<UILoadingBaseController>();
        loading->gameObject().SetActive(c.loadingShown);
        manager->uiLoadingController = loading;
        manager->canUseEsc = c.canUseEsc;
        for (const std::string& name : c.shownViews) UIManager::ShowView(name);
        for (const std::string& name : c.shownPopups) Show(name);
        journal.clear();
        scene->driver.PressBack();
        Names heard;
        std::copy_if(journal.begin(), journal.end(), std::back_inserter(heard),
                     [](const std::string& entry) { return entry.ends_with(".ForceClose"); });
        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(manager->uiPopupBaseStack.size(), c.shownPopups.size());  // closing is the popup's choice
        // Pressing back with both stacks empty is normal and logs nothing, unlike the popup
        // operations that pop.
        EXPECT_TRUE(log.Errors().empty());
        scene.reset();
    }
}

TEST_F(UIManagerTest, ViewsAreReusedHiddenAndForgottenWhileTheirStackOnlyGrows) {
    Start();
    UIViewBase* main = UIManager::ShowView("viewMain");
    EXPECT_EQ(UIManager::ShowView("viewMain"), main);
    UIManager::ShowView("viewShop");
    // Showing a view again reuses the instance but still pushes an entry, and HideView takes none
    // off, so the size stays at three below.
    EXPECT_EQ(NamesOf(manager->uiViewBaseStack), (Names{"viewMain", "viewMain", "viewShop"}));
    UIManager::HideView("viewMain");
    // An unknown name is ignored silently here, whereas showing an unknown popup logs an error;
    // the check at the end of the test covers this.
    UIManager::HideView("viewNowhere");
    EXPECT_FALSE(main->gameObject().activeSelf());
    EXPECT_EQ(manager->uiViewBaseStack.size(), 3u);

    UIManager::HideView(main, true);  // forgotten, not destroyed
    UIViewBase* another = UIManager::ShowView("viewMain");
    // Once forgotten, the old view is no longer found by name, so showing it makes a second
    // instance while the first remains under the canvas.
    EXPECT_NE(another, main);
    EXPECT_EQ(main->gameObject().parent(), scene->canvas);
    EXPECT_EQ(UIManager::GetView<TrackedView>("viewMain"), another);

    UIManager::HideAllView();
    EXPECT_TRUE(manager->uiViewBaseStack.empty());
    EXPECT_FALSE(another->gameObject().activeSelf());
    EXPECT_FALSE(UIManager::GetView("viewShop")->gameObject().activeSelf());
    EXPECT_EQ(UIManager::GetView<TrackedPopup>("viewShop"), nullptr);  // another class under that name
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(UIManagerTest, WithoutAManagerEveryGuardedOperationLogsAndReturnsNone) {
    // A scene is present but no manager is added to it, so the static calls find no instance.
    UIScene empty;
    EXPECT_EQ(UIManager::ShowView("viewMain"), nullptr);
    EXPECT_EQ(UIManager::ShowPopup("popupPlain"), nullptr);
    EXPECT_EQ(UIManager::MessageBox("title", "content", true), nullptr);
    EXPECT_FALSE(UIManager::IsLastPopup(nullptr));
    EXPECT_FALSE(UIManager::HasActivePopup());
    UIManager::HideView("viewMain");
    UIManager::HideAllView();
    UIManager::HideCurrentPopup();
    UIManager::HideAllPopup();
    UIManager::MessageBanner("banner");
    UIManager::ShowLoading(true);
    // One line for each of the eleven calls above. The first message alone ends in "!", so
    // ShowView has to stay the first call.
    Names expected(11, "[UIManager] UIManager instance null");
    expected[0] += "!";
    EXPECT_EQ(log.Errors(), expected);
    log.Clear();
    // The lookups differ from the guarded calls: without a manager they return null and log
    // nothing.
    EXPECT_EQ(UIManager::GetView("viewMain"), nullptr);
    EXPECT_EQ(UIManager::GetPopup<UIPopupBase>("popupPlain"), nullptr);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
