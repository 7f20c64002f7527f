#pragma once

#include "base/exception.h"

namespace kr {

/// A callback of any delegate type: a target with a function, or a list of such. Never changes.
class DelegateObject final : public Object {
 public:
  using Declared = DelegateObject;
  static constexpr TypeDecl kType = DeclareAbstractClass("System.MulticastDelegate", Module::Core);

  /// Really `Result (*)(Object* target, Parameters...)`.
  using ErasedFunction = void (*)();

  DelegateObject(const Type& type, Handle target, ErasedFunction function);
  DelegateObject(const Type& type, std::vector<Ref<DelegateObject>> parts);

  /// Both lists, one after the other. Either side may be null.
  static Handle Combine(const Handle& first, const Handle& second);
  /// `source` without its last run of callbacks equal to `removed`.
  static Handle Remove(const Handle& source, const Handle& removed);

  /// Null for a plain function and for a list.
  Object* target() const { return target_.object(); }
  ErasedFunction function() const { return function_; }
  /// Empty unless several callbacks were combined.
  const std::vector<Ref<DelegateObject>>& parts() const { return parts_; }

  const Type& GetType() const override { return type_; }
  bool Equals(const Object* other) const override;
  int GetHashCode() const override;

 private:
  const Type& type_;
  Handle target_;
  ErasedFunction function_ = nullptr;
  std::vector<Ref<DelegateObject>> parts_;
};

template <>
const Type& TypeOf<DelegateObject>();

template <class Derived, class Function>
class Delegate;

/// A reference to a callback; `Derived` makes it a type of its own. It is also how an event is
/// stored: `+=` and `-=` make a new list, so a call in progress runs over the old one, and a
/// callback may drop the last reference to the delegate that is calling it.
///
/// Two delegates are equal when they run the same functions on the same targets. Each conversion
/// of a lambda makes a new target, so keep the delegate, or use `Bind`, to remove it again.
template <class Derived, class Result, class... Parameters>
class Delegate<Derived, Result(Parameters...)> : public Handle {
 public:
  using Super = DelegateObject;
  using Signature = TypeList<Result, Parameters...>;
  using Function = Result (*)(Object* target, const Parameters&...);

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(Unchecked, Handle handle) : Handle(std::move(handle)) {}

  template <class Callable>
  requires(!HandleType<Callable> && std::is_invocable_r_v<Result, Callable&, const Parameters&...>)
      Delegate(Callable callable)
      : Handle(FromFunction(New<Closure<Callable>>(std::move(callable)), &Closure<Callable>::Run)) {
  }

  /// Calls a member function, keeping its object alive: `Action<>::Bind<&Door::Open>(this)`.
  template <auto Method, class Target>
  static Derived Bind(Target* target) {
    return FromFunction(Handle(target), [](Object* self, const Parameters&... arguments) -> Result {
      return static_cast<Result>((static_cast<Target*>(self)->*Method)(arguments...));
    });
  }

  /// Calls a free or static function: `Action<>::Bind<&Save>()`.
  template <auto FreeFunction>
  static Derived Bind() {
    return FromFunction({}, [](Object*, const Parameters&... arguments) -> Result {
      return static_cast<Result>(FreeFunction(arguments...));
    });
  }

  static Derived FromFunction(Handle target, Function function) {
    const auto erased = reinterpret_cast<DelegateObject::ErasedFunction>(function);
    return {Unchecked{}, New<DelegateObject>(TypeOf<Derived>(), std::move(target), erased)};
  }

  /// Runs every callback in order and returns the last one's result. Throws for null.
  Result operator()(const Parameters&... arguments) const {
    const Handle keepAlive = *this;
    const auto& callback = *static_cast<DelegateObject*>(Require());
    if (callback.function()) return Run(callback, arguments...);

    const auto& parts = callback.parts();
    for (size_t i = 0; i + 1 < parts.size(); ++i) Run(*parts[i], arguments...);
    return Run(*parts.back(), arguments...);
  }

  /// Raises an event: does nothing for null.
  void Raise(const Parameters&... arguments) const {
    if (object()) (*this)(arguments...);
  }

  /// For hot loops whose caller keeps the delegate alive: skips taking a share in it.
  Result CallBorrowed(const Parameters&... arguments) const {
    const auto& callback = *static_cast<DelegateObject*>(Require());
    return callback.function() ? Run(callback, arguments...) : (*this)(arguments...);
  }

  /// Each combined callback as a delegate of its own, for callers that guard them one by one.
  std::vector<Derived> InvocationList() const {
    if (!object()) return {};
    std::vector<Derived> list;
    for (const Handle& part : untyped().parts()) list.emplace_back(Unchecked{}, part);
    if (list.empty()) list.emplace_back(Unchecked{}, *this);
    return list;
  }

  DelegateObject& untyped() const { return *static_cast<DelegateObject*>(Require()); }
  Object* target() const { return untyped().target(); }

  void operator+=(const Derived& added) {
    Handle::operator=(DelegateObject::Combine(*this, added));
  }
  void operator-=(const Derived& removed) {
    Handle::operator=(DelegateObject::Remove(*this, removed));
  }

  using Handle::operator==;
  friend bool operator==(const Derived& left, const Derived& right) {
    return ValuesEqual<Handle>(left, right);
  }

 private:
  template <class Callable>
  struct Closure final : Object {
    explicit Closure(Callable body) : callable(std::move(body)) {}

    static Result Run(Object* self, const Parameters&... arguments) {
      return static_cast<Result>(static_cast<Closure*>(self)->callable(arguments...));
    }

    Callable callable;
  };

  static Result Run(const DelegateObject& callback, const Parameters&... arguments) {
    return reinterpret_cast<Function>(callback.function())(callback.target(), arguments...);
  }
};

/// Declares a delegate type in one line. Parameters are written as plain values:
///
///     using Clicked = NamedDelegate<"Button+Clicked", Module::Game, void(Ref<Button>, int)>;
template <FixedName Name, Module DeclaringModule, class Function>
struct NamedDelegate : Delegate<NamedDelegate<Name, DeclaringModule, Function>, Function> {
  static constexpr TypeDecl kType = DeclareDelegate(Name, DeclaringModule);
  using NamedDelegate::Delegate::Delegate;
};

template <class... Parameters>
struct Action : Delegate<Action<Parameters...>, void(Parameters...)> {
  static constexpr TypeDecl kType = DeclareDelegate("System.Action", Module::Core);
  using Action::Delegate::Delegate;
};

namespace detail {

template <class Parameters, class... Rest>
struct ResultLast;
template <class... Parameters, class Result>
struct ResultLast<TypeList<Parameters...>, Result> {
  using Function = Result(Parameters...);
};
template <class... Parameters, class Next, class Following, class... Rest>
struct ResultLast<TypeList<Parameters...>, Next, Following, Rest...>
    : ResultLast<TypeList<Parameters..., Next>, Following, Rest...> {};

}  // namespace detail

/// The result type comes last, as it does for the scripts.
template <class... Types>
struct Func
    : Delegate<Func<Types...>, typename detail::ResultLast<TypeList<>, Types...>::Function> {
  static constexpr TypeDecl kType = DeclareDelegate("System.Func", Module::Core);
  using Func::Delegate::Delegate;
};

template <class T>
struct Predicate : Delegate<Predicate<T>, bool(T)> {
  static constexpr TypeDecl kType = DeclareDelegate("System.Predicate", Module::Core);
  using Predicate::Delegate::Delegate;
};

template <class T>
struct Comparison : Delegate<Comparison<T>, int(T, T)> {
  static constexpr TypeDecl kType = DeclareDelegate("System.Comparison", Module::Core);
  using Comparison::Delegate::Delegate;
};

}  // namespace kr
