#pragma once

#include "bindings/wrap/callees.h"
#include "bindings/wrap/marshal.h"

namespace kr {

/// A script's own array, copied, for members that must tell null from empty. Where they need not,
/// a `std::vector` does.
template <class T>
struct CopiedArray {
  CopiedArray(Array<T> copy) : items(std::move(copy)) {}
  operator const Array<T>&() const { return items; }

  Array<T> items;
};

template <class T>
struct Marshal<CopiedArray<T>> : MarshalAs<T, ScriptPtr, Passing::Copied> {
  static CopiedArray<T> In(ScriptPtr array) {
    return Array<T>(Unchecked{}, crossing::CopyArrayIn(array, TypeOf<T>()));
  }
  static ScriptPtr Out(const CopiedArray<T>& array) {
    return array.items ? crossing::CopyArrayOut(array.items, TypeOf<T>()) : nullptr;
  }
};

namespace callees {

template <class Declared, class Plain = std::remove_cvref_t<Declared>>
struct CopiedIfArray {
  using Type = Declared;
};
template <class Declared, class T>
struct CopiedIfArray<Declared, Array<T>> {
  using Type = CopiedArray<T>;
};

template <class Callee, class = typename Callee::Parameters>
struct CopyingArrays;

template <class Callee, class... Args>
struct CopyingArrays<Callee, TypeList<Args...>> {
  using Result = typename CopiedIfArray<typename Callee::Result>::Type;
  using Parameters = TypeList<typename CopiedIfArray<Args>::Type...>;

  Result operator()(typename CopiedIfArray<Args>::Type... args) const { return Callee()(args...); }
};

}  // namespace callees

/// A member all of whose `Array` parameters and results cross as copies:
/// `w.Static("Sum", kCopyingArrays<&Sum>)`.
template <auto Pointer>
inline constexpr callees::CopyingArrays<callees::Of<Pointer>> kCopyingArrays;

}  // namespace kr
