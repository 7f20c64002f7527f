#pragma once

#include "platform/packages/skeletal/mesh/submesh_instruction.h"

namespace kr::skeletal {

/// What is to be drawn of a skeleton in one frame.
class RendererInstruction : public Extends<RendererInstruction> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Skeletal.Scene.RendererInstruction", Module::Game);

  void Clear();
  /// Clears it and frees its storage.
  void Dispose();
  /// Becomes the submeshes from `start` to before `end`, as a mesh of their own.
  void CopyRange(const GrowableListRef<SubmeshInstruction>& source, int start, int end);
  void CopyFrom(const Ref<RendererInstruction>& other);

  /// False only if a mesh of the one can keep its triangles for the other.
  static bool GeometryDiffers(const Ref<RendererInstruction>& first,
                              const Ref<RendererInstruction>& second);

  const GrowableListRef<SubmeshInstruction> submeshes = New<GrowableList<SubmeshInstruction>>();
  /// A promise that attachments are only ever exchanged for others with the same triangles.
  bool immutableTriangles = false;
  bool hasActiveClipping = false;
  int rawVertexCount = 0;
  /// What each slot of the submeshes shows, in draw order.
  const ListOf<Attachment> attachments = NewListOf<Attachment>();
};

}  // namespace kr::skeletal
