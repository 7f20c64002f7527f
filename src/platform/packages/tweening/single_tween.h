#pragma once

#include "platform/packages/tweening/tween.h"

namespace kr::tweening {

/// A tween of one value, whatever its type.
///
/// A change puts the playhead back to the start and leaves the tween playing or paused as it was.
/// A `newDuration` that is not positive keeps the old one; with `snapStart` the value as it is now
/// becomes the start value. A value of the wrong type throws and changes nothing.
class SingleTween : public Extends<SingleTween, Tween> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Tweening.SingleTween", Module::Tweening);

  virtual Ref<SingleTween> ChangeBoxedStart(const Ref<Object>& start, float newDuration) = 0;
  virtual Ref<SingleTween> ChangeBoxedEnd(const Ref<Object>& end, float newDuration,
                                          bool snapStart) = 0;
  virtual Ref<SingleTween> ChangeBoxedValues(const Ref<Object>& start, const Ref<Object>& end,
                                             float newDuration) = 0;

  /// Makes the tween run from its end value to the current one, and jumps there at once.
  /// Too late once it has started.
  virtual void SwapEnds(bool endIsRelative = false) = 0;

  /// The start value was given, so it is not read when the tween starts.
  bool hasStartValue = false;
  /// The way is travelled from its end, for values whose ends cannot simply be swapped.
  bool reversed = false;

 protected:
  using Extends::Extends;
};

}  // namespace kr::tweening
