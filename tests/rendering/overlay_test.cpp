/*
 * Checks how registered objects are lifted above a backdrop that dims the rest of the scene, and
 * how everything is put back. Registration moves an object to the feature's layer and gives its
 * renderers the overlay's rendering layer; Tween switches the feature on and sets how dark the
 * backdrop is. Black at half intensity over the white wall reads as gray, so gray marks what is
 * dimmed and green what is lifted.
 */
#include "feature_test.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/packages/tweening/paths/path_animation.h"
#include "rendering/config/rendering_layer_mask.h"
#include "rendering/overlay/overlay_background.h"
#include "rendering/overlay/overlay_background_component.h"
#include "rendering/overlay/overlay_background_renderer_feature.h"

namespace kr {

namespace {

using Overlay = OverlayBackground;
using testing::SizeIs;

/// A green hero, of which a white wall hides the right half.
class OverlayTest : public FeatureTest {
 protected:
  static constexpr int kFeatureLayer = 8;

  OverlayTest() {
    LayerMask::SetLayerName(kFeatureLayer, "RenderFeature");
    // Bit 3 makes the mask 1 << 3 = 8, the value that registered renderers are expected to have.
    // It only happens to equal kFeatureLayer, which is a layer's index.
    RenderingLayerMask::Register(3, "OverlayBackground");
    feature = AddOverlayFeature();
    hero->gameObject()->setLayer(2);
    AddQuad(Solid(Color::white()), {2, 0, -1}, {4, 8});
  }

  Ref<OverlayBackgroundRendererFeature> AddOverlayFeature() {
    return AddFeature<OverlayBackgroundRendererFeature>([&](auto& added) {
      // Starts switched off, so a test that sees dimming has also seen the overlay switch it on.
      added.SetActive(false);
      added.setOverrideMaterial(backdrop);
      added.opaqueSettings->filterSettings->layerMask = 1 << kFeatureLayer;
      added.opaqueSettings->filterSettings->renderingLayerMask = 0;
    });
  }

  Ref<Material> backdrop = Custom(R"(@pass DefaultUnlit
@blend SrcAlpha OneMinusSrcAlpha
@ztest Always
@zwrite Off
@vertex
void main() { ClipSpaceVertex(); }
@fragment
uniform float _Intensity;
void main() { kr_Output = vec4(0.0, 0.0, 0.0, _Intensity); })");
  Ref<Renderer> hero = AddQuad(Solid(Color::green()));
  Ref<OverlayBackgroundRendererFeature> feature;
};

TEST_F(OverlayTest, ARegisteredObjectStandsAboveTheDimmedScene) {
  Overlay::Register(hero->gameObject());
  Overlay::Tween(0.5f, false, true);
  Step();
  EXPECT_THAT(At(-0.5f, 0), LooksLike(Color::green()));
  // The first Tween keeps the depth of the scene, so the hero's right half stays behind the wall.
  // The second differs only in its second argument and brings that half to the front.
  EXPECT_THAT(At(0.5f, 0), LooksLike(Color::gray()));

  Overlay::Tween(0.5f, true, true);
  Step();
  EXPECT_THAT(At(0.5f, 0), LooksLike(Color::green()));
  EXPECT_THAT(At(3, 0), LooksLike(Color::gray()));
}

TEST_F(OverlayTest, TheObjectGetsItsOwnLayerBackHoweverOftenItWasRegistered) {
  const Ref<Renderer> second = hero->gameObject()->AddComponent<MeshRenderer>();
  Overlay::Register(hero->gameObject());
  hero->renderingLayerMask = 64;
  // The object is already on the feature's layer here. Were that remembered as its own,
  // deregistering would return it to 8 instead of 2.
  Overlay::Register(hero);
  EXPECT_EQ(hero->gameObject()->layer(), kFeatureLayer);
  EXPECT_EQ(hero->renderingLayerMask, 8u);

  for (const Ref<Renderer>& renderer : {hero, second}) {
    Overlay::Deregister(renderer);
    // Holds from the first pass on: the object is back on its layer while its second renderer is
    // still registered.
    EXPECT_EQ(hero->gameObject()->layer(), 2);
  }
  EXPECT_EQ(second->renderingLayerMask, 1u);
}

TEST_F(OverlayTest, AFadeInOverAFadeOutKeepsWhatWasRegisteredAndLeavesTheOldCallbackOut) {
  std::vector<std::string> heard;
  const auto listen = [&](bool active, bool finished) {
    heard.push_back(fmt::format("{} {}", active ? "in" : "out", finished ? "done" : "waits"));
  };
  Overlay::Tween(1, true, true);
  Overlay::Tween(0, 1, false, true, listen);
  Step(8);

  Overlay::Register(hero);
  Overlay::Tween(0.5f, 1, true, false, listen);
  EXPECT_TRUE(feature->isActive());
  EXPECT_EQ(hero->gameObject()->layer(), kFeatureLayer);
  // The new fade starts at 0, not at the intensity that the fade-out had reached.
  EXPECT_EQ(Overlay::intensity(), 0);
  // Long enough for the abandoned fade-out to have ended as well. It must neither call its
  // listener nor switch off the feature or release the hero.
  StepSeconds(1.1);
  EXPECT_THAT(heard, testing::ElementsAre("in waits", "in done"));
  EXPECT_THAT(At(-0.5f, 0), LooksLike(Color::green()));
  EXPECT_THAT(At(3, 0), LooksLike(Color::gray()));
  EXPECT_FALSE(feature->clearDepth());
}

TEST_F(OverlayTest, NullObjectsAndEntriesAreLoggedAndANullListIsNothingToRegister) {
  const Ref<Renderer> second = AddQuad(Solid(Color::red()), {-3, 3, 0});
  const Ref<Renderer> gone = AddQuad(Solid(Color::red()), {3, 3, 0});
  EngineObject::DestroyImmediate(gone);
  // The last renderer comes after the null and the destroyed one, so it shows that bad entries do
  // not end the loop.
  const auto renderers = List<Ref<Renderer>>::Of({hero, nullptr, gone, second});

  Overlay::Register(renderers);
  EXPECT_EQ(second->gameObject()->layer(), kFeatureLayer);
  EXPECT_EQ(second->renderingLayerMask, 8u);
  EXPECT_THAT(log.Failures(), SizeIs(2));
  log.Clear();

  Overlay::Deregister(renderers);
  EXPECT_EQ(hero->gameObject()->layer(), 2);
  EXPECT_EQ(second->renderingLayerMask, 1u);
  ExpectOneFailure("null renderer");

  // A script's list of another element type arrives as none, which is no mistake to report.
  Overlay::Register(ListRef<Ref<Renderer>>());
  Overlay::Deregister(ListRef<Ref<Renderer>>());
  EXPECT_THAT(log.Failures(), testing::IsEmpty());

  Overlay::Register(Ref<GameObject>());
  ExpectOneFailure("null gameobject");
  Overlay::Deregister(Ref<GameObject>());
  ExpectOneFailure("null gameobject");
}

TEST_F(OverlayTest, ItFollowsTheRendererOfTheQualityLevel) {
  Overlay::Tween(0.5f, true, true);
  QualitySettings::SetLevel(0);
  // The renderer of this level has no overlay feature yet, so there is nothing to tween.
  EXPECT_FALSE(Overlay::Tween(0.5f, true, true));

  AddOverlayFeature();
  Overlay::setIntensity(0.5f);
  Step();
  EXPECT_THAT(At(3, 0), LooksLike(Color::gray()));
  // The fixture's feature belongs to the level that was left. It was switched on by the first
  // Tween, so the change of level must have switched it off.
  EXPECT_FALSE(feature->isActive());
}

TEST_F(OverlayTest, ARejectedDuplicateLeavesTheInstanceAlone) {
  const auto first = GameObject::Create()->AddComponent<OverlayBackgroundComponent>();
  // Disabling the rejected component must not clear the instance, which belongs to the first.
  GameObject::Create()->AddComponent<OverlayBackgroundComponent>()->setEnabled(false);
  ExpectOneFailure("duplicated instance");
  EXPECT_EQ(OverlayBackgroundComponent::instance(), first);
}

TEST_F(OverlayTest, TheDemonstrationLiftsItsRenderersForTheLengthOfThePath) {
  const auto demo = hero->gameObject()->AddComponent<OverlayBackgroundComponent>();
  demo->renderers = List<Ref<Renderer>>::Of({hero});
  hero->gameObject()->AddComponent<tweening::PathAnimation>()->waypoints =
      Array<Vector3>::Of({Vector3{2, 0, 0}});
  // The second run shows that the first left nothing behind.
  for (int run = 0; run < 2; ++run) {
    demo->Test();
    StepSeconds(1.5);
    EXPECT_THAT(At(2, 0), LooksLike(Color::green()));
    EXPECT_THAT(At(2, 3), LooksLike(Color::gray()));
    StepSeconds(2);
    // The hero is no longer lifted, so the wall hides it again and has its full white back.
    EXPECT_THAT(At(2, 0), LooksLike(Color::white()));
  }
}

}  // namespace

}  // namespace kr
