#pragma once

#include <array>

#include "base/ref.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/rendering/device/formats.h"

// The plain records that meshes are described with.

namespace kr {

class MemberTable;
class Mesh;

/// How wide the stored indices are. Narrow ones cannot name a vertex past 65535.
enum class IndexFormat { UInt16, UInt32 };
constexpr TypeDecl DeclareType(IndexFormat) {
  return DeclareEnum("Engine.Rendering.IndexFormat", Module::Engine, 1);
}

/// Work that a change of a mesh may skip, as bits.
enum class MeshUpdateFlags {
  Default = 0,
  DontValidateIndices = 1,
  DontResetBoneBounds = 2,
  DontNotifyMeshUsers = 4,
  DontRecalculateBounds = 8,
};
constexpr TypeDecl DeclareType(MeshUpdateFlags) {
  return DeclareEnum("Engine.Rendering.MeshUpdateFlags", Module::Engine, 15);
}

constexpr bool HasFlag(MeshUpdateFlags flags, MeshUpdateFlags flag) {
  return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// One bone's share in a vertex.
struct BoneInfluence {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.BoneInfluence", Module::Engine);

  float weight = 0;
  int boneIndex = 0;

  bool operator==(const BoneInfluence&) const = default;
};

/// The four bones that move a vertex, and how much.
struct BoneWeight {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.BoneWeight", Module::Engine);
  static void Reflect(MemberTable& members);

  std::array<BoneInfluence, 4> influences() const {
    return {{{weight0, boneIndex0},
             {weight1, boneIndex1},
             {weight2, boneIndex2},
             {weight3, boneIndex3}}};
  }

  float weight0 = 0;
  float weight1 = 0;
  float weight2 = 0;
  float weight3 = 0;
  int boneIndex0 = 0;
  int boneIndex1 = 0;
  int boneIndex2 = 0;
  int boneIndex3 = 0;

  bool operator==(const BoneWeight&) const = default;
};

/// One piece of a combined mesh. It names its mesh without keeping it alive.
struct CombineInstance {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.CombineInstance", Module::Engine);

  Ref<Mesh> mesh() const;
  void setMesh(const Ref<Mesh>& mesh);

  int meshId = 0;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::identity();
  /// Moves the piece's lightmap uvs (the second set) into its part of a shared lightmap.
  Vector4 lightmapScaleOffset = {1, 1, 0, 0};
  Vector4 realtimeLightmapScaleOffset = {1, 1, 0, 0};
};

/// A run of indices that is drawn with one material. Its indices count from `baseVertex`; the
/// range of vertices that they reach, and their bounds, are worked out when the mesh sets them.
struct SubMeshDescriptor {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.SubMeshDescriptor", Module::Engine);

  std::string ToString() const;

  int indexStart = 0;
  int indexCount = 0;
  MeshTopology topology = MeshTopology::Triangles;
  int baseVertex = 0;
  int firstVertex = 0;
  int vertexCount = 0;
  Bounds bounds;
};

/// One attribute of an explicit vertex layout.
struct VertexAttributeDescriptor {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.VertexAttributeDescriptor", Module::Engine);

  int byteSize() const { return dimension * (format == VertexFormat::Float32 ? 4 : 1); }
  bool operator==(const VertexAttributeDescriptor&) const = default;

  std::string ToString() const;

  VertexAttribute attribute = VertexAttribute::Position;
  VertexFormat format = VertexFormat::Float32;
  int dimension = 3;
  /// Which of the interleaved vertex buffers holds it.
  int stream = 0;
};

}  // namespace kr
