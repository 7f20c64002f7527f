// The members of `Mesh` that make whole meshes out of its other members.

#include <optional>

#include "base/exception.h"
#include "platform/engine/rendering/instance_ids.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

namespace {

/// How one piece is put into the whole.
struct Placing {
  Matrix4x4 transform;
  // The inverse transpose keeps a normal at right angles to its surface under uneven scaling.
  // Scaling by (2, 1, 1) takes the normal (1, 1, 0) to (0.5, 1, 0) before its length is set back
  // to 1.
  Matrix4x4 normalTransform;
  std::optional<Vector4> lightmapScaleOffset;
};

Placing PlacingOf(const CombineInstance& piece, bool useMatrices, bool hasLightmapData) {
  const Matrix4x4 transform = useMatrices ? piece.transform : Matrix4x4::identity();
  return {transform, transform.inverse().transpose(),
          hasLightmapData ? std::optional(piece.lightmapScaleOffset) : std::nullopt};
}

Vector4 Transformed(VertexAttribute attribute, Vector4 value, const Placing& placing) {
  const Matrix4x4& transform = placing.transform;
  switch (attribute) {
    case VertexAttribute::Position:
      return Vector4::From(transform.MultiplyPoint3x4(value.xyz()), 1);
    case VertexAttribute::Normal:
      return Vector4::From(placing.normalTransform.MultiplyVector(value.xyz()).normalized());
    case VertexAttribute::Tangent:
      // A tangent lies in the surface, so it takes the plain transform, and `w` is carried over
      // untouched.
      return Vector4::From(transform.MultiplyVector(value.xyz()).normalized(), value.w);
    case VertexAttribute::Uv1:
      if (!placing.lightmapScaleOffset) return value;
      // `x` and `y` scale, `z` and `w` shift: with (0.5, 0.5, 0.5, 0) the uv (1, 1) lands on (1,
      // 0.5).
      return {value.x * placing.lightmapScaleOffset->x + placing.lightmapScaleOffset->z,
              value.y * placing.lightmapScaleOffset->y + placing.lightmapScaleOffset->w, value.z,
              value.w};
    default:
      return value;
  }
}

/// Empty if no piece has the attribute.
std::vector<Vector4> Gather(VertexAttribute attribute, std::span<const CombineInstance> pieces,
                            std::span<const Placing> placings) {
  const Vector4 absent = attribute == VertexAttribute::Color ? Vector4::one() : Vector4::zero();
  std::vector<Vector4> values;
  bool found = false;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Ref<Mesh> mesh = pieces[i].mesh();
    // Fixed before anything is added, so that a piece without the attribute is still padded to its
    // full vertex count and later pieces stay in step with their indices. If pieces of 4 and 3
    // vertices are joined and only the second has colours, values 0 to 3 are white and 4 to 6 its
    // own.
    const size_t end = values.size() + mesh->vertexCount();
    for (Vector4 value : mesh->channel(attribute).As<Vector4>()) {
      values.push_back(Transformed(attribute, value, placings[i]));
      found = true;
    }
    values.resize(end, absent);
  }
  return found ? values : std::vector<Vector4>();
}

std::vector<int> TrianglesOf(const CombineInstance& piece, const Placing& placing,
                             int firstVertex) {
  if (piece.mesh()->GetSubMesh(piece.subMeshIndex).topology != MeshTopology::Triangles) {
    throw ArgumentException("Only triangles can be combined.");
  }
  std::vector<int> corners = piece.mesh()->GetIndices(piece.subMeshIndex);
  for (int& corner : corners) corner += firstVertex;
  // A negative determinant mirrors the piece, which reverses the winding of its triangles.
  // Swapping the outer corners, (0, 1, 2) to (2, 1, 0), turns them to face outwards again.
  if (placing.transform.determinant() < 0) {
    for (size_t i = 0; i + 2 < corners.size(); i += 3) std::swap(corners[i], corners[i + 2]);
  }
  return corners;
}

}  // namespace

Ref<Mesh> Mesh::CreateQuad(Rect rect, Rect uv) {
  const auto cornersOf = [](Rect area) -> std::array<Vector2, 4> {
    // Both rectangles go through the same corner order, so position and uv agree by index. The two
    // triangles share the diagonal from corner 0 to corner 2.
    return {{area.min(), {area.xMin(), area.yMax()}, area.max(), {area.xMax(), area.yMin()}}};
  };
  std::vector<Vector3> positions;
  for (Vector2 corner : cornersOf(rect)) positions.push_back(Vector3::From(corner));

  Ref<Mesh> quad = New<Mesh>();
  quad->SetVertices(positions);
  quad->SetNormals(std::vector(4, Vector3::back()));
  quad->SetUvs(0, cornersOf(uv));
  quad->SetTriangles(std::array{0, 1, 2, 2, 3, 0});
  return quad;
}

Ref<Mesh> Mesh::CreateCube() {
  // The pieces hold only the id of this mesh, so this reference has to last until they are
  // combined.
  const Ref<Mesh> face = CreateQuad();
  std::vector<CombineInstance> faces;
  for (Vector3 angles : {Vector3{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90}, {270}}) {
    const Matrix4x4 turn = Matrix4x4::Rotate(Quaternion::Euler(angles));
    // The right-hand matrix acts first: the face moves out by half a unit and is then turned about
    // the centre. A half turn about y takes its middle from z = -0.5 to z = 0.5.
    faces.push_back({InstanceIds::Of(face), 0, turn * Matrix4x4::Translate({0, 0, -0.5f})});
  }
  Ref<Mesh> cube = New<Mesh>();
  cube->CombineMeshes(faces);
  return cube;
}

void Mesh::CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes,
                         bool useMatrices, bool hasLightmapData) {
  // Runs parallel to `pieces`, so the inverse is taken once for each piece and not again for each
  // attribute.
  std::vector<Placing> placings;
  for (const CombineInstance& piece : pieces)
    placings.push_back(PlacingOf(piece, useMatrices, hasLightmapData));

  // Built aside, since this mesh may be one of the pieces.
  const Ref<Mesh> combined = New<Mesh>();
  for (int i = 0; i < kVertexAttributeCount; ++i) {
    combined->SetAttribute<Vector4>(VertexAttribute(i),
                                    Gather(VertexAttribute(i), pieces, placings));
  }

  Data& built = combined->data_;
  built.subMeshes.clear();
  int firstVertex = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const CombineInstance& piece = pieces[i];
    const std::vector<int> corners = TrianglesOf(piece, placings[i], firstVertex);
    built.subMeshes.push_back(
        {static_cast<int>(built.indices.size()), static_cast<int>(corners.size())});
    built.indices.insert(built.indices.end(), corners.begin(), corners.end());
    // Advances by the whole mesh, not just the vertices its submesh uses, because `Gather` copies
    // them all. For the six quads of a cube the vertices start at 0, 4, up to 20, and the index
    // runs at 0, 6, up to 30.
    firstVertex += piece.mesh()->vertexCount();
  }
  // One run can cover everything because the indices already count from the start of the joined
  // vertices.
  if (mergeSubMeshes) built.subMeshes = {{0, static_cast<int>(built.indices.size())}};
  combined->RecalculateBounds();
  // Comes last, so a piece that is refused for its topology leaves this mesh as it was.
  Assign(*combined);
}

}  // namespace kr
