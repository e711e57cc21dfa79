/*
 * Checks the object tree: sibling order, path lookup, reparenting, component search, Ref handles
 * and the scene that keeps objects across loads. Tests create objects under a HeadlessDriver and
 * read the results straight away, without stepping a frame, because these operations take effect
 * at once. Placement tests compare world and local values through ExpectNear. The last test covers
 * the affine maps alone and needs no driver.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/driver/HeadlessDriver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// Rotations go through floating-point sines and cosines, so placements are compared within a
// tolerance instead of exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (GameObject* o : objects) names.push_back(o->name());
    return names;
}

class GameObjects : public ::testing::Test {
protected:
    HeadlessDriver driver;
};

TEST_F(GameObjects, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    GameObject* root = GameObject::Create("root");
    for (const char* name : {"a", "b", "c"}) GameObject::Create(name, root);
    root->GetChild(0)->SetAsLastSibling();
    // Moving "a" to the end shifts the others down: a b c becomes b c a.
    EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"b", "c", "a"}));
    root->Find("c")->SetSiblingIndex(0);
    // Setting an index takes "c" out and inserts it at the front, so "b" moves up to 1 and "a"
    // stays at 2.
    EXPECT_EQ(Names(root->children()), (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(root->Find("a")->GetSiblingIndex(), 2);
    // Three children have the indices 0 to 2; one past the end gives null instead of failing.
    EXPECT_EQ(root->GetChild(3), nullptr);
}

TEST_F(GameObjects, FindWalksPathsThroughInactiveChildren) {
    GameObject* root = GameObject::Create("hall");
    GameObject* box = GameObject::Create("box", root);
    box->SetActive(false);
    GameObject* label = GameObject::Create("label", box);
    EXPECT_EQ(root->Find("box/label"), label);
    EXPECT_EQ(root->Find("label"), nullptr);  // grandchildren need the path
    // An empty path means the object itself.
    EXPECT_EQ(root->Find(""), root);
    EXPECT_EQ(label->Path(), "/hall/box/label");
    EXPECT_EQ(FindByPath("/hall/box/label"), label);
    // The label is active itself, but its parent "box" is not, and that is enough to hide it from
    // this search. FindByPath above still reaches it.
    EXPECT_EQ(FindGameObject("label"), nullptr);  // global find sees active objects only
    box->SetActive(true);
    EXPECT_EQ(FindGameObject("label"), label);
}

TEST_F(GameObjects, ReparentingKeepsTheWorldPlacementUnlessAskedNot) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({2, 1, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = GameObject::Create("child");
    child->transform().SetPosition({3, 3, 0});

    child->SetParent(parent);
    ExpectNear(child->transform().position(), {3, 3, 0});
    // The offset from the parent is (3, 3) - (2, 1) = (1, 2). Turning it back by 90 degrees gives
    // (2, -1), and dividing by the scale of 2 gives (1, -0.5).
    ExpectNear(child->transform().localPosition(), {1, -0.5f, 0});
    // The child had no rotation in the world, so it needs -90 to cancel the parent's 90. In the
    // same way its scale becomes 1/2.
    EXPECT_NEAR(child->transform().localRotation(), -90, 1e-4f);
    EXPECT_NEAR(child->transform().localScale().x, 0.5f, 1e-5f);

    GameObject* other = GameObject::Create("other");
    other->transform().SetLocalPosition({1, 1, 0});
    // With false the local values stay and the world placement changes. Local (1, 1) scaled by 2
    // is (2, 2), turned by 90 degrees is (-2, 2), and added to (2, 1) gives (0, 3).
    other->SetParent(parent, false);
    ExpectNear(other->transform().localPosition(), {1, 1, 0});
    ExpectNear(other->transform().position(), {0, 3, 0});  // rotated by 90, scaled by 2
}

TEST_F(GameObjects, ReparentingUnderAnInactiveParentDisablesAndRefusesCycles) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* object = GameObject::Create("object");
    object->SetParent(hidden);
    // The object's own flag is untouched, so it would become active again together with its
    // parent.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(object->activeInHierarchy());

    LogCapture log;
    // "object" is already a child of "hidden", so this would close a loop. The call logs one error
    // and leaves the tree as it was.
    hidden->SetParent(object);
    EXPECT_EQ(hidden->parent(), nullptr);
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(GameObjects, ComponentLookupsHonourInactiveObjectsWhenAsked) {
    GameObject* root = GameObject::Create("root");
    GameObject* hidden = GameObject::Create("hidden", root);
    hidden->SetActive(false);
    auto* sprite = hidden->AddComponent<SpriteRenderer>();
    EXPECT_EQ(root->GetComponentInChildren<SpriteRenderer>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<SpriteRenderer>(true), sprite);
    // The search upwards starts at the component's own object, so it finds that object's Transform
    // and not the parent's.
    EXPECT_EQ(sprite->GetComponentInParent<Transform>(), &hidden->transform());
    EXPECT_EQ(FindObjectOfType<SpriteRenderer>(), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(FindObjectsOfType<SpriteRenderer>(), std::vector<SpriteRenderer*>{sprite});
    EXPECT_EQ(sprite->ClassName(), "SpriteRenderer");
    EXPECT_EQ(sprite->ToString(), "hidden (SpriteRenderer)");
}

TEST_F(GameObjects, RefsReadNullOnceTheTargetIsGone) {
    GameObject* object = GameObject::Create("a");
    Ref<GameObject> ref(object);
    // A Ref to a component is cleared as well when the object that owns it is destroyed.
    Ref<Transform> transform(&object->transform());
    Ref<GameObject> copy = ref;
    EXPECT_TRUE(ref == object);
    // Takes effect at once, unlike Destroy, which waits for the end of the frame.
    DestroyImmediate(object);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(transform);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(GameObjects, AddingARectTransformReplacesThePlainOne) {
    GameObject* object = GameObject::Create("a");
    object->transform().SetLocalPosition({5, 6, 1});
    Ref<Transform> old(&object->transform());
    RectTransform* rect = object->AddComponent<RectTransform>();
    // The plain Transform is destroyed, not converted. Code that holds the result of an earlier
    // transform() call has to fetch it again, but the local position carries over.
    EXPECT_FALSE(old);
    EXPECT_EQ(object->rectTransform(), rect);
    ExpectNear(rect->localPosition(), {5, 6, 1});
    // Adding it a second time returns the existing one, so a later call does not reset the
    // placement.
    EXPECT_EQ(object->AddComponent<RectTransform>(), rect);
}

TEST_F(GameObjects, KeptObjectsMoveToTheirOwnScene) {
    GameObject* keeper = GameObject::Create("keeper");
    GameObject* child = GameObject::Create("child", keeper);
    DontDestroyOnLoad(*child);  // the whole tree goes
    EXPECT_EQ(keeper->scene(), &SceneManager::DontDestroyOnLoadScene());
    EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), 0);
    // The global search covers the kept scene as well as the active one.
    EXPECT_EQ(FindGameObject("child"), child);
}

TEST(Affine2D, InverseUndoesTheMapAndSurvivesAZeroScale) {
    const Affine2D m = Affine2D::TRS({1, 2, 3}, 30, {2, 3, 4});
    const Vector3 p{0.5f, -1, 2};
    ExpectNear(m.Inverse().Apply(m.Apply(p)), p);
    // A scale of 0 has no reciprocal, so a plain inverse would divide by zero. The point (1, 2)
    // minus the translation (1, 2) gives the origin.
    const Affine2D collapsed = Affine2D::TRS({1, 2, 0}, 0, {0, 0, 1});
    ExpectNear(collapsed.Inverse().Apply({1, 2, 0}), {0, 0, 0});  // only the translation is undone
}

}  // namespace
