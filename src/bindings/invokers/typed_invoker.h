#pragma once

#include <functional>
#include <shared_mutex>

#include "base/delegate.h"
#include "bindings/wrap/rows.h"

namespace kr {

namespace invokers {

/// The script delegate behind an adapter; null once its domain is gone.
ScriptPtr ScriptDelegateOf(Object* adapter);
ScriptPtr Invoke(ScriptPtr scriptDelegate, void** arguments);
void Unbox(ScriptPtr boxed, void* value, size_t size);
/// Keeps the domain, and the adapter's script delegate, for another thread's call. Holds nothing
/// while the scripts close, when the call answers zero.
std::shared_lock<std::shared_mutex> HoldDomain();
void PostToScriptThread(std::function<void()> call);
[[noreturn]] void RefuseHostObjectsOffThread();

/// Whether a value of `T` crosses without the object table, which is the main thread's alone.
template <class T, class Plain = std::remove_cvref_t<T>>
inline constexpr bool kCrossesAsValue =
    std::is_void_v<Plain> || std::is_same_v<Plain, bool> ||
    std::is_same_v<typename Marshal<Plain>::Native, Plain> || std::is_same_v<Plain, String> ||
    std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>;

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
/// It calls the script on the calling thread; on another than the main one, only where no host
/// object crosses. A call from another thread that takes host objects and has no result waits
/// for the next frame, and one that gives or takes them and has a result is refused.
template <class Result, class... Parameters>
struct TypedInvoker<TypeList<Result, Parameters...>> {
  static Result Call(Object* adapter, const Parameters&... arguments) {
    try {
      if (!ScriptThread::isCurrent()) [[unlikely]]
        return CallOnOtherThread(adapter, arguments...);
      if (const ScriptPtr target = invokers::ScriptDelegateOf(adapter))
        return invokers::ResultFrom<Result>(Run(target, invokers::Outgoing(arguments)...));
    } catch (...) {
      crossing::LogCurrentFailure();
    }
    return Result();
  }

 private:
  static constexpr bool kValuesOnly =
      invokers::kCrossesAsValue<Result> && (invokers::kCrossesAsValue<Parameters> && ...);

  static ScriptPtr Run(ScriptPtr target, invokers::Outgoing<Parameters>&&... arguments) {
    std::array<void*, sizeof...(Parameters)> slots = {arguments.slot()...};
    return invokers::Invoke(target, slots.empty() ? nullptr : slots.data());
  }

  static Result CallOnOtherThread(Object* adapter, const Parameters&... arguments) {
    if constexpr (kValuesOnly) {
      if (const auto domain = invokers::HoldDomain(); domain.owns_lock()) {
        if (const ScriptPtr target = invokers::ScriptDelegateOf(adapter))
          return invokers::ResultFrom<Result>(Run(target, invokers::Outgoing(arguments)...));
      }
    } else if constexpr (std::is_void_v<Result>) {
      // The adapter says at the time whether its script is still there.
      invokers::PostToScriptThread(
          [held = Handle(adapter), arguments...] { Call(held.object(), arguments...); });
    } else {
      invokers::RefuseHostObjectsOffThread();
    }
    return Result();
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

/// A delegate type without parameters, which has no names to give.
template <class D>
requires(wrapping::kArity<callees::Invoking<D>> == 1) void AddDelegate(Rows& rows,
                                                                       uint32_t number = 0) {
  AddDelegate<D>(rows, Named<wrapping::kArity<callees::Invoking<D>> - 1>(""), number);
}

}  // namespace kr
