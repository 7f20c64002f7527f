/*
 * Draws a small puppet through the scene component and the canvas component and checks pixels of
 * the finished frame. The puppet shows a flag in three colours and a white arm, which an animation
 * raises, so a few sample points tell the pose, the attachment and the tint. The later tests leave
 * the pixels and check lifetimes: components destroyed by their own listeners, and which listeners
 * an animation state keeps when a component lets go of it. Those rules depend on who made the
 * state and on who still uses it.
 */
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/packages/skeletal/components/animated_skeleton.h"
#include "platform/packages/skeletal/components/ui_skeleton.h"
#include "platform/packages/skeletal/puppet.h"

namespace kr::skeletal {
namespace {

class SkeletonDrawingTest : public RenderTest {
 protected:
  // Samples three quarters of the flag, half a unit to either side of its centre at (-2, -2). The
  // top right one is a parameter because a test can swap the attachment that shows there.
  static void ExpectTheFlag(Color topRight = Color::green()) {
    EXPECT_THAT(At(-2.5f, -1.5f), LooksLike(Color::red()));
    EXPECT_THAT(At(-1.5f, -1.5f), LooksLike(topRight));
    EXPECT_THAT(At(-2.5f, -2.5f), LooksLike(Color::blue()));
  }

  /// A way of coming by a state, and a way for a component to let go of it.
  struct StateCase {
    const char* name;
    std::function<Ref<AnimationState>()> state;
    std::function<void()> drop;
  };

  const Ref<SkeletonDataAsset> asset = NewPuppetAsset();
};

TEST_F(SkeletonDrawingTest, ThePosedSkeletonShowsInTheFrame) {
  const auto puppet = AnimatedSkeleton::Create(asset);
  Step();
  ExpectTheFlag();
  EXPECT_THAT(At(2.5f, 0), LooksLike(Color::white()));

  puppet->setAnimationName("raise");
  puppet->skeleton->ShowAttachment("window", "notch");
  puppet->skeleton->FindSlot("arm")->tint = Color::yellow().WithAlpha(0.5f);
  StepSeconds(0.5);
  ExpectTheFlag(Color::black());
  // The arm has left its resting place on the x axis; the next check finds it on the diagonal.
  EXPECT_THAT(At(2.5f, 0), LooksLike(Color::black()));
  // Yellow at half alpha over the black background gives (0.5, 0.5, 0).
  EXPECT_THAT(At(1.8f, 1.8f), LooksLike({0.5f, 0.5f, 0}));
}

TEST_F(SkeletonDrawingTest, ACopyHasASkeletonAndAMeshOfItsOwn) {
  const auto puppet = AnimatedSkeleton::Create(asset);
  puppet->immutableTriangles = true;
  Step();
  const auto copy = EngineObject::Instantiate(puppet);
  // Mirrors the copy alone. Were the skeleton or the mesh shared, both arms would show on the same
  // side.
  copy->skeleton->scaleX = -1;
  Step(2);
  EXPECT_THAT(At(2.5f, 0), LooksLike(Color::white()));
  EXPECT_THAT(At(-2.5f, 0), LooksLike(Color::white()));

  // The copy must go on drawing after the original and whatever it owned are gone.
  EngineObject::DestroyImmediate(puppet);
  Step();
  EXPECT_THAT(At(2.5f, 0), LooksLike(Color::black()));
  EXPECT_THAT(At(-2.5f, 0), LooksLike(Color::white()));
}

TEST_F(SkeletonDrawingTest, AMaskShowsOneSideOfTheSkeleton) {
  // The quad writes 1 to the stencil wherever it lies and outputs black, so any white seen comes
  // from the puppet. It leaves depth alone and thus cannot hide the puppet that way. It covers the
  // arm at x = 2.5 but not at x = 0.5.
  AddQuad(Custom("@pass DefaultUnlit\n@zwrite Off\n@stencil 1 Always Replace\n"
                 "@fragment\nvoid main() { kr_Output = vec4(0.0); }"),
          {2, 0, 1});
  const auto puppet = AnimatedSkeleton::Create(asset);
  for (const bool inside : {true, false}) {
    puppet->maskInteraction =
        inside ? MaskInteraction::VisibleInsideMask : MaskInteraction::VisibleOutsideMask;
    Step();
    EXPECT_THAT(At(2.5f, 0), LooksLike(inside ? Color::white() : Color::black()));
    EXPECT_THAT(At(0.5f, 0), LooksLike(inside ? Color::black() : Color::white()));
  }
}

TEST_F(SkeletonDrawingTest, TheUISkeletonDrawsInItsCanvasUntilItIsCleared) {
  const auto canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  // Eight skeleton units now span the screen, so the sample points used for a skeleton in the
  // scene hold in the canvas as well.
  canvas->referencePixelsPerUnit = kScreenSize / 8;
  const auto puppet = UISkeleton::Create(asset, canvas->transform(), nullptr);
  puppet->animationState()->Play(0, "raise", false);
  StepSeconds(0.5);
  ExpectTheFlag();

  // Freezing stops the pose but not the colour: the arm stays raised at (1.8, 1.8) and turns cyan.
  puppet->freeze = true;
  puppet->setColor(Color::cyan());
  StepSeconds(0.5);
  EXPECT_THAT(At(1.8f, 1.8f), LooksLike(Color::cyan()));

  puppet->Clear();
  Step();
  EXPECT_THAT(At(1.8f, 1.8f), LooksLike(Color::black()));
}

TEST_F(SkeletonDrawingTest, ThePageDecidesHowItsTextureIsSampled) {
  const auto puppet = AnimatedSkeleton::Create(asset);
  const Ref<AtlasPage> page = asset->atlasAssets[0]->GetAtlas()->pages()[0];
  const Ref<Texture> texture = asset->atlasAssets[0]->primaryMaterial()->mainTexture();
  struct Case {
    PageFilter minification, magnification;
    PageWrap horizontal, vertical;
    FilterMode filter;
    TextureWrapMode wrapU, wrapV;
  };
  // Holds page settings and what the texture must take over from them on the next step. A nearest
  // magnification wins over a linear minification, and an undefined wrap value, 99, comes out as
  // Mirror. The nearest case has to stay last, because the pixel checks after the loop rely on its
  // sampling.
  const Case cases[] = {
      {PageFilter::Linear, PageFilter::Linear, PageWrap::ClampToEdge, PageWrap::ClampToEdge,
       FilterMode::Bilinear, TextureWrapMode::Clamp, TextureWrapMode::Clamp},
      {PageFilter::MipMapLinearLinear, PageFilter::Linear, PageWrap::MirroredRepeat,
       PageWrap::Repeat, FilterMode::Trilinear, TextureWrapMode::Mirror, TextureWrapMode::Repeat},
      {PageFilter::MipMapLinearNearest, PageFilter::Linear, static_cast<PageWrap>(99),
       PageWrap::ClampToEdge, FilterMode::Bilinear, TextureWrapMode::Mirror,
       TextureWrapMode::Clamp},
      {PageFilter::Linear, PageFilter::Nearest, PageWrap::Repeat, PageWrap::MirroredRepeat,
       FilterMode::Point, TextureWrapMode::Repeat, TextureWrapMode::Mirror},
  };
  for (const Case& c : cases) {
    page->minificationFilter = c.minification;
    page->magnificationFilter = c.magnification;
    page->horizontalWrap = c.horizontal;
    page->verticalWrap = c.vertical;
    Step();
    EXPECT_EQ(texture->filterMode(), c.filter);
    EXPECT_EQ(texture->wrapModeU(), c.wrapU);
    EXPECT_EQ(texture->wrapModeV(), c.wrapV);
  }
  // A nearest texel shows each quarter of the flag sharp up to its edge.
  EXPECT_THAT(At(-1.95f, -1.5f), LooksLike(Color::green()));
  ExpectTheFlag();
}

TEST_F(SkeletonDrawingTest, EveryListenerMayDestroyItsComponent) {
  // Makes a callback that takes any arguments, so the same one fits listeners of different
  // signatures. It captures the game object up front, since the component may be half torn down by
  // the time it is called.
  const auto destroyer = [](const Ref<Component>& victim) {
    return [object = victim->gameObject()](auto&&...) { EngineObject::DestroyImmediate(object); };
  };
  const auto create = [&] { return AnimatedSkeleton::Create(asset); };
  const std::vector puppets = {create(), create(), create(), create()};
  // Each puppet is destroyed at another point of its own update: an animation event, the posing,
  // the building of instructions and the building of vertices. Whatever runs after the callback
  // must cope with the component being gone.
  puppets[0]->animationState->Play(0, "raise", true)->listeners.eventReached =
      destroyer(puppets[0]);
  puppets[1]->listeners.localPosed = destroyer(puppets[1]);
  puppets[2]->instructionOverride = destroyer(puppets[2]);
  puppets[3]->verticesGenerated = destroyer(puppets[3]);
  const auto inCanvas = UISkeleton::Create(asset, nullptr, nullptr);
  inCanvas->verticesGenerated = destroyer(inCanvas);

  StepSeconds(1);
  // The vector still holds the references; they test false because the objects behind them were
  // destroyed.
  EXPECT_THAT(puppets, testing::Each(testing::IsFalse()));
  EXPECT_FALSE(inCanvas);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(SkeletonDrawingTest, AStateThatAComponentDropsOrReplacesHearsNoMore) {
  const auto animated = AnimatedSkeleton::Create(asset);
  const auto inCanvas = UISkeleton::Create(asset, nullptr, nullptr);
  // Made with `new`, so on no scene object: no search of the scenes finds it playing anything.
  const auto loose = New<AnimatedSkeleton>();
  // The state function is called again after the drop, so it must fetch the component's current
  // state rather than remember the first one. In the second case it also hands that state to the
  // loose animator, which must not count as a user of it.
  const StateCase cases[] = {
      {"initialised again", [&] { return animated->animationState; },
       [&] { animated->Initialize(true); }},
      {"initialised again while a loose animator has it",
       [&] { return loose->animationState = animated->animationState; },
       [&] { animated->Initialize(true); }},
      {"initialised again in a canvas", [&] { return inCanvas->animationState(); },
       [&] { inCanvas->Initialize(true); }},
      {"cleared in a canvas", [&] { return inCanvas->animationState(); },
       [&] { inCanvas->Clear(); }},
  };
  int heard = 0;
  const auto hear = [&](auto&&...) { ++heard; };
  for (const auto& [name, stateOf, drop] : cases) {
    const Ref<AnimationState> old = stateOf();
    old->listeners.ended = hear;
    const Ref<TrackEntry> entry = old->Play(0, "raise", true);
    entry->listeners.eventReached = hear;
    drop();
    ASSERT_NE(stateOf(), old) << name;
    // What listens to the old state or to its entries is let go of, and so cannot hold it.
    EXPECT_FALSE(old->listeners.ended) << name;
    EXPECT_FALSE(entry->listeners.eventReached) << name;
    // Clearing would end the playing entry and call the listeners, had they been kept.
    old->ClearTracks();
    EXPECT_EQ(heard, 0) << name;
  }
  // The component's own listeners are not the state's.
  animated->listeners.localPosed = hear;
  animated->Initialize(true);
  StepSeconds(0.1);
  EXPECT_GT(heard, 0);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(SkeletonDrawingTest, AStateThatAComponentDidNotMakeOrStillSharesKeepsItsListeners) {
  const auto maker = AnimatedSkeleton::Create(asset);
  const auto sharer = AnimatedSkeleton::Create(asset);
  const auto inCanvas = UISkeleton::Create(asset, nullptr, nullptr);
  // The state outlives the drop in all of these, either because a script supplied it or because
  // the sharer still plays it. The case that destroys the maker comes last, since earlier ones
  // need it alive.
  const StateCase cases[] = {
      {"given by a script, then initialised again",
       [&] { return sharer->animationState = New<AnimationState>(asset->GetAnimationStateData()); },
       [&] { sharer->Initialize(true); }},
      {"shared, then its maker initialised again",
       [&] { return sharer->animationState = maker->animationState; },
       [&] { maker->Initialize(true); }},
      {"shared, then the canvas that made it initialised again",
       [&] { return sharer->animationState = inCanvas->animationState(); },
       [&] { inCanvas->Initialize(true); }},
      {"shared, then the canvas that made it cleared",
       [&] { return sharer->animationState = inCanvas->animationState(); },
       [&] { inCanvas->Clear(); }},
      {"shared, then its maker destroyed",
       [&] { return sharer->animationState = maker->animationState; },
       [&] { EngineObject::DestroyImmediate(maker); }},
  };
  for (const auto& [name, stateOf, drop] : cases) {
    int heard = 0;
    // Fetched once, because the first case makes a new state on each call.
    const Ref<AnimationState> kept = stateOf();
    kept->listeners.ended = [&](auto&&...) { ++heard; };
    const Ref<TrackEntry> entry = kept->Play(0, "raise", true);
    entry->listeners.ended = [&](auto&&...) { ++heard; };
    drop();
    // A state still in use is not gone, so whoever listens to it hears it end.
    kept->ClearTracks();
    // One call comes from the state's listener and one from the entry's.
    EXPECT_EQ(heard, 2) << name;
  }
}

}  // namespace
}  // namespace kr::skeletal
