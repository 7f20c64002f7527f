#include "probe.h"

namespace kr {
namespace {

using Hierarchy = SceneTest;

class Anchored : public Extends<Anchored, Transform> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Anchored", Module::Game);
};

bool Near(const Vector3& left, const Vector3& right) {
  return (left - right).magnitude() < 1e-4f;
}

TEST_F(Hierarchy, ReparentingKeepsTheWorldPoseOnRequest) {
  const Ref<Transform> parent = Spawn()->transform();
  parent->SetPositionAndRotation({1, 0, 0}, Quaternion::Euler(0, 90, 0));
  parent->setLocalScale({2, 2, 2});
  const Ref<Transform> child = Spawn()->transform();
  child->setPosition({3, 0, 0});

  child->SetParent(parent);
  EXPECT_TRUE(Near(child->localPosition(), {0, 0, 1}));
  EXPECT_TRUE(Near(child->localToWorldMatrix().MultiplyPoint({1, 0, 0}), {4, 0, 0}));
  child->SetParent(nullptr, false);
  EXPECT_TRUE(Near(child->position(), {0, 0, 1}));
}

TEST_F(Hierarchy, RefusesCyclesEndlessDepthAndMisuse) {
  const Ref<Probe> root = Spawn();
  Ref<Probe> leaf = root;
  for (int i = 1; i < Transform::kDeepestHierarchy; ++i) leaf = Spawn("", leaf);
  EXPECT_THROW(Spawn("", leaf), InvalidOperationException);
  EXPECT_THROW(root->transform()->SetParent(leaf->transform()), ArgumentException);
  EXPECT_THROW(root->transform()->GetChild(1), IndexOutOfRangeException);
  EXPECT_THROW(root->gameObject()->AddComponent(TypeOf<String>()), ArgumentException);
  EXPECT_THROW(EngineObject::DestroyImmediate(root->transform()), InvalidOperationException);
  EXPECT_THROW(New<Probe>()->transform(), NullReferenceException);
}

TEST_F(Hierarchy, AnotherKindOfTransformTakesThePlaceOfTheFirst) {
  const Ref<Probe> parent = Spawn("Parent");
  const Ref<Probe> middle = Spawn("Middle", parent);
  const Ref<Probe> child = Spawn("Child", middle);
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
  EXPECT_EQ(TakeCalls(), "");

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
  root = nullptr;
  Step(2);
  EXPECT_EQ(child.object(), nullptr);
  EXPECT_EQ(object.object(), nullptr);
}

}  // namespace
}  // namespace kr
