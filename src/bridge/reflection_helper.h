#pragma once

#include <cstdint>
#include <vector>

#include "bridge/script_ptr.h"
#include "bridge/support_calls.h"

namespace kr {

/// The internal calls through which scripts use a host type that has no bindings, by way of the
/// members that its `Reflect` function lists. The NoCache forms look a member up and give its id,
/// or -1, which holds until the environment ends. Every failure gives null; errors are logged.
class KR_MonoReflectionHelper {
 public:
  /// The calls of the support assembly's `KR_Mono.NativeUtility` that these are behind.
  static std::vector<SupportCall> internalCalls();

  /// Each modifier has bit 2 for an array of its type and bit 1 for a by-reference parameter.
  static ScriptPtr InvokeImplNoCache(ScriptPtr target, ScriptPtr declaredType,
                                     ScriptPtr methodNamePtr, ScriptPtr args, ScriptPtr argTypes,
                                     ScriptPtr argModifiers, int32_t* methodId) noexcept;
  static ScriptPtr InvokeImpl(ScriptPtr target, ScriptPtr args, int32_t methodId,
                              uint8_t writeBack) noexcept;

  static ScriptPtr FieldOpImplNoCache(ScriptPtr target, ScriptPtr declaredType,
                                      ScriptPtr fieldNamePtr, ScriptPtr value, uint8_t isSetFlag,
                                      int32_t* fieldId) noexcept;
  static ScriptPtr FieldOpImpl(ScriptPtr target, ScriptPtr value, int32_t fieldId,
                               uint8_t isSetFlag) noexcept;

  /// Returns the handle that `nativeSelf` is now bound to.
  static int32_t CreateInstance(ScriptPtr nativeSelf, ScriptPtr declaredType,
                                ScriptPtr args) noexcept;
};

}  // namespace kr
