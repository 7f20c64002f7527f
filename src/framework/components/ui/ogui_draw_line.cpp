/*
 * Turns lists of points into the mesh of thick lines. FillMesh hands each pair of neighbouring
 * points to AddSegment, which lays down a rectangle and has AddCap round both of its ends. The
 * mesh is rebuilt from nothing each time, and UpdateFrom marks nothing dirty, so a line that was
 * already added needs ReDraw after it.
 */
#include "framework/components/ui/ogui_draw_line.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/members.h"
namespace kr {

namespace {

constexpr int kHalfTurn = 180;

Vector2 TurnedClockwise(Vector2 v, int degrees) {
  const float radians = float(degrees) * std::numbers::pi_v<float> / kHalfTurn;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {v.x * cos + v.y * sin, v.y * cos - v.x * sin};
}

/// Returns the index of the first.
int AddVertices(VertexBuilder& mesh, std::initializer_list<Vector2> points, Color32 color) {
  const int first = mesh.vertexCount();
  for (const Vector2 point : points) mesh.AddVertex({point.x, point.y, 0}, color, {});
  return first;
}

}  // namespace

void DrawLineData::Reflect(MemberTable& members) {
  members.Field<&DrawLineData::linePosData>("linePosData");
  members.Field<&DrawLineData::showColor>("showColor");
}

void DrawLineData::UpdateFrom(Vector2 position, Color color) {
  linePosData->Add(position);
  showColor = color;
}

void OGUIDrawLine::Reflect(MemberTable& members) {
  members.Field<&OGUIDrawLine::radio>("radio");
  members.Field<&OGUIDrawLine::headPointCount>("headPointCount");
  members.Field<&OGUIDrawLine::pointData>("pointData");
}

void OGUIDrawLine::AddPointer(const Ref<DrawLineData>& data) {
  pointData->Add(data);
  SetVerticesDirty();
}

void OGUIDrawLine::FillMesh(VertexBuilder& mesh) {
  mesh.Clear();
  if (!pointData) return;
  for (const Ref<DrawLineData>& line : *pointData) {
    if (!line || !line->linePosData) continue;
    const List<Vector2>& points = *line->linePosData;
    // Starting at 1 leaves out a line with fewer than two points, so a single point draws nothing.
    for (int i = 1; i < points.count(); ++i)
      AddSegment(mesh, points.Get(i - 1), points.Get(i), Color32::From(line->showColor));
  }
}

void OGUIDrawLine::AddSegment(VertexBuilder& mesh, Vector2 start, Vector2 end,
                              Color32 color) const {
  const Vector2 ahead = (end - start).normalized() * radio;
  const Vector2 left = {-ahead.y, ahead.x};
  const int first = AddVertices(mesh, {start + left, start - left, end + left, end - left}, color);
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first + 2, first + 3, first + 1);
  // Both segments at an inner point cap it, which fills the gap on the outside of the bend. The
  // signs of `left` make each half turn bulge away from the segment.
  AddCap(mesh, start, -left, color);
  AddCap(mesh, end, left, color);
}

/// A fan of half a turn, clockwise from `radius`. Its last slice takes what the others leave.
void OGUIDrawLine::AddCap(VertexBuilder& mesh, Vector2 center, Vector2 radius,
                          Color32 color) const {
  // The clamp keeps the step between 1 and 180 degrees; at 0 the loop would never end. A count of
  // 3 gives 45 and four slices, while 7 gives 22, eight slices up to 176 and a ninth of 4 degrees.
  const int step = kHalfTurn / (std::clamp(headPointCount, 0, kHalfTurn - 1) + 1);
  Vector2 from = radius;
  for (int angle = step; angle - step < kHalfTurn; angle += step) {
    const Vector2 to = angle < kHalfTurn ? TurnedClockwise(radius, angle) : -radius;
    const int first = AddVertices(mesh, {center + from, center + to, center}, color);
    mesh.AddTriangle(first, first + 1, first + 2);
    from = to;
  }
}

}  // namespace kr
