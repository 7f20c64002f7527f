/*
 * Checks small scene components one at a time by stepping engine time and looking at what they did
 * to their objects. The fixture supplies two bare objects and can put an animator on one of them
 * from a controller written as text. Fields are mostly set in the callback of AddComponent, which
 * runs before the component is enabled, or else after adding and before the first step. Timed
 * cases look shortly before and shortly after the moment at which something is due, so their step
 * lengths belong to the delays they test.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <vector>

#include "base/exception.h"
#include "framework/components/animation/animation_event_listener.h"
#include "framework/components/animation/animation_helper.h"
#include "framework/components/animation/animation_speed_setter.h"
#include "framework/components/animation/animator_random_player.h"
#include "framework/components/animator_states/particle_fade_in_out_state.h"
#include "framework/components/animator_states/wait_for_second_state.h"
#include "framework/components/lifetime/auto_destroy.h"
#include "framework/components/lifetime/auto_hide.h"
#include "framework/components/lifetime/delay_show.h"
#include "framework/components/lifetime/delay_show_target_game_object.h"
#include "framework/components/lifetime/delay_show_target_game_objects.h"
#include "framework/components/lifetime/toggle_renderer.h"
#include "framework/components/motion/camera_util.h"
#include "framework/components/motion/camera_viewpoint_rect_controller.h"
#include "framework/components/motion/custom_smooth_follow.h"
#include "framework/components/motion/random_rotate.h"
#include "framework/components/motion/rotate.h"
#include "framework/components/motion/shake_effect.h"
#include "framework/components/particles/particle_random_play.h"
#include "framework/components/props/line_effect_script.h"
#include "framework/components/props/line_particle_auto_scale.h"
#include "framework/components/props/runtime_object_creator.h"
#include "framework/core/resources/asset_db_init_config.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/line_renderer.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"

namespace kr {
namespace {

class SmallComponentsTest : public EngineTest {
 protected:
  // Nearly every case puts the component on one of these and what it acts upon on the other, so
  // that an effect on the wrong object shows.
  Ref<GameObject> object = GameObject::Create();
  Ref<GameObject> other = GameObject::Create();

  /// An animator on `object` whose controller the package holds as this text.
  Ref<Animator> AddAnimator(const std::string& controller) const {
    package.Write(std::string(BuiltInResources::kFileName),
                  BundleFile::Pack({{"states.asset", controller}}));
    const auto animator = object->AddComponent<Animator>();
    // The name is that of the bundle entry without its extension, so the bundle has to be written
    // before this load.
    animator->setController(BuiltInResources::Load<AnimatorController>("states"));
    return animator;
  }
};

TEST_F(SmallComponentsTest, AnEventListenerIsAddedBesideTheAnimator) {
  EXPECT_FALSE(AnimationEventListener::Get(object, true));
  // The animator is on a child, so the lookup has to search below the object it is given. Without
  // the second argument it finds no listener and adds none; with it, the listener lands on the
  // animator's object and not on the one asked about.
  other->transform()->SetParent(object->transform());
  other->AddComponent<Animator>();
  EXPECT_FALSE(AnimationEventListener::Get(object));
  EXPECT_EQ(AnimationEventListener::Get(object, true)->gameObject(), other);
}

TEST_F(SmallComponentsTest, ASpeedSetterTurnsFrameRatesIntoSpeedsPastAMisspeltOrEmptyGroup) {
  const auto setter = object->AddComponent<AnimationSpeedSetter>();
  setter->ani = object->AddComponent<ClipPlayer>();
  setter->ani->AddClip(New<AnimationClip>(), "run");
  setter->ani->AddClip(New<AnimationClip>(), "walk");
  const auto group = [](const char* state, float fps) {
    const auto made = New<AnimationSpeedSetter::AnimationSpeedGroup>();
    made->state = state;
    made->fps = fps;
    return made;
  };
  // The expected speeds are the wanted rate over 60, the rate of a new clip: 30 gives 0.5 and 120
  // gives 2. The two bad groups stand before "walk" to show that they don't stop the ones after
  // them, and the null one is reported by its index, 2.
  setter->groups = decltype(setter->groups)::Of(
      {group("run", 30), group("rnu", 60), nullptr, group("walk", 120)});
  Step();
  EXPECT_EQ(setter->ani->GetState("run")->speed, 0.5f);
  EXPECT_EQ(setter->ani->GetState("walk")->speed, 2);
  EXPECT_THAT(log.Lines(LogType::Warning),
              testing::ElementsAre(testing::HasSubstr("\"rnu\""), testing::HasSubstr("group 2")));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(SmallComponentsTest, HidingAndDestroyingGoByRealTime) {
  GameObject::Create()->AddComponent<GlobalScheduler>();
  ResourceFacade::instance()->Initialize(New<AssetDBInitConfig>("", "", 1, 0));
  // Scaled time now stands still, so whatever still happens has gone by real time.
  Time::setTimeScale(0);
  const auto hide = object->AddComponent<AutoHide>();
  other->AddComponent<AutoDestroy>();
  StepSeconds(0.75);
  EXPECT_TRUE(other);
  // Starts the time to hide afresh at 0.75 s. At 1.5 s only 0.75 s of it has passed, so the object
  // is still there, while the one to destroy, which was not restarted, is gone. At 1.8 s it has
  // been 1.05 s and the object is hidden.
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
  // The first delay ends at about 1 s and only then does the other begin, to end at about 2 s. The
  // looks at 0.5, 1.5 and 2.5 s fall between these moments.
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
  // Ninety degrees a second about y, so one second makes a quarter turn; the check below allows 2
  // degrees for the frames not adding up exactly.
  rotate->axis = {0, 90, 0};
  rotate->rate = 1;
  const auto follow = object->AddComponent<CustomSmoothFollow>();
  follow->target = other->transform();
  follow->heightDamping = 0;
  StepSeconds(1);
  EXPECT_NEAR(other->transform()->eulerAngles().y, 90, 2);
  // Behind is still along the world's -z. Had the follower turned with its target, it would be
  // near {-12, 25, 0}.
  EXPECT_LT(Vector3::Distance(object->transform()->position(), {0, 25, -12}), 1e-3);
}

TEST_F(SmallComponentsTest, ScreenPointsMeetPlanesAndPointsBehindAreReported) {
  const auto camera = object->AddComponent<Camera>();
  object->transform()->setPosition({1, 2, -5});
  // The camera looks along +z from z = -5, so the ray through the middle of its picture keeps x =
  // 1 and y = 2 and is expected to meet the plane z = 0.
  const Vector3 hit = CameraUtil::GetWorldPos(camera, camera->pixelRect().center(), true);
  EXPECT_LT(Vector3::Distance(hit, {1, 2, 0}), 1e-3);

  bool behind = false;
  // At z = -9 the point is 4 units behind the camera.
  CameraUtil::GetScreenPosEx(camera, camera, {0, 0, -9}, behind);
  EXPECT_TRUE(behind);
  // The flag is still true from the call before, so this also shows that a null camera clears it
  // and does not just return zero.
  EXPECT_EQ(CameraUtil::GetScreenPosEx(nullptr, camera, {0, 0, -9}, behind), Vector3());
  EXPECT_FALSE(behind);
}

TEST_F(SmallComponentsTest, AShakeEffectWaitsForItsDelayAndEndsWhereItBegan) {
  const auto camera = object->AddComponent<Camera>();
  other->AddComponent<ShakeEffect>([&](ShakeEffect& effect) {
    effect.shakeCamera = camera;
    effect.delay = 0.5f;
  });
  // The looks come at 0.42, 0.84, 1.26 and 1.68 s. The first is before the delay of 0.5 s is over,
  // the next two are in the shaking and the last is after it. The camera starts at the origin, so
  // the length of its position is how far it has been moved.
  for (const bool moved : {false, true, true, false}) {
    StepSeconds(0.42);
    EXPECT_EQ(object->transform()->position().magnitude() > 1e-4f, moved);
  }
}

TEST_F(SmallComponentsTest, AWaitingStateIsOverAfterItsTimeAtItsSpeedAndRearms) {
  static_cast<void>(TypeOf<WaitForSecondState>());  // Only the content names it here.
  const Ref<Animator> animator = AddAnimator(R"({"$type": "Engine.AnimatorController",
      "parameters": [{"name": "IsOver", "type": "Bool"}],
      "states": [{"name": "Idle"},
                 {"name": "Wait", "speed": 2,
                  "behaviours": [{"$type": "WaitForSecondState", "waitTime": 2}]}]})");
  // Set beforehand, so that the first false below can only come from entering the state.
  animator->SetBool("IsOver", true);
  // The state waits 2 s at speed 2, which is 1 s: not over at 0.1 and 0.9 s, over at 1.1 s. The
  // second round enters with the flag still true from the first, so entering has to clear it and
  // count from zero again.
  for (int round = 0; round < 2; ++round) {
    animator->Play(AnimatorHash("Wait"));
    StepSeconds(0.1);
    EXPECT_FALSE(animator->GetBool("IsOver"));
    StepSeconds(0.8);
    EXPECT_FALSE(animator->GetBool("IsOver"));
    StepSeconds(0.2);
    EXPECT_TRUE(animator->GetBool("IsOver"));
    animator->Play(AnimatorHash("Idle"));
    StepSeconds(0.1);
    EXPECT_TRUE(animator->GetBool("IsOver"));  // Leaving changes nothing.
  }
}

TEST_F(SmallComponentsTest, AParticleStateShowsItsEffectAndLetsItRunOut) {
  // The effect lies two levels below the animator and is inactive, so the search by name has to go
  // past direct children and include inactive objects.
  const Ref<GameObject> holder = GameObject::Create("holder");
  const Ref<GameObject> sparks = GameObject::Create("Sparks");
  holder->transform()->SetParent(object->transform());
  sparks->transform()->SetParent(holder->transform());
  const auto system = sparks->AddComponent<ParticleSystem>();
  system->main.loop = false;
  sparks->SetActive(false);
  const Ref<Animator> animator = AddAnimator(R"({"$type": "Engine.AnimatorController",
      "states": [{"name": "Idle"}, {"name": "In"}, {"name": "Out"}]})");
  const auto fade = New<ParticleFadeInOutState>();
  fade->fromState = "In";
  fade->toState = "Out";
  fade->particleName = "Sparks";
  // One behaviour object serves all three states, so it has to tell from the state's name what to
  // do.
  for (const char* state : {"Idle", "In", "Out"}) animator->controller()->AddBehaviour(state, fade);

  struct Case {
    const char* state;
    bool active;
    bool loop;
  };
  // Each row goes on from the one before. Entering In shows the effect and makes it loop; leaving
  // for Idle hides it but keeps the loop on; Out turns the loop off, with the object hidden as
  // well. The first Idle shows that a state which is neither of the two changes nothing.
  for (const Case& step : {Case{"Idle", false, false},
                           {"In", true, true},
                           {"Idle", false, true},
                           {"In", true, true},
                           {"Out", false, false}}) {
    animator->Play(AnimatorHash(step.state));
    Step();
    EXPECT_EQ(sparks->activeSelf(), step.active) << step.state;
    EXPECT_EQ(system->main.loop, step.loop) << step.state;
  }
}

TEST_F(SmallComponentsTest, ACreatedObjectIsAnActiveChildInItsOwnPlaceAndGoesWithItsCreator) {
  const Ref<GameObject> stored = GameObject::CreateTemplate("stored");
  // This is kept as the local position of the copy. Under a parent at {10, 0, 0} the copy
  // therefore stands at {11, 2, 3} in the world.
  stored->transform()->setLocalPosition({1, 2, 3});
  stored->SetActive(false);
  object->transform()->setPosition({10, 0, 0});
  const auto creator = object->AddComponent<RuntimeObjectCreator>(
      [&](RuntimeObjectCreator& creator) { creator.objectTemplate = stored; });
  Step();
  ASSERT_EQ(object->transform()->childCount(), 1);
  const Ref<GameObject> made = object->transform()->children()[0]->gameObject();
  EXPECT_TRUE(made->activeSelf());
  EXPECT_EQ(made->transform()->localPosition(), (Vector3{1, 2, 3}));
  // The copy is what gets activated; the template must stay as it was for later use.
  EXPECT_FALSE(stored->activeSelf());

  // Destroys the component alone, so its own object stays while the child it made goes. The step
  // is needed because Destroy takes effect only at the end of a frame.
  EngineObject::Destroy(creator);
  Step();
  EXPECT_FALSE(made);
  EXPECT_TRUE(object);
  other->AddComponent<RuntimeObjectCreator>();  // Without a template it makes nothing.
  Step();
  EXPECT_EQ(other->transform()->childCount(), 0);
}

TEST_F(SmallComponentsTest, ALineFollowsItsEndsAndItsEffectLiesAlongIt) {
  const auto line = object->AddComponent<LineRenderer>();
  const Ref<GameObject> end = GameObject::Create("end");
  other->transform()->setPosition({1, 0, 0});
  end->transform()->setPosition({1, 0, 4});
  object->AddComponent<LineEffectScript>([&](LineEffectScript& script) {
    script.line = line;
    script.pos1 = other->transform();
    script.pos2 = end->transform();
  });
  const auto system = GameObject::Create("effect")->AddComponent<ParticleSystem>();
  system->shape.scale = {2, 3, 1};
  const auto scale = object->AddComponent<LineParticleAutoScale>();
  Step();
  EXPECT_EQ(system->transform()->position(), Vector3());  // Not yet told its targets.

  scale->targetLine = line;
  scale->targetParticle = system;
  Step();
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), (Vector3{1, 0, 4}));
  // The ends are {1, 0, 0} and {1, 0, 4}: the effect goes to the middle, faces from the first to
  // the second and takes their distance, 4, as the z of its shape. The x and y of the shape, 2 and
  // 3, are kept.
  EXPECT_LT(Vector3::Distance(system->transform()->position(), {1, 0, 2}), 1e-5);
  EXPECT_LT(Vector3::Distance(system->transform()->forward(), {0, 0, 1}), 1e-5);
  EXPECT_EQ(system->shape.scale, (Vector3{2, 3, 4}));

  // Turns the line from +z to straight up and makes it 6 long, so that both the direction and the
  // length have to be worked out again.
  end->transform()->setPosition({1, 6, 0});
  Step();
  EXPECT_EQ(line->GetPosition(1), (Vector3{1, 6, 0}));
  EXPECT_LT(Vector3::Distance(system->transform()->forward(), {0, 1, 0}), 1e-5);
  EXPECT_FLOAT_EQ(system->shape.scale.z, 6);

  // A line of three points is left to itself.
  scale->setEnabled(true);
  // Otherwise the script would go on setting the line from its two ends and undo the three points.
  object->GetComponent<LineEffectScript>()->setEnabled(false);
  // The first two points are 9 apart and the first and last 1, so a shape still 6 long shows that
  // neither distance was taken.
  const Vector3 three[] = {{0, 0, 0}, {0, 0, 9}, {0, 0, 1}};
  line->SetPositions(three);
  Step();
  EXPECT_FLOAT_EQ(system->shape.scale.z, 6);
}

TEST_F(SmallComponentsTest, AHelperPlaysItsClipsInTurnAfterItsDelayAtEachEnabling) {
  const auto player = object->AddComponent<ClipPlayer>();
  // The clips have no curves and get their length from the minimum. At 1.5 s the first, of 1 s,
  // has ended, and the second is long enough to be still playing in all the checks that follow.
  for (const auto& [name, length] : {std::pair{"a", 1.f}, {"b", 10.f}}) {
    const auto clip = New<AnimationClip>();
    clip->minimumLength = length;
    clip->wrapMode = WrapMode::Once;
    player->AddClip(clip, name);
  }
  const auto helper = object->AddComponent<AnimationHelper>([](AnimationHelper& helper) {
    helper.states = Array<String>::Of({"a", "b"});
    helper.delayTime = 0;
  });
  EXPECT_TRUE(player->IsPlaying("a"));  // In the frame of its enabling.
  StepSeconds(1.5);
  EXPECT_TRUE(player->IsPlaying("b"));
  EXPECT_FALSE(player->IsPlaying("a"));

  // Takes effect at the next enabling. The second clip plays on through the delay, as seen at 0.4
  // s, and at 0.6 s the turn has begun again with the first clip, not where it left off.
  helper->delayTime = 0.5f;
  helper->setEnabled(false);
  helper->setEnabled(true);
  StepSeconds(0.4);
  EXPECT_TRUE(player->IsPlaying("b"));
  StepSeconds(0.2);
  EXPECT_TRUE(player->IsPlaying("a"));
}

TEST_F(SmallComponentsTest, RandomPlayersStartTheirStatesOutOfStep) {
  const Ref<Animator> first = AddAnimator(R"({"$type": "Engine.AnimatorController",
      "states": [{"name": "Idle"}, {"name": "Run"}]})");
  std::vector<Ref<Animator>> animators = {first};
  for (int i = 0; i < 3; ++i) {
    const auto animator = GameObject::Create()->AddComponent<Animator>();
    animator->setController(first->controller());
    animators.push_back(animator);
  }
  // Lets the animators enter their default state before the random player is added. There is no
  // step after that, so what is read below was done while adding it.
  Step();
  other->AddComponent<AnimatorRandomPlayer>([&](AnimatorRandomPlayer& player) {
    player.anis = Array<Ref<Animator>>::Of(animators);
    // An empty name keeps the animator in the state it has, here Idle; only the second animator is
    // sent to another one. The names go with the animators by index.
    player.stateNames = Array<String>::Of({"", "Run", "", ""});
  });
  std::vector<float> times;
  for (size_t i = 0; i < animators.size(); ++i) {
    const AnimatorStateInfo state = animators[i]->currentState();
    EXPECT_TRUE(state.IsName(i == 1 ? "Run" : "Idle")) << i;
    EXPECT_GE(state.normalizedTime, 0);
    EXPECT_LE(state.normalizedTime, 1);
    times.push_back(state.normalizedTime);
  }
  // Once sorted, equal times would be neighbours, so finding no equal pair proves that all four
  // differ.
  std::ranges::sort(times);
  EXPECT_EQ(std::ranges::adjacent_find(times), times.end());
}

TEST_F(SmallComponentsTest, ARandomPlayComesWithinItsDelayUnlessDisabledFirst) {
  const auto play = [&](float maxDelay) {
    const auto system = GameObject::Create()->AddComponent<ParticleSystem>();
    // Stopped and kept from starting by itself, so that a system found playing was started by the
    // component under test.
    system->Stop();
    system->main.playOnAwake = false;
    system->gameObject()->AddComponent<ParticleRandomPlay>([&](ParticleRandomPlay& play) {
      play.ps = system;
      play.maxDelay = maxDelay;
    });
    return system;
  };
  const Ref<ParticleSystem> atOnce = play(0);
  const Ref<ParticleSystem> later = play(0.5f);
  const Ref<ParticleSystem> cancelled = play(0.5f);
  // No step has passed yet: with a delay of 0 the effect starts while the component is being
  // added.
  EXPECT_TRUE(atOnce->isPlaying());
  cancelled->GetComponent<ParticleRandomPlay>()->setEnabled(false);
  // Longer than the greatest delay, so the random choice does not matter. The cancelled system was
  // disabled before any frame could start it.
  StepSeconds(0.6);
  EXPECT_TRUE(later->isPlaying());
  EXPECT_FALSE(cancelled->isPlaying());
}

TEST_F(SmallComponentsTest, ARandomTurnChangesOnlyTheAxesItIsToldWithinTheirRanges) {
  object->transform()->setEulerAngles({10, 20, 30});
  const auto turn = object->AddComponent<RandomRotate>();
  // No axis is switched on yet, so the enabling that comes with adding must leave the rotation
  // alone.
  EXPECT_LT(Vector3::Distance(object->transform()->eulerAngles(), {10, 20, 30}), 1e-3);

  turn->yAxis = true;
  turn->minYAxis = 40;
  turn->maxYAxis = 80;
  // Each enabling draws a new angle, and twenty draws make a wrong range likely to show. They also
  // show that the angle is set and not added: two turns of 40 degrees or more on top of the first
  // 20 would already pass 80.
  for (int i = 0; i < 20; ++i) {
    turn->setEnabled(false);
    turn->setEnabled(true);
    const Vector3 angles = object->transform()->eulerAngles();
    EXPECT_NEAR(angles.x, 10, 1e-3);
    EXPECT_NEAR(angles.z, 30, 1e-3);
    EXPECT_GE(angles.y, 40 - 1e-3);
    EXPECT_LE(angles.y, 80 + 1e-3);
  }
}

TEST_F(SmallComponentsTest, DelayedTargetsShowTogetherUnlessTheirOwnerIsDisabledFirst) {
  const Ref<GameObject> third = GameObject::Create();
  const auto show = object->AddComponent<DelayShowTargetGameObjects>([&](auto& show) {
    show.gos = Array<Ref<GameObject>>::Of({other, third});
    show.delayTime = 0.5f;
  });
  EXPECT_FALSE(other->activeSelf());
  EXPECT_FALSE(third->activeSelf());
  // Just past the delay of 0.5 s, and both targets have to come in the same step.
  StepSeconds(0.6);
  EXPECT_TRUE(other->activeSelf());
  EXPECT_TRUE(third->activeSelf());

  // The targets are showing at this point, so the switching has to hide them and start the delay
  // again. It is cut off after 0.25 s, and the further second, far longer than what was left, must
  // not bring them back.
  show->setEnabled(false);
  show->setEnabled(true);
  StepSeconds(0.25);
  show->setEnabled(false);
  StepSeconds(1);
  EXPECT_FALSE(other->activeSelf());
  EXPECT_FALSE(third->activeSelf());
}

TEST_F(SmallComponentsTest, ARendererIsToggledAndAMissingOneIsAnError) {
  const auto toggle = object->AddComponent<ToggleRenderer>();
  // The target is not set until the next line, and toggling without one throws instead of doing
  // nothing.
  EXPECT_THROW(toggle->Toggle(), NullReferenceException);
  toggle->target = object->AddComponent<MeshRenderer>();
  // A new renderer is enabled, so the first toggle hides it.
  for (const bool shown : {false, true, false}) {
    toggle->Toggle();
    EXPECT_EQ(toggle->target->enabled(), shown);
  }
}

TEST_F(SmallComponentsTest, TheMainCameraGetsAFullWidthBandOfSixteenByNine) {
  const auto camera = other->AddComponent<Camera>();
  // The controller is put on another object and gets no reference to the camera, so the tag is
  // what leads it there.
  other->setTag("MainCamera");
  struct Case {
    int width;
    int height;
    Rect band;
  };
  // At 1080 wide, 16:9 is 1080 * 9 / 16 = 607.5 high, and the rest is split evenly: (2340 - 607.5)
  // / 2 = 866.25 below and above. The second screen is 16:9 already and is filled, which also
  // shows that the earlier band is replaced.
  for (const Case& screen :
       {Case{1080, 2340, {0, 866.25f, 1080, 607.5f}}, {1920, 1080, {0, 0, 1920, 1080}}}) {
    Screen::SetResolution(screen.width, screen.height);
    // A new controller for each screen, because it sets the rectangle while being added; no step
    // is needed before the check.
    GameObject::Create()->AddComponent<CameraViewpointRectController>();
    EXPECT_EQ(camera->pixelRect(), screen.band) << screen.width;
  }
}

}  // namespace
}  // namespace kr
