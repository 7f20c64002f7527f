/*
 * Declares the plugin that blends quaternions directly, without options, so start, end and change
 * are all rotations.
 */
#pragma once

#include "platform/packages/tweening/plugins/value_plugin.h"

namespace kr::tweening {

/// Turns from one rotation to another along the shortest arc.
class RotationPlugin
    : public Extends<RotationPlugin, ValuePlugin<Quaternion, Quaternion, NoOptions>> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Tweening.Plugins.Custom.RotationPlugin", Module::Tweening);

  // Hands out one common instance, which tweens can share because the plugin keeps no state.
  static Ref<RotationPlugin> shared() { return SharedPlugin<RotationPlugin>(); }

  Quaternion ToStartValue(const Ref<Subject>& tween, const Quaternion& value) override;
  void ComputeChange(const Ref<Subject>& tween) override;
  float DurationAtSpeed(const NoOptions& options, float unitsPerSecond,
                        const Quaternion& change) override;
  void Apply(const NoOptions& options, Tween& tween, const ValueGetter<Quaternion>& getter,
             const ValueSetter<Quaternion>& setter, const Step& step) override;

 private:
  Quaternion ToValue(const Quaternion& start) override;
  // Applies `offset` on the right, in the same order as `ComputeChange` and `Apply` combine start
  // and change.
  Quaternion Offset(const Quaternion& origin, const Quaternion& offset) override;
};

}  // namespace kr::tweening
