#pragma once

#include "bindings/wrap/rows.h"
#include "platform/packages/tweening/tween_log.h"
#include "platform/packages/tweening/tween_parameters.h"
#include "platform/packages/tweening/tweens.h"

namespace kr::tweening {

// The scripts reach one member of a tween in several ways: as an extension method that tolerates
// null, as a link in a chain of settings, as a command to many tweens. These adapters make each
// way from the member itself, or from a lambda whose first parameter is the tween.

/// Assigns its one argument to a field.
template <auto Field>
inline constexpr callees::Setting<Field> kAssign;

/// Assigns to a field of a tween and announces the change, which a tween that steps from a copy
/// of its fields must hear of. The receiver is the one that the plain assignment would take.
template <auto Field, class = typename callees::Of<Field>::Parameters>
struct Retune;
template <auto Field, class Owner>
struct Retune<Field, TypeList<Owner&>> {
  using Value = std::remove_reference_t<typename callees::Of<Field>::Result>;
  using Result = void;
  using Parameters = TypeList<Owner&, Value>;

  void operator()(Owner& self, Value value) const {
    static_cast<Tween&>(self).Changed();
    self.*Field = std::move(value);
  }
};

/// The parameters of `F` after its receiver.
template <class F, class = typename callees::From<F>::Parameters>
struct AfterReceiver;
template <class F, class Self, class... Args>
struct AfterReceiver<F, TypeList<Self, Args...>> {
  using List = TypeList<Args...>;
};

template <class F>
using ArgumentsOf = typename AfterReceiver<F>::List;

/// False, with a log line, for null and for a killed tween, which must not be given anything to
/// hold.
inline bool IsUsable(const Ref<Tween>& tween) {
  if (!tween)
    TweenLog::NullTween(tween);
  else if (!tween->isActive())
    TweenLog::InvalidTween(tween);
  return tween && tween->isActive();
}

inline bool IsUsable(const Ref<TweenParameters>&) {
  return true;
}

template <class Subject, class R, class F, class = ArgumentsOf<F>>
struct Changing;
template <class Subject, class R, class F, class... Args>
struct Changing<Subject, R, F, TypeList<Args...>> {
  using Result = R;
  using Parameters = TypeList<const Ref<Subject>&, Args...>;

  R operator()(const Ref<Subject>& subject, Args... args) const {
    if (IsUsable(subject)) {
      if constexpr (std::is_base_of_v<Tween, Subject>) subject->Changed();
      callees::From<F>()(*subject, args...);
    }
    return static_cast<R>(subject);
  }
};

/// Returns the subject, declared as `Declared`.
template <class Subject = Tween, class Declared = Subject, class F>
Changing<Subject, Ref<Declared>, F> Chained(F) {
  return {};
}

/// Returns nothing.
template <class F>
Changing<Tween, void, F> Command(F) {
  return {};
}

template <class F, class = ArgumentsOf<F>>
struct Asking;
template <class F, class... Args>
struct Asking<F, TypeList<Args...>> {
  using Result = std::remove_cvref_t<typename callees::From<F>::Result>;
  using Parameters = TypeList<const Ref<Tween>&, Args...>;

  Result operator()(const Ref<Tween>& tween, Args... args) const {
    return tween ? callees::From<F>()(*tween, args...) : Result();
  }
};

/// Answers zero for null.
template <class F>
Asking<F> Query(F) {
  return {};
}

template <class F, class Keys, class = ArgumentsOf<F>>
struct Broadcasting;
template <class F, class... Keys, class... Args>
struct Broadcasting<F, TypeList<Keys...>, TypeList<Args...>> {
  using Result = int;
  using Parameters = TypeList<const Ref<Keys>&..., Args...>;

  int operator()(const Ref<Keys>&... keys, Args... args) const {
    const auto command = [&](Tween& tween) { return callees::From<F>()(tween, args...); };
    if constexpr (sizeof...(Keys) == 0) return Tweens::ForAll(command);
    if constexpr (sizeof...(Keys) == 1) return Tweens::ForTargetOrId(keys..., command);
    if constexpr (sizeof...(Keys) == 2) return Tweens::ForTargetAndId(keys..., command);
  }
};

/// Gives a command to all tweens; with one key to those of that target or id; with two to those of
/// that target and id. Returns how many it changed.
template <class... Keys, class F>
Broadcasting<F, TypeList<Keys...>> Broadcast(F) {
  return {};
}

/// A restart that leaves the delay as it is.
inline constexpr auto kRestart = [](Tween& tween, bool includeDelay) {
  return tween.Restart(includeDelay);
};

}  // namespace kr::tweening
