/*
 * Builds the one run-time `Type` of a C++ type from what the compiler knows about it. Templates
 * gather a constant `TypeRecipe` (declaration, operations, base, interfaces, signature, template
 * arguments), and `TypeOf` passes it to `Type::Define` on first use and keeps the reference.
 * Recipes point to other types by getter functions, so types may refer to each other without
 * needing an order of definition. Classes and interfaces take part by deriving from `Extends` or
 * `Interface`, whose aliases the templates look for, and `Cast` asks the resulting types whether
 * an object fits.
 */
#pragma once

#include <array>
#include <new>

#include "base/enumerators.h"
#include "base/primitives.h"
#include "base/type.h"
#include "base/values.h"

namespace kr {

/// The `Type` of a C++ type. `T` and `Ref<T>` give the same.
template <class T>
const Type& TypeOf();

namespace detail {

// An enumeration cannot hold a `kType` member, so argument-dependent lookup finds `DeclareType` in
// its own namespace. The value `T{}` only picks the overload.
template <class T>
inline constexpr TypeDecl kDecl = [] {
  if constexpr (std::is_enum_v<T>) {
    return DeclareType(T{});
  } else {
    return T::kType;
  }
}();

constexpr TypeDecl Primitive(std::string_view name) {
  return {name, Module::Core, TypeKind::Primitive};
}

// clang-format off
template <> inline constexpr TypeDecl kDecl<bool> = Primitive("System.Boolean");
template <> inline constexpr TypeDecl kDecl<char16_t> = Primitive("System.Char");
template <> inline constexpr TypeDecl kDecl<int8_t> = Primitive("System.SByte");
template <> inline constexpr TypeDecl kDecl<uint8_t> = Primitive("System.Byte");
template <> inline constexpr TypeDecl kDecl<int16_t> = Primitive("System.Int16");
template <> inline constexpr TypeDecl kDecl<uint16_t> = Primitive("System.UInt16");
template <> inline constexpr TypeDecl kDecl<int32_t> = Primitive("System.Int32");
template <> inline constexpr TypeDecl kDecl<uint32_t> = Primitive("System.UInt32");
template <> inline constexpr TypeDecl kDecl<int64_t> = Primitive("System.Int64");
template <> inline constexpr TypeDecl kDecl<uint64_t> = Primitive("System.UInt64");
template <> inline constexpr TypeDecl kDecl<float> = Primitive("System.Single");
template <> inline constexpr TypeDecl kDecl<double> = Primitive("System.Double");
template <> inline constexpr TypeDecl kDecl<String> = {"System.String", Module::Core, TypeKind::String};
template <> inline constexpr TypeDecl kDecl<void> = {"System.Void", Module::Core, TypeKind::Void};
// clang-format on
template <class T>
inline constexpr TypeDecl kDecl<std::optional<T>> = DeclareBoxedStruct("System.Nullable",
                                                                       Module::Core);

// The entries are positional and must follow the field order of `ValueOps`. The first lambda
// expects raw storage of `sizeof(T)` bytes; the others expect pointers to live `T` objects,
// including the target of the assignment.
template <class T>
inline constexpr ValueOps kOps = {
    sizeof(T),
    [](void* storage) { new (storage) T(); },
    [](void* variable) { static_cast<T*>(variable)->~T(); },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](const void* left, const void* right) {
      return ValuesEqual(*static_cast<const T*>(left), *static_cast<const T*>(right));
    },
    [](const void* value) { return HashValue(*static_cast<const T*>(value)); },
    [](const void* left, const void* right) {
      return CompareValues(*static_cast<const T*>(left), *static_cast<const T*>(right));
    },
    [](const void* value) { return ValueText(*static_cast<const T*>(value)); },
};

extern const ValueOps kHandleOps;

template <class List>
inline constexpr std::array<TypeGetter, 0> kGetters = {};
// Stores the getters' addresses without calling them, which keeps the array constant. References
// and const are stripped, so `const String&` in a list gives the getter for `String`.
template <class... Types>
inline constexpr std::array<TypeGetter, sizeof...(Types)> kGetters<TypeList<Types...>> = {
    &TypeOf<std::remove_cvref_t<Types>>...};

template <class T>
struct TemplateArguments {
  using List = TypeList<>;
};
// Matches only templates whose parameters are all types: `std::optional<int>` gives
// `TypeList<int>`. Anything else falls back to the empty list above.
template <template <class...> class Template, class... Arguments>
struct TemplateArguments<Template<Arguments...>> {
  using List = TypeList<Arguments...>;
};

template <class T>
Ref<Object> Create() {
  return New<T>();
}

template <class T>
constexpr void DescribeValue(TypeRecipe& recipe) {
  constexpr TypeDecl decl = kDecl<T>;
  // Scripts copy such a struct byte for byte, which C++ allows only for trivially copyable types.
  static_assert(decl.kind != TypeKind::BlittableStruct || std::is_trivially_copyable_v<T>);
  static_assert(alignof(T) <= alignof(std::max_align_t));
  recipe.ops = &kOps<T>;
  if constexpr (decl.kind == TypeKind::Enum || decl.kind == TypeKind::BoxedEnum) {
    recipe.underlying = &TypeOf<std::underlying_type_t<T>>;
    recipe.spellEnumerators =
        SpellerOf<T>(std::make_index_sequence<EnumeratorProbeCount(decl.highestEnumerator)>());
  }
}

// Each part is filled in only if `T` has the matching alias; otherwise the recipe keeps its
// default. An interface has no `Super`, for instance, so its `base` stays unset.
template <class T>
constexpr void DescribeReference(TypeRecipe& recipe) {
  recipe.ops = &kHandleOps;
  if constexpr (requires { typename T::Super; }) recipe.base = &TypeOf<typename T::Super>;
  if constexpr (requires { typename T::Implemented; }) {
    recipe.interfaces = kGetters<typename T::Implemented>;
  }
  if constexpr (requires { typename T::Signature; }) {
    recipe.signature = kGetters<typename T::Signature>;
  }
  // Abstract and static classes, interfaces and delegates get no creator, nor does a class without
  // an accessible default constructor.
  if constexpr (kDecl<T>.kind == TypeKind::Class) {
    if constexpr (std::is_default_constructible_v<T>) recipe.create = &Create<T>;
  }
}

template <class T>
inline constexpr TypeRecipe kRecipe = [] {
  TypeRecipe recipe{kDecl<T>};
  recipe.genericArguments = kGetters<typename TemplateArguments<T>::List>;
  // Relies on the order of `TypeKind`: the kinds from `Class` to `Array` are handled as
  // references, so a new reference kind must stand before `String`. Void has no size and gets no
  // operations.
  if constexpr (kDecl<T>.kind <= TypeKind::Array) {
    DescribeReference<T>(recipe);
  } else if constexpr (!std::is_void_v<T>) {
    DescribeValue<T>(recipe);
  }
  if constexpr (requires { &T::Reflect; }) recipe.reflect = &T::Reflect;
  return recipe;
}();

/// Naming this makes a type known to `Type::Find` before `main` starts.
template <class T>
inline const Type* const kKnownAtStart = &TypeOf<T>();

}  // namespace detail

/// A class or interface with a `Type` of its own, as opposed to one that shares its base's.
template <class T>
concept DeclaredClass = std::same_as<typename T::Declared, std::remove_const_t<T>>;

template <class T>
const Type& TypeOf() {
  if constexpr (requires { requires HandleType<T> && !std::is_void_v<typename T::Pointee>; }) {
    return TypeOf<std::remove_const_t<typename T::Pointee>>();
  } else if constexpr (requires {
                         requires HandleType<T> && !std::is_void_v<typename T::Element>;
                       }) {
    // The static local asks for the array type once per element type; C++ makes its initialization
    // thread-safe.
    static const Type& type = TypeOf<typename T::Element>().MakeArrayType();
    return type;
  } else if constexpr (requires {
                         requires !DeclaredClass<T>;
                         typename T::Declared;
                       }) {
    // A class that derives from a declared one without using `Extends` itself inherits `Declared`,
    // and so shares the `Type` of its nearest declared ancestor.
    return TypeOf<typename T::Declared>();
  } else {
    static const Type& type = Type::Define(detail::kRecipe<T>);
    return type;
  }
}

/// The way to derive a class that has a `Type` of its own:
///
///     class Button : public Extends<Button, Selectable, IClickHandler> {
///      public:
///       static constexpr TypeDecl kType = DeclareClass("Engine.UI.Button", Module::EngineUI);
///
/// `Super` names the base, and `Extends(...)` reaches its constructors.
template <class Derived, class Base = Object, class... Interfaces>
class Extends : public Base, public Interfaces... {
 public:
  using Declared = Derived;
  using Super = Base;
  using Implemented = TypeList<Interfaces...>;
  using Base::Base;

  const Type& GetType() const override {
    // A class without its own `kType` inherits its base's, and the equal names stop the build. The
    // check sits in a member body because `Derived` is still incomplete when its base is
    // instantiated.
    static_assert(Derived::kType.name != Base::kType.name,
                  "the class must declare a kType of its own");
    static_cast<void>(detail::kKnownAtStart<Derived>);
    return TypeOf<Derived>();
  }
};

/// The way to declare an interface: `class IPooled : public Interface<IPooled, IDisposable>`.
template <class Derived, class... Extended>
class Interface : public Extended... {
 public:
  using Declared = Derived;
  using Implemented = TypeList<Extended...>;

  virtual ~Interface() = default;
};

/// The object as a `T`, or null if it is none. Destroyed objects cast like live ones.
template <class T>
T* Cast(Object* object) {
  // Types can decide only for a class that derives from `Object` and has its own `Type`. An
  // interface is not reachable by `static_cast`, and a class that shares its base's `Type` cannot
  // be told from it, so both need `dynamic_cast`.
  if constexpr (DeclaredClass<T> && std::is_base_of_v<Object, T>) {
    const bool fits = object && object->GetType().IsA(TypeOf<std::remove_const_t<T>>());
    return fits ? static_cast<T*>(object) : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

template <class T>
const T* Cast(const Object* object) {
  return Cast<T>(const_cast<Object*>(object));
}

/// `Cast<Button>(component)` gives a `Ref<Button>`; `Cast<Array<int>>` and `Cast<Action<>>` give
/// those handles.
template <class T>
auto Cast(const Handle& handle) {
  if constexpr (HandleType<T>) {
    // Here `T` is itself a handle type, and `TypeOf` sees through it to the pointee or array type.
    // A null handle gives an empty `T`.
    const bool fits = handle.object() && handle.object()->GetType().IsA(TypeOf<T>());
    return fits ? T(Unchecked{}, handle) : T();
  } else {
    return Cast<T>(handle.object()) ? Ref<T>(Unchecked{}, handle) : Ref<T>();
  }
}

}  // namespace kr
