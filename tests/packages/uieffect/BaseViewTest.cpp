/*
 * Records the hooks of a view in a journal and compares their order as the view is first shown,
 * switched off and on, and destroyed. It pins that adding and removing events stay paired.
 */
#include "packages/uieffect/BaseView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Objects.h"
#include "common/packages/UIScene.h"

namespace {

using Korvane::UIEffect::Component::Base::BaseView;
using Journal = std::vector<std::string>;

// Shared by the views and the test body, so it is cleared before each stage.
Journal journal;

class JournalView : public BaseView {
protected:
    void OnInit() override { journal.push_back("Init"); }
    void OnActive() override { journal.push_back("Active"); }
    void OnAddEvent() override { journal.push_back("Add"); }
    void OnRemoveEvent() override { journal.push_back("Remove"); }
};

TEST(BaseView, InitOnceActiveAtTheFirstFrameAndEachReEnablingWithPairedSubscriptions) {
    packages_testing::UIScene scene;
    journal.clear();
    engine::GameObject* object = engine::GameObject::CreateUI("view", scene.canvas);
    auto* view = object->AddComponent<JournalView>();
    EXPECT_TRUE(journal.empty());  // the first enabling comes before the first frame
    scene.driver.Step();
    EXPECT_EQ(journal, (Journal{"Init", "Active", "Add"}));

    journal.clear();
    object->SetActive(false);
    object->SetActive(true);
    view->SetEnabled(false);
    // A repeated Init on a prepared view leaves no entry.
    view->Init();
    view->SetEnabled(true);
    // The first three entries come from switching the object, the last three from switching the
    // component; both count as re-enabling.
    EXPECT_EQ(journal, (Journal{"Remove", "Active", "Add", "Remove", "Active", "Add"}));

    journal.clear();
    engine::Destroy(object);
    scene.driver.Step();
    EXPECT_EQ(journal, (Journal{"Remove"}));  // disabled first; the destroy step finds nothing to remove
}

}  // namespace
