#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

using testing::ElementsAre;
using MeshTest = RenderTest;

TEST_F(MeshTest, AnExplicitLayoutIsDrawnWithAMaterialForEachSubMesh) {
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
  renderer->setSharedMaterials(Array<Ref<Material>>::Of({Solid({1, 0, 1}), Solid({0, 1, 1})}));
  const Ref<Mesh> mesh = renderer->GetComponent<MeshFilter>()->mesh();
  mesh->SetVertexLayout(4, layout);
  mesh->SetVertexData(std::as_bytes(std::span(vertices)));
  mesh->SetIndexData(std::array<uint16_t, 6>{0, 1, 2, 2, 3, 0});
  mesh->setSubMeshCount(2);
  mesh->SetSubMesh(0, {0, 3});
  mesh->SetSubMesh(1, {3, 3});
  Step();

  EXPECT_THAT(At(-1.5, 1.5), LooksLike(Color::red()));
  EXPECT_THAT(At(1.5, -1.5), LooksLike(Color::green()));
  EXPECT_EQ(renderer->bounds().size(), Vector3(4, 4, 0));
}

TEST_F(MeshTest, ChangingOneSubMeshKeepsTheOthers) {
  const Ref<Mesh> mesh = Mesh::CreateQuad();
  mesh->setSubMeshCount(2);
  mesh->SetTriangles(std::array{1, 2, 3}, 1);
  mesh->SetTriangles(std::array{0, 1, 2}, 0);
  EXPECT_THAT(mesh->triangles(), ElementsAre(0, 1, 2, 1, 2, 3));
}

TEST_F(MeshTest, NoIndexOrAttributeCanReachPastTheVertices) {
  const Ref<Mesh> mesh = AddQuad(Solid(Color::red()))->GetComponent<MeshFilter>()->sharedMesh();
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, 4}), ArgumentException);
  EXPECT_THROW(mesh->SetTriangles(std::array{0, 1, -1}), ArgumentException);
  EXPECT_THROW(mesh->SetColors(std::vector<Color>(3)), ArgumentException);
  EXPECT_THROW(mesh->SetSubMesh(0, {3, 4}), ArgumentException);
  EXPECT_THROW(mesh->SetVertexData(std::vector<std::byte>(32), 4), ArgumentException);
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::red()));

  mesh->SetVertices(std::array<Vector3, 3>{{{-1, -1}, {0, 1}, {1, -1}}});
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
}

TEST_F(MeshTest, RecalculatedNormalsOfACubePointOutwards) {
  const Ref<Mesh> cube = Mesh::CreateCube();
  cube->RecalculateNormals();
  ASSERT_EQ(cube->vertexCount(), 24);
  for (int i = 0; i < cube->vertexCount(); ++i) {
    EXPECT_NEAR(Vector3::Dot(cube->normals()[i], cube->vertices()[i]), 0.5f, 1e-5f);
  }
}

TEST_F(MeshTest, TangentsFollowTheFirstUvSetAndItsHandedness) {
  struct Case {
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
    mesh->RecalculateNormals();
    mesh->RecalculateTangents();
    for (const Vector4& tangent : mesh->tangents()) {
      EXPECT_LT((tangent - test.tangent).magnitude(), 1e-5f) << test.uv.x << " " << test.uv.y;
    }
  }
  const Ref<Mesh> bare = Mesh::CreateQuad();
  bare->SetUvs(0, std::span<const Vector2>());
  EXPECT_THROW(bare->RecalculateTangents(), ArgumentException);
}

TEST_F(MeshTest, SubMeshesAndAttributesAnswerForThemselves) {
  const Ref<Mesh> mesh = Mesh::CreateQuad();
  mesh->setSubMeshCount(2);
  mesh->SetIndices(std::array{0, 1, 2, 3}, MeshTopology::Lines, 1);
  EXPECT_THAT(mesh->GetTriangles(1), testing::IsEmpty());
  EXPECT_THAT(mesh->GetTriangles(0), testing::SizeIs(6));
  EXPECT_EQ(mesh->GetTopology(1), MeshTopology::Lines);
  EXPECT_EQ(mesh->GetIndexStart(1), 6);
  EXPECT_EQ(mesh->GetIndexCount(1), 4);
  EXPECT_THROW(mesh->GetTopology(2), IndexOutOfRangeException);

  const Color32 colors[] = {{1, 2, 3, 4}, {}, {}, {}};
  mesh->SetColors(colors);
  EXPECT_EQ(mesh->GetVertexAttributeDimension(VertexAttribute::Color), 4);
  EXPECT_EQ(mesh->GetVertexAttributeFormat(VertexAttribute::Color), VertexFormat::UNorm8);
  EXPECT_EQ(mesh->GetVertexAttributeDimension(VertexAttribute::Uv3), 0);
  EXPECT_FALSE(mesh->HasVertexAttribute(VertexAttribute::Tangent));
  EXPECT_EQ(mesh->vertexAttributeCount(), static_cast<int>(mesh->GetVertexLayout().size()));
  mesh->UploadMeshData();
  mesh->SetVertices(std::array<Vector3, 2>{});
  EXPECT_THROW(mesh->UploadMeshData(), ArgumentException) << "its indices name lost vertices";
}

}  // namespace
}  // namespace kr
