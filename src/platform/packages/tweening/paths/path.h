#pragma once

#include "base/array.h"
#include "platform/engine/math/color.h"
#include "platform/packages/tweening/paths/control_point.h"

namespace kr::tweening {

enum class PathType {
  Linear,
  CatmullRom,   ///< A smooth curve through the waypoints.
  CubicBezier,  ///< The points come in threes: a waypoint, then the two handles of the way to it.
};

constexpr TypeDecl DeclareType(PathType) {
  return DeclareEnum("Tweening.PathType", Module::Tweening);
}

/// A way through waypoints that is travelled at an even speed. A tween never changes the path that
/// it is given: it follows a route of its own, which leads from where its target is.
class Path : public Extends<Path> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Paths.Path", Module::Tweening);
  static constexpr int kMostSubdivisions = 1000;

  /// Copies the waypoints; throws if there are none or they do not fit the type. Each curved
  /// segment is measured in `subdivisions` straight pieces.
  Path(PathType type, const Array<Vector3>& waypoints, int subdivisions = 10,
       std::optional<Color> gizmoColor = {});

  /// The route over the waypoints as they are now, from `start` and if `closed` back to it.
  Ref<Path> RouteFrom(Vector3 start, bool closed) const;
  Ref<Path> MovedBy(Vector3 offset) const;

  float length() const { return distances_.back(); }
  /// Fractions of the length run from 0 to 1.
  Vector3 PointAt(float fraction) const;
  /// Throws for an index that names no waypoint.
  float FractionAtWaypoint(int index) const;
  /// The last waypoint that lies no further than that, or -1.
  int WaypointBefore(float fraction) const;
  /// Points to draw the path with.
  Array<Vector3> Outline(int subdivisions) const;

  /// The length of the way to each waypoint from the one before.
  Array<float> waypointLengths;
  Array<Vector3> waypoints;
  /// Kept for tools that draw paths.
  std::optional<Color> gizmoColor;
  /// For a route: the waypoint that its tween last announced.
  int announcedWaypoint = -1;

 private:
  struct Segment {
    Vector3 from;
    ControlPoint handles;
    Vector3 to;
  };

  void Lay(Vector3 start, bool closed);
  void SmoothHandles(bool closed);
  void Measure();
  Vector3 PointOn(const Segment& segment, float t) const;
  int waypointCount() const { return static_cast<int>(segments_.size()) - (closed_ ? 1 : 0); }

  PathType type_;
  int subdivisions_;
  bool closed_ = false;
  /// One leading to each waypoint, and one more to close the path.
  std::vector<Segment> segments_;
  /// From the start to the end of each subdivision.
  std::vector<float> distances_;
};

}  // namespace kr::tweening
