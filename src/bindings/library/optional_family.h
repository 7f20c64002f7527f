/*
 * Exposes std::optional<T> to scripts as a value that may be missing. Equals, ToString and
 * GetValueOrDefault accept an empty optional, while Value and the explicit conversion both go
 * through RequireValue, which throws for one.
 */
#pragma once

#include "bindings/wrap/rows.h"

namespace kr {

template <class T>
T RequireValue(const std::optional<T>& optional) {
  // The check has to come first, because dereferencing an empty std::optional is undefined.
  if (!optional) throw InvalidOperationException("The optional has no value.");
  return *optional;
}

template <class T>
void DescribeOptional(Wrap<std::optional<T>>& w) {
  using Optional = std::optional<T>;
  const auto make = [](T value) { return Optional(value); };

  w.Constructor("(value)", make);
  w.Method("Equals(other)", [](const Optional& self, const Ref<Object>& other) {
    // `other` may box an optional of the same T or a plain value. Only the first is compared as an
    // optional; otherwise a held value is boxed and its own Equals decides, and an empty optional
    // equals just null.
    if (const Optional* same = TryUnbox<Optional>(other)) return ValuesEqual(self, *same);
    return self ? BoxValue(*self)->Equals(other.get()) : !other.get();
  });
  w.Method("GetHashCode", [](const Optional& self) { return HashValue(self); });
  // T() is the zero value for arithmetic types, so an empty optional of int gives 0.
  w.Method("GetValueOrDefault", [](const Optional& self) { return self.value_or(T()); });
  w.Method("GetValueOrDefault(defaultValue)",
           [](const Optional& self, T defaultValue) { return self.value_or(defaultValue); });
  w.Method("ToString",
           [](const Optional& self) { return self ? TypeOf<T>().Text(&*self) : String(""); });
  w.Operator("op_Implicit(value)", make);
  w.Operator("op_Explicit(value)", [](const Optional& optional) { return RequireValue(optional); });
  w.Property("HasValue", [](const Optional& self) { return self.has_value(); });
  w.Property("Value", kMember<&RequireValue<T>>);
}

/// Exposes the optional of `T`.
template <class T>
void AddOptional(Rows& rows) {
  rows.Add<std::optional<T>>(DescribeOptional<T>);
}

}  // namespace kr
