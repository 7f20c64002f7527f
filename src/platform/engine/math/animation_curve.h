#pragma once

#include "base/array.h"
#include "platform/engine/math/keyframe.h"
#include "platform/engine/math/wrap_mode.h"

namespace kr {

/// A function of time, drawn with cubic segments through keys that it keeps in order of time.
class AnimationCurve : public Extends<AnimationCurve> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AnimationCurve", Module::Engine);
  static void Reflect(MemberTable& members);

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static Ref<AnimationCurve> Constant(float startTime, float endTime, float value);
  static Ref<AnimationCurve> Linear(float startTime, float startValue, float endTime,
                                    float endValue);
  static Ref<AnimationCurve> EaseInOut(float startTime, float startValue, float endTime,
                                       float endValue);

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

  int length() const { return static_cast<int>(view().size()); }
  Keyframe GetKey(int index) const { return view()[CheckIndex(index, view().size())]; }
  /// The keys in place, good until the curve changes.
  std::span<const Keyframe> view() const { return keys_ ? keys_.span() : std::span<Keyframe>(); }
  /// A copy: changing it does not change the curve.
  Array<Keyframe> keys() const { return Array<Keyframe>::Of(view()); }
  void setKeys(const Array<Keyframe>& keys);

  /// These give the key's index, or -1 and change nothing if another key has that time.
  int AddKey(Keyframe key);
  int AddSmoothKey(float time, float value);
  int MoveKey(int index, Keyframe key);
  void RemoveKey(int index);
  /// Gives a key one slope: that to the previous key at weight -1, that to the next at 1.
  void SmoothTangents(int index, float weight);
  void ClearKeys() { keys_ = Array<Keyframe>::OfLength(0); }
  /// Takes the other curve's keys and wrap modes.
  void CopyFrom(const AnimationCurve& other);

  /// The same keys and wrap modes.
  bool Equals(const AnimationCurve* other) const;
  int GetHashCode() const;

  WrapMode preWrapMode = WrapMode::ClampForever;
  WrapMode postWrapMode = WrapMode::ClampForever;

 private:
  void Assign(std::vector<Keyframe> keys);
  int InsertInto(std::vector<Keyframe> keys, Keyframe key);
  std::vector<Keyframe> CopyKeys() const { return {view().begin(), view().end()}; }

  Array<Keyframe> keys_;
};

}  // namespace kr
