#pragma once

#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/packages/text_mesh/layout/text_records.h"

namespace kr::text_mesh {

/// Flags for the arrays that a script has changed.
enum class VertexParts { None = 0, Positions = 1, Uvs = 2, SecondUvs = 4, Colors = 8, All = 15 };
constexpr TypeDecl DeclareType(VertexParts) {
  return DeclareEnum("TextMesh.VertexParts", Module::TextMesh);
}

/// The quads that are drawn with one material and texture, in arrays that scripts may change. Each
/// has four vertices: bottom left, top left, top right, bottom right.
struct MeshInfo {
  static constexpr TypeDecl kType = DeclareBoxedStruct("TextMesh.MeshInfo", Module::TextMesh);

  /// With room for that many characters; a volumetric one takes two quads.
  static MeshInfo Of(const Ref<Mesh>& mesh, int size, bool isVolumetric);

  /// Keeps the quads that still fit.
  void Resize(int size, bool isVolumetric);
  /// Collapses all quads, or those from a vertex on.
  void Clear(bool updateMesh);
  void ClearFrom(int firstVertex, bool updateMesh);
  /// `FirstOnTop` reverses the quads in use.
  void Sort(GeometryOrder order);
  /// Exchanges the quads that begin at two vertices.
  void SwapQuads(int first, int second);

  /// Copies the arrays into the mesh.
  void Upload() const;
  /// With arrays of its own.
  MeshInfo Copy() const;

  Ref<Mesh> mesh;
  /// Those in use.
  int vertexCount = 0;
  Array<Vector3> positions;
  Array<Vector3> normals;
  Array<Vector4> tangents;
  Array<Vector2> uvs;
  /// Runs from 0 to 1 across each quad.
  Array<Vector2> secondUvs;
  Array<Color32> colors;
  Array<int> indices;
  Ref<Material> material;
  Ref<Texture> texture;
};

}  // namespace kr::text_mesh
