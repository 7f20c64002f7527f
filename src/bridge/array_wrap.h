#pragma once

#include <span>
#include <string>
#include <vector>

#include "bridge/native_form.h"

namespace kr {

/// The internal calls behind the scripts' `Host_System.Array` and `BlittableArray<T>`.
class System_Array_Wrap {
 public:
  struct InternalCall {
    std::string name;
    const void* function;
    std::span<const NativeForm> natives;  ///< The result's form, then each argument's.
  };

  /// In the order of their registration.
  static const std::vector<InternalCall>& internalCalls();
  static void RegistInternalCalls(ScriptPtr classPtr);

  /// Lets go of the arrays that scripts pinned and did not free.
  static void ReleasePins();
};

}  // namespace kr
