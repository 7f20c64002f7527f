#pragma once

#include <optional>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/scene/transform.h"

namespace kr {

/// How much of the way to a target's position, per axis, and to its rotation is taken.
struct MatchWeights {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.MatchWeights", Module::Engine);

  Vector3 position;
  float rotation = 0;
};

/// Moves an object over a window of one state's normalised time, so that by the window's end one
/// of its parts stands where a target says, as far as the weights take it.
class TargetMatch {
 public:
  struct Request {
    Vector3 position;
    Quaternion rotation;
    /// The part that is to reach the position; null for the object itself.
    Ref<Transform> part;
    MatchWeights weights;
    float start = 0;
    float end = 1;
    int stateHash = 0;
  };

  void Start(const Request& request);
  bool active() const { return request_.has_value(); }
  const std::optional<Request>& request() const { return request_; }

  /// Moves `root` as far as the state's time says. A request for another state is dropped.
  void Advance(Transform& root, int stateHash, float normalizedTime);
  /// Ends the match, first taking `root` the whole way when `complete`.
  void Interrupt(Transform& root, bool complete);

 private:
  void MoveTo(Transform& root, float progress);

  std::optional<Request> request_;
  bool begun_ = false;
  Vector3 fromPosition_;
  Quaternion fromRotation_;
  Vector3 partOffset_;
};

}  // namespace kr
