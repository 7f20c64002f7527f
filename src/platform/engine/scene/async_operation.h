#pragma once

#include "base/delegate.h"

namespace kr {

/// Something that a routine can wait for.
class Awaitable : public Extends<Awaitable> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.Awaitable", Module::Engine);

  bool isDone() const { return done_; }

 protected:
  void MarkDone() { done_ = true; }

 private:
  bool done_ = false;
};

/// Work that ends in a later frame. Whoever does the work calls `Complete`, on the main thread.
class AsyncOperation : public Extends<AsyncOperation, Awaitable> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AsyncOperation", Module::Engine);
  using Listener = Action<Ref<AsyncOperation>>;

  /// From 0 to 1.
  virtual float progress() const { return isDone() ? 1 : 0; }

  /// A listener runs once: on completion, or at once if that has passed.
  void AddCompleted(const Listener& listener);
  void RemoveCompleted(const Listener& listener);

  /// Does nothing the second time.
  void Complete();

  /// Among operations of one kind that wait their turn, higher goes first.
  int priority = 0;

 private:
  Listener completed_;
};

}  // namespace kr
