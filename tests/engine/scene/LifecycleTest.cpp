/*
 * Checks which lifecycle hooks run, in what order and in which frame. Recorder components write
 * lines such as "a.Awake" to one shared journal, and a test acts on the tree, steps the driver and
 * takes the lines written since the last look. Awake and OnEnable come at once when an object
 * becomes active, Start and Update come with a frame, and destruction waits for the end of the
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/scene/Objects.h"
#include "common/engine/Recorder.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;
using Lines = std::vector<std::string>;

namespace {

class Lifecycle : public ::testing::Test {
protected:
    // The journal is shared by all tests in the process, so lines left by an earlier one have to
    // go first.
    void SetUp() override { Journal().clear(); }

    static Recorder* Add(GameObject* object, const std::string& label) {
        // The label must be set before AddComponent, because on an active object Awake runs inside
        // that call and already writes it.
        Recorder::nextLabel = label;
        return object->AddComponent<Recorder>();
    }
    // Returns the lines and empties the journal, so each check sees only what happened since the
    // previous one.
    static Lines Take() {
        Lines lines = Journal();
        Journal().clear();
        return lines;
    }
    // A parent "p" with a child "c", both started and updated once.
    std::pair<GameObject*, GameObject*> StartedFamily() {
        GameObject* parent = GameObject::Create("parent");
        GameObject* child = GameObject::Create("child", parent);
        Add(parent, "p");
        Add(child, "c");
        driver.Step();
        // Drops the Awake, OnEnable, Start and first Update lines, so callers start from an empty
        // journal.
        Take();
        return {parent, child};
    }

    HeadlessDriver driver;
};

TEST_F(Lifecycle, ActiveObjectWakesAtOnceStartsBeforeItsFirstUpdate) {
    Add(GameObject::Create("a"), "a");
    EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update"}));
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"a.Update"}));
}

TEST_F(Lifecycle, InactiveParentHoldsBackEveryHookUntilActivated) {
    GameObject* parent = GameObject::Create("parent");
    parent->SetActive(false);
    GameObject* child = GameObject::Create("child", parent);
    Add(parent, "p");
    Add(child, "c");
    driver.Step(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->activeInHierarchy());

    parent->SetActive(true);
    // One object finishes both hooks before its child begins, so p.OnEnable runs while the child
    // is not yet awake.
    EXPECT_EQ(Take(), (Lines{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    driver.Step();
    // Both Starts come before the first Update, so an Update can rely on the other object having
    // started.
    EXPECT_EQ(Take(), (Lines{"p.Start", "c.Start", "p.Update", "c.Update"}));
}

TEST_F(Lifecycle, DeactivationDisablesTheSubtreeAndReactivationSkipsAwakeAndStart) {
    GameObject* parent = StartedFamily().first;
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"p.OnDisable", "c.OnDisable"}));
    driver.Step();
    EXPECT_TRUE(Take().empty());
    parent->SetActive(true);
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"p.OnEnable", "c.OnEnable", "p.Update", "c.Update"}));
}

TEST_F(Lifecycle, DisabledComponentGetsNoUpdateAndStartWaitsForItsEnabling) {
    GameObject* object = GameObject::Create("a");
    // Inactive first, so that the component can be disabled before it wakes. On an active object
    // OnEnable would already have run inside Add.
    object->SetActive(false);
    Recorder* r = Add(object, "a");
    r->SetEnabled(false);
    object->SetActive(true);
    EXPECT_EQ(Take(), (Lines{"a.Awake"}));  // awake, but not enabled
    driver.Step(2);
    EXPECT_TRUE(Take().empty());
    r->SetEnabled(true);
    EXPECT_EQ(Take(), (Lines{"a.OnEnable"}));
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update"}));
    r->SetEnabled(true);  // no change, no hook
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, UpdatesGoInTreeOrderWhateverTheOrderOfEnabling) {
    GameObject* a = GameObject::Create("a");
    GameObject* a1 = GameObject::Create("a1", a);
    GameObject* b = GameObject::Create("b");
    Recorder* b0 = Add(b, "b");
    Recorder* a1r = Add(a1, "a1");
    Add(a1, "a1second");
    Recorder* ar = Add(a, "a");
    // Switching off and on again in reverse order makes the order of enabling differ from the tree
    // order, so the result shows which one counts.
    for (Recorder* r : {ar, a1r, b0}) r->SetEnabled(false);
    for (Recorder* r : {b0, a1r, ar}) r->SetEnabled(true);  // enabled last to first
    driver.Step();
    Take();
    driver.Step();
    // A parent comes before its children, siblings follow their index, and components on one
    // object keep the order in which they were added.
    EXPECT_EQ(Take(), (Lines{"a.Update", "a1.Update", "a1second.Update", "b.Update"}));

    b->SetSiblingIndex(0);
    a1->SetParent(b);
    driver.Step();
    // The order follows the tree as it is now: "b" moved to the front and took "a1" with it, so
    // "a" comes last.
    EXPECT_EQ(Take(), (Lines{"b.Update", "a1.Update", "a1second.Update", "a.Update"}));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    struct Spawner : Component {
        GameObject* made = nullptr;
        void Update() override {
            // Spawns once; otherwise each frame would add another object and more lines.
            if (made) return;
            made = GameObject::Create("late");
            Recorder::nextLabel = "late";
            made->AddComponent<Recorder>();
        }
    };
    GameObject::Create("spawner")->AddComponent<Spawner>();
    driver.Step();
    // Awake and OnEnable run inside the spawning Update, but Start is held back, so the newcomer
    // has no Update in this frame.
    EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable"}));
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"late.Start", "late.Update"}));
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameThenDisablesAndDestroysParentsFirst) {
    auto [parent, child] = StartedFamily();
    Ref<GameObject> parentRef(parent), childRef(child);
    Destroy(parent);
    EXPECT_TRUE(parentRef);  // still there until the frame ends
    EXPECT_TRUE(Take().empty());
    driver.Step();
    // The doomed objects still get this frame's Update. Then the whole subtree is disabled before
    // any of it is destroyed, so an OnDestroy runs after the other object's OnDisable.
    EXPECT_EQ(Take(), (Lines{"p.Update", "c.Update", "p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    GameObject* object = GameObject::Create("a");
    Recorder* r = Add(object, "a");
    Ref<Recorder> ref(r);
    driver.Step();
    Take();
    Destroy(r);
    Destroy(r);  // twice is once
    driver.Step();
    EXPECT_EQ(Take(), (Lines{"a.Update", "a.OnDisable", "a.OnDestroy"}));
    EXPECT_FALSE(ref);
    // What remains is the Transform.
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(Lifecycle, ObjectsThatNeverWokeAreDestroyedWithoutHooks) {
    GameObject* object = GameObject::Create("sleeping");
    object->SetActive(false);
    Add(object, "s");
    Destroy(object);
    driver.Step();
    // Not even OnDestroy runs, so cleanup placed there is matched by an earlier Awake.
    EXPECT_TRUE(Take().empty());
}

TEST_F(Lifecycle, TransformCannotBeDestroyed) {
    LogCapture log;
    GameObject* object = GameObject::Create("a");
    Destroy(&object->transform());
    driver.Step();
    EXPECT_EQ(object->components().size(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(Lifecycle, HookThatDeactivatesItsOwnObjectStopsTheRestOfTheActivation) {
    struct Hider : Component {
        void Awake() override { gameObject().SetActive(false); }
    };
    GameObject* object = GameObject::Create("a");
    // Both components must be in place before the object wakes, with Hider added first; on an
    // active object Hider would switch it off inside its own AddComponent.
    object->SetActive(false);
    object->AddComponent<Hider>();
    Add(object, "after");
    object->SetActive(true);
    EXPECT_FALSE(object->activeInHierarchy());
    EXPECT_TRUE(Take().empty());  // the second component never woke
    driver.Step();
    EXPECT_TRUE(Take().empty());
}

}  // namespace
