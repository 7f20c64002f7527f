#pragma once

#include "platform/engine/math/vector4.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Gives its object's renderer a tiling and offset of its own when it starts.
class TextureTilingOffsetAdjustor : public Extends<TextureTilingOffsetAdjustor, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextureTilingOffsetAdjustor", Module::Framework);
  static void Reflect(MemberTable& members);

  void Start() override;

  Vector4 tilingOffset = {1, 1, 0, 0};
  /// The shader's vector, such as "_MainTex_ST".
  String tilingOffsetName;
};

}  // namespace kr
