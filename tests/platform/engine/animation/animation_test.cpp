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
  static void Reflect(MemberTable& members) {
    members.Method<&Listener::Hear>("Hear");
    members.Method<&Listener::Greet>("Greet");
  }

  void Hear(int number) { heard += std::to_string(number); }
  void Greet(const Ref<EngineObject>& whom) { heard += "hello " + whom->name().text(); }
};

/// Hears the copies of the events that the players send.
class EventReader : public Extends<EventReader, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.EventReader", Module::Game);
  static void Reflect(MemberTable& members) { members.Method<&EventReader::Read>("Read"); }

  void Read(const Ref<AnimationEvent>& event) { events.push_back(event); }

  std::vector<Ref<AnimationEvent>> events;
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

TEST_F(Animation, AnEventHandsItsObjectToAMethodThatTakesOne) {
  const auto clip = Slide(0, 0);
  const auto event = New<AnimationEvent>();
  event->methodName = "Greet";
  event->objectParameter = GameObject::Create("Ann");
  clip->AddEvent(event);
  object->AddComponent<Listener>();
  object->AddComponent<ClipPlayer>([&](ClipPlayer& player) { player.clip = clip; });
  StepSeconds(0.5);
  EXPECT_EQ(heard, "hello Ann");
  EXPECT_EQ(log.Count("Exception"), 0);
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

TEST_F(Animation, ABlendFadesOneClipToItsWeightAndLeavesTheOthersPlaying) {
  const auto player = object->AddComponent<ClipPlayer>();
  player->AddClip(Slide(0, 0, WrapMode::Loop), "walk");
  player->AddClip(Slide(0, 0, WrapMode::Loop), "wave");
  player->Play("walk");
  EXPECT_TRUE(player->Blend("wave", 0.5f, 1));
  EXPECT_FALSE(player->Blend("none", 1, 1));
  StepSeconds(0.5);
  EXPECT_NEAR(player->GetState("wave")->weight, 0.25f, 0.02f);
  StepSeconds(1);
  EXPECT_EQ(player->GetState("wave")->weight, 0.5f);
  EXPECT_EQ(player->GetState("walk")->weight, 1);

  player->Blend("wave", 0, 0.25f);
  StepSeconds(0.5);
  EXPECT_FALSE(player->IsPlaying("wave"));
  EXPECT_TRUE(player->IsPlaying("walk"));
  player->Stop("walk");
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(Animation, PlayerWideWrapModeAndRewindReachEveryState) {
  const auto player = object->AddComponent<ClipPlayer>();
  player->AddClip(Slide(0, 8), "slide");
  player->setWrapMode(WrapMode::Loop);
  player->AddClip(Slide(0, 8), "later");
  EXPECT_EQ(player->GetState("slide")->wrapMode, WrapMode::Loop);
  EXPECT_EQ(player->GetState("later")->wrapMode, WrapMode::Loop);
  player->Play("slide");
  StepSeconds(1.5);
  EXPECT_TRUE(player->IsPlaying("slide"));
  player->Rewind("slide");
  EXPECT_EQ(player->GetState("slide")->time, 0);
  EXPECT_TRUE(player->GetClip("later") == player->GetState("later")->clip);
  EXPECT_EQ(player->GetClip("none"), nullptr);
}

TEST_F(Animation, HigherLayersTakeTheWeightFirstAndAdditiveStatesAddOnTop) {
  const auto player = object->AddComponent<ClipPlayer>();
  player->AddClip(Slide(2, 2), "base");
  player->AddClip(Slide(6, 6), "upper");
  player->AddClip(Slide(0, 4), "lean");
  player->GetState("upper")->layer = 1;
  player->GetState("lean")->layer = 2;
  player->GetState("lean")->blendMode = AnimationBlendMode::Additive;

  player->Play("base");
  player->Play("upper");  // Stops only its own layer.
  EXPECT_TRUE(player->IsPlaying("base"));
  player->Blend("upper", 0.5f, 0);
  player->Sample();
  EXPECT_EQ(x(), 4);
  player->Play("lean");
  player->GetState("lean")->time = 0.5f;
  player->Sample();
  EXPECT_EQ(x(), 6);

  player->Play("base", PlayMode::StopAll);
  EXPECT_FALSE(player->IsPlaying("upper"));
  player->PlayQueued("upper", QueueMode::PlayNow, PlayMode::StopAll);
  EXPECT_TRUE(player->IsPlaying("upper"));
  EXPECT_FALSE(player->IsPlaying("base"));
}

TEST_F(Animation, ExcerptsAndMixingTransformsLimitWhatAStatePoses) {
  const auto child = GameObject::Create("arm")->transform();
  child->SetParent(object->transform());
  const auto clip = Slide(0, 10);
  clip->frameRate = 10;
  clip->SetCurve("arm", TypeOf<Transform>(), "localPosition.y", AnimationCurve::Linear(0, 0, 1, 1));
  for (const float at : {0.2f, 0.6f}) {
    const auto event = New<AnimationEvent>();
    event->time = at;
    event->intParameter = 7;
    clip->AddEvent(event);
  }
  const auto player = object->AddComponent<ClipPlayer>();
  player->AddClip(clip, "part", 5, 8);
  EXPECT_NEAR(player->GetState("part")->length(), 0.3, 1e-6);
  const Array<Ref<AnimationEvent>> kept = player->GetState("part")->clip->events();
  ASSERT_EQ(kept.length(), 1);  // Only the one inside the excerpt, moved to its start.
  EXPECT_NEAR(kept[0]->time, 0.1, 1e-6);
  EXPECT_EQ(kept[0]->intParameter, 7);
  player->Play("part");
  player->Sample();
  EXPECT_EQ(x(), 5);

  player->GetState("part")->AddMixingTransform(child, false);
  player->GetState("part")->time = 0.3f;
  object->transform()->setLocalPosition({});
  player->Sample();
  EXPECT_EQ(x(), 0);
  EXPECT_NEAR(child->localPosition().y, 0.8, 1e-6);
  EXPECT_THROW(player->GetState("part")->AddMixingTransform(nullptr), ArgumentNullException);
}

TEST_F(Animation, ASentEventTellsWhichPlayerAndStateSentIt) {
  const auto reader = object->AddComponent<EventReader>();
  const auto clip = Slide(0, 0, WrapMode::Loop);
  const auto event = New<AnimationEvent>();
  event->methodName = "Read";
  event->time = 0.5f;
  clip->AddEvent(event);
  const auto player = object->AddComponent<ClipPlayer>([&](ClipPlayer& p) { p.clip = clip; });
  StepSeconds(0.75);
  ASSERT_EQ(reader->events.size(), 1u);
  const Ref<AnimationEvent> sent = reader->events[0];
  EXPECT_NE(sent, event);
  EXPECT_TRUE(sent->isFiredByLegacy());
  EXPECT_EQ(sent->animationState(), player->GetState(clip->name()));
  EXPECT_THROW(sent->animatorStateInfo(), InvalidOperationException);
  EXPECT_FALSE(event->isFiredByLegacy());

  EngineObject::DestroyImmediate(player);
  const auto controller = New<AnimatorController>();
  controller->AddState("Wave", clip);
  object->AddComponent<Animator>()->setController(controller);
  StepSeconds(1);
  ASSERT_EQ(reader->events.size(), 2u);
  EXPECT_TRUE(reader->events[1]->isFiredByAnimator());
  EXPECT_TRUE(reader->events[1]->animatorStateInfo().IsName("Wave"));
  EXPECT_TRUE(reader->events[1]->animatorClipInfo().clip() == clip);
}

TEST_F(Animation, RotationKeysAreTurnedToTheNearerForm) {
  const auto clip = New<AnimationClip>();
  const std::array<std::array<float, 2>, 4> values = {
      {{0, 0}, {0, 0}, {0.6f, -0.6f}, {0.8f, -0.8f}}};
  for (size_t axis = 0; axis < 4; ++axis) {
    clip->SetCurve(
        "", TypeOf<Transform>(), std::string("localRotation.") + "xyzw"[axis],
        New<AnimationCurve>(std::vector<Keyframe>{{0, values[axis][0]}, {1, values[axis][1]}}));
  }
  clip->EnsureQuaternionContinuity();
  const auto player = object->AddComponent<ClipPlayer>();
  player->AddClip(clip, "turn");
  player->Play("turn");
  player->GetState("turn")->time = 0.5f;
  player->Sample();
  EXPECT_NEAR(object->transform()->localRotation().w, 0.8f, 1e-4);  // Not through zero.
}

TEST_F(Animation, SyncingALayerGivesItsStatesOneTime) {
  const auto player = object->AddComponent<ClipPlayer>();
  player->AddClip(Slide(0, 0), "walk");
  player->AddClip(Slide(0, 0), "run");
  player->Blend("walk", 1, 0);
  player->Blend("run", 1, 0);
  player->GetState("walk")->time = 0.2f;
  player->GetState("run")->time = 0.6f;
  player->SyncLayer(0);
  EXPECT_NEAR(player->GetState("walk")->normalizedTime(), 0.4, 1e-6);
  EXPECT_NEAR(player->GetState("run")->normalizedTime(), 0.4, 1e-6);
}

class Machine : public Animation {
 protected:
  Machine() {
    const auto controller = New<AnimatorController>();
    controller->AddParameter("Speed", AnimatorParameterType::Float);
    controller->AddState("Idle", Slide(0, 0, WrapMode::Loop));
    const auto jump = Slide(0, 4, WrapMode::Loop);
    jump->minimumLength = 2;
    controller->AddState("Jump", jump);
    animator->setController(controller);
  }

  const Ref<Animator> animator = object->AddComponent<Animator>();
};

TEST_F(Machine, DisablingStartsAfreshUnlessTheStateIsKept) {
  for (const bool keep : {false, true}) {
    animator->keepStateOnDisable = keep;
    animator->Play(AnimatorHash("Jump"));
    animator->SetValue(AnimatorHash("Speed"), 3);
    animator->setEnabled(false);
    animator->setEnabled(true);
    EXPECT_EQ(animator->currentState().IsName("Jump"), keep);
    EXPECT_EQ(animator->GetValue(AnimatorHash("Speed")), keep ? 3 : 0);
  }
}

TEST_F(Machine, TransitionsAndPlaysInSecondsOrInFractions) {
  animator->CrossFadeNormalized(AnimatorHash("Jump"), 0.5f, 0.25f);
  EXPECT_EQ(animator->transition().duration, 0.5f);
  EXPECT_EQ(animator->nextState().normalizedTime, 0.25f);
  animator->CrossFade(AnimatorHash("Idle"), 0.2f, 0.5f);
  EXPECT_EQ(animator->nextState().normalizedTime, 0.5f);
  animator->PlayAt(AnimatorHash("Jump"), 0.5f);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_EQ(animator->currentState().normalizedTime, 0.25f);
  EXPECT_THROW(Animator::CheckLayer(1, true), ArgumentOutOfRangeException);
  EXPECT_THROW(Animator::CheckLayer(-1), ArgumentOutOfRangeException);
  EXPECT_EQ(animator->GetParameter(0)->name, "Speed");
  EXPECT_THROW(animator->GetParameter(1), IndexOutOfRangeException);
}

TEST_F(Machine, ADampedNumberApproachesItsTargetWithoutOvershooting) {
  const int speed = AnimatorHash("Speed");
  float last = 0;
  for (int frame = 0; frame < 60; ++frame) {
    animator->SetValueDamped(speed, 10, 0.2f, 1.0f / 30);
    const auto now = static_cast<float>(animator->GetValue(speed));
    EXPECT_GE(now, last);
    EXPECT_LE(now, 10);
    last = now;
  }
  EXPECT_NEAR(last, 10, 0.01);
  animator->SetValueDamped(speed, 0, 0.2f, 1.0f / 30);
  EXPECT_GT(animator->GetValue(speed), 5);
}

TEST_F(Machine, WarningsAndEventsCanBeSwitchedOff) {
  const auto clip = Slide(0, 0, WrapMode::Loop);
  AddEvent(*clip, 0.5f, 7);
  const auto controller = New<AnimatorController>();
  controller->AddState("Wave", clip);
  animator->setController(controller);
  object->AddComponent<Listener>();
  animator->fireEvents = false;
  StepSeconds(1);
  EXPECT_EQ(heard, "");
  animator->fireEvents = true;
  StepSeconds(1);
  EXPECT_EQ(heard, "7");

  animator->logWarnings = false;
  animator->SetValue(AnimatorHash("Unknown"), 1);
  animator->Play(AnimatorHash("Unknown"));
  EXPECT_EQ(log.Count("has no"), 0);
  animator->logWarnings = true;
  animator->SetValue(AnimatorHash("Unknown"), 1);
  EXPECT_EQ(log.Count("has no parameter"), 1);
}

TEST_F(Machine, AMatchedTargetIsReachedOverItsWindowOfTheState) {
  const auto controller = New<AnimatorController>();
  const auto climb = New<AnimationClip>();
  climb->minimumLength = 2;
  climb->wrapMode = WrapMode::Loop;
  controller->AddState("Climb", climb);
  animator->setController(controller);
  const MatchWeights alongX = {{1, 0, 1}, 0};

  animator->MatchTarget({4, 2, 0}, Quaternion::identity(), AvatarTarget::Root, alongX, 0.25f,
                        0.75f);
  EXPECT_TRUE(animator->isMatchingTarget());
  StepSeconds(1);  // Halfway through the window.
  EXPECT_NEAR(x(), 2, 0.1);
  EXPECT_EQ(object->transform()->position().y, 0);
  StepSeconds(1);
  EXPECT_FALSE(animator->isMatchingTarget());
  EXPECT_NEAR(x(), 4, 1e-4);

  animator->MatchTarget({-4, 0, 0}, Quaternion::identity(), AvatarTarget::Root, alongX, 0.9f);
  animator->InterruptMatchTarget(true);
  EXPECT_NEAR(x(), -4, 1e-4);
  animator->MatchTarget({9, 0, 0}, Quaternion::identity(), AvatarTarget::Root, alongX, 0);
  animator->Play(AnimatorHash("Climb"));
  controller->AddState("Other", climb);
  animator->Play(AnimatorHash("Other"));
  StepSeconds(1);
  EXPECT_FALSE(animator->isMatchingTarget());  // Leaving the state ends the match.
  EXPECT_NEAR(x(), -4, 1e-4);
}

TEST_F(Machine, RecordedFramesPoseTheObjectWhilePlayingBack) {
  animator->Play(AnimatorHash("Jump"));
  animator->StartRecording(0);
  StepSeconds(1);
  animator->StopRecording();
  EXPECT_NEAR(animator->recorderStopTime(), 1, 0.02);
  EXPECT_LT(animator->recorderStartTime(), 0.1);

  animator->StartPlayback();
  EXPECT_EQ(animator->recorderMode(), AnimatorRecorderMode::Playback);
  animator->setPlaybackTime(0.5f);
  EXPECT_NEAR(x(), 2, 0.1);
  StepSeconds(1);
  EXPECT_NEAR(x(), 2, 0.1);  // The machine stands still meanwhile.
  animator->setPlaybackTime(5);
  EXPECT_EQ(animator->playbackTime(), animator->recorderStopTime());

  animator->StopPlayback();
  animator->StartRecording(3);
  StepSeconds(1);
  const float frame = animator->recorderStopTime() - animator->recorderStartTime();
  EXPECT_GT(frame, 0);
  EXPECT_LT(frame, 0.1);  // Only the last three frames are kept.
}

TEST_F(Machine, DefaultValuesAreWhatThePropertiesHeldBeforeTheyWereFirstPosed) {
  object->transform()->setLocalPosition({7, 0, 0});
  animator->Play(AnimatorHash("Jump"));
  StepSeconds(0.5);
  EXPECT_NEAR(x(), 2, 0.1);
  StepSeconds(0.25);
  animator->WriteDefaultValues();
  EXPECT_EQ(x(), 7);
}

TEST_F(Machine, AHumanoidsBonesAreFoundByTheirRoles) {
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), nullptr);
  EXPECT_EQ(animator->humanScale(), 1);
  const auto hips = GameObject::Create("pelvis")->transform();
  hips->SetParent(object->transform());
  animator->avatar = New<Avatar>();
  HumanDescription& rig = animator->avatar->description;
  const auto back = GameObject::Create("back")->transform();
  back->SetParent(hips);
  rig.humanBones = Array<HumanBone>::Of({{"pelvis", "Hips", {}}, {"back", "LowerBack", {}}});
  rig.skeletonBones = Array<SkeletonBone>::Of({{"pelvis", {0, 1.5f, 0}, {}, Vector3::one()}});

  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), hips);
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LowerBack), back);
  EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head), nullptr);
  EXPECT_EQ(animator->humanScale(), 1.5f);
  animator->setBodyPosition({0, 3, 0});
  EXPECT_EQ(hips->position().y, 3);
  EXPECT_EQ(object->transform()->position().y, 0);

  animator->ik.setPositionWeight(AvatarIKGoal::LeftHand, 3);
  EXPECT_EQ(animator->ik.positionWeight(AvatarIKGoal::LeftHand), 1);
  EXPECT_THROW(animator->ik.position(static_cast<AvatarIKGoal>(4)), ArgumentOutOfRangeException);
}

TEST_F(Machine, AManualMachineMovesOnlyWhenUpdated) {
  animator->Play(AnimatorHash("Jump"));
  animator->manualUpdate = true;
  StepSeconds(1);
  EXPECT_EQ(x(), 0);
  animator->Update(0.5f);
  EXPECT_NEAR(x(), 2, 1e-4);
  animator->setUpdateMode(AnimatorUpdateMode::UnscaledTime);
  EXPECT_TRUE(animator->useUnscaledTime);
}

}  // namespace
}  // namespace kr
