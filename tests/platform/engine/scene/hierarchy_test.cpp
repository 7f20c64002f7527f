/*
 * Checks the tree of transforms and the objects hung on it: poses under a parent, limits on depth
 * and cycles, copies, destruction, change flags, tags, messages, searches and capacity. Most tests
 * build a small tree with Spawn, which takes the parent as its second argument, then edit one
 * member and read the others. Creation, parenting and copying take effect at once, so few tests
 * need a step; the one on deferred destruction does. Refusals show either as an exception or as a
 * line in the engine log, which is counted by a part of its text.
 */
#include "probe.h"

namespace kr {
namespace {

using Hierarchy = SceneTest;

// Adds nothing to Transform but its own type, so whatever changes when it is added comes from the
// replacement alone.
class Anchored : public Extends<Anchored, Transform> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Anchored", Module::Game);
};

bool Near(const Vector3& left, const Vector3& right) {
  // Rotations and matrices leave rounding errors, so points less than 0.0001 apart count as equal.
  return (left - right).magnitude() < 1e-4f;
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOnRequest) {
  const Ref<Transform> parent = Spawn()->transform();
  parent->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
  parent->setLocalScale({2, 2, 2});
  const Ref<Transform> child = Spawn()->transform();
  child->setPosition({3, 0, 0});

  // By default the world pose is kept. The child is 2 along x from the parent, whose quarter turn
  // maps its own z to x and whose scale is 2, so the local position becomes (0, 0, 1).
  child->SetParent(parent);
  EXPECT_TRUE(Near(child->localPosition(), {0, 0, 1}));
  // The child also keeps a world scale of 1 and no world rotation, so its local point (1, 0, 0)
  // lies one unit past (3, 0, 0).
  EXPECT_TRUE(Near(child->localToWorldMatrix().MultiplyPoint({1, 0, 0}), {4, 0, 0}));
  // With false the local pose is kept instead, and the old local position becomes the world
  // position.
  child->SetParent(nullptr, false);
  EXPECT_TRUE(Near(child->position(), {0, 0, 1}));
}

TEST_F(Hierarchy, RefusesCyclesEndlessDepthAndMisuse) {
  const Ref<Probe> root = Spawn();
  Ref<Probe> leaf = root;
  // The root is the first level, so the loop starts at 1 and leaves the leaf exactly at the
  // deepest level allowed. One more child must be refused.
  for (int i = 1; i < Transform::kDeepestHierarchy; ++i) leaf = Spawn("", leaf);
  EXPECT_THROW(Spawn("", leaf), InvalidOperationException);
  EXPECT_THROW(root->transform()->SetParent(leaf->transform()), ArgumentException);
  // The root has a single child, at index 0.
  EXPECT_THROW(root->transform()->GetChild(1), IndexOutOfRangeException);
  EXPECT_THROW(root->gameObject()->AddComponent(TypeOf<String>()), ArgumentException);
  EXPECT_THROW(EngineObject::DestroyImmediate(root->transform()), InvalidOperationException);
  // A probe made with New is attached to no game object, so it has no transform to give.
  EXPECT_THROW(New<Probe>()->transform(), NullReferenceException);
}

TEST_F(Hierarchy, AnotherKindOfTransformTakesThePlaceOfTheFirst) {
  const Ref<Probe> parent = Spawn("Parent");
  const Ref<Probe> middle = Spawn("Middle", parent);
  const Ref<Probe> child = Spawn("Child", middle);
  // An object has one transform, so adding another kind replaces it, and the links to the parent
  // above and the child below must pass to the new one.
  const Ref<Anchored> anchored = middle->gameObject()->AddComponent<Anchored>();
  EXPECT_TRUE(parent->transform()->GetChild(0) == anchored);
  EXPECT_TRUE(child->transform()->parent() == anchored);
  EXPECT_TRUE(GameObject::Find("/Parent/Middle/Child") == child->gameObject());
}

TEST_F(Hierarchy, ACopyWakesWithItsFieldsSetAndItsReferencesRedirected) {
  const Ref<GameObject> outsider = GameObject::Create();
  const Ref<GameObject> original = GameObject::CreateTemplate("Unit");
  const Ref<GameObject> limb = GameObject::CreateTemplate("Limb");
  limb->transform()->SetParent(original->transform());
  const Ref<Probe> probe = original->AddComponent<Probe>();
  probe->label = "unit.";
  probe->friends = List<Ref<GameObject>>::Of({limb, outsider});
  // Nothing on a template wakes, so the record stays empty although a probe was added.
  EXPECT_EQ(TakeCalls(), "");

  // Copying one component copies its whole object with the children. A reference to something
  // inside the original, such as the limb, is turned to its counterpart in the copy, while one to
  // an outsider stays as it is; the original's own list is untouched.
  const Ref<Probe> copy = EngineObject::Instantiate(probe);
  EXPECT_EQ(TakeCalls(), "unit.Awake unit.Enable ");
  EXPECT_EQ(copy->name(), "Unit(Clone)");
  EXPECT_TRUE(copy->friends[0] == copy->transform()->Find("Limb")->gameObject());
  EXPECT_TRUE(copy->friends[1] == outsider);
  EXPECT_TRUE(probe->friends[0] == limb);
}

TEST_F(Hierarchy, DestructionFreesEverythingThatNobodyElseHolds) {
  Ref<Probe> root = Spawn();
  const WeakRef<Probe> child = Spawn("", root);
  const WeakRef<GameObject> object = root->gameObject();
  Step();
  EngineObject::Destroy(root->gameObject());
  // Destroying an object does not free it while a strong reference remains, so this one is
  // dropped. The weak references then show whether anything else still holds on.
  root = nullptr;
  Step(2);
  EXPECT_EQ(child.object(), nullptr);
  EXPECT_EQ(object.object(), nullptr);
}

TEST_F(Hierarchy, EveryPoseEditMarksTheTransformAndAllBelowItButNothingAbove) {
  struct Case {
    const char* edit;
    std::function<void(Transform&)> apply;
  };
  const Case cases[] = {
      {"position",
       [](Transform& t) {
         t.setPosition({1, 2, 3});
       }},
      {"rotation",
       [](Transform& t) {
         t.Rotate({0, 30, 0});
       }},
      {"scale",
       [](Transform& t) {
         t.setLocalScale({2, 2, 2});
       }},
      {"parent", [](Transform& t) { t.SetParent(nullptr); }},
  };
  const Ref<Transform> top = Spawn()->transform();
  const Ref<Transform> middle = Spawn("", top)->transform();
  const Ref<Transform> bottom = Spawn("", Ref<Component>(middle))->transform();
  const Ref<Transform> beside = Spawn("", top)->transform();
  for (const Case& each : cases) {
    for (const Ref<Transform>& t : {top, middle, bottom, beside}) t->setHasChanged(false);
    // The parent case detaches the middle, so a case placed after it would need the tree restored.
    // Reattaching marks transforms as well, and therefore the flags are cleared after it and
    // before the edit.
    if (!middle->parent()) middle->SetParent(top);
    for (const Ref<Transform>& t : {top, middle, bottom, beside}) t->setHasChanged(false);
    each.apply(*middle);
    EXPECT_FALSE(top->hasChanged()) << each.edit;
    EXPECT_TRUE(middle->hasChanged()) << each.edit;
    EXPECT_TRUE(bottom->hasChanged()) << each.edit;
    // The sibling shares the parent but not the edited branch, so it shows that marks do not
    // spread sideways.
    EXPECT_FALSE(beside->hasChanged()) << each.edit;
  }
}

TEST_F(Hierarchy, AxesAndMovesRelativeToAnotherTransform) {
  const Ref<Transform> moved = Spawn()->transform();
  const Ref<Transform> turned = Spawn()->transform();
  turned->setRotation(Quaternion::Euler(0, 90, 0));
  struct Case {
    const char* edit;
    std::function<void()> apply;
    std::function<Vector3()> read;
    Vector3 expected;
  };
  const Case cases[] = {
      {"right",
       [&] {
         moved->setRight({0, 0, -1});
       },
       [&] { return moved->right(); },
       {0, 0, -1}},
      {"up",
       [&] {
         moved->setUp({1, 0, 0});
       },
       [&] { return moved->up(); },
       {1, 0, 0}},
      {"up keeps length",
       [&] {
         moved->setUp({0, 0, 5});
       },
       [&] { return moved->up(); },
       {0, 0, 1}},
      {"along another",
       [&] {
         // The other transform is turned 90 degrees about y, so one unit along its z is one unit
         // along the world's x.
         moved->Translate({0, 0, 1}, turned);
       },
       [&] { return moved->position(); },
       {1, 0, 0}},
      {"along the world",
       [&] {
         // An empty transform reference means the world's axes.
         moved->Translate({0, 0, 1}, Ref<Transform>());
       },
       [&] { return moved->position(); },
       {0, 0, 1}},
      {"look at another",
       [&] {
         turned->setPosition({0, 0, -4});
         moved->LookAtTransform(turned);
       },
       [&] { return moved->forward(); },
       {0, 0, -1}},
  };
  for (const Case& each : cases) {
    moved->SetPositionAndRotation({}, Quaternion::identity());
    // Only the position is reset, since the last case moves it; the quarter turn is set once and
    // must last through all the cases.
    turned->setPosition({});
    each.apply();
    EXPECT_TRUE(Near(each.read(), each.expected)) << each.edit;
  }
  EXPECT_THROW(moved->LookAtTransform(nullptr), NullReferenceException);
}

TEST_F(Hierarchy, TheHierarchyCountIsTheSameFromEveryMember) {
  const Ref<Probe> root = Spawn();
  const Ref<Probe> arm = Spawn("", root);
  const Ref<Probe> hand = Spawn("", arm);
  Spawn("", root);
  for (const Ref<Probe>& member : {root, arm, hand}) {
    EXPECT_EQ(member->transform()->hierarchyCount(), 4);
  }
  hand->transform()->SetParent(nullptr);
  // Detaching the hand leaves the root, the arm and the unnamed child, and makes the hand a
  // hierarchy of one.
  EXPECT_EQ(root->transform()->hierarchyCount(), 3);
  EXPECT_EQ(hand->transform()->hierarchyCount(), 1);
}

TEST_F(Hierarchy, TagsCompareExactlyAndCopiesKeepTheStaticFlag) {
  const Ref<Probe> probe = Spawn();
  probe->setTag("Player");
  probe->gameObject()->setStatic(true);
  EXPECT_TRUE(probe->CompareTag("Player"));
  EXPECT_FALSE(probe->CompareTag("player"));
  EXPECT_FALSE(probe->gameObject()->CompareTag("Play"));
  const Ref<Probe> copy = EngineObject::Instantiate(probe);
  EXPECT_TRUE(copy->gameObject()->isStatic());
  EXPECT_TRUE(copy->CompareTag("Player"));
}

TEST_F(Hierarchy, ARequiredMessageWithoutAReceiverIsAnError) {
  const Ref<Probe> probe = Spawn();
  EXPECT_TRUE(probe->gameObject()->SendRequiredMessage("Ping"));
  EXPECT_EQ(log.Count("has a method"), 0);
  EXPECT_FALSE(probe->gameObject()->SendRequiredMessage("Pong"));
  EXPECT_EQ(log.Count("has a method 'Pong'"), 1);
}

TEST_F(Hierarchy, SearchesReachInactiveObjectsOnRequestButNeverTemplates) {
  const Ref<Probe> hidden = Spawn();
  hidden->setTag("Enemy");
  hidden->gameObject()->SetActive(false);
  const Ref<Probe> shown = Spawn();
  shown->setTag("Enemy");
  // Were templates searched, this probe would raise both counts below by one.
  GameObject::CreateTemplate("Template", TypeOf<Transform>())->AddComponent<Probe>();
  EXPECT_EQ(EngineObject::FindObjectsOfType(TypeOf<Probe>()).length(), 1);
  EXPECT_EQ(EngineObject::FindObjectsOfType(TypeOf<Probe>(), true).length(), 2);
  EXPECT_EQ(EngineObject::FindObjectOfType(TypeOf<Probe>(), true), hidden);
  EXPECT_EQ(GameObject::FindAllWithTag("Enemy").length(), 1);

  const Ref<GameObject> object = shown->gameObject();
  // The transform takes index 0, so the first added component is at 1. A component of another
  // object gives -1.
  EXPECT_EQ(object->GetComponentIndex(shown), 1);
  EXPECT_EQ(object->GetComponentAtIndex(0), object->transform());
  EXPECT_EQ(object->GetComponentIndex(hidden), -1);
  EXPECT_THROW(object->GetComponentAtIndex(2), Exception);
}

TEST_F(Hierarchy, AnAssetIsDestroyedImmediatelyOnlyWhenThatIsAllowed) {
  const Ref<EngineObject> asset = New<EngineObject>();
  EngineObject::DestroyImmediate(asset, false);
  EXPECT_TRUE(asset);
  EXPECT_EQ(log.Count("was not destroyed"), 1);
  const Ref<Probe> probe = Spawn();
  // The flag guards assets only: an object in the scene is destroyed even with false.
  EngineObject::DestroyImmediate(probe, false);
  EngineObject::DestroyImmediate(asset, true);
  EXPECT_FALSE(probe || asset);
}

TEST_F(Hierarchy, TheCapacityBelongsToTheRootAndCoversTheCount) {
  const Ref<Probe> root = Spawn();
  const Ref<Probe> hand = Spawn("", root);
  EXPECT_EQ(hand->transform()->hierarchyCapacity(), 2);
  root->transform()->setHierarchyCapacity(10);
  EXPECT_EQ(hand->transform()->hierarchyCapacity(), 10);
  // Two transforms are in this hierarchy, so a capacity of 1 could not hold them.
  EXPECT_THROW(hand->transform()->setHierarchyCapacity(1), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace kr
