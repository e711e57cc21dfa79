/*
 * Opens message boxes through UIManager, lets the show effect finish, then clicks, presses or goes
 * back and checks the labels, callbacks, error log and the manager's popup stack. The fixture
 * shares one scene and one log capture among the steps of a test, which lets a test see a closed
 * box being opened again with its earlier buttons. Tests that need a different setup for each case
 * build a scene of their own inside the loop. The last test skips the manager and passes data
 * directly to each box variant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "packages/mini-localization/LocalizationManager.h"
#include "packages/mini-popup/UIManager.h"
#include "packages/mini-popup/popup/TMP_UIMessageBoxPopup.h"
#include "packages/mini-popup/popup/UIMessageBoxPopup.h"
#include "packages/mini-popup/popup/UIYesNoMessageBoxPopup.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::MiniLocalization::LocalizationManager;
using Korvane::MiniLocalization::SystemLanguage;
using Korvane::MiniPopup::UIManager;
using Korvane::MiniPopup::Core::ButtonOption;
using Korvane::MiniPopup::Core::InstantiateData;
using Korvane::MiniPopup::Popup::TMP_UIMessageBoxPopup;
using Korvane::MiniPopup::Popup::UIMessageBoxPopup;
using Korvane::MiniPopup::Popup::UIMessageBoxPopupBase;
using Korvane::MiniPopup::Popup::UIYesNoMessageBoxPopup;
using packages_testing::UIScene;

constexpr const char* BOX = "/Canvas/UIMessageBoxPopup";
constexpr const char* YES_NO = "/Canvas/UIYesNoMessageBoxPopup";

// Without a callback ButtonOnClick stays empty, which the tests of the missing callback line rely
// on. The colours keep ButtonOption's defaults until a test sets them.
ButtonOption Option(std::string name, std::function<void()> onClick = {}) {
    ButtonOption option;
    option.ButtonName = std::move(name);
    option.ButtonOnClick = std::move(onClick);
    return option;
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Instantiate("UIManager"); }

    // Opens a box and lets its show effect end, so that its buttons can be clicked.
    TMP_UIMessageBoxPopup* Box(bool hasCloseBtn, const std::vector<ButtonOption>& options = {}) {
        auto* box =
            dynamic_cast<TMP_UIMessageBoxPopup*>(UIManager::MessageBox("Tiêu đề", "Nội dung", hasCloseBtn, options));
        scene.driver.StepSeconds(0.6);
        return box;
    }
    // A label that is not found reads as "(none)", so the comparison fails with a readable text.
    std::string Label(const std::string& path) { return scene.driver.LabelText(path).value_or("(none)"); }
    // Steps time, so call it after the action that should close the box. Both conditions matter: a
    // box that is hidden but still on the manager's stack does not count as closed.
    bool Closed(const char* path) {
        scene.driver.StepSeconds(0.3);  // the hide effect
        return !scene.driver.IsActive(path) && UIManager::Instance()->uiPopupBaseStack.empty();
    }

    UIScene scene;
    // Members are built in this order before SetUp runs and destroyed in reverse, so the capture
    // begins and ends while the scene exists.
    engine::LogCapture log;
};

// Not a fixture test, because each case needs a new scene with or without the localization
// manager.
TEST(MessageBox, WithoutOptionsOneAcceptButtonReadsTheLocalizedTextAndCloses) {
    struct Case {
        const char* name;
        bool manager;
        bool language;
        const char* label;
    };
    // The label falls back in two stages: without a manager it reads "Loading...", and with a
    // manager but no language it shows the key itself. Only a chosen language gives the translated
    // text.
    const Case cases[] = {{"no localization manager", false, false, "Loading..."},
                          {"no language chosen", true, false, "general_accept_btn"},
                          {"Vietnamese", true, true, "Đồng ý"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIScene scene;
        scene.Instantiate("UIManager");
        if (c.manager) scene.Add("LocalizationManager", "LocalizationManager");
        if (c.language) {
            ASSERT_TRUE(LocalizationManager::ChooseLanguage(SystemLanguage::Vietnamese));
        }
        auto* box = dynamic_cast<TMP_UIMessageBoxPopup*>(UIManager::MessageBox("Tiêu đề", "Nội dung", true, {}));
        ASSERT_NE(box, nullptr);
        scene.driver.StepSeconds(0.6);
        EXPECT_EQ(scene.driver.LabelText(std::string(BOX) + "/panel/txtTitle"), "Tiêu đề");
        EXPECT_EQ(scene.driver.LabelText(std::string(BOX) + "/panel/txtContent"), "Nội dung");
        EXPECT_EQ(scene.driver.LabelText(std::string(BOX) + "/panel/btnOption/txtLabel"), c.label);
        EXPECT_TRUE(scene.driver.IsActive(std::string(BOX) + "/panel/btnClose"));
        EXPECT_EQ(box->buttons.size(), 1u);
        EXPECT_TRUE(scene.driver.Click(std::string(BOX) + "/panel/btnOption"));
        scene.driver.StepSeconds(0.3);
        EXPECT_FALSE(scene.driver.IsActive(BOX));
        EXPECT_TRUE(UIManager::Instance()->uiPopupBaseStack.empty());
    }
}

TEST_F(MessageBoxTest, LongerOptionListsCopyTheFirstButtonAndShorterOnesHideTheCopies) {
    std::vector<std::string> clicked;
    ButtonOption red = Option("Đỏ", [&clicked] { clicked.push_back("red"); });
    red.ButtonBackgroundColor = engine::Color(1, 0, 0);
    red.ButtonNameColor = engine::Color(0, 0, 1);
    // The three options differ on purpose: one with a callback and its own colours, one with a
    // callback and default colours, and one with no callback at all.
    TMP_UIMessageBoxPopup* box =
        Box(true, {red, Option("Xanh", [&clicked] { clicked.push_back("green"); }), Option("Câm")});
    ASSERT_EQ(box->buttons.size(), 3u);
    engine::Button* copy = box->buttons[1];
    // A copy carries the same name as the first button, which is why the error line of the third
    // button below also says btnOption.
    EXPECT_EQ(copy->gameObject().name(), "btnOption");
    EXPECT_EQ(copy->gameObject().parent(), box->buttons[0]->gameObject().parent());
    EXPECT_EQ(box->buttons[0]->GetComponent<engine::Image>()->color, engine::Color(1, 0, 0));
    auto* label = box->buttons[0]->GetComponentInChildren<engine::RichText>();
    EXPECT_EQ(label->text, "Đỏ");
    EXPECT_EQ(label->color, engine::Color(0, 0, 1));
    EXPECT_EQ(copy->GetComponentInChildren<engine::RichText>()->text, "Xanh");
    EXPECT_EQ(copy->GetComponentInChildren<engine::RichText>()->color, ButtonOption::defaultColorNameButton);
    std::vector<float> row;  // side by side, centred, on the first button's row
    for (const auto& button : box->buttons) row.push_back(button->gameObject().rectTransform()->anchoredPosition().x);
    EXPECT_EQ(row, (std::vector<float>{-360, 0, 360}));

    // The third button adds nothing to clicked; its press shows up as the single error line
    // instead.
    for (const auto& button : box->buttons) button->Press();
    EXPECT_EQ(clicked, (std::vector<std::string>{"red", "green"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[UIManager] event null btnOption"});
    EXPECT_TRUE(scene.driver.IsActive(BOX));  // an option does not close the box by itself

    UIManager::HidePopup(box);
    scene.driver.StepSeconds(0.3);
    // Drops the line logged by the third button, so that the next check sees only the press on the
    // reopened box.
    log.Clear();
    // The same pointer comes back, so the hidden box is reused with its three buttons. The two
    // copies that the single option does not need have to be hidden, or they would still offer the
    // earlier options.
    EXPECT_EQ(Box(false, {Option("Một")}), box);
    EXPECT_TRUE(box->buttons[0]->gameObject().activeSelf());
    EXPECT_FALSE(box->buttons[1]->gameObject().activeSelf());
    EXPECT_FALSE(box->buttons[2]->gameObject().activeSelf());
    // This button ran the "red" callback the first time. The error line shows that the new option,
    // which has no callback, has replaced it.
    box->buttons[0]->Press();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[UIManager] event null btnOption"});
}

// The wording depends on how the button got its option. Here two options outgrow the box's one
// button, and the button that was already there logs without the space. In the test above, a new
// copy and the first button of a list that needs no copies both log with it. Keep the two forms
// apart when changing the log text.
TEST_F(MessageBoxTest, TheRichBoxWritesTheMissingCallbackLineOfItsFirstButtonsWithoutTheSpace) {
    TMP_UIMessageBoxPopup* box = Box(true, {Option("Một"), Option("Hai")});
    box->buttons[0]->Press();
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"[UIManager] event nullbtnOption"});
}

TEST_F(MessageBoxTest, WithoutACloseControlTheBackKeyStillClosesTheBox) {
    Box(false);
    EXPECT_FALSE(scene.driver.IsActive(std::string(BOX) + "/panel/btnClose"));
    // The back key works without the close control, so hiding that control does not make the box
    // modal for good.
    scene.driver.PressBack();
    EXPECT_TRUE(Closed(BOX));
}

TEST_F(MessageBoxTest, TheCloseControlClosesTheBox) {
    Box(true);
    EXPECT_TRUE(scene.driver.Click(std::string(BOX) + "/panel/btnClose"));
    EXPECT_TRUE(Closed(BOX));
}

TEST_F(MessageBoxTest, TheYesNoBoxRunsItsCallbackOnlyForOk) {
    struct Case {
        const char* name;
        std::function<void(UIScene&)> close;
        int calls;
    };
    // The handlers take the scene as a parameter because the table captures nothing.
    const Case cases[] = {
        {"ok", [](UIScene& s) { EXPECT_TRUE(s.driver.Click(std::string(YES_NO) + "/panel/btnOk")); }, 1},
        {"no", [](UIScene& s) { EXPECT_TRUE(s.driver.Click(std::string(YES_NO) + "/panel/btnNo")); }, 0},
        {"close", [](UIScene& s) { EXPECT_TRUE(s.driver.Click(std::string(YES_NO) + "/panel/btnClose")); }, 0},
        {"back key", [](UIScene& s) { s.driver.PressBack(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        // The callback refers to this iteration's counter, so the box has to be closed again
        // before the iteration ends.
        ASSERT_NE(UIManager::YesNoMessageBox("Hỏi", "Đồng ý không?", [&calls] { ++calls; }), nullptr);
        scene.driver.StepSeconds(0.6);
        EXPECT_EQ(Label(std::string(YES_NO) + "/panel/txtTitle"), "Hỏi");
        EXPECT_EQ(Label(std::string(YES_NO) + "/panel/txtContent"), "Đồng ý không?");
        c.close(scene);
        // Checked before Closed() steps through the hide effect, so the callback may not wait for
        // the box to disappear.
        EXPECT_EQ(calls, c.calls);
        EXPECT_TRUE(Closed(YES_NO));
    }
}

TEST(MessageBoxVariants, EachWritesItsOwnLabelKindAndIgnoresDataOfTheWrongShape) {
    struct Case {
        const char* templateName;
        // The variants write to unrelated component types, engine::Text and engine::RichText, so
        // each case brings its own readers.
        std::function<std::string(engine::GameObject&)> title, buttonLabel;
    };
    // The inner lambda copies only the pointer. It stays valid after richAt returns because the
    // paths passed in are string literals.
    const auto richAt = [](const char* path) {
        return [path](engine::GameObject& box) { return box.Find(path)->GetComponent<engine::RichText>()->text; };
    };
    const auto plainAt = [](const char* path) {
        return [path](engine::GameObject& box) { return box.Find(path)->GetComponent<engine::Text>()->text; };
    };
    const Case cases[] = {
        {"UIMessageBoxPopup", plainAt("panel/txtTitle"), plainAt("panel/btnOption/txtLabel")},
        {"TMP_UIMessageBoxPopup", richAt("panel/txtTitle"), richAt("panel/btnOption/txtLabel")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        UIScene scene;
        engine::GameObject* object = scene.Instantiate(c.templateName);
        ASSERT_NE(object, nullptr);
        auto* box = object->GetComponent<UIMessageBoxPopupBase>();
        // The accepted shape has four entries in this order: title, content, close control flag
        // and list of options.
        box->OnCustomShow({std::string("title"), std::string("content"), true, std::vector{Option("Một")}});
        EXPECT_EQ(c.title(*object), "title");
        EXPECT_EQ(c.buttonLabel(*object), "Một");
        // One list is too short with two entries, the other too long with five. Both carry the
        // title "other", so a box that used either of them would no longer read "title".
        for (const InstantiateData& wrong : {InstantiateData{std::string("other"), std::string("content")},
                                             InstantiateData{std::string("other"), std::string("x"), true, {}, 5}})
            box->OnCustomShow(wrong);
        EXPECT_EQ(c.title(*object), "title");
    }
}

}  // namespace
