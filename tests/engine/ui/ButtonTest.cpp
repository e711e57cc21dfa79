/*
 * Sends clicks, taps and single pointer events at buttons on a canvas and checks which listeners
 * ran. A click by path goes through the hit test and returns false when the button is hidden,
 * covered or disabled. Buttons made by the fixture add their names to one shared list, which shows
 * which of them fired and how often.
 */
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

class Buttons : public ::testing::Test {
public:
    void SetUp() override {
        GameObject* camera = GameObject::Create("Main Camera");
        // The orthographic size is half the height of the view: about 5.33, so the view is 10.67
        // units high and, on a screen of 1080 x 1920, 6 wide.
        camera->AddComponent<Camera>()->orthographicSize = 1920.0f / 1080.0f * 3;  // 6 units wide
        canvas = MakeCanvas("Canvas");
        button = MakeButton(canvas, "btnYes", {0, 0}, {400, 200});
    }

    // Static and public, like MakeCover, so that the blocker lambdas below can call it without a
    // fixture at hand.
    static GameObject* MakeCanvas(const std::string& name) {
        GameObject* object = GameObject::CreateUI(name);
        object->AddComponent<Canvas>();
        object->AddComponent<GraphicRaycaster>();
        return object;
    }
    GameObject* MakeButton(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
        GameObject* object = GameObject::CreateUI(name, parent);
        object->rectTransform()->SetAnchoredPosition(position);
        object->rectTransform()->SetSizeDelta(size);
        object->AddComponent<Image>();
        // The name is captured by copy, because the listener outlives this call and the reference
        // may not.
        object->AddComponent<Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return object;
    }
    static GameObject* MakeCover(GameObject* parent, Vector2 size, bool catchesTouches) {
        GameObject* cover = GameObject::CreateUI("cover", parent);
        cover->rectTransform()->SetSizeDelta(size);
        cover->AddComponent<Image>()->raycastTarget = catchesTouches;
        return cover;
    }

    HeadlessDriver driver;
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(Buttons, AVisibleButtonClicksThroughTheHitTest) {
    EXPECT_TRUE(driver.Click("/Canvas/btnYes"));
    EXPECT_EQ(clicks, std::vector<std::string>{"btnYes"});
    EXPECT_EQ(EventSystem::lastClicked(), button->GetComponent<Button>());
    EXPECT_FALSE(driver.Click("/Canvas/nothing"));
}

TEST_F(Buttons, TheCanvasCoversTheCameraView) {
    // The button's 400 x 200 canvas units are 400/1080 and 200/1080 of the 1080 x 1920 screen.
    const Vector2 centre = driver.ScreenPointOf(*button);
    EXPECT_NEAR(centre.x, 540, 0.01f);
    EXPECT_NEAR(centre.y, 960, 0.01f);
    // World units for one canvas unit: the view's width of 6 spread over 1080.
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), 6.0f / 1080, 1e-7f);
    // The button reaches 200 to each side and 100 up and down from its centre, so this point is
    // just inside and the next one just outside.
    EXPECT_NE(EventSystem::HandlerAt({540 + 199, 960 + 99}), nullptr);
    EXPECT_EQ(EventSystem::HandlerAt({540 + 201, 960}), nullptr);
}

// One way to keep a button from being clicked. The text in what becomes part of the test's name,
// so it holds only letters, digits and underscores.
struct Blocker {
    const char* what;
    std::function<void(GameObject* canvas, GameObject* button)> apply;
};

// Buttons is already a ::testing::Test, so only the parameter interface is added; TestWithParam
// would bring in that base a second time.
class ButtonBlockers : public Buttons, public ::testing::WithParamInterface<Blocker> {};

TEST_P(ButtonBlockers, KeepAButtonFromClicking) {
    // Runs after SetUp has made the button, so a cover or canvas added here comes later in the
    // order and lies on top.
    GetParam().apply(canvas, button);
    EXPECT_FALSE(driver.Click("/Canvas/btnYes"));
    EXPECT_TRUE(clicks.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonBlockers,
    ::testing::Values(
        Blocker{"hidden", [](GameObject*, GameObject* b) { b->SetActive(false); }},
        Blocker{"hidden_parent", [](GameObject* c, GameObject*) { c->SetActive(false); }},
        Blocker{"not_interactable",
                [](GameObject*, GameObject* b) { b->GetComponent<Button>()->interactable = false; }},
        Blocker{"button_disabled", [](GameObject*, GameObject* b) { b->GetComponent<Button>()->SetEnabled(false); }},
        Blocker{"group_not_interactable",
                [](GameObject* c, GameObject*) { c->AddComponent<CanvasGroup>()->interactable = false; }},
        Blocker{"group_blocks_no_raycasts",
                [](GameObject* c, GameObject*) { c->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        Blocker{"raycaster_off",
                [](GameObject* c, GameObject*) { c->GetComponent<GraphicRaycaster>()->SetEnabled(false); }},
        Blocker{"covered_by_a_later_sibling",
                [](GameObject* c, GameObject*) {
                    Buttons::MakeCover(c, {2000, 2000}, true);
                }},
        Blocker{"covered_by_a_later_canvas",
                [](GameObject*, GameObject*) {
                    Buttons::MakeCover(Buttons::MakeCanvas("Popup"), {2000, 2000}, true);
                }}),
    [](const ::testing::TestParamInfo<Blocker>& info) { return std::string(info.param.what); });

TEST_F(Buttons, ACoverThatTakesNoTouchesLetsTheClickThrough) {
    // The same cover that blocks the button in the cases above, but with its raycastTarget off.
    MakeCover(canvas, {2000, 2000}, false);
    EXPECT_TRUE(driver.Click("/Canvas/btnYes"));
}

TEST_F(Buttons, AGroupThatIgnoresItsParentsIsInteractableAgain) {
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    // This group is left interactable, and ignoring its parents keeps the canvas group's false
    // from reaching the button.
    auto* own = button->AddComponent<CanvasGroup>();
    own->ignoreParentGroups = true;
    EXPECT_TRUE(driver.Click("/Canvas/btnYes"));
}

TEST_F(Buttons, ALabelOnTheButtonPassesTheTouchToIt) {
    GameObject* label = GameObject::CreateUI("txtYes", button);
    label->AddComponent<Text>()->text = "Yes";
    driver.Tap(driver.ScreenPointOf(*label));  // the label is hit, its button handles the touch
    EXPECT_EQ(clicks, std::vector<std::string>{"btnYes"});
    EXPECT_FALSE(driver.Click("/Canvas/btnYes/txtYes"));  // a label is no button
    EXPECT_TRUE(driver.LabelText("/Canvas/btnYes/txtYes") == "Yes");
}

TEST_F(Buttons, SortingOrderPutsAnEarlierCanvasOnTop) {
    GameObject* popup = MakeCanvas("Popup");
    // Has the same place and size as btnYes, so the order of the canvases alone decides which one
    // gets the touch.
    MakeButton(popup, "btnClose", {0, 0}, {400, 200});
    EXPECT_FALSE(driver.Click("/Canvas/btnYes"));  // the later canvas is on top
    // Outranks the order Popup was left with. Until now the two were level, and the canvas made
    // later won.
    canvas->GetComponent<Canvas>()->sortingOrder = 5;
    EXPECT_TRUE(driver.Click("/Canvas/btnYes"));
}

TEST_F(Buttons, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
    // The centres are 400 apart and each button is 200 high, so the two do not overlap.
    MakeButton(canvas, "btnNo", {0, 400}, {400, 200});
    const Vector2 yes = driver.ScreenPointOf(*button);
    const Vector2 no = driver.ScreenPointOf(*canvas->Find("btnNo"));
    Input::Queue(InputEvent::PointerDown(yes));
    driver.Step();
    EXPECT_EQ(button->GetComponent<Button>()->state(), Selectable::State::Pressed);
    Input::Queue(InputEvent::PointerUp(no));
    driver.Step();
    // The reverse case: the press lands on empty space near the corner and the release on the
    // button. Both events are handled in one frame, in the order they were queued.
    Input::Queue(InputEvent::PointerDown({10, 10}));
    Input::Queue(InputEvent::PointerUp(yes));
    driver.Step();
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(button->GetComponent<Button>()->state(), Selectable::State::Normal);
}

TEST_F(Buttons, ListenersCanBeRemovedButFileCallsStay) {
    auto* b = button->GetComponent<Button>();
    int extra = 0;
    const int id = b->onClick.AddListener([&] { ++extra; });
    b->Press();
    b->onClick.RemoveListener(id);
    b->Press();
    EXPECT_EQ(extra, 1);
    // Drops the fixture's own listener too, so the third press adds no name and the list stays at
    // two. clickCount still rises to 3, as it counts presses whether or not anyone listens.
    b->onClick.RemoveAllListeners();
    b->Press();
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(b->clickCount(), 3);
}

}  // namespace
