/*
 * Checks how far Animator and ClipPlayer carry a clip while culling or fixed-step updates hold
 * them back. The clip is linear, so the marker's x works as a clock: 8 units are one second of
 * play, and x = 2 means a quarter second. Each run resets the marker, adds one player, steps
 * frames, compares x and destroys the player, so that no run inherits a pose or a second player.
 * Cameras decide what is seen, and that verdict reaches the players one frame late, which is why
 * some tests take an extra step before they measure.
 */
#include <cmath>
#include <optional>

#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/particles/particle_renderer.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/graphics/image.h"

namespace kr {
namespace {

/// A quad whose child "marker" a clip slides from x = 0 to 8 within a second.
class PlayerSteps : public RenderTest {
 protected:
  static Ref<AnimationClip> Slide() {
    const auto clip = New<AnimationClip>();
    // The path "marker" is looked up below the object that carries the player, so the same clip
    // serves any object given a child through AddMarker.
    clip->SetCurve("marker", TypeOf<Transform>(), "localPosition.x",
                   AnimationCurve::Linear(0, 0, 1, 8));
    return clip;
  }

  static Ref<Animator> AddAnimator(const Ref<GameObject>& object) {
    const auto controller = New<AnimatorController>();
    controller->AddState("Slide", Slide());
    return object->AddComponent<Animator>(
        [&](Animator& animator) { animator.setController(controller); });
  }

  Ref<Animator> AddAnimator() const { return AddAnimator(root); }

  Ref<ClipPlayer> AddPlayer() const {
    return root->AddComponent<ClipPlayer>([](ClipPlayer& player) { player.clip = Slide(); });
  }

  // A run adds only one of the two components, so one of these calls is handed an empty reference.
  // Removal is immediate because the next case adds its own player to the same root without a
  // frame in between.
  void RemovePlayers() const {
    EngineObject::DestroyImmediate(root->GetComponent<Animator>());
    EngineObject::DestroyImmediate(root->GetComponent<ClipPlayer>());
  }

  float x() const { return marker->localPosition().x; }

  static Ref<Transform> AddMarker(const Ref<GameObject>& parent) {
    const Ref<Transform> child = GameObject::Create("marker")->transform();
    child->SetParent(parent->transform());
    return child;
  }

  // Must stay declared before marker, whose initializer uses it: members are initialized in order
  // of declaration.
  const Ref<GameObject> root = AddQuad(Solid(Color::white()))->gameObject();
  const Ref<Transform> marker = AddMarker(root);
};

TEST_F(PlayerSteps, ACulledPlayerStandsStillOrLeavesItsPoseWhileNoCameraDrawsIt) {
  struct Case {
    const char* mode;
    std::function<void()> add;
    float hidden;
    float shownAgain;
  };
  // Sight is that of the last frame drawn, so the first frame in sight again is still culled.
  const float oneFrameLess = 8 * static_cast<float>(0.25 - kFrameSeconds);
  // After half a second hidden and a quarter second shown, "always" reads 0.5 * 8 = 4, then 0.75 *
  // 8 = 6. "transforms" keeps counting time but writes no pose, so it stays at 0 and then jumps to
  // 6. The last two stop their clock as well, so they play only the quarter second, less its first
  // frame.
  const Case cases[] = {
      {"always", [&] { AddAnimator(); }, 4, 6},
      {"transforms",
       [&] { AddAnimator()->cullingMode = AnimatorCullingMode::CullUpdateTransforms; }, 0, 6},
      {"completely", [&] { AddAnimator()->cullingMode = AnimatorCullingMode::CullCompletely; }, 0,
       oneFrameLess},
      {"legacy", [&] { AddPlayer()->cullingType = AnimationCullingType::BasedOnRenderers; }, 0,
       oneFrameLess},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.mode);
    // A culled player leaves x alone, so without this reset the 6 left by one case would fail the
    // 0 expected in the next.
    marker->setLocalPosition({});
    camera->setEnabled(false);
    // Draws one frame with the camera off before the player exists. Otherwise the player's first
    // frame would go by the earlier frame, in which the quad was in sight.
    Step();
    each.add();
    StepSeconds(0.5);
    EXPECT_EQ(x(), each.hidden);
    camera->setEnabled(true);
    StepSeconds(0.25);
    EXPECT_NEAR(x(), each.shownAgain, 1e-4);
    RemovePlayers();
  }
}

// A renderer that has nothing to draw yet is none to judge by either: the animator may be what
// gives it a sprite, or its particles may be yet to come. A second camera that looks elsewhere
// changes nothing, whether it draws before the main one or after it.
TEST_F(PlayerSteps, AnObjectWithNoRendererToJudgeByAnimatesUnderEveryCullingMode) {
  const auto canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  // The image is drawn by way of the canvas and puts no renderer on the panel to judge by.
  const Ref<RectTransform> panel = RectTransform::Create("Panel", canvas->transform());
  panel->gameObject()->AddComponent<Image>();
  const auto switchedOff = GameObject::Create("Switched off");
  switchedOff->AddComponent<MeshRenderer>()->setEnabled(false);
  const auto spriteless = GameObject::Create("Without a sprite");
  spriteless->AddComponent<SpriteRenderer>();
  const Ref<RectTransform> sparkling =
      RectTransform::Create("Sparkling panel", canvas->transform());
  const auto sparks = GameObject::Create("Sparks");
  sparks->transform()->SetParent(sparkling);
  // Stopped before the first step so that no particles appear. The material below is set all the
  // same, which leaves the lack of particles as the reason that nothing is drawn.
  sparks->AddComponent<ParticleSystem>()->Stop();
  sparks->AddComponent<ParticleRenderer>()->setSharedMaterial(Solid(Color::white()));
  // Bounds set in the main camera's view, which a script may give either.
  const Bounds inView = Bounds::FromCenterAndSize({}, {2, 2, 2});
  // Having bounds in view must not turn a renderer with nothing to draw into one to judge by, so
  // the sprite and particle cases are repeated with bounds set.
  const auto boundedSpriteless = GameObject::Create("Without a sprite, bounds set");
  boundedSpriteless->AddComponent<SpriteRenderer>()->setBounds(inView);
  const Ref<RectTransform> boundedSparkling =
      RectTransform::Create("Sparkling panel, bounds set", canvas->transform());
  const auto boundedSparks = GameObject::Create("Sparks, bounds set");
  boundedSparks->transform()->SetParent(boundedSparkling);
  boundedSparks->AddComponent<ParticleSystem>()->Stop();
  const auto boundedSparksLook = boundedSparks->AddComponent<ParticleRenderer>();
  boundedSparksLook->setSharedMaterial(Solid(Color::white()));
  boundedSparksLook->setBounds(inView);
  // For the particle cases the parent panel is listed, not the object with the renderer: the
  // player sits on the panel and the renderer is found among its children.
  const Ref<GameObject> objects[] = {panel->gameObject(),
                                     GameObject::Create("Empty"),
                                     switchedOff,
                                     spriteless,
                                     sparkling->gameObject(),
                                     boundedSpriteless,
                                     boundedSparkling->gameObject()};
  // The number is the second camera's depth, and no value means no second camera.
  const std::pair<const char*, std::optional<float>> views[] = {
      {"one camera", std::nullopt},
      {"a second camera after it", 1},
      {"a second camera before it", -1},
  };

  using Add = std::function<void(const Ref<GameObject>&)>;
  const std::pair<const char*, Add> modes[] = {
      {"transforms",
       [](const Ref<GameObject>& object) {
         AddAnimator(object)->cullingMode = AnimatorCullingMode::CullUpdateTransforms;
       }},
      {"completely",
       [](const Ref<GameObject>& object) {
         AddAnimator(object)->cullingMode = AnimatorCullingMode::CullCompletely;
       }},
      {"legacy",
       [](const Ref<GameObject>& object) {
         object->AddComponent<ClipPlayer>([](ClipPlayer& player) {
           player.clip = Slide();
           player.cullingType = AnimationCullingType::BasedOnRenderers;
         });
       }},
  };
  for (const Ref<GameObject>& object : objects) {
    // One marker per object serves all nine of its runs, three views times three modes.
    const Ref<Transform> slid = AddMarker(object);
    for (const auto& [view, secondDepth] : views) {
      Ref<Camera> elsewhere;
      // Tests whether a depth is present, not its value.
      if (secondDepth) {
        elsewhere = AddCamera(*secondDepth);
        elsewhere->transform()->setPosition({1000, 0, -10});
      }
      for (const auto& [mode, add] : modes) {
        SCOPED_TRACE(object->name().text() + ", " + view + ", " + mode);
        // Needed for the check to mean anything: x would otherwise still be 4 from the run before,
        // and a player that never moved would pass.
        slid->setLocalPosition({});
        add(object);
        StepSeconds(0.5);
        // Half a second at 8 units a second, so not even the first frame may be lost to culling.
        EXPECT_NEAR(slid->localPosition().x, 4, 1e-4);
        EngineObject::DestroyImmediate(object->GetComponent<Animator>());
        EngineObject::DestroyImmediate(object->GetComponent<ClipPlayer>());
      }
      // Leaves the main camera alone again before the next view adds a camera at another depth.
      if (elsewhere) EngineObject::DestroyImmediate(elsewhere->gameObject());
    }
  }
}

// No camera asks a renderer on a layer that none shows for its draws, so it is judged as any
// other, unseen, even once it had nothing to draw while a camera still showed its layer.
TEST_F(PlayerSteps, ARendererWithNothingToDrawOnALayerNoCameraShowsIsCulled) {
  constexpr int kHiddenLayer = 5;
  const auto spriteless = GameObject::Create("Without a sprite");
  spriteless->setLayer(kHiddenLayer);
  spriteless->AddComponent<SpriteRenderer>();
  const Ref<Transform> slid = AddMarker(spriteless);
  const int everything = camera->cullingMask;
  // Clears bit 5, the value 32, and keeps every other layer visible.
  const int withoutIt = everything & ~(1 << kHiddenLayer);

  using Add = std::function<void()>;
  const std::pair<const char*, Add> modes[] = {
      {"transforms",
       [&] { AddAnimator(spriteless)->cullingMode = AnimatorCullingMode::CullUpdateTransforms; }},
      {"completely",
       [&] { AddAnimator(spriteless)->cullingMode = AnimatorCullingMode::CullCompletely; }},
      {"legacy",
       [&] {
         spriteless->AddComponent<ClipPlayer>([](ClipPlayer& player) {
           player.clip = Slide();
           player.cullingType = AnimationCullingType::BasedOnRenderers;
         });
       }},
  };
  // False comes first, so its three runs precede any step this test takes with the layer shown.
  // The later runs check that an earlier "nothing to draw" verdict does not outlast the change of
  // mask.
  for (const bool shownFirst : {false, true}) {
    for (const auto& [mode, add] : modes) {
      SCOPED_TRACE(std::string(shownFirst ? "shown first, " : "never shown, ") + mode);
      slid->setLocalPosition({});
      camera->cullingMask = shownFirst ? everything : withoutIt;
      add();
      StepSeconds(0.25);
      if (shownFirst) {
        // Free play would reach 0.25 * 8 = 2. The bound of 1 leaves room for frames lost at the
        // start.
        EXPECT_GT(slid->localPosition().x, 1) << "nothing to draw counts as seen";
      }
      camera->cullingMask = withoutIt;
      Step();  // Sight is that of the last frame drawn.
      // Read only after the step above, since that frame may still move the marker on the old
      // verdict. From here x must not change at all, whereas a player still running would add 0.5
      // * 8 = 4.
      const float hidden = slid->localPosition().x;
      StepSeconds(0.5);
      EXPECT_EQ(slid->localPosition().x, hidden);
      EngineObject::DestroyImmediate(spriteless->GetComponent<Animator>());
      EngineObject::DestroyImmediate(spriteless->GetComponent<ClipPlayer>());
    }
  }
}

TEST_F(PlayerSteps, APlayerThatFollowsPhysicsMovesOnInFixedStepsOnly) {
  // A quarter second is no multiple of 0.1, so time counted in fixed steps cannot agree with time
  // counted in frames.
  Time::setFixedDeltaTime(0.1f);
  const std::function<void()> adds[] = {
      [&] { AddAnimator()->setUpdateMode(AnimatorUpdateMode::AnimatePhysics); },
      [&] { AddPlayer()->animatePhysics = true; },
  };
  for (const auto& add : adds) {
    marker->setLocalPosition({});
    // Fixed time runs on through both cases, so each measures from its own start. Time left over
    // from the first case may give the second one more fixed step.
    const float before = Time::fixedTime();
    add();
    StepSeconds(0.25);
    EXPECT_NEAR(x(), 8 * (Time::fixedTime() - before), 1e-4);
    // Whole steps of 0.1 give x in multiples of 0.8. The nearest to 2 are 1.6 after two steps and
    // 2.4 after three, both 0.4 away and so beyond the 0.3 asked for.
    EXPECT_GT(std::abs(x() - 2), 0.3f) << "the frames' quarter second would have moved it to 2";
    RemovePlayers();
  }
}

}  // namespace
}  // namespace kr
