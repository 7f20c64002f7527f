#pragma once

#include <unordered_map>
#include <vector>

#include "platform/glue/mono.h"

namespace kr::glue {

class ProxyTable;

/// Calls and identifies the delegates of one domain.
class ScriptDelegates {
 public:
  ScriptDelegates();

  MonoObject* Invoke(MonoObject* delegate, void** arguments);
  /// The same, on a thread other than the domain's, where nothing here may change.
  MonoObject* InvokeElsewhere(MonoObject* delegate, void** arguments) const;

  /// An object that is neither a delegate nor an adapter reads as a host delegate with handle 0.
  KR_MonoDelegateInfo Identify(MonoObject* delegate, MonoClass* adapterBase,
                               ProxyTable& proxies) const;

 private:
  /// Passes the arguments to a compiled thunk, which is ten times as fast as a general invocation.
  using ThunkCall = void (*)(void* thunk, MonoObject* delegate, void** arguments,
                             MonoObject** exception);

  /// A parameter whose argument may have to be replaced by a view.
  struct ViewedParameter {
    size_t index;
    MonoClass* wanted;
  };

  /// How delegates of one class are called; through a thunk when they have a common signature.
  struct Caller {
    MonoMethod* invoke = nullptr;
    ThunkCall callThunk = nullptr;
    void* thunk = nullptr;
    std::vector<ViewedParameter> viewed;
  };

  static Caller MakeCaller(MonoClass* delegateClass);
  static MonoObject* Call(const Caller& caller, MonoObject* delegate, void** arguments);

  std::unordered_map<MonoVTable*, Caller> callers_;
  uint32_t targetOffset_;
  uint32_t methodOffset_;
  uint32_t invocationListOffset_;
};

}  // namespace kr::glue
