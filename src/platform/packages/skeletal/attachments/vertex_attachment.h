#pragma once

#include <optional>
#include <vector>

#include "platform/engine/math/vector2.h"
#include "platform/packages/skeletal/attachments/attachment.h"

namespace kr::skeletal {

class Slot;

/// An attachment made of vertices, which follow either the slot's bone or several bones by weight.
///
/// Without `boneIndices`, `vertexValues` holds x and y of each vertex in the space of the slot's
/// bone. With them, every vertex has the same number of influences; an influence is one index into
/// the skeleton's bones and three values: x and y in that bone's space, and its weight. That number
/// is kept apart from the counts, so that a vertex count that no longer fits it is refused instead
/// of read as fewer vertices of more influences. Scripts give the indices, the values and the count
/// in any order, so indices given without their number are shared out among the vertices at their
/// first use, and again at the first use after the vertex count changes; a number given with the
/// indices, as the file's reader gives it, holds until they are given again.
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
  /// Judges the number of influences of indices given without it for the present vertex count.
  void CheckLayout() const;

  /// Null for vertices that follow the slot's bone.
  const Array<int>& boneIndices() const { return boneIndices_; }
  /// Shares them out evenly among the vertices of `worldVertexLength` as it is at their next use.
  void setBoneIndices(Array<int> indices);
  /// Unset `influencesPerVertex` is the same as the form above.
  void setBoneIndices(Array<int> indices, std::optional<int> influencesPerVertex);
  /// 0 without bone indices, and unset until the indices given without it are first used; then
  /// what their last use judged.
  std::optional<int> influencesPerVertex() const {
    return givenInfluences_ ? givenInfluences_ : judged_.influences;
  }

  /// Whether a deformation that was keyed for `source` moves this attachment.
  virtual bool TakesDeformOf(const Ref<VertexAttachment>& source) const { return source == this; }

  Array<float> vertexValues;
  /// Twice the number of vertices.
  int worldVertexLength = 0;

 protected:
  /// The number given with the indices, and unset where their uses judge it.
  std::optional<int> givenInfluences() const { return givenInfluences_; }

 private:
  template <class Visitor>
  void VisitWorldVertices(const Slot& slot, int first, int count, Visitor visit) const;

  /// The number of influences of indices given without one, as judged for a vertex count.
  struct Judged {
    int vertices = 0;
    std::optional<int> influences;
  };

  int id_;
  Array<int> boneIndices_;
  /// Unset for indices given without their number of influences.
  std::optional<int> givenInfluences_ = 0;
  /// Judged again by `CheckLayout` whenever the vertex count differs, which is why it is mutable.
  mutable Judged judged_;
};

}  // namespace kr::skeletal
