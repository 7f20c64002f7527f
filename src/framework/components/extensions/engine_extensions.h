#pragma once

#include <span>

#include "base/array.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/rendering/commands/drawing.h"

namespace kr {

class Material;
class Mesh;

/// The engine's draws without a scene object, with the mesh and the material picked from arrays: a
/// script then hands over the same few arrays for all its draws.
struct EngineExtensions {
  static constexpr TypeDecl kType = DeclareStaticClass("EngineExtensions", Module::Framework);

  static void DrawMeshInstanced(const Array<Ref<Mesh>>& meshes, int meshIndex,
                                const Array<Ref<Material>>& materials, int materialIndex,
                                std::span<const Matrix4x4> matrices, const DrawOptions& options) {
    Drawing::DrawMeshInstanced(meshes[meshIndex], matrices, materials[materialIndex], options);
  }

  static void DrawMesh(const Array<Ref<Mesh>>& meshes, int meshIndex,
                       const Array<Ref<Material>>& materials, int materialIndex,
                       const Matrix4x4& matrix, const DrawOptions& options) {
    Drawing::DrawMesh(meshes[meshIndex], matrix, materials[materialIndex], options);
  }
};

}  // namespace kr
