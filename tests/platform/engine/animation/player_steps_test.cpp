#include <cmath>

#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/clip_player.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

/// A quad whose child "marker" a clip slides from x = 0 to 8 within a second.
class PlayerSteps : public RenderTest {
 protected:
  static Ref<AnimationClip> Slide() {
    const auto clip = New<AnimationClip>();
    clip->SetCurve("marker", TypeOf<Transform>(), "localPosition.x",
                   AnimationCurve::Linear(0, 0, 1, 8));
    return clip;
  }

  Ref<Animator> AddAnimator() const {
    const auto controller = New<AnimatorController>();
    controller->AddState("Slide", Slide());
    return root->AddComponent<Animator>(
        [&](Animator& animator) { animator.setController(controller); });
  }

  Ref<ClipPlayer> AddPlayer() const {
    return root->AddComponent<ClipPlayer>([](ClipPlayer& player) { player.clip = Slide(); });
  }

  void RemovePlayers() const {
    EngineObject::DestroyImmediate(root->GetComponent<Animator>());
    EngineObject::DestroyImmediate(root->GetComponent<ClipPlayer>());
  }

  float x() const { return marker->localPosition().x; }

  const Ref<GameObject> root = AddQuad(Solid(Color::white()))->gameObject();
  const Ref<Transform> marker = [this] {
    const Ref<Transform> child = GameObject::Create("marker")->transform();
    child->SetParent(root->transform());
    return child;
  }();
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
    marker->setLocalPosition({});
    camera->setEnabled(false);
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

TEST_F(PlayerSteps, APlayerThatFollowsPhysicsMovesOnInFixedStepsOnly) {
  Time::setFixedDeltaTime(0.1f);
  const std::function<void()> adds[] = {
      [&] { AddAnimator()->setUpdateMode(AnimatorUpdateMode::AnimatePhysics); },
      [&] { AddPlayer()->animatePhysics = true; },
  };
  for (const auto& add : adds) {
    marker->setLocalPosition({});
    const float before = Time::fixedTime();
    add();
    StepSeconds(0.25);
    EXPECT_NEAR(x(), 8 * (Time::fixedTime() - before), 1e-4);
    EXPECT_GT(std::abs(x() - 2), 0.3f) << "the frames' quarter second would have moved it to 2";
    RemovePlayers();
  }
}

}  // namespace
}  // namespace kr
