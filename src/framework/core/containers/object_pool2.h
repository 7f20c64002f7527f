#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "base/checks.h"
#include "base/ref.h"

namespace kr {

/// Idle objects waiting for reuse, the longest idle first. An object is handed out as it was
/// recycled: only its own `Dispose` resets it. Main thread only.
template <class T>
class ObjectPool2 {
 public:
  using Factory = std::function<Ref<T>()>;

  /// The capacity is a hint, which a queue that grows in blocks has no use for.
  ObjectPool2(int /*capacity*/, Factory factoryFunc, bool invokeDispose)
      : factoryFunc_(std::move(factoryFunc)), invokeDispose_(invokeDispose) {
    if (!factoryFunc_) ThrowArgumentNull("factoryFunc");
  }

  Ref<T> Allocate() {
    if (recycled_.empty()) return factoryFunc_();
    Ref<T> object = std::move(recycled_.front());
    recycled_.pop_front();
    return object;
  }

  void Recycle(Ref<T> object) {
    if (!object.object()) return;
    if (invokeDispose_) object->Dispose();
    recycled_.push_back(std::move(object));
  }

  /// Empties `objects` into the pool. These are always disposed.
  void Recycle(std::vector<Ref<T>>& objects) {
    for (Ref<T>& object : std::exchange(objects, {})) {
      object->Dispose();
      recycled_.push_back(std::move(object));
    }
  }

  void Dispose() { std::exchange(recycled_, {}); }

 private:
  std::deque<Ref<T>> recycled_;
  Factory factoryFunc_;
  bool invokeDispose_;
};

}  // namespace kr
