/*
 * Exercises Mesh through its public calls and checks the outcome either by reading the mesh back
 * or by drawing a frame and sampling its colours. Tests that draw edit the mesh behind a quad's
 * renderer, call Step() to render, then read the picture with At() in world units. Vertices,
 * indices and sub-mesh runs lean on one another, so the tests set vertices first, then indices,
 * then the runs that cut them up. Bad input is expected to throw, and some tests go on to show
 * that a refused call left the mesh as it was.
 */
#include <cstring>

#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

using testing::ElementsAre;
using MeshTest = RenderTest;

TEST_F(MeshTest, AnExplicitLayoutIsDrawnWithAMaterialForEachSubMesh) {
  // Must match the layout below byte for byte, since the array is handed over raw: 12 bytes of
  // position, 4 of colour and 8 of uv, 24 in all with no padding.
  struct Vertex {
    Vector3 position;
    Color32 color = {255, 255, 0, 255};
    Vector2 uv;
  };
  const Vertex vertices[] = {{{-1, -1}}, {{-1, 1}}, {{1, 1}}, {{1, -1}}};
  const VertexAttributeDescriptor layout[] = {{VertexAttribute::Position},
                                              {VertexAttribute::Color, VertexFormat::UNorm8, 4},
                                              {VertexAttribute::Uv0, VertexFormat::Float32, 2}};
  const auto renderer = AddQuad(nullptr);
  // The vertex colour is yellow and multiplies the material's: magenta gives red and cyan gives
  // green. Each expected colour therefore proves that both the attribute and the right material
  // arrived.
  renderer->setSharedMaterials(Array<Ref<Material>>::Of({Solid({1, 0, 1}), Solid({0, 1, 1})}));
  const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->mesh();
  mesh->SetVertexLayout(4, layout);
  mesh->SetVertexData(std::as_bytes(std::span(vertices)));
  mesh->SetIndexData(std::array<uint16_t, 6>{0, 1, 2, 2, 3, 0});
  mesh->setSubMeshCount(2);
  // Each run is a first index and a count. Indices 0 to 2 make the upper left triangle, drawn with
  // the first material, and 3 to 5 the lower right one, drawn with the second.
  mesh->SetSubMesh(0, {0, 3});
  mesh->SetSubMesh(1, {3, 3});
  Step();

  EXPECT_THAT(At(-1.5, 1.5), LooksLike(Color::red()));
  EXPECT_THAT(At(1.5, -1.5), LooksLike(Color::green()));
  // The vertices span 2 units and the quad's object doubles them, so the renderer's bounds must
  // come from the new vertex data.
  EXPECT_EQ(renderer->bounds().size(), Vector3(4, 4, 0));
}

TEST_F(MeshTest, ChangingOneSubMeshKeepsTheOthers) {
  const Ref<Mesh> mesh = Mesh::CreateQuad();
  mesh->setSubMeshCount(2);
  // Run 1 is written before run 0, and run 0 then shrinks from the quad's six indices to three.
  // Run 1 must still read back whole, after run 0 in sub-mesh order.
  mesh->SetTriangles(std::array{1, 2, 3}, 1);
  mesh->SetTriangles(std::array{0, 1, 2}, 0);
  EXPECT_THAT(mesh->triangles(), ElementsAre(0, 1, 2, 1, 2, 3));
}

TEST_F(MeshTest, NoIndexOrAttributeCanReachPastTheVertices) {
  const Ref<Mesh> mesh = AddQuad(Solid(Color::red()))->GetComponent<MeshFilter>()->sharedMesh();
  // The quad has vertices 0 to 3, so 4 is the first index out of range.
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, 4}), ArgumentException);
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, -1}), ArgumentException);
  EXPECT_THROW(mesh->SetColors(std::vector<Color>(3)), ArgumentException);
  // Starting at index 3 and taking 4 would end at 7, but the quad has only 6 indices.
  EXPECT_THROW(mesh->SetSubMesh(0, {3, 4}), ArgumentException);
  // The second argument is the vertex to start at, and vertex 4 is already one past the last.
  EXPECT_THROW(mesh->SetVertexData(std::vector<std::byte>(32), 4), ArgumentException);
  Step();
  // The quad still draws as before, so none of the refused calls left a partial change behind.
  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));

  // Dropping to three vertices is accepted, though the old indices still name vertex 3. The mesh
  // then draws nothing at all, even though the new triangle would cover the centre.
  mesh->SetVertices(std::array<Vector3, 3>{{{-1, -1}, {0, 1}, {1, -1}}});
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
}

TEST_F(MeshTest, RecalculatedNormalsOfACubePointOutwards) {
  const Ref<Mesh> cube = Mesh::CreateCube();
  cube->RecalculateNormals();
  // Four vertices for each of six faces: corners are not shared between faces, so each normal can
  // be that of a single face.
  ASSERT_EQ(cube->vertexCount(), 24);
  for (int i = 0; i < cube->vertexCount(); ++i) {
    // With corners at 0.5 along each axis, a face's outward normal picks out exactly 0.5. An
    // inward one would give -0.5, and one averaged over three faces about 0.87.
    EXPECT_NEAR(Vector3::Dot(cube->normals()[i], cube->vertices()[i]), 0.5f, 1e-5f);
  }
}

TEST_F(MeshTest, TangentsFollowTheFirstUvSetAndItsHandedness) {
  struct Case {
    // The xyz part points where u grows; w is the sign that turns cross(normal, tangent) into the
    // direction where v grows.
    Rect uv;
    Vector4 tangent;
  };
  const Case cases[] = {
      {{0, 0, 1, 1}, {1, 0, 0, -1}},   // the normal is -z, so cross(normal, +x) is -y
      {{1, 0, -1, 1}, {-1, 0, 0, 1}},  // mirrored along u
      {{0, 1, 1, -1}, {1, 0, 0, 1}},   // mirrored along v
  };
  for (const Case& test : cases) {
    const Ref<Mesh> mesh = Mesh::CreateQuad({-1, -1, 2, 2}, test.uv);
    // Normals come first because the handedness in w is worked out against them.
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    for (const Vector4& tangent : mesh->tangents()) {
      // The difference takes in w as well, so a flipped handedness alone gives a length of 2 and
      // fails.
      EXPECT_LT((tangent - test.tangent).magnitude(), 1e-5f) << test.uv.x << " " << test.uv.y;
    }
  }
  const Ref<Mesh> bare = Mesh::CreateQuad();
  // An empty span takes the uv set away, and tangents cannot be worked out without one.
  bare->SetUvs(0, std::span<const Vector2>());
  EXPECT_THROW(bare->RecalculateTangents(), ArgumentException);
}

TEST_F(MeshTest, SubMeshesAndAttributesAnswerForThemselves) {
  const Ref<Mesh> mesh = Mesh::CreateQuad();
  mesh->setSubMeshCount(2);
  mesh->SetIndices(std::array{0, 1, 2, 3}, MeshTopology::Lines, 1);
  // Lines are not triangles, so this run reports none instead of its four raw indices.
  EXPECT_THAT(mesh->GetTriangles(1), testing::IsEmpty());
  EXPECT_THAT(mesh->GetTriangles(0), testing::SizeIs(6));
  EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Lines);
  // Run 1 begins after the six indices of the quad's own two triangles.
  EXPECT_EQ(mesh->GetIndexStart(1), 6);
  EXPECT_EQ(mesh->GetIndexCount(1), 4);
  EXPECT_THROW(mesh->GetTopology(2), IndexOutOfRangeException);

  const Color32 colors[] = {{1, 2, 3, 4}, {}, {}, {}};
  // Colours given as bytes are stored as bytes, which the format check below relies on.
  mesh->SetColors(colors);
  EXPECT_EQ(mesh->GetVertexAttributeDimension(VertexAttribute::Color), 4);
  EXPECT_EQ(mesh->GetVertexAttributeFormat(VertexAttribute::Color), VertexFormat::UNorm8);
  EXPECT_EQ(mesh->GetVertexAttributeDimension(VertexAttribute::Uv3), 0);
  EXPECT_FALSE(mesh->HasVertexAttribute(VertexAttribute::Tangent));
  EXPECT_EQ(mesh->vertexAttributeCount(), static_cast<int>(mesh->GetVertexLayout().size()));
  mesh->UploadMeshData();
  // Shrinking the vertices does not throw by itself; the indices that still name vertices 2 and 3
  // are caught when the mesh is uploaded.
  mesh->SetVertices(std::array<Vector3, 2>{});
  EXPECT_THROW(mesh->UploadMeshData(), ArgumentException) << "its indices name lost vertices";
}

TEST_F(MeshTest, ABaseVertexShiftsWhatASubMeshDrawsAndWhatItReports) {
  // A scale of 1 keeps mesh coordinates equal to world coordinates, so the sample points can be
  // read off the vertices.
  const auto renderer = AddQuad(Solid(Color::green()), {}, {1, 1});
  const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->mesh();
  // Two quads: the first on the left, the second on the right; only the second is drawn.
  mesh->SetVertices(std::array<Vector3, 8>{
      {{-3, -1}, {-3, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}, {3, 1}, {3, -1}}});
  // The last argument is the base vertex, added to each index: 0 to 3 become 4 to 7, the quad on
  // the right.
  mesh->SetTriangles(std::array{0, 1, 2, 2, 3, 0}, 0, true, 4);
  Step();
  EXPECT_THAT(At(2, 0.5f), LooksLike(Color::green()));
  EXPECT_THAT(At(-2, 0.5f), LooksLike(Color::black()));

  // Passing false gives the indices as they were stored; by default the base vertex is added.
  EXPECT_THAT(mesh->GetIndices(0, false), ElementsAre(0, 1, 2, 2, 3, 0));
  EXPECT_THAT(mesh->GetIndices(0), ElementsAre(4, 5, 6, 6, 7, 4));
  EXPECT_THAT(mesh->triangles(), ElementsAre(4, 5, 6, 6, 7, 4));
  const SubMeshDescriptor run = mesh->GetSubMesh(0);
  EXPECT_EQ(run.baseVertex, 4);
  EXPECT_EQ(run.firstVertex, 4);
  EXPECT_EQ(run.vertexCount, 4);
  EXPECT_EQ(run.bounds.center, Vector3(2, 0, 0));
  // The range check applies to the sum: 4 + 4 is 8, one past the last vertex, and below 0 + -1 is
  // -1.
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, 4}, 0, true, 4), ArgumentException);
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, 2}, 0, true, -1), ArgumentException);

  // A descriptor's own base vertex is checked against the vertices too.
  SubMeshDescriptor moved = run;
  // The highest stored index is 3, and 3 + 6 is 9, beyond the eight vertices.
  moved.baseVertex = 6;
  EXPECT_THROW(mesh->SetSubMesh(0, moved), ArgumentException);
  moved.baseVertex = 0;
  // The copy still carries a first vertex of 4 and bounds around x = 2 from the old run, yet the
  // left quad is what gets drawn.
  mesh->SetSubMesh(0, moved);
  Step();
  EXPECT_THAT(At(-2, 0.5f), LooksLike(Color::green()));
  EXPECT_THAT(At(2, 0.5f), LooksLike(Color::black()));
}

TEST_F(MeshTest, AnIndexBufferIsFilledInPiecesAndCutIntoSubMeshes) {
  const auto renderer = AddQuad(nullptr);
  renderer->setSharedMaterials(Array<Ref<Material>>::Of({Solid({1, 0, 1}), Solid({0, 1, 1})}));
  const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->mesh();
  mesh->SetVertices(std::array<Vector3, 4>{{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}});
  mesh->SetIndexBufferParams(6, IndexFormat::UInt16);
  const std::array<uint32_t, 8> data = {9, 9, 0, 1, 2, 2, 3, 0};
  // Reads from data[2], past the two 9s that name no vertex, and writes six indices from the start
  // of the buffer.
  mesh->SetIndexBufferData(data, 2, 0, 6);
  const SubMeshDescriptor halves[] = {{0, 3}, {3, 3}};
  mesh->SetSubMeshes(halves);
  Step();
  EXPECT_THAT(At(-0.5, 0.5), LooksLike(Color(1, 0, 1)));
  EXPECT_THAT(At(0.5, -0.5), LooksLike(Color(0, 1, 1)));
  EXPECT_EQ(mesh->GetSubMesh(1).firstVertex, 0);
  // The count is the span from lowest to highest index, not the number of distinct ones: 2, 3, 0
  // uses three vertices but spans four.
  EXPECT_EQ(mesh->GetSubMesh(1).vertexCount, 4);

  // Nothing that names no vertex, or is too wide for the format, goes in; nor half of a set of
  // runs of which one is wrong.
  EXPECT_THROW(mesh->SetIndexBufferData(data, 0, 0, 2), ArgumentException);
  // The flag lets the two 9s in, so the buffer now holds 9, 9, 2, 2, 3, 0. The check of whole runs
  // below depends on this.
  EXPECT_NO_THROW(mesh->SetIndexBufferData(data, 0, 0, 2, MeshUpdateFlags::DontValidateIndices));
  const std::array<uint32_t, 1> wide = {70000};
  // 70000 does not fit in 16 bits, whose largest value is 65535, so it is refused even with the
  // flag set.
  EXPECT_THROW(mesh->SetIndexBufferData(wide, 0, 0, 1, MeshUpdateFlags::DontValidateIndices),
               ArgumentException);
  // Six values from data[4] would end at 10 of 8, and six from index 2 at 8 of 6.
  EXPECT_THROW(mesh->SetIndexBufferData(data, 4, 2, 6), ArgumentOutOfRangeException);
  // The first run covers 2, 2, 3 and is fine; the second covers 9, 9, 2 and is not. Neither may be
  // applied.
  const SubMeshDescriptor wrong[] = {{2, 3}, {0, 3}};
  EXPECT_THROW(mesh->SetSubMeshes(wrong), ArgumentException);
  EXPECT_EQ(mesh->subMeshCount(), 2);
  EXPECT_EQ(mesh->GetIndexStart(1), 3);
  EXPECT_THROW(mesh->SetIndexBufferParams(6, IndexFormat(7)), ArgumentException);
  EXPECT_THROW(mesh->SetIndices(std::array{0, 1}, MeshTopology(9), 0), ArgumentException);

  mesh->setIndexFormat(IndexFormat::UInt32);
  // With room for three indices, run 0 ends exactly at the end, while run 1, which starts at 3, is
  // emptied.
  mesh->SetIndexBufferParams(3, IndexFormat::UInt32);
  EXPECT_EQ(mesh->GetIndexCount(0), 3) << "the first run still fits";
  EXPECT_EQ(mesh->GetIndexCount(1), 0) << "the second no longer does";
}

TEST_F(MeshTest, StreamsHoldTheirOwnInterleavedAttributes) {
  const VertexAttributeDescriptor layout[] = {
      {VertexAttribute::Position},
      {VertexAttribute::Normal, VertexFormat::Float32, 3, 0},
      {VertexAttribute::Color, VertexFormat::UNorm8, 4, 1},
      {VertexAttribute::Uv0, VertexFormat::Float32, 2, 1}};
  const Ref<Mesh> mesh = New<Mesh>();
  // Stream 0 holds position and normal, 12 bytes each; stream 1 holds 4 bytes of colour and 8 of
  // uv. Offsets count from the start of the vertex within its own stream.
  mesh->SetVertexLayout(2, layout);
  EXPECT_EQ(mesh->vertexBufferCount(), 2);
  EXPECT_EQ(mesh->GetVertexBufferStride(0), 24);
  EXPECT_EQ(mesh->GetVertexBufferStride(1), 12);
  EXPECT_EQ(mesh->GetVertexAttributeOffset(VertexAttribute::Normal), 12);
  EXPECT_EQ(mesh->GetVertexAttributeOffset(VertexAttribute::Uv0), 4);
  EXPECT_EQ(mesh->GetVertexAttributeStream(VertexAttribute::Uv0), 1);
  EXPECT_EQ(mesh->GetVertexAttributeStream(VertexAttribute::Tangent), -1);
  EXPECT_EQ(mesh->GetVertexAttribute(2), layout[2]);

  struct Second {
    Color32 color;
    Vector2 uv;
  };
  const Second second[] = {{{255, 0, 0, 255}, {0.5f, 1}}};
  // Writes one vertex, starting at vertex 1, into stream 1.
  mesh->SetVertexData(std::as_bytes(std::span(second)), 1, 1);
  EXPECT_EQ(mesh->colors32()[1], Color32(255, 0, 0, 255));
  EXPECT_EQ(mesh->uv()[1], Vector2(0.5f, 1));
  EXPECT_EQ(mesh->vertices()[1], Vector3()) << "the other stream is left alone";
  const std::vector<std::byte> read = mesh->GetVertexData(1);
  ASSERT_EQ(read.size(), 24u);
  // Vertex 1 starts at byte 12, after one whole vertex of this stream.
  EXPECT_EQ(std::memcmp(&read[12], second, 12), 0);
  // 18 bytes are not a whole number of 24-byte vertices.
  EXPECT_THROW(mesh->SetVertexData(std::vector<std::byte>(18), 0, 1), ArgumentException);
  const VertexAttributeDescriptor far[] = {
      {VertexAttribute::Position, VertexFormat::Float32, 3, 4}};
  EXPECT_THROW(mesh->SetVertexLayout(2, far), IndexOutOfRangeException);
}

TEST_F(MeshTest, BlendShapesMoveTheVerticesBetweenTheirFrames) {
  const Ref<Mesh> mesh = Mesh::CreateQuad();
  const std::vector<Vector3> up(4, Vector3::up());
  const std::vector<Vector3> right(4, Vector3::right());
  // A name seen before adds a frame to that shape, so three calls make two shapes.
  mesh->AddBlendShapeFrame("lift", 50, up, {}, {});
  mesh->AddBlendShapeFrame("lift", 100, right, {}, {});
  mesh->AddBlendShapeFrame("swell", 100, up, {}, {});
  EXPECT_EQ(mesh->blendShapeCount(), 2);
  EXPECT_EQ(mesh->GetBlendShapeIndex("swell"), 1);
  EXPECT_EQ(mesh->GetBlendShapeIndex("none"), -1);
  EXPECT_EQ(mesh->GetBlendShapeFrameCount(0), 2);
  EXPECT_EQ(mesh->GetBlendShapeFrameWeight(0, 1), 100);

  struct Case {
    float lift, swell;
    Vector3 moved;
  };
  const Case cases[] = {
      {0, 0, {}},                // nothing
      {25, 0, {0, 0.5f, 0}},     // half way to the first frame
      {75, 0, {0.5f, 0.5f, 0}},  // between the frames
      {100, 0, {1, 0, 0}},       // the last frame
      {150, 0, {2, -1, 0}},      // led on past it
      {0, 50, {0, 0.5f, 0}},     // a shape of one frame
      {100, 100, {1, 1, 0}},     // both at once
  };
  for (const Case& test : cases) {
    std::vector<Vector3> positions = mesh->vertices();
    std::vector<Vector3> normals;
    // Moves the positions in place, so each case starts from a fresh copy; the normals are left
    // empty.
    mesh->ApplyBlendShapes(std::array{test.lift, test.swell}, positions, normals);
    EXPECT_LT((positions[0] - mesh->vertices()[0] - test.moved).magnitude(), 1e-5f)
        << test.lift << " " << test.swell;
  }

  // Weight 100 is already taken by the last frame of this shape, and a new frame must lie beyond
  // it.
  EXPECT_THROW(mesh->AddBlendShapeFrame("lift", 100, up, {}, {}), ArgumentException);
  EXPECT_THROW(mesh->AddBlendShapeFrame("other", 100, std::vector<Vector3>(3), {}, {}),
               ArgumentException);
  std::vector<Vector3> short_(3);
  EXPECT_THROW(mesh->GetBlendShapeFrameVertices(0, 0, short_, {}, {}), ArgumentException);
  mesh->ClearBlendShapes();
  EXPECT_EQ(mesh->blendShapeCount(), 0);
}

TEST_F(MeshTest, OptimisingKeepsWhatIsDrawnAndPutsUnusedVerticesLast) {
  const Ref<Mesh> mesh = New<Mesh>();
  mesh->SetVertices(std::array<Vector3, 5>{{{9, 9}, {1, 0}, {0, 1}, {0, 0}, {1, 1}}});
  // Each weight's bone index records its vertex's original number, so the vertex can be recognised
  // after it moves.
  mesh->SetBoneWeights(std::array<BoneWeight, 5>{{{.boneIndex0 = 0},
                                                  {.boneIndex0 = 1},
                                                  {.boneIndex0 = 2},
                                                  {.boneIndex0 = 3},
                                                  {.boneIndex0 = 4}}});
  mesh->SetTriangles(std::array{4, 1, 2, 3, 2, 1});
  // Looks the positions up through the indices, so renumbering the vertices leaves the result
  // unchanged.
  const auto corners = [&] {
    std::vector<Vector3> points;
    for (int index : mesh->triangles()) points.push_back(mesh->vertices()[index]);
    return points;
  };
  const std::vector<Vector3> before = corners();
  mesh->Optimize();
  // Vertices are renumbered by first use: 4 becomes 0, while 1, 2 and 3 keep their numbers. Vertex
  // 0, which no triangle names, goes last.
  EXPECT_THAT(mesh->triangles(), ElementsAre(0, 1, 2, 3, 2, 1));
  EXPECT_EQ(mesh->vertices()[4], Vector3(9, 9, 0));
  EXPECT_EQ(mesh->boneWeights()[4].boneIndex0, 0) << "the weights follow their vertices";
  std::vector<Vector3> after = corners();
  EXPECT_THAT(after, testing::UnorderedElementsAreArray(before));
}

TEST_F(MeshTest, TheUvDistributionMetricIsAreaForEachUnitOfUvArea) {
  const Ref<Mesh> mesh = Mesh::CreateQuad({-2, -2, 4, 4});
  EXPECT_EQ(mesh->GetUvDistributionMetric(0), 0);
  mesh->RecalculateUvDistributionMetrics();
  // The quad covers 4 by 4 units and its uvs one unit square, so 16 / 1.
  EXPECT_FLOAT_EQ(mesh->GetUvDistributionMetric(0), 16);
  EXPECT_EQ(mesh->GetUvDistributionMetric(1), 0) << "the mesh has no second uv set";
  // The second argument is the least uv area that counts. Each triangle covers 0.5, so a tolerance
  // of 1 leaves none.
  mesh->RecalculateUvDistributionMetric(0, 1);
  EXPECT_EQ(mesh->GetUvDistributionMetric(0), 0) << "no triangle covers more than the tolerance";
}

TEST_F(MeshTest, CombiningCanKeepPlacesAndMoveLightmapUvs) {
  const Ref<Mesh> piece = Mesh::CreateQuad();
  piece->SetUvs(1, piece->uv(0));
  CombineInstance instance = {InstanceIds::Of(piece), 0, Matrix4x4::Translate({5, 0, 0})};
  instance.lightmapScaleOffset = {0.5f, 0.5f, 0.5f, 0};
  const Ref<Mesh> combined = New<Mesh>();
  // With these flags the transform is ignored and the lightmap scale and offset are applied to the
  // second uv set: (1, 1) * 0.5 + (0.5, 0) is (1, 0.5).
  combined->CombineMeshes(std::span(&instance, 1), true, false, true);
  EXPECT_EQ(combined->vertices(), piece->vertices());
  EXPECT_EQ(combined->uv(1)[2], Vector2(1, 0.5f));
  EXPECT_EQ(combined->uv(0)[2], Vector2(1, 1));
  // The defaults do the reverse: corner x moves from -0.5 to 4.5 and the lightmap uvs stay as they
  // were. The earlier content is replaced, not added to.
  combined->CombineMeshes(std::span(&instance, 1));
  EXPECT_EQ(combined->vertices()[0], Vector3(4.5f, -0.5f, 0));
  EXPECT_EQ(combined->uv(1)[2], Vector2(1, 1));
}

TEST_F(MeshTest, AMeshUploadedForGoodRefusesToBeRead) {
  const Ref<Mesh> mesh = Mesh::CreateQuad();
  mesh->UploadMeshData(false);
  EXPECT_NO_THROW(mesh->RequireReadable());
  mesh->UploadMeshData(true);
  EXPECT_FALSE(mesh->isReadable());
  EXPECT_THROW(mesh->RequireReadable(), InvalidOperationException);
  // A copy is no way round the refusal, as it is unreadable too.
  EXPECT_FALSE(EngineObject::Instantiate(mesh)->isReadable());
}

}  // namespace
}  // namespace kr
