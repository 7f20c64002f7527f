#pragma once

#include <functional>

#include "base/delegate.h"
#include "bindings/wrap/rows.h"

namespace kr {

namespace invokers {

/// The script delegate behind an adapter; null once its domain is gone.
ScriptPtr ScriptDelegateOf(Object* adapter);
ScriptPtr Invoke(ScriptPtr scriptDelegate, void** arguments);
void Unbox(ScriptPtr boxed, void* value, size_t size);
void PostToScriptThread(std::function<void()> call);

/// One argument on its way out: a reference travels as itself, anything else by its address.
template <class T>
struct Outgoing {
  explicit Outgoing(const T& value) : native(Marshal<T>::Out(value)) {}

  void* slot() {
    if constexpr (std::is_pointer_v<decltype(native)>) {
      return native;
    } else {
      return &native;
    }
  }

  typename Marshal<T>::Native native;
};

template <class Result>
Result ResultFrom(ScriptPtr returned) {
  using Native = typename Marshal<Result>::Native;
  if constexpr (std::is_pointer_v<Native>) {
    return Marshal<Result>::In(returned);
  } else if constexpr (!std::is_void_v<Result>) {
    Native value;
    Unbox(returned, &value, sizeof(value));
    if constexpr (std::is_same_v<Result, bool>) return value == 1;
    return value;
  }
}

}  // namespace invokers

template <class Signature>
struct TypedInvoker;

/// The function of every host delegate of one signature that forwards to a script delegate. It
/// keeps every failure to itself and answers it, like a missing script, with the zero result.
/// Scripts run on one thread: a call from another is queued to it if it has no result.
template <class Result, class... Parameters>
struct TypedInvoker<TypeList<Result, Parameters...>> {
  static Result Call(Object* adapter, const Parameters&... arguments) {
    const ScriptPtr target = invokers::ScriptDelegateOf(adapter);
    try {
      if (target && std::is_void_v<Result> && !ScriptThread::isCurrent()) {
        Queue(adapter, arguments...);
      } else if (target) {
        ScriptThread::Require();
        return invokers::ResultFrom<Result>(Run(target, invokers::Outgoing(arguments)...));
      }
    } catch (...) {
      crossing::LogCurrentFailure();
    }
    return invokers::ResultFrom<Result>(nullptr);
  }

 private:
  static ScriptPtr Run(ScriptPtr target, invokers::Outgoing<Parameters>&&... arguments) {
    std::array<void*, sizeof...(Parameters)> slots = {arguments.slot()...};
    return invokers::Invoke(target, slots.empty() ? nullptr : slots.data());
  }

  static void Queue([[maybe_unused]] Object* adapter,
                    [[maybe_unused]] const Parameters&... arguments) {
    if constexpr (std::is_void_v<Result>) {
      invokers::PostToScriptThread(
          [held = Handle(adapter), arguments...] { Call(held.object(), arguments...); });
    }
  }
};

/// Exposes a delegate type: scripts can pass their own delegates as one, and call the host's.
/// `parameters` names what the delegate is given: "(progress)", or "" for nothing.
template <class D>
void AddDelegate(Rows& rows, Named<wrapping::kArity<callees::Invoking<D>> - 1> parameters,
                 uint32_t number = 0) {
  const auto describe = [](const Row& row, ClassBinding& binding) {
    Wrap<D>(binding).DelegateCall(row.parameters, row.number);
  };
  const typename D::Function invoker = &TypedInvoker<typename D::Signature>::Call;
  rows.Add({&TypeOf<D>(), rows.group(), &Rows::Register<D>, describe, nullptr, number,
            parameters.parameters, reinterpret_cast<Row::Erased>(invoker)});
}

template <class D>
void AddDelegate(Rows& rows, uint32_t number = 0) {
  AddDelegate<D>(rows, Named<wrapping::kArity<callees::Invoking<D>> - 1>(""), number);
}

}  // namespace kr
