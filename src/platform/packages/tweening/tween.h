#pragma once

#include "platform/packages/tweening/easing/ease_manager.h"
#include "platform/packages/tweening/tween_setup.h"

namespace kr {
class GameObject;
}

namespace kr::tweening {

/// Something that changes over time: a playhead that runs over a number of loops and tells its
/// callbacks. The library keeps it alive until it is killed; after that it ignores every command.
///
/// A callback may do anything to its own tween. What a callback throws is logged; what a getter,
/// setter or ease throws kills the tween. Main thread only.
class Tween : public Extends<Tween>, public TweenSetup {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Tweening.Tween", Module::Tweening);

  // Each command says whether it changed anything. A tween inside a sequence obeys only `Kill`.
  bool Play();
  bool PlayForward() { return PlayTowards(false); }
  bool PlayBackwards() { return PlayTowards(true); }
  bool Pause();
  bool TogglePause() { return playing_ ? Pause() : Play(); }
  bool Flip();
  /// Jumps to the end; an endless tween has none. Without `withCallbacks` only `onComplete` runs,
  /// and from inside the library's update not even that.
  bool Complete(bool withCallbacks = false);
  /// Jumps to a time that counts all loops.
  bool GoTo(float seconds, bool andPlay = false);
  /// A `newDelay` that is not negative replaces the delay.
  bool Restart(bool includeDelay = true, float newDelay = -1);
  bool Rewind(bool includeDelay = true);
  /// Plays back to the start from where the value is, skipping the loops that are done.
  bool SmoothRewind();
  /// Also drops the callbacks, the ids and the target.
  bool Kill(bool complete = false);
  /// Reads the start value now instead of at the first step. False if the tween is dead then.
  bool Initialize();

  /// Ties the tween to a scene object's life, in place of any earlier link.
  void Link(const Ref<GameObject>& object, LinkBehaviour behaviour = LinkBehaviour::None);
  /// Takes over all settings, though the target only if it has none.
  void CopySetup(const TweenSetup& other);
  /// Announces a change to a field of a tween that has started. The usual step works from a copy
  /// of what it reads, which this drops; every command and every setter of the scripts calls it.
  void Changed() {
    if (inLane_) [[unlikely]]
      LeaveLane();
  }

  bool isActive() const { return active_; }
  bool isPlaying() const { return playing_; }
  bool isComplete() const { return playhead() >= lastCycle(); }
  bool isInitialized() const { return initialized_; }
  bool isNested() const { return parent_; }
  bool hasLostTarget() const { return target.object() && !target; }
  bool playedOnce() const { return playedOnce_; }
  bool hasLoops() const { return loops < 0 || loops > 1; }
  int completedLoops() const { return static_cast<int>(playhead()); }
  float elapsedDelay() const { return elapsedDelay_; }

  /// Seconds into the current loop.
  float position() const { return Elapsed(false); }
  /// Seconds into all loops.
  float fullPosition() const { return Elapsed(true); }
  void setFullPosition(float seconds) { GoTo(seconds, playing_); }

  /// Infinite with the loops of an endless tween.
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float ElapsedFraction(bool includeLoops = true) const;
  /// From 0 at the start value to 1 at the end value, whichever way the current loop runs.
  float DirectionalFraction() const { return FractionIn(currentLoop()); }

  /// For plugins: the eased share of the change at that time.
  float Eased(float time, float duration) const {
    return EaseManager::Evaluate(ease, customEase, time, duration, easeOvershoot, easePeriod);
  }
  /// For plugins: how many whole changes incremental loops have added, a sequence's too.
  int increments() const {
    const bool incremental = loopType == LoopType::Incremental;
    const int own = incremental ? shownLoop_ : 0;
    return parent_ ? own + parent_->increments() * (incremental ? nestedLoops() : 1) : own;
  }

  /// Runs a callback, logging what it throws.
  static void Fire(const TweenCallback& callback);

  float timeScale = 1;
  bool backwards = false;
  StartupMode startupMode = StartupMode::None;

 protected:
  /// Which callbacks a move of the playhead runs.
  enum class Notify { Nothing, Ends, Everything };

  explicit Tween(float duration) { setDuration(duration); }

  /// One update of a playing tween.
  virtual void Advance(float seconds);
  /// Reads whatever depends on the moment of the start.
  virtual void Begin() = 0;
  /// Makes the world match the playhead.
  virtual void Show(Notify notify) = 0;
  /// Lets go of what the tween animates.
  virtual void DropContent(bool announce) = 0;

  /// The usual step, in which no stage is reached: moves the playhead if it stays well inside the
  /// loop that is shown, and says where it then is. The caller is to show that and fire `onUpdate`.
  [[gnu::always_inline]] bool TryGlide(float seconds, float& fraction) {
    const float step = seconds * timeScale / duration_;
    const double cycles = cycles_ + (backwards ? -step : step);
    fraction = static_cast<float>(cycles - shownLoop_);
    const bool inside = fraction > kGlideMargin && fraction < 1 - kGlideMargin;
    if (!inside || step == 0 || !playedOnce_ || !delayOver_ || hasLostTarget()) return false;
    if (shownLoop_ > 0) {
      if (loopType == LoopType::Incremental || shownLoop_ >= lastCycle()) return false;
      if (RunsInverse(shownLoop_)) fraction = 1 - fraction;
    }
    cycles_ = cycles;
    return true;
  }

  void MoveTo(double cycles, Notify notify);
  /// For a `catch` block: logs the exception and kills the tween.
  void Fail();
  /// False, with a log line, for a killed or nested tween.
  bool TakesCommands() const;

  float duration() const { return duration_; }
  void setDuration(float seconds) {
    Changed();
    duration_ = seconds > 0 ? seconds : 0;
  }

  /// A playhead between two loops belongs to the earlier one.
  int currentLoop() const {
    const int completed = completedLoops();
    return completed > 0 && completed == playhead() ? completed - 1 : completed;
  }
  bool RunsInverse(int loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }
  /// Where the playhead is in that loop, from the start value to the end value.
  float FractionIn(int loop) const;

  /// The loop that the world currently shows.
  int shownLoop_ = 0;
  /// Set by the float tween, which the runner may step from a copy of its fields.
  bool stepsAsFloat_ = false;

 private:
  friend class TweenRunner;
  friend class TweenSequence;

  static constexpr float kGlideMargin = 1e-5f;
  static constexpr int kMostLoops = 1 << 30;
  /// A step over more loops than this skips the rest, so a tiny duration cannot stall the frame.
  static constexpr int kMostLoopsAnnounced = 100;

  int lastCycle() const { return loops < 0 ? kMostLoops : (loops > 1 ? loops : 1); }
  /// The playhead, which the runner's copy is ahead of while the tween is in its lane.
  double playhead() const { return inLane_ ? LanePlayhead() : cycles_; }
  double LanePlayhead() const;
  void LeaveLane();
  /// Inside a sequence nothing is endless.
  int nestedLoops() const { return loops > 1 ? loops : 1; }

  float SpendOnDelay(float seconds);
  void Arrive(double before, Notify notify);
  void ReturnToStart(bool includeDelay, Notify notify);
  bool PlayTowards(bool start);
  void End(bool announce);

  /// Counts the playhead's moves, so that one can tell that a callback has overtaken it.
  unsigned moves_ = 0;
  float duration_ = 0;
  /// The playhead, in loops.
  double cycles_ = 0;
  Tween* parent_ = nullptr;
  float elapsedDelay_ = 0;
  bool active_ = true;
  bool playing_ = false;
  bool initialized_ = false;
  bool playedOnce_ = false;
  bool delayOver_ = false;
  /// Whether the runner steps the tween from its own copy; see `Changed`.
  bool inLane_ = false;
  /// Where the runner keeps the tween.
  uint32_t slot_ = 0;
};

}  // namespace kr::tweening
