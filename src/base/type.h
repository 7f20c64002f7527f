#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"

namespace kr {

class MemberTable;

using TypeGetter = const Type& (*)();

/// What code that knows a type only at run time can do with a variable of it. A variable of a
/// class, interface, array or delegate type is a `Handle`.
struct ValueOps {
  size_t size;
  void (*construct)(void* storage);
  void (*destroy)(void* variable);
  void (*assign)(void* variable, const void* value);
  bool (*equals)(const void* left, const void* right);
  int (*hash)(const void* value);
  int (*compare)(const void* left, const void* right);
  String (*text)(const void* value);
};

/// The compile-time facts from which a `Type` is made. `TypeOf` fills it in.
struct TypeRecipe {
  TypeDecl decl;
  const ValueOps* ops = nullptr;
  TypeGetter base = nullptr;
  TypeGetter underlying = nullptr;
  std::span<const TypeGetter> interfaces;
  std::span<const TypeGetter> genericArguments;
  std::span<const TypeGetter> signature;
  Ref<Object> (*create)() = nullptr;
  void (*reflect)(MemberTable&) = nullptr;
  const char* (*spellEnumerators)() = nullptr;
};

struct Enumerator {
  std::string name;
  int64_t value;
};

/// Describes a host type. There is one per type and it lives as long as the process, so types
/// compare by address. Safe to use from any thread.
class Type final : public Object {
 public:
  using Declared = Type;
  using Super = Object;
  static constexpr TypeDecl kType = DeclareAbstractClass("System.Type", Module::Core);

  /// For `TypeOf`, which calls `Define` once per type.
  static const Type& Define(const TypeRecipe& recipe);
  Type(const TypeRecipe& recipe, const Type* element, int rank);
  ~Type() override;

  /// The type of that full or assembly-qualified name, or null. Every linked class that derives
  /// through `Extends` is known from the start; other types once `TypeOf` has been asked for them.
  static const Type* Find(std::string_view name);

  // The abstract bases that no C++ class stands for.
  static const Type& ValueBase();
  static const Type& EnumBase();
  static const Type& DelegateBase();

  const Type& GetType() const override;
  String ToString() const override { return fullName(); }

  /// "List`1", "LaunchContext", "Int32[]".
  const std::string& name() const;
  /// That of the outermost type; empty when there is none.
  std::string_view namespaceName() const;
  /// The simple names from the outermost declaring type down to this one.
  const std::vector<std::string>& nesting() const;
  /// "Namespace.Outer+Inner", then any generic arguments, assembly-qualified, in double brackets.
  const std::string& fullName() const;
  std::string assemblyQualifiedName() const;
  Module module() const { return recipe_.decl.module; }

  TypeKind kind() const { return recipe_.decl.kind; }
  bool isArray() const { return kind() == TypeKind::Array; }
  bool isInterface() const { return kind() == TypeKind::Interface; }
  bool isPrimitive() const { return kind() == TypeKind::Primitive; }
  bool isEnum() const { return kind() == TypeKind::Enum || kind() == TypeKind::BoxedEnum; }
  bool isGeneric() const { return !recipe_.genericArguments.empty(); }
  bool isNested() const { return nesting().size() > 1; }
  bool isValueType() const;
  /// Whether a variable of this type is a `Handle`. Strings are neither that nor value types.
  bool isReference() const { return kind() <= TypeKind::Array; }

  const Type* base() const { return base_; }
  /// Every interface that this type implements or extends, inherited ones included.
  std::span<const Type* const> interfaces() const { return interfaces_; }
  std::vector<const Type*> genericArguments() const;
  /// What an array holds or a by-reference type refers to.
  const Type* elementType() const { return element_; }
  int rank() const { return rank_; }
  /// The integer type of an enumeration.
  const Type* underlyingType() const;
  const std::vector<Enumerator>& enumerators() const;
  /// The result of a delegate type followed by its parameters.
  std::vector<const Type*> signature() const;
  /// The members that the type's static `Reflect` function lists.
  const MemberTable& members() const;

  /// Whether a value of this type is also one of `other`. Constant time between classes.
  bool IsA(const Type& other) const {
    if (this == &other) return true;
    const size_t depth = other.ancestors_.size();
    if (depth < ancestors_.size() && ancestors_[depth] == &other) return true;
    return (other.isInterface() || other.isArray()) && IsAssignableTo(other);
  }

  const Type& MakeArrayType(int rank = 1) const;
  const Type& MakeByRefType() const;

  /// A default-made instance (a box for a value type), or null if the type cannot be made so.
  Ref<Object> CreateInstance() const;

  const ValueOps& ops() const { return *recipe_.ops; }
  /// The value of a variable of this type as an object: a value type is copied into a new box.
  Ref<Object> Load(const void* variable) const;
  /// The way back. Throws a null-reference or invalid-cast exception if `value` does not fit.
  void Store(void* variable, const Object* value) const;
  String Text(const void* variable) const;

 private:
  struct Details;

  Details& details() const;
  bool IsAssignableTo(const Type& other) const;
  const Type& Derive(TypeKind kind, int rank) const;

  TypeRecipe recipe_;
  const Type* base_;
  const Type* element_;
  int rank_;
  std::vector<const Type*> ancestors_;  // From the root down to the base.
  std::vector<const Type*> interfaces_;
  mutable Details* details_ = nullptr;
};

/// "KRBase, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
std::string ModuleFullName(Module module);

}  // namespace kr
