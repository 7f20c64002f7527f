#pragma once

#include "platform/packages/tweening/plugins/value_plugin.h"

namespace kr::tweening {

/// Takes a vector to each end value in turn, easing every leg by itself. The start and change
/// values are those of the legs.
class VectorArrayPlugin
    : public Extends<VectorArrayPlugin, ValuePlugin<Vector3, Array<Vector3>, VectorArrayOptions>> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Tweening.Plugins.VectorArrayPlugin", Module::Tweening);

  void SwapEnds(const Ref<Subject>& tween, bool endIsRelative) override {
    Reverse(tween, endIsRelative);
  }
  Array<Vector3> ToStartValue(const Ref<Subject>& tween, const Vector3& value) override;
  void ComputeChange(const Ref<Subject>& tween) override;
  float DurationAtSpeed(const VectorArrayOptions& options, float unitsPerSecond,
                        const Array<Vector3>& change) override;
  void Apply(const VectorArrayOptions& options, Tween& tween, const ValueGetter<Vector3>& getter,
             const ValueSetter<Vector3>& setter, const Step& step) override;

 private:
  Vector3 ToValue(const Array<Vector3>& start) override;
  Array<Vector3> Offset(const Array<Vector3>& origin, const Array<Vector3>& offset) override;
};

}  // namespace kr::tweening
