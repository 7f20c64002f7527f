/*
 * Checks what renderer components put on the screen, and what they report about their size, bounds
 * and points. A typical test builds objects, calls Step to draw a frame, and reads pixels with At
 * at points chosen so that a wrong place, order or colour would show. Tests of bands and skins
 * also bake into a mesh and compare its numbers, which needs no frame. Since the starting view
 * spans -4 to 4 on black, a black pixel means that nothing covers that point.
 */
#include "platform/engine/rendering/components/grid.h"
#include "platform/engine/rendering/components/line_renderer.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/skinned_mesh_renderer.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/components/trail_renderer.h"
#include "platform/engine/rendering/lighting/lightmaps.h"
#include "platform/engine/rendering/lighting/render_settings.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {
namespace {

using RenderersTest = RenderTest;

// The rectangle takes only the middle two texels, red and cyan, and at one texel a unit with the
// pivot in its lower left corner it covers x from 0 to 2 and y from 0 to 1. Yellow leaves red as
// it is and turns cyan green.
TEST_F(RenderersTest, ASpriteShowsItsRectangleAroundItsPivotTintedAndFlipped) {
  const auto texture = New<Texture2D>(4, 1);
  texture->SetPixels(std::array{Color::white(), Color::red(), Color::cyan(), Color::white()});
  texture->setFilterMode(FilterMode::Point);
  const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite::Create(texture, {1, 0, 2, 1}, {0, 0}, 1);
  renderer->color = Color::yellow();
  // The copy keeps the sprite and tint, and its flip mirrors it about the pivot to x from -2 to 0.
  // So red lies nearest the middle on both sides, which the loop over side relies on.
  EngineObject::Instantiate(renderer)->flipX = true;
  Step();

  for (float side : {1, -1}) {
    EXPECT_THAT(At(side * 0.5f, 0.5), LooksLike(Color::red()));
    EXPECT_THAT(At(side * 1.5f, 0.5), LooksLike(Color::green()));
    EXPECT_THAT(At(side * 0.5f, -0.5), LooksLike(Color::black()));
  }
}

// A size of zero that was set must differ from a size that was never set, which is why the cases
// hold an optional and the last one sets {0, 0}.
TEST_F(RenderersTest, ASpriteRendererSizeIsTheSpritesUnlessSetForAnotherDrawMode) {
  struct Case {
    const char* name;
    SpriteDrawMode mode;
    std::optional<Vector2> set;
    Vector2 expected;
  };
  // A sprite of 4 by 2 texels at 2 texels a unit.
  const Case cases[] = {
      {"simple", SpriteDrawMode::Simple, {}, {2, 1}},
      {"simple ignores what is set", SpriteDrawMode::Simple, Vector2{3, 4}, {2, 1}},
      {"sliced starts as the sprite", SpriteDrawMode::Sliced, {}, {2, 1}},
      {"sliced keeps what is set", SpriteDrawMode::Sliced, Vector2{3, 4}, {3, 4}},
      {"tiled keeps what is set", SpriteDrawMode::Tiled, Vector2{0, 0}, {0, 0}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Create(New<Texture2D>(4, 2), {0, 0, 4, 2}, {0.5f, 0.5f}, 2);
    renderer->drawMode = test.mode;
    if (test.set) renderer->setSize(*test.set);
    EXPECT_EQ(renderer->size(), test.expected);
  }
}

// Sprites are one unit wide but half a unit apart, so each one after the first covers half of the
// one before it. Reading a quarter unit into sprite i also hits sprite i - 1, and finds the right
// tint only if the later sprite is drawn on top.
TEST_F(RenderersTest, JoinedSpritesKeepTheirPlacesTintsAndOrderAmongOthers) {
  const Ref<Sprite> sprite = Sprite::Create(Texture2D::whiteTexture(), {0, 0, 1, 1}, {}, 1);
  const auto block = New<MaterialPropertyBlock>();
  block->SetColor("_Color", Color::black());
  constexpr int kCount = 12;
  constexpr int kDarkened = 5;
  for (int i = 0; i < kCount; ++i) {
    const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = {1, static_cast<float>(i) / kCount, 0, 1};
    renderer->transform()->setPosition({i * 0.5f - 3, 0, 0});
    // One sprite in the middle of the row gets a block, so the sprites on both sides must keep
    // their order around it and their own tints.
    if (i == kDarkened) renderer->SetPropertyBlock(block);
  }
  Step();

  for (int i = 0; i < kCount; ++i) {
    const Color own = {1, static_cast<float>(i) / kCount, 0};
    EXPECT_THAT(At(i * 0.5f - 2.75f, 0.5), LooksLike(i == kDarkened ? Color::black() : own)) << i;
  }
}

TEST_F(RenderersTest, TheLitShaderTakesTheBrightestLightAndItsLightmap) {
  RenderSettings::Get().ambientLight = {0, 0, 0.5f};
  GameObject::Create()->AddComponent<Light>()->color = {0, 0.3f, 0};
  const auto light = GameObject::Create()->AddComponent<Light>();
  light->color = Color::red();
  light->transform()->setEulerAngles({60, 0, 0});
  Lightmaps::Install({{Texture2D::grayTexture()}});
  AddQuad(Material::Shared("Lit"), {-2, 2});
  // The mid-grey lightmap halves the result, from (0.5, 0, 0.5) to (0.25, 0, 0.25). The first quad
  // has no lightmap index and stays unchanged.
  AddQuad(Material::Shared("Lit"), {2, 2})->lightmapIndex = 0;
  const auto cube = AddQuad(Material::Shared("Lit"), {0, -2});
  cube->GetComponent<MeshFilter>()->setSharedMesh(Mesh::CreateCube());
  cube->transform()->setEulerAngles({-30, 40, 0});
  Step();

  EXPECT_THAT(At(-2, 2), LooksLike({0.5f, 0, 0.5f}));
  EXPECT_THAT(At(2, 2), LooksLike({0.25f, 0, 0.25f}));
}

TEST_F(RenderersTest, ALineTapersAndATrailFollowsAndFades) {
  const auto line = GameObject::Create()->AddComponent<LineRenderer>();
  line->setSharedMaterial(Solid(Color::white()));
  line->SetPositions(std::array<Vector3, 2>{{{-3, 2}, {3, 2}}});
  line->startWidth = 2;
  line->endWidth = 0;
  const auto trail = GameObject::Create()->AddComponent<TrailRenderer>();
  // The extra half frame keeps the age test away from equality. After the last step the points at
  // 2, 1, 0 and -1 are 0 to 3 frames old and remain, while the one at -2 is 4 frames old and gone.
  // The trail therefore ends at x = -1, between the two points read below.
  trail->time = 3.5f * kFrameSeconds;
  for (float x : {-3, -2, -1, 0, 1, 2}) {
    trail->transform()->setPosition({x, -2});
    Step();
  }

  // Both points lie 0.6 above the line. At x = -2.5 the band is about 1.83 wide and reaches 0.92
  // up; at x = 2.5 it is about 0.17 wide and reaches only 0.08.
  EXPECT_THAT(At(-2.5, 2.6), LooksLike(Color::white()));
  EXPECT_THAT(At(2.5, 2.6), LooksLike(Color::black()));
  EXPECT_THAT(At(-0.5, -2), LooksLike(Color::white()));
  EXPECT_THAT(At(-1.5, -2), LooksLike(Color::black()));
}

// The default width of 1 reaches 0.5 from the line, short of 1.2. Three times that reaches 1.5,
// which covers the point and is also the half height of the bounds.
TEST_F(RenderersTest, TheWidthMultiplierWidensTheBandAndItsBounds) {
  const auto line = GameObject::Create()->AddComponent<LineRenderer>();
  line->setSharedMaterial(Solid(Color::white()));
  line->SetPositions(std::array<Vector3, 2>{{{-3, 0}, {3, 0}}});
  Step();
  EXPECT_THAT(At(0, 1.2f), LooksLike(Color::black()));
  line->widthMultiplier = 3;
  Step();
  EXPECT_THAT(At(0, 1.2f), LooksLike(Color::white()));
  EXPECT_EQ(line->bounds().extents.y, 1.5f);
}

TEST_F(RenderersTest, PointsAddedToATrailAreDrawnAndFadeLikeItsOwn) {
  const auto trail = GameObject::Create()->AddComponent<TrailRenderer>();
  trail->setSharedMaterial(Solid(Color::white()));
  // With emitting off the trail adds no points of its own, so the counts and indices below concern
  // only the added ones.
  trail->emitting = false;
  trail->time = 2.5f * kFrameSeconds;
  trail->AddPosition({-3, 0});
  trail->AddPosition({3, 0});
  // Index 1 is the older point, the one added at -3. Moving it to -2 shortens the band, so -2.5 is
  // left uncovered.
  trail->SetPosition(1, {-2, 0});
  EXPECT_EQ(trail->GetPosition(0), Vector3(3, 0, 0)) << "the newest first";
  EXPECT_THROW(trail->GetPosition(2), IndexOutOfRangeException);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::white()));
  EXPECT_THAT(At(-2.5f, 0), LooksLike(Color::black())) << "the point was moved";
  // That makes four frames in all, more than the 2.5 the points live, so both have gone.
  Step(3);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderersTest, ARenderTextureOfANewSizeIsMadeAgainAndDrawnAtIt) {
  const auto target = New<RenderTexture>(8, 8, 16);
  AddQuad(Solid(Color::red()), {2, 0});
  camera->targetTexture = target;
  Step();
  EXPECT_TRUE(target->IsCreated());
  // A new width drops the texture's storage but not the object, so the camera keeps its target and
  // the next frame creates it again at the new size.
  target->setWidth(16);
  EXPECT_FALSE(target->IsCreated());
  target->setUseMipMap(true);
  EXPECT_TRUE(target->descriptor().hasMipmaps());
  Step();
  EXPECT_EQ(target->Read().width(), 16);
  // At 16 by 8 the view is twice as wide as high, x from -8 to 8, or one unit a texel. The quad
  // spans x from 1 to 3, which is texels 9 and 10, and texel 4 shows x from -4 to -3.
  EXPECT_THAT(Texel(target, 10, 4), LooksLike(Color::red())) << "the view widens with it";
  EXPECT_THAT(Texel(target, 4, 4), LooksLike(Color::black()));
  // A refused size must leave the old one in place, so the height is still 8.
  EXPECT_THROW(target->setHeight(0), ArgumentException);
  EXPECT_EQ(target->height(), 8);
}

// The first array gives the number of influences for each vertex, and the second lists them one
// vertex after another, so the counts must add up to its length: 1 + 2 + 2 + 1 = 6. The last
// influence names bone 99, which does not exist, and must do no harm.
TEST_F(RenderersTest, SkinnedVerticesFollowTheirBonesByWeight) {
  const auto renderer = GameObject::Create()->AddComponent<SkinnedMeshRenderer>();
  const Ref<Transform> bone = GameObject::Create()->transform();
  renderer->setSharedMaterial(Solid(Color::green()));
  renderer->sharedMesh = Mesh::CreateQuad();
  renderer->sharedMesh->SetBindPoses(std::vector(2, Matrix4x4::identity()));
  renderer->sharedMesh->SetBoneInfluences(
      std::array<uint8_t, 4>{1, 2, 2, 1},
      std::array<BoneInfluence, 6>{{{1, 0}, {0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0.5f, 1}, {1, 99}}});
  // A null bone leaves its share of the vertex where the mesh has it. The top edge at 0.5 is split
  // evenly between that and the bone 4 units up: 0.5 * 0.5 + 0.5 * 4.5 = 2.5.
  renderer->bones = Array<Ref<Transform>>::Of({nullptr, bone});
  bone->setPosition({0, 4, 0});
  Step();

  EXPECT_THAT(At(0, 2.2), LooksLike(Color::green()));
  EXPECT_EQ(renderer->bounds().max().y, 2.5f);
}

// The width of -2 mirrors the right quad, which reverses the winding of its triangles. It must
// still be seen once combined.
TEST_F(RenderersTest, AStaticBatchMovesWithItsRootAndItsMembersCanBeHidden) {
  const Ref<GameObject> root = GameObject::Create();
  const auto left = AddQuad(Solid(Color::red()), {-2, 0});
  const auto right = AddQuad(Solid(Color::blue()), {2, 0}, {-2, 2});
  for (const auto& member : {left, right}) member->transform()->SetParent(root->transform());
  // The members have to be children of the root before this call. Moving the root afterwards
  // carries the batch along, so the blue quad ends up at (2, 2), and disabling one member must
  // hide its part alone.
  MeshRenderer::CombineStatic(root);
  root->transform()->setPosition({0, 2, 0});
  left->setEnabled(false);
  Step();

  EXPECT_TRUE(right->isPartOfStaticBatch());
  EXPECT_THAT(At(2, 2), LooksLike(Color::blue()));
  EXPECT_THAT(At(-2, 2), LooksLike(Color::black()));
}

// The two sub-meshes are the halves of the quad on either side of its diagonal: triangle 0 is the
// upper left one and triangle 1 the lower right one. Both use red, so a blue pixel can come only
// from the block.
TEST_F(RenderersTest, ABlockForOneMaterialTintsOnlyItsSubMesh) {
  const auto renderer = AddQuad(nullptr);
  renderer->setSharedMaterials(
      Array<Ref<Material>>::Of({Solid(Color::red()), Solid(Color::red())}));
  const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->mesh();
  // The count comes first, so that sub-mesh 1 exists when its triangles are set.
  mesh->setSubMeshCount(2);
  mesh->SetTriangles(std::array{0, 1, 2}, 0);
  mesh->SetTriangles(std::array{2, 3, 0}, 1);
  const auto block = New<MaterialPropertyBlock>();
  block->SetColor("_Color", Color::blue());
  renderer->SetPropertyBlock(block, 1);
  // Changing the block after handing it over must not reach the renderer, so the half stays blue
  // and does not turn green.
  block->SetColor("_Color", Color::green());
  Step();
  EXPECT_THAT(At(-0.5f, 0.5f), LooksLike(Color::red()));
  EXPECT_THAT(At(0.5f, -0.5f), LooksLike(Color::blue())) << "the block was copied";

  const auto read = New<MaterialPropertyBlock>();
  renderer->GetPropertyBlock(read, 1);
  EXPECT_EQ(read->GetColor("_Color"), Color::blue());
  // The block still holds blue from the read before. Reading a material without a block has to
  // empty it, not leave the old values in.
  renderer->GetPropertyBlock(read, 0);
  EXPECT_TRUE(read->isEmpty());
  EXPECT_THROW(renderer->SetPropertyBlock(block, 2), IndexOutOfRangeException);
  // Null takes the block away again, and the material's red returns.
  renderer->SetPropertyBlock(nullptr, 1);
  Step();
  EXPECT_THAT(At(0.5f, -0.5f), LooksLike(Color::red()));
}

TEST_F(RenderersTest, SetBoundsOutOfSightOrForcingRenderingOffHidesARenderer) {
  const auto renderer = AddQuad(Solid(Color::red()));
  // The quad itself stays in the middle of the view. Only its bounds move to x = 100, far past the
  // edge at 4, and that alone is enough to hide it.
  renderer->setBounds({{100, 0, 0}, Vector3::one()});
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
  EXPECT_FALSE(renderer->isVisible());
  EXPECT_EQ(renderer->bounds().center, Vector3(100, 0, 0));

  renderer->ResetBounds();
  // Local bounds go through the object's transform: the quad is scaled by 2, so a centre at 5 is
  // reported at 10 in the world.
  renderer->setLocalBounds({{5, 0, 0}, Vector3::one()});
  EXPECT_EQ(renderer->bounds().center, Vector3(10, 0, 0)) << "the set local bounds are placed";
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));
  renderer->forceRenderingOff = true;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
}

TEST_F(RenderersTest, AdditionalStreamsStandInForTheFiltersAttributes) {
  const auto renderer = AddQuad(Solid(Color::white()));
  const auto extra = New<Mesh>();
  // These four positions are all zero and would collapse the quad to a point if they were used. A
  // green centre thus shows that the colours are taken and the filter's positions kept.
  extra->SetVertices(std::vector<Vector3>(4));
  extra->SetColors(std::vector(4, Color::green()));
  renderer->additionalVertexStreams = extra;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));
  EXPECT_FALSE(renderer->GetComponent<MeshFilter>()->sharedMesh()->HasVertexAttribute(
      VertexAttribute::Color));
  // Three vertices no longer match the quad's four, so the extra mesh is passed over and the
  // material's white shows.
  extra->SetVertices(std::vector<Vector3>(3));
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::white())) << "counts that differ are not used";
}

// The four vertices share the same weights, so the whole quad moves without bending and its lowest
// edge, -0.5 in the mesh, is enough to check. Bone 0 is null and stays put, while bone 1 stands 4
// units up.
TEST_F(RenderersTest, SkinQualityBlendShapesAndTheRootBoneShapeTheSkin) {
  const auto renderer = GameObject::Create()->AddComponent<SkinnedMeshRenderer>();
  const Ref<Transform> bone = GameObject::Create()->transform();
  renderer->sharedMesh = Mesh::CreateQuad();
  const Ref<Mesh>& mesh = renderer->sharedMesh;
  mesh->SetBindPoses(std::vector(2, Matrix4x4::identity()));
  mesh->SetBoneWeights(std::vector(
      4, BoneWeight{.weight0 = 0.25f, .weight1 = 0.75f, .boneIndex0 = 0, .boneIndex1 = 1}));
  renderer->bones = Array<Ref<Transform>>::Of({nullptr, bone});
  bone->setPosition({0, 4, 0});
  const Ref<Mesh> baked = New<Mesh>();
  // Bakes again on each call, so it shows the settings of that moment.
  const auto lowest = [&] {
    renderer->BakeMesh(baked);
    return baked->bounds().min().y;
  };
  // Three quarters of the weight on the bone at 4 lifts the edge by 3, from -0.5 to 2.5. With one
  // bone the lift is the full 4, giving 3.5.
  EXPECT_FLOAT_EQ(lowest(), 2.5f);
  renderer->quality = SkinQuality::Bone1;
  EXPECT_FLOAT_EQ(lowest(), 3.5f) << "only the heavier bone, with the whole weight";

  mesh->AddBlendShapeFrame("drop", 100, std::vector(4, Vector3::down()), {}, {});
  EXPECT_THROW(renderer->SetBlendShapeWeight(1, 50), IndexOutOfRangeException);
  // Half of a frame defined at 100 moves the vertices down by 0.5, so the edge drops from 3.5 to
  // 3.
  renderer->SetBlendShapeWeight(0, 50);
  EXPECT_EQ(renderer->GetBlendShapeWeight(0), 50);
  EXPECT_FLOAT_EQ(lowest(), 3);

  // Skinned vertices lie where the bones put them in the world; the object's scale shrinks them
  // in its space, unless the bake puts it back.
  renderer->transform()->setLocalScale({1, 2, 1});
  // The world height of 3 divided by the y scale of 2 gives 1.5.
  EXPECT_FLOAT_EQ(lowest(), 1.5f);
  renderer->BakeMesh(baked, true);
  EXPECT_FLOAT_EQ(baked->bounds().min().y, 3);

  // With this off, bounds come from the mesh and the root bone and not from the skinned vertices,
  // which lie around y = 3.5.
  renderer->updateWhenOffscreen = false;
  const Ref<Transform> root = GameObject::Create()->transform();
  root->setPosition({0, -3, 0});
  renderer->rootBone = root;
  EXPECT_EQ(renderer->bounds().center, Vector3(0, -3, 0)) << "the mesh's own bounds, on the root";
}

// The points are 3 units and then 1 unit apart. The unequal segments make the middle point's
// texture coordinate differ between modes that go by length and modes that go by segment.
TEST_F(RenderersTest, ABandTakesItsWidthColourCapsAndUvsFromItsSettings) {
  const auto line = GameObject::Create()->AddComponent<LineRenderer>();
  line->setSharedMaterial(Solid(Color::white()));
  line->SetPositions(std::array<Vector3, 3>{{{-3, 0}, {0, 0}, {1, 0}}});
  const auto curve = AnimationCurve::Linear(0, 2, 1, 0);
  line->setWidthCurve(curve);
  // Alters the caller's curve after it was set. The line must keep its own copy, which still
  // starts at 2.
  curve->setKeys(Array<Keyframe>::Of({{0, 5}}));
  EXPECT_EQ(line->widthCurve()->Evaluate(0), 2) << "the curve was copied";
  line->setColorGradient(New<Gradient>(Color::red(), Color::blue()));
  const Ref<Mesh> baked = New<Mesh>();
  line->BakeMesh(baked, camera, false);
  EXPECT_EQ(baked->bounds().extents.y, 1) << "two wide at the start";
  EXPECT_EQ(baked->colors().front(), Color::red());
  EXPECT_EQ(baked->colors().back(), Color::blue());

  struct Case {
    LineTextureMode mode;
    float middleU;
  };
  const Case cases[] = {{LineTextureMode::Stretch, 0.75f},
                        {LineTextureMode::Tile, 1.5f},
                        {LineTextureMode::DistributePerSegment, 0.5f},
                        {LineTextureMode::RepeatPerSegment, 0.5f}};
  // The middle point lies 3 units along a line of 4. Stretch gives 3 / 4 and DistributePerSegment
  // 1 / 2, both untouched by the scale. Tile gives 3 * 0.5 = 1.5 and RepeatPerSegment 1 * 0.5.
  line->textureScale = {0.5f, 1};
  for (const Case& test : cases) {
    line->textureMode = test.mode;
    line->BakeMesh(baked, camera, false);
    // A point makes two vertices, one on each side of the band, so index 2 is the first vertex of
    // the middle point.
    EXPECT_FLOAT_EQ(baked->uv()[2].x, test.middleU) << static_cast<int>(test.mode);
  }

  // Counts above 90 are cut to 90 without an error.
  line->setNumCapVertices(500);
  EXPECT_EQ(line->numCapVertices(), 90);
  line->setNumCapVertices(4);
  line->BakeMesh(baked, camera, false);
  EXPECT_LT(baked->bounds().min().x, -3.9f) << "a round cap of radius 1 closes the start";
  // Null is accepted for both settings, and the line still draws. The line starts at x = -3, so
  // only the cap can cover -3.3.
  line->setWidthCurve(nullptr);
  line->setColorGradient(nullptr);
  Step();
  EXPECT_THAT(At(-3.3f, 0), LooksLike(Color::white())) << "the cap faces the camera";

  line->generateLightingData = true;
  line->BakeMesh(baked, camera, false);
  EXPECT_EQ(baked->normals().front(), Vector3::back()) << "towards the camera";
  EXPECT_EQ(baked->tangents().front(), Vector4(1, 0, 0, 1));
}

// Turning the object by 90 degrees about y points its z axis along x. The band must face that way
// while it runs up y, which leaves z to spread across, by half its width of 1 to each side. Baked
// in the object's own space, the same spread lies along x again.
TEST_F(RenderersTest, ABandAlongItsTransformIgnoresTheCamera) {
  const auto line = GameObject::Create()->AddComponent<LineRenderer>();
  line->SetPositions(std::array<Vector3, 2>{{{0, 0}, {0, 2}}});
  line->alignment = LineAlignment::TransformZ;
  line->transform()->setRotation(Quaternion::Euler({0, 90, 0}));
  const Ref<Mesh> baked = New<Mesh>();
  line->BakeMesh(baked, camera, false);
  EXPECT_NEAR(baked->bounds().extents.z, 0.5f, 1e-5f) << "it spreads across the object's z";
  EXPECT_NEAR(baked->bounds().extents.x, 0, 1e-5f);
  line->BakeMesh(baked, camera, true);
  EXPECT_NEAR(baked->bounds().extents.x, 0.5f, 1e-5f) << "in the object's own space";
}

TEST_F(RenderersTest, SimplifyingALineDropsOnlyPointsWithinTheTolerance) {
  const auto line = GameObject::Create()->AddComponent<LineRenderer>();
  // The second point is 0.05 off the straight line between its neighbours, and the fourth lies
  // exactly on one, so a tolerance of 0.1 drops both. The corner at (2, 0) is about 1.41 from the
  // line joining the ends and has to stay.
  line->SetPositions(std::array<Vector3, 5>{{{0, 0}, {1, 0.05f}, {2, 0}, {2, 1}, {2, 2}}});
  line->Simplify(0.1f);
  ASSERT_EQ(line->positionCount(), 3);
  EXPECT_EQ(line->GetPosition(1), Vector3(2, 0, 0));
  EXPECT_EQ(line->GetPosition(2), Vector3(2, 2, 0));
  // A negative tolerance changes nothing.
  line->Simplify(-1);
  EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(RenderersTest, ATrailTakesPointsInOrderAndCanDestroyItsObjectOnceFaded) {
  const auto trail = GameObject::Create()->AddComponent<TrailRenderer>();
  trail->emitting = false;
  // This list is given newest first, so 2 is at index 0. AddPositions takes its list in the order
  // of travel, so 4, the last one added, becomes the newest: 4, 3, 2, 1.
  trail->SetPositions(std::array<Vector3, 2>{{{2, 0}, {1, 0}}});
  trail->AddPositions(std::array<Vector3, 2>{{{3, 0}, {4, 0}}});
  EXPECT_EQ(trail->GetPosition(0), Vector3(4, 0, 0));
  EXPECT_EQ(trail->GetPosition(3), Vector3(1, 0, 0));
  std::array<Vector3, 2> visible;
  // The span has room for two of the four points, and the newest two fill it.
  EXPECT_EQ(trail->GetVisiblePositions(visible), 2);
  EXPECT_EQ(visible[1], Vector3(3, 0, 0));

  trail->time = 1.5f * kFrameSeconds;
  trail->autodestruct = true;
  // The reference is kept past the object's end. It reads as false once the object is destroyed,
  // although it was never cleared.
  const Ref<GameObject> owner = trail->gameObject();
  Step(3);
  EXPECT_FALSE(owner);
}

// The texels are red, green, blue and red, with a border of one unit at the left and right. At a
// width of 7 the sprite spans -3.5 to 3.5, the borders keep their one unit, and 5 units are left
// for the green and blue middle.
TEST_F(RenderersTest, ASlicedSpriteKeepsItsBorderAndATiledOneRepeatsItsMiddle) {
  const auto texture = New<Texture2D>(4, 1);
  texture->SetPixels(std::array{Color::red(), Color::green(), Color::blue(), Color::red()});
  texture->setFilterMode(FilterMode::Point);
  const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
  renderer->sprite = Sprite::Create(texture, {0, 0, 4, 1}, {0.5f, 0.5f}, 1, {1, 0, 1, 0});
  renderer->setSize({7, 2});
  EXPECT_EQ(renderer->size(), Vector2(4, 1)) << "drawn simply, it keeps the sprite's size";

  struct Case {
    SpriteDrawMode mode;
    SpriteTileMode tiles;
    Color atMinus1, at1, at2;
  };
  // Sliced stretches the middle once, so green gives way to blue at 0. Continuous repeats it every
  // 2 units from -2.5, and the third copy is cut after its green at 2.5. Adaptive fits two copies
  // of 2.5 units, so the second one's green runs from 0 to 1.25.
  const Color green = Color::green(), blue = Color::blue();
  const Case cases[] = {
      {SpriteDrawMode::Sliced, SpriteTileMode::Continuous, green, blue, blue},
      {SpriteDrawMode::Tiled, SpriteTileMode::Continuous, blue, blue, green},  // the last cut
      {SpriteDrawMode::Tiled, SpriteTileMode::Adaptive, blue, green, blue},    // two stretched
  };
  for (const Case& test : cases) {
    renderer->drawMode = test.mode;
    renderer->tileMode = test.tiles;
    Step();
    const int index = static_cast<int>(&test - cases);
    EXPECT_THAT(At(-3.2f, 0.3f), LooksLike(Color::red())) << index;
    EXPECT_THAT(At(3.7f, 0.3f), LooksLike(Color::black())) << index;
    EXPECT_THAT(At(-1, 0.3f), LooksLike(test.atMinus1)) << index;
    EXPECT_THAT(At(1, 0.3f), LooksLike(test.at1)) << index;
    EXPECT_THAT(At(2, 0.3f), LooksLike(test.at2)) << index;
  }
  // The size set while the mode was Simple was remembered, and it counts now.
  EXPECT_EQ(renderer->localBounds().size(), Vector3(7, 2, 0));
}

TEST_F(RenderersTest, GridCellsFollowTheirLayoutAndSwizzle) {
  const auto grid = GameObject::Create()->AddComponent<Grid>();
  struct Case {
    GridCellLayout layout;
    GridCellSwizzle swizzle;
    Vector3 size;
    Vector3Int cell;
    Vector3 local;
  };
  const Case cases[] = {
      {GridCellLayout::Rectangle, GridCellSwizzle::XYZ, {1, 2, 1}, {1, 1, 0}, {2, 2, 0}},
      {GridCellLayout::Rectangle, GridCellSwizzle::XZY, {1, 1, 1}, {1, 2, 3}, {2, 3, 2}},
      {GridCellLayout::Isometric, GridCellSwizzle::XYZ, {2, 1, 1}, {1, 0, 0}, {1.5f, 0.5f, 0}},
      {GridCellLayout::Isometric, GridCellSwizzle::XYZ, {2, 1, 1}, {0, 1, 0}, {-1.5f, 0.5f, 0}},
      {GridCellLayout::Hexagon, GridCellSwizzle::XYZ, {1, 1, 1}, {0, 1, 0}, {1, 0.75f, 0}},
  };
  // Set once, the gap holds for the whole table and the checks after it. In the first case it
  // makes a step along x 1 + 1 = 2 units. In the isometric ones half a step is (2 + 1) / 2 = 1.5,
  // and an odd hexagon row shifts by half of 2.
  grid->setCellGap({1, 0, 0});
  for (const Case& test : cases) {
    grid->setCellLayout(test.layout);
    grid->setCellSwizzle(test.swizzle);
    grid->setCellSize(test.size);
    EXPECT_EQ(grid->CellToLocal(test.cell), test.local) << static_cast<int>(test.layout);
    // The centre is used for the way back because it lies well inside the cell, whereas a corner
    // sits on the border with other cells and could round either way.
    const Vector3 inside = grid->GetCellCenterLocal(test.cell);
    EXPECT_EQ(grid->LocalToCell(inside), test.cell) << static_cast<int>(test.layout);
    EXPECT_TRUE(grid->GetBoundsLocal(test.cell).Contains(inside));
  }

  grid->setCellLayout(GridCellLayout::Rectangle);
  grid->setCellSwizzle(GridCellSwizzle::XYZ);
  grid->setCellSize(Vector3::one());
  // Cell 1 starts at x = 2, after one cell and one gap, and is itself one unit wide, so its centre
  // is at 2.5.
  const Bounds box = grid->GetBoundsLocal(Vector3Int{1, 0, 0});
  EXPECT_EQ(box.center, Vector3(2.5f, 0.5f, 0)) << "the gap is not part of the cell";
  EXPECT_EQ(box.extents, Vector3(0.5f, 0.5f, 0.5f));
  grid->transform()->setPosition({10, 0, 0});
  EXPECT_EQ(grid->GetCellCenterWorld({0, 0, 0}), Vector3(10.5f, 0.5f, 0));
  // Steps along x are 2 units with the gap, so 3 becomes 1.5, while y has no gap and stays 1.
  EXPECT_EQ(grid->LocalToCellInterpolated({3, 1, 0}), Vector3(1.5f, 1, 0));
  for (int order = 0; order < 6; ++order) {
    // Three different coordinates make a mix-up of two axes visible.
    const Vector3 point = {1, 2, 3};
    const auto swizzle = GridCellSwizzle(order);
    EXPECT_EQ(GridLayout::InverseSwizzle(swizzle, GridLayout::Swizzle(swizzle, point)), point);
  }
  EXPECT_THROW(grid->setCellLayout(GridCellLayout(9)), ArgumentException);
}

TEST_F(RenderersTest, ASpriteSortedByItsPivotMeasuresItsDistanceFromThere) {
  const auto texture = New<Texture2D>(1, 1);
  texture->SetPixels(std::array{Color::white()});
  const auto add = [&](Vector3 position, Vector2 pivot, Color color) {
    const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
    // At half a texel a unit, the single texel becomes a sprite two units wide.
    renderer->sprite = Sprite::Create(texture, {0, 0, 1, 1}, pivot, 0.5f);
    renderer->color = color;
    renderer->transform()->setPosition(position);
    return renderer;
  };
  // Turned about its left edge, the first sprite's centre comes nearer than its pivot.
  const auto turned = add({0, 0, 0}, {0, 0.5f}, Color::red());
  // The centre, one unit from the pivot, swings to x = 0.5 and z = -0.87, towards the camera at z
  // = -10. The sprite then covers x from 0 to 1 and the green one 0 to 2, so both cover the point
  // read at 0.5.
  turned->transform()->setRotation(Quaternion::Euler({0, 60, 0}));
  add({1, 0, 0}, {0.5f, 0.5f}, Color::green());
  Step();
  EXPECT_THAT(At(0.5f, 0), LooksLike(Color::red())) << "nearer by its centre, so drawn last";
  // Measured from its pivot the turned sprite is at z = 0, the same as the green one, so the order
  // between them falls to the tie rule.
  turned->spriteSortPoint = SpriteSortPoint::Pivot;
  Step();
  EXPECT_THAT(At(0.5f, 0), LooksLike(Color::green())) << "equally far: the later one is on top";
}

// The outer corner of the bend is at (1, -1). A straight cut runs from (0, -1) to (1, 0) and
// leaves out (0.85, -0.3), which lies 0.9 from the bend and so within the rounded corner of radius
// 1. The point (0.9, -0.9) is 1.27 away and stays outside.
TEST_F(RenderersTest, RoundedCornersFillTheOuterSideOfABend) {
  const auto line = GameObject::Create()->AddComponent<LineRenderer>();
  line->setSharedMaterial(Solid(Color::white()));
  line->SetPositions(std::array<Vector3, 3>{{{-3, 0}, {0, 0}, {0, 3}}});
  line->startWidth = line->endWidth = 2;
  Step();
  EXPECT_THAT(At(0.85f, -0.3f), LooksLike(Color::black())) << "the sharp corner is cut off";
  line->setNumCornerVertices(4);
  Step();
  EXPECT_THAT(At(0.85f, -0.3f), LooksLike(Color::white()));
  EXPECT_THAT(At(0.9f, -0.9f), LooksLike(Color::black())) << "round, not square";
  EXPECT_THAT(At(-0.5f, 0.5f), LooksLike(Color::white())) << "the inner side is still filled";
}

// Writes down one mark for each call, so the string shows both the order of the calls and any that
// are repeated.
class Watcher : public Extends<Watcher, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.VisibilityWatcher", Module::Game);

  void OnBecameVisible() override { heard += "+"; }
  void OnBecameInvisible() override { heard += "-"; }

  std::string heard;
};

TEST_F(RenderersTest, BehavioursHearOnceOfEachChangeInVisibility) {
  const auto quad = AddQuad(Solid(Color::red()));
  const auto watcher = quad->gameObject()->AddComponent<Watcher>();
  // Staying in view from 0 to 1, or out of view from 20 to 30, must add no mark. The moves
  // therefore give "+-+".
  for (float x : {0, 1, 20, 30, 0}) {
    quad->transform()->setPosition({x, 0, 0});
    Step();
  }
  // Disabling counts as becoming invisible and is reported at once, as no further frame runs
  // before the check.
  quad->setEnabled(false);
  EXPECT_EQ(watcher->heard, "+-+-");
}

}  // namespace
}  // namespace kr
