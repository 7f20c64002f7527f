#pragma once

#include "bindings/wrap/class_binding.h"
#include "bindings/wrap/crossing.h"

namespace kr {

template <class T, TypeKind Kind>
concept ValueOfKind = (std::is_enum_v<T> || requires { T::kType; }) && detail::kDecl<T>.kind
                                                                           == Kind;

template <class T>
concept BlittableStruct = ValueOfKind<T, TypeKind::BlittableStruct>;

template <class T>
concept BoxedStruct = ValueOfKind<T, TypeKind::BoxedStruct> || kIsOptional<T>;

/// A class or interface itself, as opposed to a reference to one.
template <class T>
concept ObjectClass = requires {
  typename T::Declared;
}
&&!HandleType<T>;

/// How values of `T` cross: their `Native` form, the way `In` from a script and the way `Out`.
template <class T>
struct Marshal {
  static_assert(!sizeof(T), "this type cannot cross to the scripts; see docs/bindings.md");
};

/// An enumeration has no row, and a script may name it before any call has asked for its type.
template <class T>
constexpr TypeGetter GetterOfKnown() {
  if constexpr (std::is_enum_v<T>) static_cast<void>(&detail::kKnownAtStart<T>);
  return &TypeOf<T>;
}

template <class T, class NativeForm, Passing How = Passing::Value>
struct MarshalAs {
  using Native = NativeForm;
  static constexpr Slot kSlot = {GetterOfKnown<T>(), How};
};

template <>
struct Marshal<void> : MarshalAs<void, void> {};

template <>
struct Marshal<bool> : MarshalAs<bool, uint8_t> {
  static bool In(uint8_t flag) { return flag != 0; }
  static uint8_t Out(bool flag) { return flag; }
};

template <class T>
requires(std::is_arithmetic_v<T> || ValueOfKind<T, TypeKind::Enum> ||
         ValueOfKind<T, TypeKind::Primitive> ||
         BlittableStruct<T>) struct Marshal<T> : MarshalAs<T, T> {
  static T In(T value) { return value; }
  static T Out(T value) { return value; }
};

template <>
struct Marshal<String> : MarshalAs<String, ScriptPtr> {
  static String In(ScriptPtr text) { return crossing::StringIn(text); }
  static ScriptPtr Out(const String& text) { return crossing::StringOut(text); }
};

/// The standard strings cannot be null, so a script's null arrives as empty.
template <>
struct Marshal<std::string_view> : Marshal<String> {};

template <>
struct Marshal<std::string> : Marshal<String> {
  static std::string In(ScriptPtr text) { return crossing::StringIn(text).text(); }
};

template <HandleType T>
struct Marshal<T> : MarshalAs<T, ScriptPtr> {
  static T In(ScriptPtr value) { return T(Unchecked{}, crossing::ReferenceIn(value, TypeOf<T>())); }
  static ScriptPtr Out(const T& value) {
    return crossing::ReferenceOut(value.object(), TypeOf<T>());
  }
};

/// A result may also be a plain reference or pointer to an object.
template <ObjectClass T>
struct Marshal<T> : MarshalAs<T, ScriptPtr> {
  static ScriptPtr Out(const T& value) { return Marshal<Ref<const T>>::Out(&value); }
};

template <class T>
requires ObjectClass<T>
struct Marshal<T*> : MarshalAs<std::remove_const_t<T>, ScriptPtr> {
  static ScriptPtr Out(T* value) { return Marshal<Ref<T>>::Out(value); }
};

template <BoxedStruct T>
struct Marshal<T> : MarshalAs<T, ScriptPtr> {
  static T In(ScriptPtr proxy) { return FromBox(crossing::ProxyTarget(proxy)); }

  static ScriptPtr Out(const T& value) {
    if constexpr (kIsOptional<T>) {
      if (!value) return nullptr;
    }
    return crossing::BoxedStructOut(&value, TypeOf<T>());
  }

  static T FromBox(Object* box) {
    if constexpr (kIsOptional<T>) {
      using Value = typename T::value_type;
      if (!box) return std::nullopt;
      if (&box->GetType() == &TypeOf<Value>()) {
        return *static_cast<Value*>(crossing::BoxContents(box, TypeOf<Value>()));
      }
    }
    return *static_cast<T*>(crossing::BoxContents(box, TypeOf<T>()));
  }
};

template <ValueOfKind<TypeKind::BoxedEnum> T>
struct Marshal<T> : MarshalAs<T, ScriptPtr> {
  static T In(ScriptPtr boxed) {
    T value{};
    crossing::BoxedEnumIn(boxed, TypeOf<T>(), &value);
    return value;
  }
  static ScriptPtr Out(T value) { return crossing::BoxedEnumOut(&value, TypeOf<T>()); }
};

/// A script's own array, copied. Null arrives as empty.
template <class T>
struct Marshal<std::vector<T>> : MarshalAs<T, ScriptPtr, Passing::Copied> {
  static std::vector<T> In(ScriptPtr array) {
    const Array<T> copy(Unchecked{}, crossing::CopyArrayIn(array, TypeOf<T>()));
    return copy ? copy.ToVector() : std::vector<T>();
  }
  static ScriptPtr Out(const std::vector<T>& items) {
    return crossing::CopyArrayOut(Array<T>::Of(items), TypeOf<T>());
  }
};

}  // namespace kr
