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

  /// From 0 to 1; 0.9 while the work is done but held back from taking effect.
  virtual float progress() const { return isDone() ? 1 : isHeld_ ? 0.9f : 0; }

  /// A listener runs once: on completion, or at once if that has passed.
  void AddCompleted(const Listener& listener);
  void RemoveCompleted(const Listener& listener);

  /// Does nothing the second time.
  void Complete();

  /// For whoever does the work: it is ready, and waits for `allowSceneActivation`.
  void Hold() { isHeld_ = true; }

  /// Among operations of one kind that wait their turn, higher goes first.
  int priority = 0;
  /// A scene load waits while this is false, and so does every scene change after it.
  bool allowSceneActivation = true;

 private:
  Listener completed_;
  bool isHeld_ = false;
};

}  // namespace kr
