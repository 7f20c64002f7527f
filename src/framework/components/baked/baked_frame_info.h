#pragma once

#include "base/array.h"
#include "platform/engine/math/vector3.h"

namespace kr {

class Mesh;

/// One frame of a baked clip.
class BakedFrameInfo : public Extends<BakedFrameInfo> {
 public:
  static constexpr TypeDecl kType = DeclareClass("BakedFrameInfo", Module::Framework);
  static void Reflect(MemberTable& members);

  Array<Vector3> vertices;
  /// Built when the frame is first shown, and shared by every player of the clip.
  Ref<Mesh> mesh;
};

}  // namespace kr
