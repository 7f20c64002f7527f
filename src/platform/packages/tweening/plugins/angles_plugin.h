/*
 * Declares a plugin whose values are quaternions but whose start, end and change are vectors of
 * angles. The overrides prepare these vectors before the tween moves, and Apply turns them back
 * into a rotation at each step.
 */
#pragma once

#include "platform/packages/tweening/plugins/value_plugin.h"

namespace kr::tweening {

/// Turns by Euler angles, which unlike rotations can describe more than half a turn.
class AnglesPlugin : public Extends<AnglesPlugin, ValuePlugin<Quaternion, Vector3, AnglesOptions>> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Plugins.AnglesPlugin", Module::Tweening);

  void SwapEnds(const Ref<Subject>& tween, bool endIsRelative) override;
  void MakeEndRelative(const Ref<Subject>& tween) override;
  void Interpret(const Ref<Subject>& tween) override;
  Vector3 ToStartValue(const Ref<Subject>& tween, const Quaternion& value) override;
  // Needs the start and end values in their final form, and may replace the start with equivalent
  // angles.
  void ComputeChange(const Ref<Subject>& tween) override;
  float DurationAtSpeed(const AnglesOptions& options, float unitsPerSecond,
                        const Vector3& change) override;
  void Apply(const AnglesOptions& options, Tween& tween, const ValueGetter<Quaternion>& getter,
             const ValueSetter<Quaternion>& setter, const Step& step) override;

 private:
  // Undoes ToStartValue: different sets of angles can give the same rotation.
  Quaternion ToValue(const Vector3& start) override;
  Vector3 Offset(const Vector3& origin, const Vector3& offset) override;
};

}  // namespace kr::tweening
