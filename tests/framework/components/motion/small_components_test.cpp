#include "framework/components/animation/animation_event_listener.h"
#include "framework/components/animation/animation_speed_setter.h"
#include "framework/components/lifetime/auto_destroy.h"
#include "framework/components/lifetime/auto_hide.h"
#include "framework/components/lifetime/delay_show.h"
#include "framework/components/lifetime/delay_show_target_game_object.h"
#include "framework/components/motion/camera_util.h"
#include "framework/components/motion/custom_smooth_follow.h"
#include "framework/components/motion/rotate.h"
#include "framework/components/motion/shake_effect.h"
#include "framework/core/resources/asset_db_init_config.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"

namespace kr {
namespace {

class SmallComponentsTest : public EngineTest {
 protected:
  Ref<GameObject> object = GameObject::Create();
  Ref<GameObject> other = GameObject::Create();
};

TEST_F(SmallComponentsTest, AnEventListenerIsAddedBesideTheAnimator) {
  EXPECT_FALSE(AnimationEventListener::Get(object, true));
  other->transform()->SetParent(object->transform());
  other->AddComponent<Animator>();
  EXPECT_FALSE(AnimationEventListener::Get(object));
  EXPECT_EQ(AnimationEventListener::Get(object, true)->gameObject(), other);
}

TEST_F(SmallComponentsTest, ASpeedSetterTurnsFrameRatesIntoSpeeds) {
  const auto setter = object->AddComponent<AnimationSpeedSetter>();
  setter->ani = object->AddComponent<ClipPlayer>();
  setter->ani->AddClip(New<AnimationClip>(), "run");
  const auto group = New<AnimationSpeedSetter::AnimationSpeedGroup>();
  group->state = "run";
  setter->groups = decltype(setter->groups)::Of({group});
  Step();
  EXPECT_EQ(setter->ani->GetState("run")->speed, 0.5f);
}

TEST_F(SmallComponentsTest, HidingAndDestroyingGoByRealTime) {
  GameObject::Create()->AddComponent<GlobalScheduler>();
  ResourceFacade::instance()->Initialize(New<AssetDBInitConfig>("", "", 1, 0));
  Time::setTimeScale(0);
  const auto hide = object->AddComponent<AutoHide>();
  other->AddComponent<AutoDestroy>();
  StepSeconds(0.75);
  EXPECT_TRUE(other);
  hide->Show();
  StepSeconds(0.75);
  EXPECT_FALSE(other);
  EXPECT_TRUE(object->activeSelf());
  StepSeconds(0.3);
  EXPECT_FALSE(object->activeSelf());
}

TEST_F(SmallComponentsTest, ADelayedShowComesUnlessItsOwnerIsDisabled) {
  // This one disables the other component for a second, which then starts its delay afresh.
  object->AddComponent<DelayShow>();
  object->AddComponent<DelayShowTargetGameObject>([&](auto& show) { show.go = other; });
  StepSeconds(0.5);
  EXPECT_FALSE(object->activeSelf());
  StepSeconds(1);
  EXPECT_TRUE(object->activeSelf());
  EXPECT_FALSE(other->activeSelf());
  StepSeconds(1);
  EXPECT_TRUE(other->activeSelf());
}

TEST_F(SmallComponentsTest, AFollowerKeepsItsHeadingBehindATurningTarget) {
  const auto rotate = other->AddComponent<Rotate>();
  rotate->axis = {0, 90, 0};
  rotate->rate = 1;
  const auto follow = object->AddComponent<CustomSmoothFollow>();
  follow->target = other->transform();
  follow->heightDamping = 0;
  StepSeconds(1);
  EXPECT_NEAR(other->transform()->eulerAngles().y, 90, 2);
  EXPECT_LT(Vector3::Distance(object->transform()->position(), {0, 25, -12}), 1e-3);
}

TEST_F(SmallComponentsTest, ScreenPointsMeetPlanesAndPointsBehindAreReported) {
  const auto camera = object->AddComponent<Camera>();
  object->transform()->setPosition({1, 2, -5});
  const Vector3 hit = CameraUtil::GetWorldPos(camera, camera->pixelRect().center(), true);
  EXPECT_LT(Vector3::Distance(hit, {1, 2, 0}), 1e-3);

  bool behind = false;
  CameraUtil::GetScreenPosEx(camera, camera, {0, 0, -9}, behind);
  EXPECT_TRUE(behind);
  EXPECT_EQ(CameraUtil::GetScreenPosEx(nullptr, camera, {0, 0, -9}, behind), Vector3());
  EXPECT_FALSE(behind);
}

TEST_F(SmallComponentsTest, AShakeEffectWaitsForItsDelayAndEndsWhereItBegan) {
  const auto camera = object->AddComponent<Camera>();
  other->AddComponent<ShakeEffect>([&](ShakeEffect& effect) {
    effect.shakeCamera = camera;
    effect.delay = 0.5f;
  });
  for (const bool moved : {false, true, true, false}) {
    StepSeconds(0.42);
    EXPECT_EQ(object->transform()->position().magnitude() > 1e-4f, moved);
  }
}

}  // namespace
}  // namespace kr
