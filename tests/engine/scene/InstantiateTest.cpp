/*
 * Checks how Instantiate copies templates and live objects. References to something inside the
 * source must point to the matching part of the copy, and those to anything else must keep their
 * target. The popup template is written to a temporary folder and loaded through Resources, while
 * the live source is built in code. The Everything component supplies the fields to compare and
 * records its position on waking, which shows whether placement came first.
 */
#include <gtest/gtest.h>

#include "engine/driver/HeadlessDriver.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Objects.h"
#include "common/engine/Everything.h"
#include "common/engine/TempResources.h"

using namespace engine;
using testing_support::Everything;

namespace {

// A popup whose root points at its own child, and whose child calls back into the root.
constexpr const char* POPUP = R"({"name": "popupStatus", "position": [0, 2],
  "components": {"Everything": {"buddy": "txtMessage", "renderer": "txtMessage", "crowd": ["/popupStatus", "txtMessage"],
                                "poked": [{"target": ".", "call": "Everything.Poke"}]}},
  "children": [{"name": "txtMessage", "position": [1, 0], "components": {"SpriteRenderer": {"sortingOrder": 3}}}]})";

class Instantiating : public ::testing::Test {
protected:
    void SetUp() override {
        files.Write("templates/popups/popupStatus.json", POPUP);
        files.Use();
    }
    HeadlessDriver driver;
    testing_support::TempResources files;
};

TEST_F(Instantiating, CopiesOfATemplatePointIntoThemselves) {
    Template popup = Resources::LoadTemplate("popupStatus");
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->RootHas("Everything"));
    EXPECT_FALSE(popup->RootHas("SpriteRenderer"));
    GameObject* first = Instantiate(popup);
    GameObject* second = Instantiate(popup);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->name(), "popupStatus");
    auto* a = first->GetComponent<Everything>();
    auto* b = second->GetComponent<Everything>();
    EXPECT_EQ(a->buddy.get(), first->Find("txtMessage"));
    EXPECT_EQ(b->buddy.get(), second->Find("txtMessage"));
    EXPECT_EQ(a->crowd[0].get(), first);
    EXPECT_EQ(a->renderer->sortingOrder, 3);
    b->poked.Invoke();
    // The call's target "." was resolved for each copy, so invoking it on the second leaves the
    // first at 0.
    EXPECT_EQ(b->pokes, 1);
    EXPECT_EQ(a->pokes, 0);
}

TEST_F(Instantiating, PlacementComesBeforeTheHooks) {
    Template popup = Resources::LoadTemplate("popupStatus");
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetPosition({10, 0, 0});

    GameObject* local = Instantiate(popup, parent);  // keeps its local placement under the parent
    EXPECT_EQ(local->parent(), parent);
    // The template's own (0, 2) is added to the parent's (10, 0).
    EXPECT_EQ(local->transform().position(), Vector3(10, 2, 0));
    // Parent and position must be set before Awake runs; otherwise the hook would have seen (0,
    // 2).
    EXPECT_EQ(local->GetComponent<Everything>()->awakePosition, Vector3(10, 2, 0));

    GameObject* placed = Instantiate(popup, Vector3{-1, -1, 0}, parent);  // at a world position
    // The given position is in world space: the parent's (10, 0) is not added, and it replaces the
    // template's (0, 2).
    EXPECT_EQ(placed->transform().position(), Vector3(-1, -1, 0));
    EXPECT_EQ(placed->GetComponent<Everything>()->awakePosition, Vector3(-1, -1, 0));
    // The child keeps its local offset of (1, 0) from the new root position.
    EXPECT_EQ(placed->Find("txtMessage")->transform().position(), Vector3(0, -1, 0));
}

TEST_F(Instantiating, CopiesOfALiveObjectRemapInsideAndKeepOutside) {
    GameObject* outside = GameObject::Create("outside");
    GameObject* gone = GameObject::Create("gone");
    GameObject* source = GameObject::Create("house");
    source->transform().SetPosition({3, 1, 0});
    GameObject* twin1 = GameObject::Create("twin", source);
    GameObject* twin2 = GameObject::Create("twin", source);  // same name: copies must not mix them up
    twin2->AddComponent<SpriteRenderer>()->sortingOrder = 9;
    auto* e = source->AddComponent<Everything>();
    e->buddy = twin2;
    e->renderer = twin2->GetComponent<SpriteRenderer>();
    e->anchor = &outside->transform();
    // One entry of each kind: inside the source, outside it, and about to be destroyed.
    e->crowd = {twin1, outside, gone};
    e->count = 42;
    e->pokes = 5;  // not a field: a copy starts from the default
    source->SetActive(false);
    // Destroyed at once, so the third entry already reads null when the copy is made.
    DestroyImmediate(gone);

    GameObject* copy = Instantiate(*source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "house");
    // The source was switched off before copying, and the copy takes over that state.
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().position(), Vector3(3, 1, 0));  // stands where the source stands
    auto* c = copy->GetComponent<Everything>();
    EXPECT_EQ(c->count, 42);
    EXPECT_EQ(c->pokes, 0);
    // Both children are called "twin", so a lookup by name could return the first. The copy has to
    // match them by their place in the tree, here index 1.
    EXPECT_EQ(c->buddy.get(), copy->GetChild(1));
    EXPECT_EQ(c->renderer->sortingOrder, 9);
    EXPECT_EQ(c->renderer->gameObject().parent(), copy);
    EXPECT_EQ(c->anchor.get(), &outside->transform());
    EXPECT_EQ(c->crowd[0].get(), copy->GetChild(0));
    EXPECT_EQ(c->crowd[1].get(), outside);
    // The list keeps its length: the dead entry stays in its slot as null, so the other indices
    // still match the source.
    EXPECT_FALSE(c->crowd[2]);  // was already destroyed

    // Copying a component copies the whole object it sits on and returns the counterpart of that
    // component on the new object.
    Everything* copied = Instantiate(*e);
    EXPECT_EQ(copied->gameObject().name(), "house");
    EXPECT_NE(copied, e);
}

// A default-constructed Template holds nothing, which is also what a failed load gives, so the
// result is null and not an empty object.
TEST_F(Instantiating, ANullTemplateGivesNothing) { EXPECT_EQ(Instantiate(Template()), nullptr); }

}  // namespace
