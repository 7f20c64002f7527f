#pragma once

#include <coroutine>

#include "platform/engine/scene/async_operation.h"

namespace kr {

/// What a routine waits for: `co_await Wait::Seconds(2);`. All but `EndOfFrame` and `FixedUpdate`
/// resume after the updates of a later frame; a wait for another routine resumes when that ends.
class [[nodiscard]] Wait {
 public:
  enum class Moment { AfterFixedUpdate, AfterUpdate, EndOfFrame };

  static Wait NextFrame() { return Wait(Moment::AfterUpdate); }
  static Wait FixedUpdate() { return Wait(Moment::AfterFixedUpdate); }
  static Wait EndOfFrame() { return Wait(Moment::EndOfFrame); }
  static Wait Seconds(float seconds);
  static Wait RealSeconds(float seconds);
  /// An asynchronous operation or another routine. No wait at all if it is done; one frame if null.
  static Wait For(Ref<Awaitable> awaited);

  bool IsOverAt(Moment moment) const;

  bool await_ready() const { return awaited_ && awaited_->isDone(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().wait = *this;
  }
  void await_resume() const {}

 private:
  friend class RoutineHandle;

  explicit Wait(Moment moment);

  Moment moment_;
  int frame_;
  float time_ = 0;
  double realtime_ = 0;
  Ref<Awaitable> awaited_;
};

/// The result type of a function that runs over several frames. It does nothing until it is handed
/// to `StartRoutine`. Take parameters by value: references do not outlast the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    /// Logs the exception; the routine ends.
    void unhandled_exception();

    Wait wait = Wait::NextFrame();
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RoutineHandle;
  using Frame = std::coroutine_handle<promise_type>;

  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// A routine that a reflected method gave back and that nobody has started yet. Listing a method
/// that returns a `Routine` lets `ScriptedBehaviour::StartRoutine` start it by name.
class PendingRoutine : public Extends<PendingRoutine> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.PendingRoutine", Module::Engine);

  explicit PendingRoutine(Routine routine) : routine_(std::move(routine)) {}

  /// Hands the routine over; a second call would give an empty one, so there is none.
  Routine Take() && { return std::move(routine_); }

 private:
  Routine routine_;
};

/// How the reflection layer turns a method's routine into an object.
inline Ref<Object> MoveToObject(Routine routine) {
  return New<PendingRoutine>(std::move(routine));
}

/// A started routine. It keeps its owner alive until it has ended.
class RoutineHandle : public Extends<RoutineHandle, Awaitable> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.RoutineHandle", Module::Engine);

  RoutineHandle(Routine routine, Ref<Object> owner);

  /// Enters the routine into the frame and runs its first step.
  void Begin();
  void ResumeIfDue(Wait::Moment moment);
  /// From inside the routine itself, takes effect at its next wait.
  void Stop();

 private:
  void Step();
  void Discard();

  Routine routine_;
  Ref<Object> owner_;
  std::vector<WeakRef<RoutineHandle>> waiters_;
  bool stepping_ = false;
};

}  // namespace kr
