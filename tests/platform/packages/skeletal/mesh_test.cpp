/*
 * Drives the path from a posed skeleton to a drawable mesh: a planning call splits the slots into
 * submeshes, the generator builds vertices from that plan, and the result is read back from the
 * mesh. The fixture holds one asset, skeleton, plan, generator and mesh, and each test plans
 * before it calls `Generate`. Further tests change attachments after loading, as a script could,
 * and check that counts, indices and ranges that do not fit are refused with an exception. The
 * last one covers how the asset reads, changes and reports its data.
 */
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/packages/skeletal/attachments/clipping_attachment.h"
#include "platform/packages/skeletal/geometry/clip_shape.h"
#include "platform/packages/skeletal/mesh/attachment_meshes.h"
#include "platform/packages/skeletal/mesh/mesh_generator.h"
#include "platform/packages/skeletal/mesh/mesh_planning.h"
#include "platform/packages/skeletal/puppet.h"
#include "platform/packages/skeletal/skeletal_test.h"

namespace kr::skeletal {
namespace {

using testing::ElementsAre;

class SkeletonMeshTest : public SkeletalTest {
 protected:
  // Expects a plan made beforehand. `Build` comes first because the three writing calls put what
  // it built into the mesh.
  void Generate() {
    generator->Build(plan, true);
    generator->WriteVertices(mesh);
    generator->WriteTriangles(mesh);
    generator->WriteLateVertices(mesh);
  }

  // Sums the signed areas of a submesh's triangles. The cross product is subtracted, so clockwise
  // corners count as positive: (0, 0), (0, 1), (1, 0) has a cross product of -1 and adds 0.5.
  // Triangles wound the other way lower the sum, so a wrong winding shows up as well as a wrong
  // shape.
  float AreaOf(int submesh) const {
    const std::vector<Vector3> points = mesh->vertices();
    const std::vector<int> corners = mesh->GetIndices(submesh);
    float area = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
      const Vector3 first = points[corners[i]];
      area -= Vector3::Cross(points[corners[i + 1]] - first, points[corners[i + 2]] - first).z / 2;
    }
    return area;
  }

  // Members are initialized in the order of their declaration, so the asset has to stay above the
  // skeleton that is made from it.
  const Ref<SkeletonDataAsset> asset = NewPuppetAsset();
  const Ref<Skeleton> skeleton = asset->CreateSkeleton(nullptr, false, false);
  const Ref<RendererInstruction> plan = New<RendererInstruction>();
  const Ref<MeshGenerator> generator = New<MeshGenerator>();
  const Ref<Mesh> mesh = New<Mesh>();
};

TEST_F(SkeletonMeshTest, SubmeshesBreakAtMaterialsAndSeparators) {
  PlanSubmeshes(plan, skeleton, nullptr, nullptr, false, false);
  EXPECT_EQ(plan->submeshes->count(), 1);
  EXPECT_EQ(plan->rawVertexCount, 8);

  // The arm's own material alone gives the second submesh. The separator at the flag adds the
  // third only once the fifth argument is true.
  const auto separators = List<Ref<Slot>>::Of({skeleton->FindSlot("flag")});
  const auto own = New<Material>();
  const auto slotMaterials = New<SlotMaterials::Pointee>();
  slotMaterials->Add(skeleton->FindSlot("arm"), own);
  PlanSubmeshes(plan, skeleton, slotMaterials, separators, false, false);
  EXPECT_EQ(plan->submeshes->count(), 2);
  PlanSubmeshes(plan, skeleton, slotMaterials, separators, true, false);
  ASSERT_EQ(plan->submeshes->count(), 3);
  EXPECT_TRUE(plan->submeshes[0].forceSeparate);
  EXPECT_EQ(plan->submeshes[2].material, own);

  const auto part = New<RendererInstruction>();
  // A copied range starts its vertex numbering afresh: the third submesh has vertices before it in
  // the plan but none in `part`.
  part->CopyRange(plan->submeshes, 2, 3);
  EXPECT_EQ(part->submeshes[0].rawFirstVertexIndex, 0);
  EXPECT_TRUE(RendererInstruction::GeometryDiffers(plan, part));
  part->CopyFrom(plan);
  EXPECT_FALSE(RendererInstruction::GeometryDiffers(plan, part));
}

TEST_F(SkeletonMeshTest, AConcaveClippingReachesAcrossSubmeshesUpToItsLastSlot) {
  skeleton->ShowAttachment("window", "notch");
  // Separators at both slots cut the plan into three submeshes, so the clipping that starts at the
  // window has to carry over two breaks to reach the arm.
  const auto separators =
      List<Ref<Slot>>::Of({skeleton->FindSlot("flag"), skeleton->FindSlot("arm")});
  PlanSubmeshes(plan, skeleton, nullptr, separators, true, false);
  Generate();
  EXPECT_NEAR(AreaOf(1), 3, 1e-4);
  EXPECT_NEAR(AreaOf(2), 3, 1e-4);

  // The other form clips as well.
  const int clipped = generator->vertexCount();
  EXPECT_NE(clipped, plan->rawVertexCount);
  generator->BuildIntoArrays(plan, true);
  EXPECT_EQ(generator->vertexCount(), clipped);
}

TEST_F(SkeletonMeshTest, SettingsDecideWhatEachVertexCarries) {
  skeleton->tint.a = 0.5f;
  skeleton->FindSlot("arm")->data()->blendMode = BlendMode::Additive;
  generator->settings = {.depthSpacing = -1,
                         .premultiplyColors = true,
                         .tintBlack = true,
                         .calculateTangents = true,
                         .addNormals = true};
  // One submesh holds both blend modes. With premultiplied colors an additive vertex keeps its
  // color and takes alpha 0, so blending leaves what lies behind it at full strength.
  PlanSingleSubmesh(plan, skeleton, nullptr);
  Generate();
  // Half of 255 is 127.5, which rounds to 128, and premultiplying brings the color channels down
  // to the same value.
  EXPECT_EQ(mesh->colors32()[0], (Color32{128, 128, 128, 128}));
  EXPECT_EQ(mesh->colors32()[4], (Color32{128, 128, 128, 0}));
  // Vertex 4 is the first of the arm, which lies two spacings of -1 deep.
  EXPECT_EQ(mesh->vertices()[4].z, -2);
  EXPECT_EQ(mesh->uv(1)[4].x, 0.5f);
  EXPECT_EQ(mesh->normals()[0].z, -1);
  EXPECT_EQ(mesh->tangents()[0], (Vector4{1, 0, 0, -1}));
}

TEST_F(SkeletonMeshTest, AWeightedAttachmentFillsAMeshInItsBonesSpace) {
  // This setup pose must leave no trace in the mesh. The corner expected below, (3, 0.5), is also
  // the upper right corner of the bounds that a later test finds with the bone unmoved.
  skeleton->data()->FindBone("arm")->setup = {.x = 5, .rotation = 30};
  FillLocalMesh(mesh, Cast<MeshAttachment>(skeleton->FindSlot("arm")->attachment()),
                skeleton->data());
  EXPECT_THAT((Vector2{mesh->vertices()[2].x, mesh->vertices()[2].y}), IsAt(3, 0.5f));
  EXPECT_THAT(mesh->triangles(), ElementsAre(0, 1, 2, 2, 3, 0));
}

TEST_F(SkeletonMeshTest, RangesAndIndexesOutsideTheSkeletonAreRefused) {
  PlanSingleSubmesh(plan, skeleton, nullptr);
  // Each row is a start slot, an end slot and an earlier clipping slot. In the last row the end
  // minus the start wraps around to 1 in 32 bits, so a check of the difference alone would take it
  // for a range of one slot.
  const std::array<int, 3> ranges[] = {
      {-1, 2, -1}, {0, 4, -1}, {2, 1, -1}, {0, 3, 9}, {INT32_MAX, INT32_MIN, -1}};
  for (const auto [start, end, clipping] : ranges) {
    // A fresh copy for each row keeps the bad numbers of one row out of the next and out of the
    // plan.
    SubmeshInstruction submesh = plan->submeshes[0];
    submesh.startSlot = start;
    submesh.endSlot = end;
    submesh.earlierClippingSlot = clipping;
    submesh.hasClipping = true;
    EXPECT_THROW(generator->AddSubmesh(submesh, true), Exception);
  }

  const auto arm = Cast<MeshAttachment>(skeleton->FindSlot("arm")->attachment());
  // The arm has vertices 0 to 3, so 4 is the first index past them.
  arm->triangles[0] = 4;
  EXPECT_THROW(Generate(), IndexOutOfRangeException);
  // The index is put right again so that the next refusal can only come from the vertex length.
  arm->triangles[0] = 0;
  arm->worldVertexLength = INT32_MAX;
  EXPECT_THROW(Generate(), ArgumentException);
}

TEST_F(SkeletonMeshTest, AVertexCountThatTheInfluencesDoNotBearOutIsRefusedBeforeItSizesAnything) {
  const auto arm = Cast<MeshAttachment>(skeleton->FindSlot("arm")->attachment());
  float x, y, width, height;
  Array<float> buffer;
  // Four vertices of one influence each. Two or three would read as vertices of more influences
  // than they have, 2^20 leaves each vertex none, and an odd count is not twice a vertex count.
  for (const int length : {4, 6, 2, 1 << 20, 9, 7}) {
    arm->worldVertexLength = length;
    EXPECT_THROW(skeleton->ComputeBounds(x, y, width, height, buffer), InvalidDataException)
        << length;
    EXPECT_THROW(FillLocalMesh(mesh, arm, skeleton->data()), InvalidDataException) << length;
  }

  // Two floats for each of the four vertices. The bounds then run from (-3, -3) to (3, 0.5).
  arm->worldVertexLength = 8;
  skeleton->ComputeBounds(x, y, width, height, buffer);
  EXPECT_EQ((std::array{x, y, width, height}), (std::array{-3.f, -3.f, 6.f, 3.5f}));
  // No bone indices at all would leave the weighted vertices at the origin.
  const Array<int> indices = arm->boneIndices();
  arm->setBoneIndices(Array<int>::OfLength(0));
  EXPECT_THROW(skeleton->ComputeBounds(x, y, width, height, buffer), InvalidDataException);

  // Bone indices given again are shared out among the vertices of the count at their next use,
  // and again whenever a script changes that count; only a number that the file gave holds.
  arm->worldVertexLength = 4;
  arm->setBoneIndices(indices);
  EXPECT_NO_THROW(skeleton->ComputeBounds(x, y, width, height, buffer));
  EXPECT_EQ(arm->influencesPerVertex(), 2);
  arm->worldVertexLength = 8;
  EXPECT_NO_THROW(skeleton->ComputeBounds(x, y, width, height, buffer));
  EXPECT_EQ(arm->influencesPerVertex(), 1);
  // Four influences cannot be shared out evenly among three vertices, so this count is refused
  // even when no number from the file stands against it.
  arm->worldVertexLength = 6;
  EXPECT_THROW(skeleton->ComputeBounds(x, y, width, height, buffer), InvalidDataException);
}

TEST_F(SkeletonMeshTest, AWeightedMeshTakesItsIndicesBeforeOrAfterItsVertexCount) {
  const Ref<Slot> slot = skeleton->FindSlot("arm");
  const auto arm = Cast<MeshAttachment>(slot->attachment());
  // Sizes the output by the mesh's current count and writes through the same slot each time, so
  // two results differ only by what the meshes themselves hold.
  const auto Written = [&](const Ref<VertexAttachment>& from) {
    const auto values = Array<float>::OfLength(from->worldVertexLength);
    from->WriteWorldVertices(slot, values);
    return std::vector<float>(values.span().begin(), values.span().end());
  };
  const std::vector<float> expected = Written(arm);

  // A new mesh given its members in the order that its members are listed in.
  const auto made = New<MeshAttachment>("made");
  made->setBoneIndices(arm->boneIndices());
  made->vertexValues = arm->vertexValues;
  made->worldVertexLength = 8;
  EXPECT_EQ(Written(made), expected);

  // And a mesh that grows from two vertices of two influences to four of one, indices first.
  made->worldVertexLength = 4;
  made->setBoneIndices(arm->boneIndices());
  // The call matters as much as the size: it uses the indices as two influences for each of two
  // vertices before they are given again for four.
  EXPECT_EQ(Written(made).size(), 4);
  made->setBoneIndices(arm->boneIndices());
  made->worldVertexLength = 8;
  EXPECT_EQ(Written(made), expected);

  // And one reshaped across two frames with a use in between: the indices and values of two
  // vertices of two influences in one, their vertex count in the next.
  const auto reshaped = New<MeshAttachment>("reshaped");
  reshaped->worldVertexLength = 4;
  reshaped->setBoneIndices(arm->boneIndices());
  reshaped->vertexValues = arm->vertexValues;
  made->setBoneIndices(arm->boneIndices());
  EXPECT_EQ(Written(made), expected);
  // The same four influences now have to be read as two for each vertex. `reshaped` is the
  // yardstick because it had this count from the start and was never used with another.
  made->worldVertexLength = 4;
  EXPECT_EQ(Written(made), Written(reshaped));

  // A mesh linked to that one, after the use that judged its influences, takes the indices as
  // they were given, and judges them again when a script gives it four vertices.
  const auto linked = New<MeshAttachment>("linked");
  linked->setParentMesh(made);
  EXPECT_EQ(Written(linked), Written(reshaped));
  linked->worldVertexLength = 8;
  EXPECT_EQ(Written(linked), expected);
}

TEST_F(SkeletonMeshTest, AClippingOutlineOfTooManyCornersIsRefusedAlsoWhenAScriptSetsIt) {
  skeleton->ShowAttachment("window", "notch");
  const auto notch = Cast<ClippingAttachment>(skeleton->FindSlot("window")->attachment());
  const int corners = ClipShape::kMostCorners + 1;
  notch->vertexValues = Array<float>::OfLength(2 * corners);
  // Spreads the corners evenly over a circle of radius 4, one more of them than the limit allows,
  // with x and y next to each other in the array.
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * Math::kPi * static_cast<float>(i) / static_cast<float>(corners);
    notch->vertexValues[2 * i] = 4 * std::cos(angle);
    notch->vertexValues[2 * i + 1] = 4 * std::sin(angle);
  }
  notch->worldVertexLength = 2 * corners;
  // Planning has to succeed with this outline; the refusal is expected from generating the mesh.
  PlanSubmeshes(plan, skeleton, nullptr, nullptr, true, false);
  EXPECT_THROW(Generate(), InvalidDataException);
}

TEST_F(SkeletonMeshTest, AnAssetAppliesItsModifiersAndMixesAndNamesItselfInErrors) {
  struct Rename : SkeletonDataModifier {
    void Apply(const Ref<SkeletonData>& read) override { read->name = "renamed"; }
  };
  // The fixture has already loaded the asset to make its skeleton. Clearing it forces a new read,
  // which is when the modifier gets to change the data.
  asset->Clear();
  asset->modifiers->Add(New<Rename>());
  // The three arrays belong together by index: entry 0 says that going from "rest" to "raise"
  // takes 0.5 seconds.
  asset->mixFrom = Array<String>::Of({"rest"});
  asset->mixTo = Array<String>::Of({"raise"});
  asset->mixDurations = Array<float>::Of({0.5f});
  const Ref<AnimationStateData> mixes = asset->GetAnimationStateData();
  EXPECT_EQ(mixes->skeletonData()->name, "renamed");
  EXPECT_EQ(mixes->GetMixDuration(mixes->AnimationNamed("rest"), mixes->AnimationNamed("raise")),
            0.5f);

  asset->Clear();
  asset->setName("hero");
  asset->skeletonFile = New<TextAsset>("{}");
  EXPECT_THAT([&] { asset->GetSkeletonData(true); },
              testing::ThrowsMessage<InvalidDataException>(testing::StartsWith("skeleton 'hero'")));
  // A failed read must not leave the asset looking loaded.
  EXPECT_FALSE(asset->isLoaded());
}

}  // namespace
}  // namespace kr::skeletal
