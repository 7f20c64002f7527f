#include "base/members.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/animator_override_controller.h"
#include "platform/engine/animation/clip_player.h"
#include "support/engine_test.h"

namespace kr {
namespace {

std::string heard;

class Listener : public Extends<Listener, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Listener", Module::Game);
  static void Reflect(MemberTable& members) { members.Method<&Listener::Hear>("Hear"); }

  void Hear(int number) { heard += std::to_string(number); }
};

class Announcer : public Extends<Announcer, StateMachineBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Announcer", Module::Game);

  void OnStateEnter(Animator&, const AnimatorStateInfo&) override { heard += "in "; }
  void OnStateExit(Animator&, const AnimatorStateInfo&) override { heard += "out "; }
};

class Animation : public EngineTest {
 protected:
  Animation() { heard.clear(); }

  /// Moves the object along x within a second.
  static Ref<AnimationClip> Slide(float from, float to, WrapMode mode = WrapMode::Once) {
    const auto clip = New<AnimationClip>();
    clip->wrapMode = mode;
    clip->SetCurve("", TypeOf<Transform>(), "localPosition.x",
                   AnimationCurve::Linear(0, from, 1, to));
    return clip;
  }

  static void AddEvent(AnimationClip& clip, float time, int number) {
    const auto event = New<AnimationEvent>();
    event->time = time;
    event->methodName = "Hear";
    event->intParameter = number;
    clip.AddEvent(event);
  }

  float x() const { return object->transform()->localPosition().x; }

  const Ref<GameObject> object = GameObject::Create();
};

TEST_F(Animation, ALoopingClipSendsItsEventsInOrderOnEveryRun) {
  const auto clip = Slide(0, 8, WrapMode::Loop);
  AddEvent(*clip, 0.75f, 2);
  AddEvent(*clip, 0, 1);
  object->AddComponent<Listener>();
  object->AddComponent<ClipPlayer>([&](ClipPlayer& player) { player.clip = clip; });
  StepSeconds(2.25);
  EXPECT_EQ(heard, "12121");
  EXPECT_NEAR(x(), 2, 1e-3);
}

TEST_F(Animation, AQueuedClipFadesInAsTheFirstEnds) {
  const auto player = object->AddComponent<ClipPlayer>();
  player->AddClip(Slide(0, 0), "first");
  player->AddClip(Slide(4, 4), "second");
  player->Play("first");
  player->CrossFadeQueued("second", 0.5f);
  StepSeconds(0.75);
  EXPECT_NEAR(x(), 2, 0.1);
  StepSeconds(1);
  EXPECT_EQ(x(), 4);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(Animation, ATriggerBlendsToAStateWhichLeavesAtItsExitTime) {
  const auto jump = Slide(0, 0);
  const auto controller = New<AnimatorController>();
  controller->AddParameter("Go", AnimatorParameterType::Trigger);
  controller->AddState("Idle", Slide(0, 0, WrapMode::Loop));
  controller->AddState("Jump", jump);
  controller->AddBehaviour("Jump", New<Announcer>());
  controller->AddTransition("Jump", "Idle", 0, 1);
  controller->AddTransition("", "Jump", 0.5f, 0);
  controller->AddCondition("Go", AnimatorComparison::IsSet, 0);
  const auto overrides = New<AnimatorOverrideController>(controller);
  overrides->Replace(jump, Slide(6, 6));
  const auto animator = object->AddComponent<Animator>();
  animator->setController(overrides);

  animator->SetTrigger("Go");
  StepSeconds(0.25);
  EXPECT_TRUE(animator->transition().IsName("Idle -> Jump"));
  EXPECT_NEAR(x(), 3, 1e-3);
  StepSeconds(0.5);
  EXPECT_TRUE(animator->currentState().IsName("Jump"));
  EXPECT_EQ(animator->currentState().normalizedTime, 0.75f);
  StepSeconds(1);
  EXPECT_TRUE(animator->currentState().IsName("Idle"));
  EXPECT_EQ(heard, "in out ");
}

}  // namespace
}  // namespace kr
