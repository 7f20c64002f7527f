#pragma once

#include "platform/packages/tweening/plugins/value_plugin.h"

namespace kr::tweening {

/// Moves along a path and turns the tween's target transform as the options say. The start value is
/// a path of one point, and the change value the route from there.
class PathPlugin : public Extends<PathPlugin, ValuePlugin<Vector3, Ref<Path>, PathOptions>> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Plugins.PathPlugin", Module::Tweening);

  /// Turns the target, which is at `position`, that fraction along the route.
  void Orient(const PathOptions& options, const Ref<Tween>& tween, const Ref<Path>& route,
              float fraction, const Vector3& position, UpdateNotice notice);

  void Reset(const Ref<Subject>& tween) override;
  void SwapEnds(const Ref<Subject>& tween, bool endIsRelative) override {
    Reverse(tween, endIsRelative);
  }
  Ref<Path> ToStartValue(const Ref<Subject>& tween, const Vector3& value) override;
  void ComputeChange(const Ref<Subject>& tween) override;
  float DurationAtSpeed(const PathOptions& options, float unitsPerSecond,
                        const Ref<Path>& change) override;
  void Apply(const PathOptions& options, Tween& tween, const ValueGetter<Vector3>& getter,
             const ValueSetter<Vector3>& setter, const Step& step) override;

 private:
  Vector3 ToValue(const Ref<Path>& start) override;
  Ref<Path> Offset(const Ref<Path>& origin, const Ref<Path>& offset) override;
};

}  // namespace kr::tweening
