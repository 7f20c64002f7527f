#pragma once

#include "platform/packages/skeletal/attachments/vertex_attachment.h"

namespace kr::skeletal {

/// A curve for path constraints to follow. Its vertices are those that `MeasuredPath` traces.
class PathAttachment : public Extends<PathAttachment, VertexAttachment> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.PathAttachment", Module::Game);

  explicit PathAttachment(String name) : Extends(std::move(name)) {}

  bool closed = false;
};

}  // namespace kr::skeletal
