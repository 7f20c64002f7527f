#pragma once

#include "platform/engine/math/vector3.h"
#include "platform/packages/skeletal/geometry/clip_shape.h"
#include "platform/packages/skeletal/mesh/renderer_instruction.h"

namespace kr {
class Mesh;
}  // namespace kr

namespace kr::skeletal {

class MeshGenerator;
class SlotImage;

/// A generator's own arrays, which may be longer than `vertexCount`.
struct MeshBuffers {
  static constexpr TypeDecl kType = DeclareBoxedStruct("Skeletal.Scene.MeshBuffers", Module::Game);

  bool operator==(const MeshBuffers&) const = default;

  int vertexCount = 0;
  Array<Vector3> positions;
  Array<Vector2> textureCoordinates;
  Array<Color32> colors;
  Ref<MeshGenerator> generator;
};

using MeshBuffersListener =
    NamedDelegate<"Skeletal.Scene.MeshBuffersListener", Module::Game, void(MeshBuffers)>;

/// Turns posed skeletons into vertices and triangles, and writes those into meshes. Its buffers are
/// kept from one mesh to the next.
class MeshGenerator : public Extends<MeshGenerator> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Scene.MeshGenerator", Module::Game);

  struct Settings {
    static constexpr TypeDecl kType =
        DeclareBoxedStruct("Skeletal.Scene.MeshGenerator+Settings", Module::Game);

    static Settings Default() { return {.useClipping = true, .premultiplyColors = true}; }
    bool operator==(const Settings&) const = default;

    bool useClipping = false;
    /// How far along z each slot lies from the one before.
    float depthSpacing = 0;
    /// Also what lets an additive slot be drawn with the same material as the others.
    bool premultiplyColors = false;
    /// Puts each slot's second colour into the second set of texture coordinates.
    bool tintBlack = false;
    bool calculateTangents = false;
    bool addNormals = false;
    bool immutableTriangles = false;
  };

  int vertexCount() const { return vertexCount_; }
  MeshBuffers buffers() { return {vertexCount_, positions_, uvs_, colors_, this}; }

  /// Starts a new mesh, to which submeshes are then added.
  void Begin();
  /// Without `updateTriangles`, an unclipped submesh keeps the triangles that it had last time.
  void AddSubmesh(const SubmeshInstruction& submesh, bool updateTriangles);
  /// Clips as `settings` says.
  void Build(const Ref<RendererInstruction>& instruction, bool updateTriangles);
  /// The same: the generator always builds into the arrays that `buffers` hands out. Scripts know
  /// both forms.
  void BuildIntoArrays(const Ref<RendererInstruction>& instruction, bool updateTriangles);
  void ScaleVertices(float factor);

  void WriteVertices(const Ref<Mesh>& mesh);
  /// The tangents, which depend on the final positions and triangles.
  void WriteLateVertices(const Ref<Mesh>& mesh);
  void WriteTriangles(const Ref<Mesh>& mesh) const;
  /// All triangles as the mesh's only submesh.
  void WriteTrianglesAsOne(const Ref<Mesh>& mesh) const;

  void ReserveVertices(int count, bool withSecondColors = false, bool withTangents = false,
                       bool withNormals = false);
  void TrimExcess();

  Settings settings = Settings::Default();

 private:
  /// What the vertices of one slot have in common.
  struct Paint {
    float z;
    Color32 color;
    Vector4 secondColor;
  };

  void Add(const SubmeshInstruction& submesh, bool updateTriangles, bool clips);
  Paint PaintOf(const Slot& slot, const SlotImage& image, Color tint, int place) const;
  void AddWhole(const SlotImage& image, const Paint& paint, std::vector<int>* triangles);
  void AddClipped(const SlotImage& image, const Paint& paint, std::vector<int>& triangles);
  void AddVertices(std::span<const ClipShape::Corner> corners, const Paint& paint);
  void SetCapacity(int capacity);
  std::span<const std::vector<int>> submeshes() const { return {triangles_.data(), submeshCount_}; }

  int vertexCount_ = 0;
  Array<Vector3> positions_ = Array<Vector3>::OfLength(0);
  Array<Vector2> uvs_ = Array<Vector2>::OfLength(0);
  Array<Color32> colors_ = Array<Color32>::OfLength(0);
  std::vector<Vector4> secondColors_;
  std::vector<Vector4> tangents_;
  std::vector<Vector3> normals_;
  size_t submeshCount_ = 0;
  std::vector<std::vector<int>> triangles_;

  std::vector<Vector2> worldPoints_;
  std::vector<ClipShape::Corner> corners_;
  ClipShape clipShape_;
};

}  // namespace kr::skeletal
