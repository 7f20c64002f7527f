#include "platform/engine/scene/collider.h"
#include "base/members.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {
namespace {

std::string heard;

/// Writes down the trigger messages that its object gets, with the other object's name.
class ContactListener : public Extends<ContactListener, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.ContactListener", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&ContactListener::OnTriggerEnter>("OnTriggerEnter");
    members.Method<&ContactListener::OnTriggerExit>("OnTriggerExit");
  }

  void OnTriggerEnter(const Ref<Collider>& other) { Note("enter", other); }
  void OnTriggerExit(const Ref<Collider>& other) { Note("exit", other); }

 private:
  void Note(std::string_view what, const Ref<Collider>& other) {
    heard += fmt::format("{} {} {}, ", name().text(), what, other->name().text());
  }
};

class Triggers : public EngineTest {
 protected:
  Triggers() { heard.clear(); }

  static Ref<Collider> Box(const char* name, Vector3 position, bool isTrigger) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->transform()->setPosition(position);
    object->AddComponent<ContactListener>();
    return object->AddComponent<Collider>(
        [&](Collider& collider) { collider.isTrigger = isTrigger; });
  }

  /// Several fixed steps, so that a message sent more than once would show.
  static void Settle() { StepSeconds(0.1); }
};

TEST_F(Triggers, BoxesThatMeetAndPartSendEachMessageOnceToBoth) {
  Box("gate", {}, /*isTrigger=*/true);
  const Ref<Collider> ball = Box("ball", {5, 0, 0}, /*isTrigger=*/false);
  for (const float x : {5.f, 0.9f, 0.f, 3.f}) {
    ball->transform()->setPosition({x, 0, 0});
    Settle();
  }
  EXPECT_EQ(heard,
            "gate enter ball, ball enter gate, "
            "gate exit ball, ball exit gate, ");
}

TEST_F(Triggers, TheBoxFollowsItsCentreSizeAndTransform) {
  Box("gate", {}, /*isTrigger=*/true);
  const Ref<Collider> ball = Box("ball", {3, 0, 0}, /*isTrigger=*/false);
  struct Case {
    Vector3 center;
    Vector3 size;
    Vector3 scale;
    bool meets;
  };
  const Case cases[] = {
      {{}, Vector3::one(), Vector3::one(), false},
      {{-2, 0, 0}, Vector3::one(), Vector3::one(), true},
      {{}, {5, 1, 1}, Vector3::one(), true},
      {{}, Vector3::one(), {5, 1, 1}, true},
  };
  for (const Case& each : cases) {
    ball->center = each.center;
    ball->size = each.size;
    ball->transform()->setLocalScale(each.scale);
    heard.clear();
    Settle();
    EXPECT_EQ(heard.starts_with("gate enter ball"), each.meets) << heard;
    ball->transform()->setPosition({30, 0, 0});
    Settle();
    ball->transform()->setPosition({3, 0, 0});
  }
}

TEST_F(Triggers, OnlyAPairWithATriggerOnTwoObjectsThatAreBothEnabledMeets) {
  Box("wall", {}, /*isTrigger=*/false);
  Box("rock", {0.5f, 0, 0}, /*isTrigger=*/false);
  Box("pair", {10, 0, 0}, /*isTrigger=*/true)->gameObject()->AddComponent<Collider>();
  Box("gate", {20, 0, 0}, /*isTrigger=*/true);
  Settle();
  EXPECT_EQ(heard, "") << "neither is a trigger, and one object's colliders never meet";

  const Ref<Collider> ghost = Box("ghost", {20.5f, 0, 0}, /*isTrigger=*/true);
  Settle();
  EXPECT_EQ(heard, "gate enter ghost, ghost enter gate, ") << "two triggers meet";
  heard.clear();
  ghost->setEnabled(false);
  Settle();
  EXPECT_EQ(heard, "") << "a disabled collider leaves without a message";
  ghost->setEnabled(true);
  Settle();
  EXPECT_EQ(heard, "gate enter ghost, ghost enter gate, ");
}

}  // namespace
}  // namespace kr
