/*
 * Turns stored vertices into world positions, following either the slot's bone or several weighted
 * bones. The public methods choose the range and where results go, then pass through
 * VisitWorldVertices. That walk relies on CheckLayout to have matched the arrays to the vertex
 * count and settled the number of influences.
 */
#include "platform/packages/skeletal/attachments/vertex_attachment.h"

#include <fmt/format.h>

#include "base/exception.h"
#include "base/service.h"
#include "platform/packages/skeletal/attachments/point_array.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

// The x, y and weight of one influence.
constexpr int kValuesPerInfluence = 3;

struct VertexAttachmentIds {
  int last = 0;
};

}  // namespace

// Incrementing before the read makes the first id 1.
VertexAttachment::VertexAttachment(String name)
    : Extends(std::move(name)), id_(++Service<VertexAttachmentIds>().last) {}

// Calls `visit` with world positions in vertex order, starting at `first`; both layouts share the
// checks and the deformation lookup.
template <class Visitor>
void VertexAttachment::VisitWorldVertices(const Slot& slot, int first, int count,
                                          Visitor visit) const {
  CheckLayout();
  CheckRange(first, count, vertexCount());
  if (count == 0) return;

  const Affine& slotWorld = slot.bone()->world();
  const std::span<const float> deform = slot.deform->view();
  // A deformation holds x and y per vertex, counted from vertex 0, so it must reach the end of the
  // requested range. An empty one means no shift.
  if (!deform.empty()) CheckRange(2 * first, 2 * count, deform.size());
  const auto shiftOf = [&](int vertex) {
    return deform.empty() ? Vector2() : Vector2{deform[2 * vertex], deform[2 * vertex + 1]};
  };

  if (!boneIndices_) {
    const PointArray points(vertexValues, vertexCount());
    // The shift is in the bone's space here, so it is added before the mapping.
    for (int i = first; i < first + count; ++i) visit(slotWorld.MapPoint(points[i] + shiftOf(i)));
    return;
  }

  const std::span<const int> indices = boneIndices_.span();
  const std::span<const float> values = vertexValues.span();
  const Ref<Skeleton> skeleton = slot.skeleton();
  const std::span<const Ref<Bone>> bones = skeleton->bones->view();
  // Has a value: the count is above 0 here, so CheckLayout has either settled the number or
  // thrown.
  const size_t influences = *influencesPerVertex();
  for (int i = first; i < first + count; ++i) {
    // The shift is in the slot bone's space. It is mapped as a direction, so that the bone's
    // position is not added, and it enters the sum once, outside the weights.
    Vector2 sum = slotWorld.MapDirection(shiftOf(i));
    // With 2 influences per vertex, vertex 3 uses indices 6 and 7 and values 18 to 23.
    for (size_t each = i * influences; each < (i + 1) * influences; ++each) {
      const float* influence = &values[each * kValuesPerInfluence];
      // The indices come from data, so one that the skeleton has no bone for is stopped here.
      const Affine& world = bones[CheckIndex(indices[each], bones.size())]->world();
      sum += world.MapPoint({influence[0], influence[1]}) * influence[2];
    }
    visit(sum);
  }
}

// Tests the sign and evenness of the length first, since the later comparisons build on the vertex
// count.
void VertexAttachment::CheckLayout() const {
  if (worldVertexLength < 0) throw InvalidDataException("A vertex count cannot be negative.");
  if (worldVertexLength % 2 != 0)
    throw InvalidDataException("A vertex count is twice the number of vertices, so it is even.");
  const int vertices = vertexCount();
  const size_t values = vertexValues ? vertexValues.length() : 0;
  if (!boneIndices_) {
    if (static_cast<size_t>(worldVertexLength) > values)
      throw InvalidDataException("The vertex values hold fewer points than the vertex count.");
    return;
  }
  const size_t indices = boneIndices_.length();
  // Zero vertices skip this block, which would otherwise divide by zero.
  if (vertices > 0) {
    // Judges only when the count has changed. 12 indices give 4 vertices 3 influences and 6
    // vertices 2; for 5 vertices the number stays unset and the next test throws.
    if (!givenInfluences_ && judged_.vertices != vertices) {
      judged_ = {vertices, std::nullopt};
      if (indices >= static_cast<size_t>(vertices) && indices % vertices == 0)
        judged_.influences = static_cast<int>(indices / vertices);
    }
    const std::optional<int> influences = influencesPerVertex();
    if (!influences || *influences == 0) {
      throw InvalidDataException(fmt::format(
          "{} bone indices do not give {} vertices the same number of influences, of one bone or "
          "more.",
          indices, vertices));
    }
    // A judged number fits by construction, so this catches a given one: 3 influences for 4
    // vertices need 12 indices, and a count later changed to 6 vertices needs 18.
    const size_t needed = static_cast<size_t>(vertices) * *influences;
    if (needed != indices) {
      throw InvalidDataException(fmt::format(
          "{} vertices of {} influences each take {} bone indices, not {}; give the indices again "
          "for another number of influences.",
          vertices, *influences, needed, indices));
    }
  }
  if (indices * kValuesPerInfluence > values)
    throw InvalidDataException("Each influence needs x, y and a weight.");
}

void VertexAttachment::setBoneIndices(Array<int> indices) {
  setBoneIndices(std::move(indices), std::nullopt);
}

void VertexAttachment::setBoneIndices(Array<int> indices, std::optional<int> influencesPerVertex) {
  if (influencesPerVertex && *influencesPerVertex < 0)
    throw ArgumentOutOfRangeException("influencesPerVertex");
  // Null indices mean no influences, whatever number was passed.
  givenInfluences_ = indices ? influencesPerVertex : 0;
  // Forgets the earlier judgement, which belonged to the old indices, even if the vertex count
  // stays the same.
  judged_ = {};
  boneIndices_ = std::move(indices);
}

void VertexAttachment::WriteWorldVertices(const Ref<Slot>& slot, const Array<float>& output) const {
  WriteWorldVertices(slot, 0, worldVertexLength, output, 0, 2);
}

void VertexAttachment::WriteWorldVertices(const Ref<Slot>& slot, int start, int count,
                                          const Array<float>& output, int offset,
                                          int stride) const {
  // Treats a negative length as an empty range, so the limit passed on is never negative.
  CheckRange(start, count, std::max(worldVertexLength, 0));
  // Checks the room in the output before any vertex is written. Values become vertices by halving:
  // start 4 and count 6 mean vertices 2 to 4.
  const PointArray written(output, count / 2, offset, stride);
  int next = 0;
  VisitWorldVertices(*Required(slot, "slot"), start / 2, count / 2,
                     [&](Vector2 vertex) { written.Set(next++, vertex); });
}

void VertexAttachment::CollectWorldVertices(const Slot& slot, std::vector<Vector2>& output) const {
  // Checked before the clearing, so a bad layout leaves the output as it was.
  CheckLayout();
  output.clear();
  VisitWorldVertices(slot, 0, vertexCount(), [&](Vector2 vertex) { output.push_back(vertex); });
}

}  // namespace kr::skeletal
