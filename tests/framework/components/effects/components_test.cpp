/*
 * Drives rendering and effect components through real engine frames and checks what they leave on
 * materials, property blocks, meshes and the picture. A test builds quads or components, calls
 * Step or StepSeconds so that pending work runs, and then reads the result back, often as a drawn
 * colour from At. Much of it concerns colour tints: where a tint is stored, who shares it, and
 * whether the source material returns once the tint is destroyed. One test repeats this with
 * random sequences of actions and prints a replay on failure. The rest covers atlas blits, pooled
 * particle effects, skinned animation, resource collection and cube triggers.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "base/array.h"
#include "framework/components/atlas/atlas_manager.h"
#include "framework/components/atlas/sprite_renderer_factory.h"
#include "framework/components/materials/normal_renderer_color_adjustor.h"
#include "framework/components/meshes/gpu_skinned_mesh_info.h"
#include "framework/components/meshes/gpu_skinned_mesh_renderer.h"
#include "framework/components/meshes/mesh_renderer_resource_collector.h"
#include "framework/components/particles/pool_particle_life_controller.h"
#include "framework/components/props/cude_trigger_handler.h"
#include "framework/core/pool/game_object_pool2.h"
#include "platform/engine/animation/animator.h"
#include "platform/engine/animation/animator_controller.h"
#include "platform/engine/animation/animator_info.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector4.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/material_property_block.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/collider.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/scene/game_object.h"
#include "platform/packages/tweening/single_tween.h"
#include "support/random_sequences.h"

namespace kr {
namespace {

using dapple2d::AtlasManager;
using dapple2d::SpriteRendererFactory;

// Keeps one bare game object and two helpers for the tests below. The renderers come from AddQuad,
// which gives them game objects of their own.
class EffectComponents : public RenderTest {
 protected:
  // Fills a new block on each call, so a result shows the renderer at that moment. Call it again
  // after a change instead of keeping an earlier block.
  static Ref<MaterialPropertyBlock> BlockOf(const Ref<Renderer>& renderer) {
    const auto block = New<MaterialPropertyBlock>();
    renderer->GetPropertyBlock(block);
    return block;
  }

  // Adds a new adjustor on each call. To change the colour of a renderer that is already tinted,
  // keep the returned adjustor and call it directly, as the tests do.
  static Ref<NormalRendererColorAdjustor> Tint(const Ref<Renderer>& renderer, Color color) {
    const auto adjustor = renderer->gameObject()->AddComponent<NormalRendererColorAdjustor>();
    adjustor->SetColor(color);
    return adjustor;
  }

  // The two recycling tests expect this object to be destroyed while they run, so nothing may use
  // it after that point.
  const Ref<GameObject> object = GameObject::Create();
};

// With a limit of 3, a batch takes 3 + 1 = 4 sprites. The first frame readies four of the six in
// pack 0. The second readies only the remaining two, because the seventh sprite belongs to pack 1
// and a batch does not cross into another atlas. The third frame readies that one, so the totals
// are 4, 6 and 7.
TEST_F(EffectComponents, ABatchOfBlitsIsOneOverItsCountAndStaysInOneAtlas) {
  AtlasManager::New(64);
  SpriteRendererFactory::SetDSpriteBlitCountPreFrame(3);
  std::vector<Ref<dapple2d::Sprite>> packed;
  for (const int packID : {0, 0, 0, 0, 0, 0, 1}) {
    const Ref<Sprite> sprite = Sprite::Create(New<Texture2D>(4, 4), {0, 0, 4, 4});
    // The running count gives the sprites the names 0 to 6. The names must differ, because the
    // atlas manager returns the existing sprite for a name it has already packed.
    sprite->setName(std::to_string(packed.size()));
    packed.push_back(AtlasManager::instance()->PackToAtlas(sprite, packID));
  }
  for (const int ready : {4, 6, 7}) {
    Step();
    EXPECT_EQ(std::ranges::count_if(packed, [](const auto& s) { return s->ready; }), ready);
  }
}

// One source material serves ten separate tints, and the next colour is carried by the renderer's
// property block. The eleventh quad must still look green, and must go back to the untouched
// source when its adjustor is destroyed.
TEST_F(EffectComponents, TheEleventhColourGoesThroughAPropertyBlock) {
  const Ref<Material> source = Solid(Color::white());
  // Red runs from 0.0 to 0.9, so these are ten different colours of one material. The quads sit at
  // (3, 3), away from the point at the origin that is sampled later.
  for (int i = 0; i < 10; ++i) Tint(AddQuad(source, {3, 3, 0}), {i / 10.f, 0, 0, 1});
  Step();
  const Ref<Renderer> last = AddQuad(source);
  const auto adjustor = Tint(last, Color::green());
  Step();
  EXPECT_TRUE(last->HasPropertyBlock());
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));

  EngineObject::DestroyImmediate(adjustor);
  Step();
  EXPECT_EQ(last->sharedMaterial(), source);
  EXPECT_THAT(At(0, 0), LooksLike(Color::white()));
}

// While a colour tween runs, the renderers of one adjustor sit on a single common copy. The copy
// stays the same object from frame to frame, and a renderer added to the list halfway joins it.
TEST_F(EffectComponents, ATintTweenKeepsOneCopyFollowsAGrownListAndDiesWithItsComponent) {
  const Ref<Material> source = Solid(Color::white());
  const Ref<Renderer> first = AddQuad(source, {3, 3, 0});
  const auto adjustor = Tint(first, Color::red());
  const auto tween = adjustor->TweenColor(Color::blue(), 1);
  Step(8);
  const Ref<Material> common = first->sharedMaterial();

  const Ref<Renderer> second = AddQuad(source);
  // The list is replaced while the tween is running. The empty entry in the middle must be passed
  // over, so that the second quad behind it still receives the tint.
  adjustor->renderers = Array<Ref<Renderer>>::Of({first, nullptr, second});
  Step(8);
  EXPECT_EQ(first->sharedMaterial(), common);
  EXPECT_EQ(second->sharedMaterial(), common);
  EXPECT_THAT(At(0, 0), LooksLike(adjustor->GetColor()));

  // No frame passes between this call and the checks, so the tween must stop and the source
  // material must return during the destruction itself.
  EngineObject::DestroyImmediate(adjustor);
  EXPECT_FALSE(tween->isActive());
  EXPECT_EQ(second->sharedMaterial(), source);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// An alpha below 1 puts the renderer on a copy with the transparent shader and queue, and an alpha
// of 1 returns it to the source's shader and queue. The source's own queue must not change along
// the way, as other renderers may use that material.
TEST_F(EffectComponents, AlphaMovesRenderersToTransparentCopiesAndBackAndZeroHidesThem) {
  const Ref<Material> source = Solid(Color::white());
  const Ref<Renderer> renderer = AddQuad(source);
  const auto adjustor = renderer->gameObject()->AddComponent<NormalRendererColorAdjustor>();
  adjustor->transparentShader = Shader::Find("Sprite");
  adjustor->transparentRendererQueue = 3100;
  Step();
  EXPECT_EQ(renderer->sharedMaterial(), source);  // White changes nothing.

  adjustor->SetColorAlpha(200 / 255.f);
  Step();
  const Ref<Material> transparent = renderer->sharedMaterial();
  EXPECT_EQ(transparent->shader(), adjustor->transparentShader);
  EXPECT_EQ(transparent->renderQueue(), 3100);
  EXPECT_EQ(source->renderQueue(), Shader::Find("Unlit")->renderQueue());

  adjustor->SetColorAlpha(1);
  Step();
  EXPECT_EQ(renderer->sharedMaterial()->shader(), source->shader());
  EXPECT_EQ(renderer->sharedMaterial()->renderQueue(), source->renderQueue());
  EXPECT_THAT(At(0, 0), LooksLike(Color::white()));

  struct Case {
    float alpha;
    bool shown;
    float stored;
  };
  // The order of the cases matters, since each starts from the alpha the one before it left. Zero
  // disables the renderer. After that, 0.001 shows it again although the stored alpha remains 0,
  // so visibility follows the requested value. Going from 0.5 to 0.502 leaves exactly 0.5 stored,
  // and the last zero hides the renderer once more.
  for (const Case& step : {Case{0, false, 0},
                           {0.001f, true, 0},
                           {0.5f, true, 0.5f},
                           {0.502f, true, 0.5f},
                           {0, false, 0}}) {
    adjustor->SetColorAlpha(step.alpha);
    EXPECT_EQ(renderer->enabled(), step.shown) << step.alpha;
    EXPECT_EQ(adjustor->GetColor().a, step.stored) << step.alpha;
  }
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// ResetAll clears state shared by the adjustors while this one still holds a copy from before. Its
// next colour change is expected to log exactly one failure and then recover with a copy that is
// neither the old one nor the source.
TEST_F(EffectComponents, AnAdjustorThatOutlivesAResetDropsItsOldCopyAndTakesAFreshOne) {
  const Ref<Material> source = Solid(Color::white());
  const Ref<Renderer> renderer = AddQuad(source);
  const auto adjustor = Tint(renderer, Color::red());
  Step();
  const Ref<Material> before = renderer->sharedMaterial();
  NormalRendererColorAdjustor::ResetAll();
  adjustor->SetColor(Color::green());
  Step();
  EXPECT_THAT(log.Failures(), testing::SizeIs(1));
  EXPECT_NE(renderer->sharedMaterial(), before);
  EXPECT_NE(renderer->sharedMaterial(), source);
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));
}

// The property block is shared with other components, so a tint may add and remove only its own
// colour entry. The tiling stands for a foreign entry and is checked after each change.
TEST_F(EffectComponents, ATintKeepsTheRestOfThePropertyBlockAndTakesBackTheColourItWrote) {
  const Ref<Material> source = Solid(Color::white());
  const Ref<Renderer> renderer = AddQuad(source);
  const auto tiling = New<MaterialPropertyBlock>();
  tiling->SetVector("_MainTex_ST", {2, 2, 0, 0});
  renderer->SetPropertyBlock(tiling);
  // Reads the block anew on each call, so the same check can be repeated after every step.
  const auto has = [&](const char* property) {
    return BlockOf(renderer)->FindProperty(property) != nullptr;
  };

  const auto adjustor = Tint(renderer, Color::red());
  Step();
  EXPECT_TRUE(has("_MainTex_ST"));
  // The tween lasts 0.1 seconds and 0.2 are stepped, so it is over by the time of the check. Its
  // colour stays in the block after the end, until the next change takes it out.
  adjustor->TweenColor(Color::blue(), 0.1f);
  StepSeconds(0.2);
  EXPECT_TRUE(has("_Color"));
  // Back on a copy of its own colour, which the common copy's colour in the block would hide.
  adjustor->SetColor(Color::green());
  Step();
  EXPECT_FALSE(has("_Color"));
  EXPECT_TRUE(has("_MainTex_ST"));
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));

  // A new name takes effect with the next change; what was written under the old one goes back.
  adjustor->TweenColor(Color::red(), 0.1f);
  StepSeconds(0.2);
  // The colour was written as "_Color" and the name changes with no further colour change before
  // the destruction. The adjustor must therefore remember the name it wrote under; clearing only
  // "_Tint" would leave "_Color" behind.
  adjustor->SetColorParamName("_Tint");
  EngineObject::DestroyImmediate(adjustor);
  Step();
  EXPECT_EQ(renderer->sharedMaterial(), source);
  EXPECT_FALSE(has("_Color"));
  EXPECT_TRUE(has("_MainTex_ST"));
  EXPECT_THAT(At(0, 0), LooksLike(Color::white()));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// A derived fixture gives the random test a suite name of its own, so it can be filtered apart
// from the fixed cases while using the same helpers.
class TintSequences : public EffectComponents {};

// After every step the renderer's block keeps the tiling that another component put there and
// holds at most one colour of the tint's; once the tint is gone, its colour and copy are too.
TEST_F(TintSequences, TheBlockKeepsWhatOthersPutThere) {
  // White is the colour that needs no tint, and the half transparent red brings an alpha below 1
  // into the colour, tween and alpha actions alike.
  const Color palette[] = {Color::red(), Color::green(), Color::blue(), Color::white(),
                           Color::red().WithAlpha(0.5f)};
  const char* const names[] = {"_Color", "_Tint"};
  for (const std::uint64_t seed : SequenceSeeds(40)) {
    RandomSequence sequence(seed);
    const Ref<Material> source = Solid(Color::white());
    std::vector<Ref<Renderer>> others;
    // About half of the sequences start with ten colours of the source already in use, which
    // pushes the tint under test towards the property block. The others leave room for copies. The
    // ten have green at 0.5, so none of them equals a palette colour.
    if (sequence.Chance(0.5)) {
      sequence.Step("ten other renderers take ten colours of the same material");
      for (int i = 0; i < 10; ++i) {
        others.push_back(AddQuad(source, {3, 3, 0}));
        Tint(others.back(), {i / 10.f, 0.5f, 0, 1});
      }
    }
    const Ref<Renderer> renderer = AddQuad(source);
    const auto tiling = New<MaterialPropertyBlock>();
    tiling->SetVector("_MainTex_ST", {2, 2, 0, 0});
    renderer->SetPropertyBlock(tiling);
    const auto adjustor = renderer->gameObject()->AddComponent<NormalRendererColorAdjustor>();
    const auto check = [&](bool tinted) {
      const Ref<MaterialPropertyBlock> block = BlockOf(renderer);
      // Each double negation turns a found entry into 1, so the sum runs from 0 to 2. Both names
      // are counted because a rename could leave the old entry beside the new one; that gives 2
      // and fails even while the tint exists.
      const int colours = !!block->FindProperty("_Color") + !!block->FindProperty("_Tint");
      if (!block->FindProperty("_MainTex_ST")) return "the tiling is gone";
      if (colours > (tinted ? 1 : 0)) return "the block holds a colour too many";
      return "";
    };
    std::string failure;
    // Stops at the first failure, so the replay ends with the action that broke the rule.
    for (int step = sequence.Between(10, 30); step > 0 && failure.empty(); --step) {
      // All three values are drawn on every pass, whichever branch uses them. Setting a colour
      // takes two of the five choices, and the other actions take one each.
      const int which = sequence.Between(0, 4);
      const Color color = palette[sequence.Between(0, 4)];
      const char* name = names[sequence.Between(0, 1)];
      if (which <= 1) {
        sequence.Step(
            fmt::format("set the colour ({}, {}, {}, {})", color.r, color.g, color.b, color.a));
        adjustor->SetColor(color);
      } else if (which == 2) {
        sequence.Step(fmt::format("tween to ({}, {}, {}, {})", color.r, color.g, color.b, color.a));
        adjustor->TweenColor(color, 0.1f);
      } else if (which == 3) {
        sequence.Step(fmt::format("set the alpha to {}", color.a));
        adjustor->SetColorAlpha(color.a);
      } else {
        sequence.Step(fmt::format("name the colour {}", name));
        adjustor->SetColorParamName(name);
      }
      // The gap varies from one to four frames, so the next action can meet a tween at different
      // stages.
      Step(sequence.Between(1, 4));
      failure = check(true);
    }
    if (failure.empty()) {
      sequence.Step("destroy the tint");
      EngineObject::DestroyImmediate(adjustor);
      Step();
      failure = check(false);
      // Tested last, so a missing source material replaces a message from the block check.
      if (renderer->sharedMaterial() != source) failure = "the source material is not back";
    }
    // Reports without leaving the loop, so the remaining seeds still run.
    if (!failure.empty()) ADD_FAILURE() << failure << "\n" << sequence.Replay();
    others.push_back(renderer);
    // Removes the quads together with their adjustors, so that the next seed starts without
    // leftovers in the scene.
    for (const Ref<Renderer>& quad : others) EngineObject::DestroyImmediate(quad->gameObject());
  }
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// The computed delay and the restart of a pending recycle are tested on one object, which is gone
// at the end.
TEST_F(EffectComponents, AnEffectIsRecycledAfterItsLongestSystem) {
  const auto system = object->AddComponent<ParticleSystem>();
  const auto life = object->AddComponent<PoolParticleLifeController>();
  // The first result has to be 0 for the second call to compute anything, because a delay other
  // than 0 is kept as it is. The next test shows that with a delay of 3.
  life->AutoSetRecycleTime();
  EXPECT_EQ(life->delayToRecycle, 0);
  system->main.startLifetime = 2.f;
  system->main.startDelay = 1.f;
  life->AutoSetRecycleTime();
  EXPECT_EQ(life->delayToRecycle, 12);

  std::string heard;
  life->StartToRecycle(0.25f, [&] { heard += "replaced"; });
  // Replaces the pending recycle. At 0.4 seconds the first timer of 0.25 would already have fired,
  // yet nothing is heard. At 0.6 seconds only the second callback has run, and only once.
  life->StartToRecycle(0.5f, [&] { heard += "recycled"; });
  StepSeconds(0.4);
  EXPECT_EQ(heard, "");
  StepSeconds(0.2);
  EXPECT_EQ(heard, "recycled");
  EXPECT_FALSE(object);  // The pool destroys what it did not make.
}

// AutoSetRecycleTime also collects the particle systems, but not when a delay is already set. With
// a delay of 3 the speed stays at 1; after the delay goes back to 0 and the call is repeated, the
// speed of 2 reaches the system.
TEST_F(EffectComponents, ARecycleAtOnceDropsTheCallbackAndSpeedsReachOnlyCollectedSystems) {
  const auto system = object->AddComponent<ParticleSystem>();
  const auto life = object->AddComponent<PoolParticleLifeController>();
  life->delayToRecycle = 3;
  life->AutoSetRecycleTime();
  life->SetSpeed(2);
  EXPECT_EQ(life->delayToRecycle, 3);
  EXPECT_EQ(system->main.simulationSpeed, 1);
  life->delayToRecycle = 0;
  life->AutoSetRecycleTime();
  life->SetSpeed(2);
  EXPECT_EQ(system->main.simulationSpeed, 2);

  life->MovePoolParent();
  EXPECT_EQ(object->transform()->parent(), GameObjectPool2::instance()->poolParent());
  bool called = false;
  life->StartToRecycle(0.25f, [&] { called = true; });
  // Recycling at once cancels the pending timer and its callback. The 0.5 seconds stepped
  // afterwards go past the 0.25 second delay, so a timer left running would show up.
  life->Recycle();
  StepSeconds(0.5);
  EXPECT_FALSE(object);  // The pool destroys what it did not make.
  EXPECT_FALSE(called);
}

// The expected vector holds the pixel offset of the current frame, that of the next clip's frame,
// the blend weight and a 1 during a transition. An offset is the clip's offset plus the frame
// number times bonePixelOffset.
TEST_F(EffectComponents, SkinningHoldsTheLastFrameAndBlendsInATransition) {
  const auto info = New<GPUSkinnedMeshInfo>();
  const auto controller = New<AnimatorController>();
  info->bonePixelOffset = 10;
  info->clipDataArray = Array<Ref<GPUSkinnedMeshInfo::ClipData>>::OfLength(2);
  for (const int i : {0, 1}) {
    const auto clip = New<GPUSkinnedMeshInfo::ClipData>();
    clip->name = i == 0 ? "Fall" : "Rise";
    clip->totalFrame = 30;
    clip->offset = 1000 * i;
    info->clipDataArray.Set(i, clip);
    // Each state has the name of its clip and is added in the same order, so states and clips
    // correspond by name and by index.
    controller->AddState(clip->name, nullptr);
  }
  const auto skin = object->AddComponent<GPUSkinnedMeshRenderer>();
  skin->info = info;
  skin->meshRenderer = object->AddComponent<MeshRenderer>();
  skin->animator = object->AddComponent<Animator>();
  skin->animator->setController(controller);

  // Time 1.4 lies past the end of the clip, so the last of the 30 frames is held: 0 + 29 * 10 =
  // 290. A looping clip would be back near its start.
  skin->animator->Play(AnimatorHash("Fall"), 1.4f);
  Step();
  EXPECT_EQ(BlockOf(skin->meshRenderer)->GetVector("_AnimParams"), (Vector4{290, 0, 0, 0}));
  skin->animator->CrossFade(AnimatorHash("Rise"), 1);
  // Halfway through, Rise has reached frame 15, which gives 1000 + 15 * 10 = 1150 with a weight of
  // 0.5. Fall still holds its last frame at 290.
  StepSeconds(0.5);
  EXPECT_EQ(BlockOf(skin->meshRenderer)->GetVector("_AnimParams"), (Vector4{290, 1150, 0.5f, 1}));
}

// Two quads with one material give a single stored entry. Collecting also takes the material off
// the renderers, and the first frame puts it back, which the drawn red confirms.
TEST_F(EffectComponents, CollectedResourcesAreKeptOnceAndComeBackAtTheStart) {
  const Ref<Material> material = Solid(Color::red());
  for (const float x : {-2.f, 2.f})
    AddQuad(material, {x, 0, 0})->transform()->SetParent(object->transform());
  const auto collector = object->AddComponent<MeshRendererResourceCollector>();
  object->SendMessage("CollectResource");
  EXPECT_EQ(collector->materials.length(), 1);
  EXPECT_FALSE(collector->renderers[1]->sharedMaterial());
  Step();
  EXPECT_THAT(At(2, 0), LooksLike(Color::red()));
}

// The index arrays link each renderer to its entries. The two red quads share material index 0,
// the quad without a material gets index 1 for the null entry, and the three meshes have the
// indices 0, 1 and 2. Without the null entry, the third quad would have no valid index.
TEST_F(EffectComponents, CollectedIndexPairsKeepANoneMaterialAsAnEntryOfItsOwn) {
  const Ref<Material> material = Solid(Color::red());
  const Ref<MeshRenderer> quads[] = {AddQuad(material, {-2, 0, 0}), AddQuad(material, {0, 0, 0}),
                                     AddQuad(nullptr, {2, 0, 0})};
  quads[1]->GetComponent<MeshFilter>()->setSharedMesh(Mesh::CreateQuad());
  for (const auto& quad : quads) quad->transform()->SetParent(object->transform());
  const auto collector = object->AddComponent<MeshRendererResourceCollector>();
  object->SendMessage("CollectResource");
  EXPECT_THAT(collector->materials.ToVector(), testing::ElementsAre(material, nullptr));
  EXPECT_EQ(collector->meshes.length(), 3);
  EXPECT_THAT(collector->materialIndexArr.ToVector(), testing::ElementsAre(0, 0, 1));
  EXPECT_THAT(collector->meshIndexArr.ToVector(), testing::ElementsAre(0, 1, 2));

  Step();
  EXPECT_EQ(quads[1]->sharedMaterial(), material);
  EXPECT_FALSE(quads[2]->sharedMaterial());
  // A renderer without a material must still get its mesh back.
  EXPECT_EQ(quads[2]->GetComponent<MeshFilter>()->sharedMesh(), collector->meshes[2]);
}

// Only "3_99" is accepted. The others fail for different reasons: 100 is past the grid, -1 is
// below it, "7" has no second number and "a" is not a number. A refused name stays as it was and
// logs no failure.
TEST_F(EffectComponents, OnlyANameInsideTheGridIsMarked) {
  object->AddComponent<CudeTriggerHandler>();
  for (const std::string name : {"3_99", "100_0", "0_-1", "7", "a_1"}) {
    object->setName(name);
    object->SendMessage("OnTriggerEnter", object->transform());
    EXPECT_EQ(object->name().text(), name == "3_99" ? "3_99_xxxx" : name);
  }
  // The table is static and outlives the handler, so this test and the next use different cells.
  EXPECT_EQ(CudeTriggerHandler::cubeLans()[3][99], 15);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(EffectComponents, ACubeIsMarkedOnceWhenABallRollsIntoItsTrigger) {
  object->setName("4_7");
  object->AddComponent<Collider>([](Collider& trigger) { trigger.isTrigger = true; });
  object->AddComponent<CudeTriggerHandler>();
  const Ref<GameObject> ball = GameObject::Create("ball");
  ball->transform()->setPosition({3, 0, 0});
  ball->AddComponent<Collider>();
  StepSeconds(0.1);
  // At 2 the ball is still outside, at 0.5 it enters, and at 0 it is still inside. Only the entry
  // may mark the cube, so the logged position is (0.5, 0, 0) and the message appears once.
  for (const float x : {2.f, 0.5f, 0.f}) {
    ball->transform()->setPosition({x, 0, 0});
    StepSeconds(0.1);
  }
  EXPECT_EQ(CudeTriggerHandler::cubeLans()[4][7], 15);
  EXPECT_EQ(object->name().text(), "4_7_xxxx") << "marked once while the ball stays";
  EXPECT_EQ(log.Count("Bounds intersecting !!!!!!! pos == (0.5, 0, 0)idx == 4_7"), 1);
}

}  // namespace
}  // namespace kr
