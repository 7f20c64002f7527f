#pragma once

#include "platform/engine/math/vector2.h"
#include "platform/packages/skeletal/attachments/attachment.h"

namespace kr::skeletal {

class Bone;

/// A place and a direction on the slot's bone, such as where a shot leaves a gun. It draws nothing.
class PointAttachment : public Extends<PointAttachment, Attachment> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.PointAttachment", Module::Game);

  explicit PointAttachment(String name) : Extends(std::move(name)) {}

  Vector2 WorldPosition(const Ref<Bone>& bone) const;
  /// In degrees, counter-clockwise from the world's x axis. The bone's scale and shear bend it.
  float WorldRotation(const Ref<Bone>& bone) const;

  /// In the bone's space.
  float x = 0;
  float y = 0;
  float rotation = 0;
};

}  // namespace kr::skeletal
