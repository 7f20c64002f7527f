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

  /// Keeping the layout keeps the form of each attribute for the next values.
  void Clear(bool keepVertexLayout = true);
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
  /// -1 for an attribute that the mesh does not have.
  int GetVertexAttributeStream(VertexAttribute attribute) const;
  /// In bytes from the start of a vertex in its stream; -1 for an attribute that it lacks.
  int GetVertexAttributeOffset(VertexAttribute attribute) const;
  int vertexAttributeCount() const { return static_cast<int>(GetVertexLayout().size()); }
  VertexAttributeDescriptor GetVertexAttribute(int index) const;
  /// One more than the highest stream that holds an attribute.
  int vertexBufferCount() const;
  /// The bytes of one vertex in that stream.
  int GetVertexBufferStride(int stream) const;

  static constexpr int kStreams = 4;
  /// Replaces the vertices by `count` zeroed ones with these attributes.
  void SetVertexLayout(int count, std::span<const VertexAttributeDescriptor> attributes);
  /// The attributes that the mesh has, in the order of `VertexAttribute`.
  std::vector<VertexAttributeDescriptor> GetVertexLayout() const;
  /// Fills whole vertices of one stream from bytes that are interleaved as `GetVertexLayout`
  /// says.
  void SetVertexData(std::span<const std::byte> bytes, int firstVertex = 0, int stream = 0);
  /// The vertices of one stream, interleaved the same way.
  std::vector<std::byte> GetVertexData(int stream = 0) const;
  /// The indices as they are drawn, with each sub-mesh's base vertex added.
  std::vector<uint32_t> DrawnIndices() const;

  int subMeshCount() const { return static_cast<int>(data_.subMeshes.size()); }
  void setSubMeshCount(int count);
  SubMeshDescriptor GetSubMesh(int subMesh) const;
  /// Works out the vertex range and bounds of the run, unless told not to.
  void SetSubMesh(int subMesh, const SubMeshDescriptor& descriptor,
                  MeshUpdateFlags flags = MeshUpdateFlags::Default);
  void SetSubMeshes(std::span<const SubMeshDescriptor> descriptors,
                    MeshUpdateFlags flags = MeshUpdateFlags::Default);

  IndexFormat indexFormat() const { return data_.indexFormat; }
  /// Throws if a narrow format cannot hold an index that the mesh has.
  void setIndexFormat(IndexFormat format);
  /// Makes room for `count` indices, zeroed; sub-meshes that no longer fit become empty.
  void SetIndexBufferParams(int count, IndexFormat format);
  /// Copies `count` indices from `dataStart` of the data to `meshStart` of the mesh's own.
  void SetIndexBufferData(std::span<const uint32_t> data, int dataStart, int meshStart, int count,
                          MeshUpdateFlags flags = MeshUpdateFlags::Default);

  /// Throws if an index names no vertex once `baseVertex` is added to it.
  void SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh,
                  bool calculateBounds = true, int baseVertex = 0);
  void SetTriangles(std::span<const int> indices, int subMesh, bool calculateBounds = true,
                    int baseVertex = 0);
  /// Makes these the only sub-mesh.
  void SetTriangles(std::span<const int> indices);
  /// Replaces all indices and makes them one sub-mesh of triangles, which `SetSubMesh` may split.
  void SetIndexData(std::span<const uint16_t> indices);
  std::vector<int> GetIndices(int subMesh, bool applyBaseVertex = true) const;
  /// Those of every sub-mesh of triangles.
  std::vector<int> triangles() const;
  /// Those of one sub-mesh; empty if it is not made of triangles.
  std::vector<int> GetTriangles(int subMesh, bool applyBaseVertex = true) const;
  MeshTopology GetTopology(int subMesh) const { return GetSubMesh(subMesh).topology; }
  int GetIndexStart(int subMesh) const { return GetSubMesh(subMesh).indexStart; }
  int GetIndexCount(int subMesh) const { return GetSubMesh(subMesh).indexCount; }
  int GetBaseVertex(int subMesh) const { return GetSubMesh(subMesh).baseVertex; }

  /// Follows the positions, unless it was set after they last changed.
  Bounds bounds() const;
  void setBounds(const Bounds& bounds) { data_.bounds = bounds; }
  /// The sub-meshes' bounds too.
  void RecalculateBounds(MeshUpdateFlags flags = MeshUpdateFlags::Default);
  void RecalculateNormals();
  /// From the positions, normals and first uv set, along the first uv coordinate. w is the sign
  /// that turns cross(normal, tangent) towards the second. Throws without the first uv set.
  void RecalculateTangents();
  /// How much area of the mesh one unit of area of that uv set covers, over its triangles whose
  /// uv area is above `tolerance`. 0 until it is worked out, or without such triangles.
  void RecalculateUvDistributionMetric(int set, float tolerance = 1e-9f);
  void RecalculateUvDistributionMetrics(float tolerance = 1e-9f);
  float GetUvDistributionMetric(int set) const { return data_.uvMetrics[UvSetIndex(set)]; }

  /// Puts the vertices in the order that the indices first use them, those left unused last.
  void OptimizeReorderVertexBuffer();
  /// Orders each sub-mesh's triangles by the vertices that they use, so that neighbours share.
  void OptimizeIndexBuffers();
  void Optimize();

  /// Tells the device that the mesh changes often.
  void MarkDynamic() { data_.dynamic = true; }
  bool isDynamic() const { return data_.dynamic; }
  /// Brings the device's copy up to date now rather than at the next draw. Afterwards scripts
  /// may no longer read or change the values, if it says so.
  void UploadMeshData(bool markNoLongerReadable = false);
  bool isReadable() const { return data_.readable; }
  /// Throws unless scripts may still read and change the values.
  void RequireReadable() const;

  /// Replaces the mesh by the pieces, as one sub-mesh or as one for each. Without matrices the
  /// pieces keep their own places; with lightmap data their second uv sets move into their
  /// parts of the lightmap.
  void CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes = true,
                     bool useMatrices = true, bool hasLightmapData = false);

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

  /// Shapes that move the vertices by a weight, from 0 to 100 for the last frame, between
  /// frames of their own. Each frame moves every vertex, normal and tangent by a delta.
  int blendShapeCount() const { return static_cast<int>(data_.blendShapes.size()); }
  std::string GetBlendShapeName(int shape) const { return BlendShapeAt(shape).name; }
  /// -1 for a name that no shape has.
  int GetBlendShapeIndex(std::string_view name) const;
  int GetBlendShapeFrameCount(int shape) const;
  float GetBlendShapeFrameWeight(int shape, int frame) const;
  /// Fills the spans that are not empty, which need room for every vertex.
  void GetBlendShapeFrameVertices(int shape, int frame, std::span<Vector3> deltaVertices,
                                  std::span<Vector3> deltaNormals,
                                  std::span<Vector3> deltaTangents) const;
  /// Adds a frame to the shape of that name, or to a new shape. Its weight must lie above those
  /// of the shape's frames; normals and tangents may be left empty.
  void AddBlendShapeFrame(std::string_view name, float weight,
                          std::span<const Vector3> deltaVertices,
                          std::span<const Vector3> deltaNormals,
                          std::span<const Vector3> deltaTangents);
  void ClearBlendShapes();
  /// The positions and normals that the shapes give at those weights, one for each shape; a
  /// missing weight counts as 0.
  void ApplyBlendShapes(std::span<const float> weights, std::vector<Vector3>& positions,
                        std::vector<Vector3>& normals) const;

  /// The mesh on the device, brought up to date. Null while an index names no vertex.
  const GpuGeometry* Resident();

 protected:
  void DropReferences() override;

 private:
  struct BlendShapeFrame {
    float weight = 0;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  ///< Empty, or one for each vertex; tangents likewise.
    std::vector<Vector3> deltaTangents;
  };

  struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
  };

  struct Data {
    std::array<VertexChannel, kVertexAttributeCount> channels;
    std::vector<uint32_t> indices;
    std::vector<SubMeshDescriptor> subMeshes = {{}};
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindPoses;
    std::vector<BlendShape> blendShapes;
    IndexFormat indexFormat = IndexFormat::UInt32;
    std::array<float, 4> uvMetrics = {};
    bool dynamic = false;
    bool readable = true;
    mutable std::optional<Bounds> bounds;
  };

  static int UvSetIndex(int set);
  VertexChannel& BeginChange(VertexAttribute attribute, size_t count);
  std::span<const uint32_t> IndicesOf(int subMesh) const;
  std::span<const uint32_t> IndicesOf(const SubMeshDescriptor& run) const;
  /// Throws unless each index, moved by `baseVertex`, names a vertex and fits the index format.
  template <class Indices>
  void CheckIndices(const Indices& indices, int baseVertex = 0) const;
  /// Fills in the range of vertices that the run uses, and their bounds.
  void Measure(SubMeshDescriptor& run) const;
  const BlendShape& BlendShapeAt(int shape) const;
  /// Puts old vertex `order[i]` at `i` in every attribute, weight and shape.
  void Reorder(std::span<const int> order);

  Data data_;
  std::unique_ptr<GpuGeometry> resident_;
  bool changed_ = true;
};

}  // namespace kr
