#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/engine/math/bounds.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/rendering/meshes/mesh_records.h"
#include "platform/engine/rendering/meshes/vertex_channel.h"
#include "platform/engine/scene/engine_object.h"

namespace kr {

class GpuGeometry;

/// Vertices, and runs of indices (sub-meshes) that join them. Setters copy what they are given;
/// the device gets it at the next draw. The positions decide how many vertices there are.
class Mesh : public Extends<Mesh, EngineObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Mesh", Module::Engine);
  static void Reflect(MemberTable& members);

  Mesh();
  ~Mesh() override;

  /// A rectangle at z = 0 that faces towards negative z.
  static Ref<Mesh> CreateQuad(Rect rect = {-0.5f, -0.5f, 1, 1}, Rect uv = {0, 0, 1, 1});
  /// A box with sides of 1 around the origin.
  static Ref<Mesh> CreateCube();

  void Clear();
  void Assign(const Mesh& source);

  int vertexCount() const { return channel(VertexAttribute::Position).count(); }
  const VertexChannel& channel(VertexAttribute attribute) const;

  /// New positions cut or pad the other attributes to their number. Any other attribute needs
  /// one value for each vertex, or none at all.
  template <class T>
  void SetAttribute(VertexAttribute attribute, std::span<const T> values) {
    BeginChange(attribute, values.size()).Assign(values);
  }
  void SetVertices(std::span<const Vector3> v) { SetAttribute(VertexAttribute::Position, v); }
  void SetNormals(std::span<const Vector3> v) { SetAttribute(VertexAttribute::Normal, v); }
  void SetTangents(std::span<const Vector4> v) { SetAttribute(VertexAttribute::Tangent, v); }
  void SetColors(std::span<const Color> v) { SetAttribute(VertexAttribute::Color, v); }
  void SetColors(std::span<const Color32> v) { SetAttribute(VertexAttribute::Color, v); }
  void SetUvs(int set, std::span<const Vector2> v) { SetAttribute(UvAttribute(set), v); }
  void SetUvs(int set, std::span<const Vector3> v) { SetAttribute(UvAttribute(set), v); }
  void SetUvs(int set, std::span<const Vector4> v) { SetAttribute(UvAttribute(set), v); }

  std::vector<Vector3> vertices() const { return channel(VertexAttribute::Position).As<Vector3>(); }
  std::vector<Vector3> normals() const { return channel(VertexAttribute::Normal).As<Vector3>(); }
  std::vector<Vector4> tangents() const { return channel(VertexAttribute::Tangent).As<Vector4>(); }
  std::vector<Color> colors() const { return channel(VertexAttribute::Color).As<Color>(); }
  std::vector<Color32> colors32() const { return channel(VertexAttribute::Color).As<Color32>(); }
  std::vector<Vector2> uv(int set = 0) const { return channel(UvAttribute(set)).As<Vector2>(); }
  static VertexAttribute UvAttribute(int set);

  bool HasVertexAttribute(VertexAttribute attribute) const { return !channel(attribute).empty(); }
  /// 0 for an attribute that the mesh does not have.
  int GetVertexAttributeDimension(VertexAttribute attribute) const;
  VertexFormat GetVertexAttributeFormat(VertexAttribute attribute) const {
    return channel(attribute).format();
  }
  int vertexAttributeCount() const { return static_cast<int>(GetVertexLayout().size()); }

  /// Replaces the vertices by `count` zeroed ones with these attributes.
  void SetVertexLayout(int count, std::span<const VertexAttributeDescriptor> attributes);
  /// The attributes that the mesh has, in the order of `VertexAttribute`.
  std::vector<VertexAttributeDescriptor> GetVertexLayout() const;
  /// Fills whole vertices from bytes that are interleaved as `GetVertexLayout` says.
  void SetVertexData(std::span<const std::byte> bytes, int firstVertex = 0);

  int subMeshCount() const { return static_cast<int>(data_.subMeshes.size()); }
  void setSubMeshCount(int count);
  SubMeshDescriptor GetSubMesh(int subMesh) const;
  void SetSubMesh(int subMesh, const SubMeshDescriptor& descriptor);

  /// Throws if an index names no vertex.
  void SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh);
  void SetTriangles(std::span<const int> indices, int subMesh);
  /// Makes these the only sub-mesh.
  void SetTriangles(std::span<const int> indices);
  /// Replaces all indices and makes them one sub-mesh of triangles, which `SetSubMesh` may split.
  void SetIndexData(std::span<const uint16_t> indices);
  std::vector<int> GetIndices(int subMesh) const;
  /// Those of every sub-mesh of triangles.
  std::vector<int> triangles() const;
  /// Those of one sub-mesh; empty if it is not made of triangles.
  std::vector<int> GetTriangles(int subMesh) const;
  MeshTopology GetTopology(int subMesh) const { return GetSubMesh(subMesh).topology; }
  int GetIndexStart(int subMesh) const { return GetSubMesh(subMesh).indexStart; }
  int GetIndexCount(int subMesh) const { return GetSubMesh(subMesh).indexCount; }

  /// Follows the positions, unless it was set after they last changed.
  Bounds bounds() const;
  void setBounds(const Bounds& bounds) { data_.bounds = bounds; }
  void RecalculateBounds() { data_.bounds.reset(); }
  void RecalculateNormals();
  /// From the positions, normals and first uv set, along the first uv coordinate. w is the sign
  /// that turns cross(normal, tangent) towards the second. Throws without the first uv set.
  void RecalculateTangents();

  /// Brings the device's copy up to date now rather than at the next draw.
  void UploadMeshData();

  /// Replaces the mesh by the pieces, as one sub-mesh or as one for each.
  void CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes = true);

  const std::vector<BoneWeight>& boneWeights() const { return data_.boneWeights; }
  void SetBoneWeights(std::span<const BoneWeight> weights);
  /// The same weights as one list without the zeros, and how many of them each vertex has.
  std::vector<BoneInfluence> GetBoneInfluences() const;
  std::vector<uint8_t> GetBonesPerVertex() const;
  /// A vertex may have up to four.
  void SetBoneInfluences(std::span<const uint8_t> bonesPerVertex,
                         std::span<const BoneInfluence> influences);
  /// For each bone, from the mesh's space to that bone's in the pose that was modelled.
  const std::vector<Matrix4x4>& bindPoses() const { return data_.bindPoses; }
  void SetBindPoses(std::span<const Matrix4x4> poses);

  /// The mesh on the device, brought up to date. Null while an index names no vertex.
  const GpuGeometry* Resident();

 protected:
  void DropReferences() override;

 private:
  struct Data {
    std::array<VertexChannel, kVertexAttributeCount> channels;
    std::vector<uint32_t> indices;
    std::vector<SubMeshDescriptor> subMeshes = {{}};
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindPoses;
    mutable std::optional<Bounds> bounds;
  };

  VertexChannel& BeginChange(VertexAttribute attribute, size_t count);
  std::span<const uint32_t> IndicesOf(int subMesh) const;

  Data data_;
  std::unique_ptr<GpuGeometry> resident_;
  bool changed_ = true;
};

}  // namespace kr
