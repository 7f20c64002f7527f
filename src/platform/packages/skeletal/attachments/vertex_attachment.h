#pragma once

#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/packages/skeletal/attachments/attachment.h"

namespace kr::skeletal {

class Slot;

/// An attachment made of vertices, which follow either the slot's bone or several bones by weight.
///
/// Without `boneIndices`, `vertexValues` holds x and y of each vertex in the space of the slot's
/// bone. With them, every vertex has the same number of influences; an influence is one index into
/// the skeleton's bones and three values: x and y in that bone's space, and its weight.
class VertexAttachment : public Extends<VertexAttachment, Attachment> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.VertexAttachment", Module::Game);

  explicit VertexAttachment(String name);

  /// Unique among the vertex attachments of one run.
  int id() const { return id_; }
  int vertexCount() const { return worldVertexLength / 2; }

  void WriteWorldVertices(const Ref<Slot>& slot, const Array<float>& output) const;
  /// `start` and `count` are in values, two to a vertex.
  void WriteWorldVertices(const Ref<Slot>& slot, int start, int count, const Array<float>& output,
                          int offset, int stride) const;
  /// Replaces what `output` holds.
  void CollectWorldVertices(const Slot& slot, std::vector<Vector2>& output) const;
  /// Throws an invalid-data exception unless the values, and the bone indices if there are any,
  /// hold `worldVertexLength`, which scripts may change. Comes before the length sizes anything.
  void CheckLayout() const;

  /// Whether a deformation that was keyed for `source` moves this attachment.
  virtual bool TakesDeformOf(const Ref<VertexAttachment>& source) const { return source == this; }

  Array<int> boneIndices;
  Array<float> vertexValues;
  /// Twice the number of vertices.
  int worldVertexLength = 0;

 private:
  template <class Visitor>
  void VisitWorldVertices(const Slot& slot, int first, int count, Visitor visit) const;

  int id_;
};

}  // namespace kr::skeletal
