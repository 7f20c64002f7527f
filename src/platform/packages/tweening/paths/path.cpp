/*
 * Builds a path out of segments and finds points on it by distance travelled. Lay makes the
 * segments, SmoothHandles bends them for Catmull-Rom, and Measure then sums up the lengths of
 * short straight pieces in distances_. PointAt searches that table, which is what makes the speed
 * even, and PointOn evaluates the segment found. The table is valid only for the segments it was
 * measured from, so Measure has to follow each change to them.
 */
#include "platform/packages/tweening/paths/path.h"

#include <algorithm>

#include "base/exception.h"

namespace kr::tweening {

namespace {

bool IsCurved(PathType type) {
  return type == PathType::CatmullRom || type == PathType::CubicBezier;
}

// A straight segment is exact with a single piece. The lower limit of 1 also keeps later divisions
// by the count from dividing by zero.
int PiecesPerSegment(PathType type, int subdivisions) {
  return IsCurved(type) ? Math::Clamp(subdivisions, 1, Path::kMostSubdivisions) : 1;
}

}  // namespace

Path::Path(PathType type, const Array<Vector3>& waypoints, int subdivisions,
           std::optional<Color> gizmoColor)
    : gizmoColor(gizmoColor), type_(type), subdivisions_(PiecesPerSegment(type, subdivisions)) {
  if (!waypoints) ThrowArgumentNull("waypoints");
  if (waypoints.length() == 0) throw ArgumentException("A path needs a waypoint.");
  if (type == PathType::CubicBezier && waypoints.length() % 3 != 0) {
    throw ArgumentException("A Bezier path needs two handles after each waypoint.");
  }
  this->waypoints = Array<Vector3>::Of(waypoints.span());

  // Until a tween gives it a start, the path begins at its first waypoint.
  Lay(waypoints[0], false);
  // The first segment leads from the first waypoint to itself. Bezier handles would make it a loop
  // with a length, so both are drawn in to that point. RouteFrom lays the segments again with the
  // real handles.
  segments_[0].handles = {waypoints[0], waypoints[0]};
  Measure();
}

// The constructor copies and checks the waypoints and lays a provisional first segment; Lay and
// Measure then replace that with the way from the real start.
Ref<Path> Path::RouteFrom(Vector3 start, bool closed) const {
  const auto route = New<Path>(type_, waypoints, subdivisions_, gizmoColor);
  route->Lay(start, closed);
  route->Measure();
  return route;
}

Ref<Path> Path::MovedBy(Vector3 offset) const {
  const auto moved = Array<Vector3>::Of(waypoints.span());
  for (Vector3& point : moved.span()) point += offset;
  return New<Path>(type_, moved, subdivisions_, gizmoColor);
}

// Six Bezier points give two segments, which end at points 0 and 3. The closing segment has its
// handles on its own ends, so it is straight for Bezier paths too.
void Path::Lay(Vector3 start, bool closed) {
  closed_ = closed;
  segments_.clear();
  const bool hasHandles = type_ == PathType::CubicBezier;
  Vector3 from = start;
  for (int i = 0; i < waypoints.length(); i += hasHandles ? 3 : 1) {
    const Vector3 to = waypoints[i];
    segments_.push_back(
        {from,
         hasHandles ? ControlPoint{waypoints[i + 1], waypoints[i + 2]} : ControlPoint{from, to},
         to});
    from = to;
  }
  if (closed) segments_.push_back({from, {from, start}, start});
  if (type_ == PathType::CatmullRom) SmoothHandles(closed);
}

/// At each point the curve runs parallel to the line between its neighbours.
void Path::SmoothHandles(bool closed) {
  // Segments without length are passed over, so that a repeated waypoint does not count as its own
  // neighbour and distort the direction there.
  std::vector<Segment*> moving;
  for (Segment& segment : segments_) {
    if (segment.from != segment.to) moving.push_back(&segment);
  }
  const size_t count = moving.size();
  for (size_t i = 0; i < count; ++i) {
    Segment& segment = *moving[i];
    // An open path has no neighbour beyond its ends, so the end point stands in for it; a closed
    // one wraps around.
    const Vector3 before = closed || i > 0 ? moving[(i + count - 1) % count]->from : segment.from;
    const Vector3 after = closed || i + 1 < count ? moving[(i + 1) % count]->to : segment.to;
    // A sixth of the distance between the neighbours is a third of the tangent. For points at -6,
    // 0, 6 and 12, the handles between 0 and 6 lie at 2 and 4.
    segment.handles = {segment.from + (segment.to - before) / 6,
                       segment.to - (after - segment.from) / 6};
  }
}

void Path::Measure() {
  // The leading 0 lets length() work from the first piece on. Segment k ends at entry (k + 1) *
  // subdivisions_, on which the waypoint lookups rely.
  distances_.assign(1, 0);
  distances_.reserve(CheckCount(std::ssize(segments_) * subdivisions_ + 1, sizeof(float)));
  waypointLengths = Array<float>::OfLength(std::ssize(segments_));
  int index = 0;
  for (const Segment& segment : segments_) {
    const float before = length();
    Vector3 previous = segment.from;
    for (int i = 1; i <= subdivisions_; ++i) {
      const Vector3 point =
          PointOn(segment, static_cast<float>(i) / static_cast<float>(subdivisions_));
      distances_.push_back(length() + Vector3::Distance(std::exchange(previous, point), point));
    }
    waypointLengths[index++] = length() - before;
  }
}

Vector3 Path::PointOn(const Segment& segment, float t) const {
  if (t >= 1) return segment.to;
  if (!IsCurved(type_)) return Vector3::Lerp(segment.from, segment.to, t);
  // Measured from the segment's start, the first term of the cubic is zero and drops out.
  const ControlPoint handles = segment.handles + -segment.from;
  const float s = 1 - t;
  return segment.from + 3 * s * t * (s * handles.a + t * handles.b) +
         t * t * t * (segment.to - segment.from);
}

Vector3 Path::PointAt(float fraction) const {
  if (fraction >= 1) return segments_.back().to;
  const float distance = Math::Clamp01(fraction) * length();
  // The search leaves out the first and last entries, so both end[-1] and *end exist for any
  // distance. With 10 subdivisions, a point halfway through piece 13 is on segment 1 at t = 0.35.
  const auto end = std::lower_bound(distances_.begin() + 1, distances_.end() - 1, distance);
  const auto piece = static_cast<int>(end - distances_.begin()) - 1;
  const float along =
      static_cast<float>(piece % subdivisions_) + Math::InverseLerp(end[-1], *end, distance);
  return PointOn(segments_[piece / subdivisions_], along / static_cast<float>(subdivisions_));
}

float Path::FractionAtWaypoint(int index) const {
  const float distance = distances_[(CheckIndex(index, waypointCount()) + 1) * subdivisions_];
  // A path without length would divide by zero; its waypoints are all at 0.
  return length() > 0 ? distance / length() : 0;
}

int Path::WaypointBefore(float fraction) const {
  // The small addition lets a waypoint count as reached despite rounding. With 10 subdivisions, 25
  // finished pieces are two whole segments, which gives index 1; fewer than 10 give -1.
  const auto beyond =
      std::upper_bound(distances_.begin() + 1, distances_.end(), (fraction + 1e-6f) * length());
  const auto piecesDone = static_cast<int>(beyond - distances_.begin()) - 1;
  // The limit keeps the closing segment of a route from counting as one more waypoint.
  return std::min(piecesDone / subdivisions_, waypointCount()) - 1;
}

// Spaced evenly in each segment's parameter, not by distance. Three curved segments in 10 pieces
// give 31 points, a linear path one point for each segment and the start.
Array<Vector3> Path::Outline(int subdivisions) const {
  const int pieces = PiecesPerSegment(type_, subdivisions);
  const auto points = Array<Vector3>::OfLength(std::ssize(segments_) * pieces + 1);
  int index = 0;
  points[index++] = segments_[0].from;
  for (const Segment& segment : segments_) {
    for (int i = 1; i <= pieces; ++i)
      points[index++] = PointOn(segment, static_cast<float>(i) / static_cast<float>(pieces));
  }
  return points;
}

}  // namespace kr::tweening
