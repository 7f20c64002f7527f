#pragma once

#include "base/array.h"

namespace kr {

/// The vertex indexes of one sub-mesh, three to a triangle.
class SubMeshTriangle : public Extends<SubMeshTriangle> {
 public:
  static constexpr TypeDecl kType = DeclareClass("SubMeshTriangle", Module::Framework);
  static void Reflect(MemberTable& members);

  Array<int> triangles;
};

}  // namespace kr
