#pragma once

#include <deque>

#include "platform/engine/rendering/components/strip_renderer.h"

namespace kr {

/// A band from where its object is back to where it was `time` seconds ago.
class TrailRenderer : public Extends<TrailRenderer, StripRenderer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.TrailRenderer", Module::Engine);
  static void Reflect(MemberTable& members);

  int positionCount() const { return static_cast<int>(marks_.size()); }
  void Clear() { marks_.clear(); }
  /// The points of the trail in the world, the newest first.
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);
  /// Adds a newest point, made now, as a move of the object would.
  void AddPosition(Vector3 position);
  /// Adds them in order, so that the last is the newest.
  void AddPositions(std::span<const Vector3> positions);
  /// Replaces the points by these, the newest first, all made now.
  void SetPositions(std::span<const Vector3> positions);
  /// The points that are drawn now, from the object back, as many as fit; returns their number.
  int GetVisiblePositions(std::span<Vector3> into) const;

  void OnEnable() override;
  void OnDisable() override;

  float time = 5;
  float minVertexDistance = 0.1f;
  bool emitting = true;
  /// Destroys the object once its trail, which had points, has faded away.
  bool autodestruct = false;

 private:
  struct Updater;

  struct Mark {
    Vector3 position;
    float time;
  };

  void Advance();
  std::vector<Vector3> WorldPoints() const override;

  std::deque<Mark> marks_;  ///< The newest first.
  bool hadMarks_ = false;
};

}  // namespace kr
