#pragma once

#include <string_view>

#include "base/ref.h"

namespace kr {

class GameObject;

/// Lets components that publish the same shader globals publish again when one of them goes.
struct RefreshCallback {
  /// `method` is a reflected one without parameters. A target is listed once, where it was added
  /// last, and is kept until it is removed.
  static void Add(const Ref<Object>& target, std::string_view method);
  static void Remove(const Ref<Object>& target);

  /// Logs and runs each entry. `cause` may be null.
  static void Invoke(const Ref<GameObject>& cause);
};

}  // namespace kr
