/*
 * Drives the short banners, the scrolling top banner and the loading overlay, mostly through
 * UIManager's static calls, and reads the result back from the scene. The fixture instantiates
 * UIManager before each test, because those calls need it and the overlays are looked up below its
 * path. Tests then step the driver to let time pass and check active states, texts and positions.
 * The test for dropped messages instead instantiates banner templates itself and calls Show on
 * their controllers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "packages/mini-popup/UIManager.h"
#include "packages/mini-popup/popup/UIMessageTopFloatBaseController.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::MiniPopup::UIManager;
using Korvane::MiniPopup::Popup::UIMessageTopFloatBaseController;
using packages_testing::UIScene;

constexpr const char* MANAGER = "/Canvas/UIManager";

class BannersTest : public ::testing::Test {
protected:
    void SetUp() override { scene.Instantiate("UIManager"); }
    std::string Path(const std::string& below) const { return std::string(MANAGER) + "/" + below; }

    UIScene scene;
};

TEST_F(BannersTest, ABannerStaysOneAndAHalfSecondsFromItsLatestShow) {
    const std::string banner = Path("TMP_UIMessageFloat");
    EXPECT_FALSE(scene.driver.IsActive(banner));
    UIManager::MessageBanner("Một");
    scene.driver.StepSeconds(1);
    EXPECT_TRUE(scene.driver.IsActive(banner));
    UIManager::MessageBanner("Hai");
    EXPECT_EQ(scene.driver.LabelText(banner + "/txtMessage"), "Hai");
    // The second show, one second in, restarts the wait. After 1.45 s more the banner is still up,
    // although 2.45 s have passed since the first show; another 0.1 s makes 1.55 s and passes the
    // limit.
    scene.driver.StepSeconds(1.45);
    EXPECT_TRUE(scene.driver.IsActive(banner));
    scene.driver.StepSeconds(0.1);
    EXPECT_FALSE(scene.driver.IsActive(banner));

    UIManager::MessageWarningBanner("Cẩn thận");
    EXPECT_TRUE(scene.driver.IsActive(Path("TMP_UIMessageWarningFloat")));
    EXPECT_EQ(scene.driver.LabelText(Path("TMP_UIMessageWarningFloat/txtMessage")), "Cẩn thận");
    EXPECT_FALSE(scene.driver.IsActive(banner));
}

TEST_F(BannersTest, TopBannerMessagesScrollOneAfterAnotherAcrossTheScreen) {
    const std::string topFloat = Path("TMP_UIMessageTopFloat");
    scene.driver.Step();  // the banner measures the canvas before its first frame
    auto* controller = scene.driver.Find(topFloat)->GetComponent<UIMessageTopFloatBaseController>();
    // Half of the 1080 wide canvas plus a margin of 100 gives 640, so the label starts beyond the
    // right edge.
    EXPECT_FLOAT_EQ(controller->x, 1080.0f / 2 + 100);
    engine::GameObject* label = scene.driver.Find(topFloat + "/txtMessage");

    const std::vector<std::string> messages = {"Một", "Hai hai", "Ba ba ba"};
    // All three are sent before any frame runs, so the banner has to queue them and show them in
    // order.
    for (const std::string& message : messages) UIManager::MessageTopFloat(message);
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        EXPECT_EQ(scene.driver.LabelText(topFloat + "/txtMessage"), message);
        EXPECT_TRUE(scene.driver.IsActive(topFloat + "/board"));
        EXPECT_TRUE(scene.driver.IsActive(topFloat + "/board2"));
        EXPECT_FLOAT_EQ(label->transform().localPosition().x, controller->x);
        // Measured while this message is still in the label, because the preferred width depends
        // on the text.
        const float width = label->GetComponent<engine::RichText>()->preferredWidth();
        const double start = engine::Time::timeAsDouble();
        ASSERT_TRUE(scene.driver.RunUntil(
            [&] {
                // A changed text marks the end of the first two messages. The last has no
                // successor, so its end is seen by the board being hidden. This works because
                // neighbouring messages differ.
                return scene.driver.LabelText(topFloat + "/txtMessage") != message ||
                       !scene.driver.IsActive(topFloat + "/board");
            },
            60));
        // It crossed from x to -x - width at moveSpeed on average.
        EXPECT_NEAR(engine::Time::timeAsDouble() - start, (width + 2 * controller->x) / 110, 2.0 / 60);
    }
    EXPECT_FALSE(scene.driver.IsActive(topFloat + "/board2"));
    // After the last message the label rests where its scroll ended and is not moved back to the
    // start.
    EXPECT_FLOAT_EQ(label->transform().localPosition().x,
                    -controller->x - label->GetComponent<engine::RichText>()->preferredWidth());
}

TEST_F(BannersTest, MessagesThatShowNothingAreDroppedWithoutTheBoards) {
    struct Case {
        const char* templateName;
        const char* message;
    };
    // The second message is not an empty string, but its tags enclose no visible text, so it
    // counts as empty as well.
    const Case cases[] = {{"UIMessageTopFloat", ""}, {"TMP_UIMessageTopFloat", "<b></b>"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateName);
        engine::GameObject* banner = scene.Instantiate(c.templateName);
        scene.driver.Step();
        banner->GetComponent<UIMessageTopFloatBaseController>()->Show(c.message);
        EXPECT_FALSE(banner->Find("board")->activeSelf());
        EXPECT_FALSE(banner->Find("board2")->activeSelf());
        // A dropped message must not block the banner: the next real one brings up the board
        // within the call, before another frame.
        banner->GetComponent<UIMessageTopFloatBaseController>()->Show("Sau");
        EXPECT_TRUE(banner->Find("board")->activeSelf());
    }
}

TEST_F(BannersTest, TheLoadingOverlayTurnsItsIconAndShowsItsLabelOnlyWithAMessage) {
    const std::string loading = Path("TMP_UILoading");
    UIManager::ShowLoading(true);
    EXPECT_TRUE(scene.driver.IsActive(loading));
    EXPECT_FALSE(scene.driver.IsActive(loading + "/board/txtLoading"));
    scene.driver.Step(10);
    EXPECT_FLOAT_EQ(scene.driver.Find(loading + "/board/imgIcon")->transform().localRotation(), -10);
    // Sixty more frames take the angle from -10 to -70.
    scene.driver.StepSeconds(1);  // one degree a frame, whatever the time
    EXPECT_FLOAT_EQ(scene.driver.Find(loading + "/board/imgIcon")->transform().localRotation(), -70);

    // Called while the overlay is already up, so the label has to appear without hiding the
    // overlay first.
    UIManager::ShowLoading(true, "Đang tải");
    EXPECT_TRUE(scene.driver.IsActive(loading + "/board/txtLoading"));
    EXPECT_EQ(scene.driver.LabelText(loading + "/board/txtLoading"), "Đang tải");
    UIManager::ShowLoading(false);
    EXPECT_FALSE(scene.driver.IsActive(loading));
}

}  // namespace
