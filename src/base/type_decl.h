#pragma once

#include <cstdint>
#include <string_view>

namespace kr {

/// The module that a type's registry key names.
enum class Module : uint8_t {
  Core,        ///< The language library's core.
  System,      ///< The language library's networking and text types.
  SystemCore,  ///< The language library's further collections.
  Bridge,
  Engine,
  EngineUI,
  Framework,
  FrameworkExt,
  Rendering,
  Game,
  GameFirstPass,
  Tweening,
  TextMesh,
  UIParticles,
};

/// What a type is, and with that how its values cross to the scripts.
enum class TypeKind : uint8_t {
  Class,
  AbstractClass,
  StaticClass,
  Interface,
  Delegate,
  Array,
  String,
  Primitive,
  Enum,
  BoxedEnum,        ///< An enumeration that crosses as an object instead of as its integer.
  BlittableStruct,  ///< Scripts keep their own copy, byte for byte: no bool, no reference.
  BoxedStruct,      ///< Scripts hold a handle to a copy on the host.
  ByRef,
  Void,
};

/// What a C++ type says about itself in order to get a `Type`. Classes and structs have it as
/// `static constexpr TypeDecl kType`; an enumeration returns it from `DeclareType(TheEnum)`.
///
/// The name is "Namespace.Outer+Inner". A template's arity and arguments are added to it.
struct TypeDecl {
  std::string_view name;
  Module module;
  TypeKind kind;
  int highestEnumerator = 0;
};

constexpr TypeDecl DeclareClass(std::string_view name, Module module) {
  return {name, module, TypeKind::Class};
}

constexpr TypeDecl DeclareAbstractClass(std::string_view name, Module module) {
  return {name, module, TypeKind::AbstractClass};
}

constexpr TypeDecl DeclareStaticClass(std::string_view name, Module module) {
  return {name, module, TypeKind::StaticClass};
}

constexpr TypeDecl DeclareInterface(std::string_view name, Module module) {
  return {name, module, TypeKind::Interface};
}

constexpr TypeDecl DeclareDelegate(std::string_view name, Module module) {
  return {name, module, TypeKind::Delegate};
}

constexpr TypeDecl DeclareBlittableStruct(std::string_view name, Module module) {
  return {name, module, TypeKind::BlittableStruct};
}

constexpr TypeDecl DeclareBoxedStruct(std::string_view name, Module module) {
  return {name, module, TypeKind::BoxedStruct};
}

/// The enumerators' names come from the compiler: those from -4 to `highest`, and single bits.
constexpr TypeDecl DeclareEnum(std::string_view name, Module module, int highest = 63) {
  return {name, module, TypeKind::Enum, highest};
}

constexpr TypeDecl DeclareBoxedEnum(std::string_view name, Module module, int highest = 63) {
  return {name, module, TypeKind::BoxedEnum, highest};
}

template <class... Types>
struct TypeList {};

}  // namespace kr
