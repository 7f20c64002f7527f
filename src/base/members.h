#pragma once

#include "base/box.h"
#include "base/callable.h"

namespace kr {

/// A method or constructor that can be called by name, with its arguments as objects.
class MethodInfo : public Extends<MethodInfo> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Reflection.MethodInfo", Module::Core);
  using Arguments = std::span<Ref<Object>>;
  using Body = Ref<Object> (*)(void* owner, Arguments arguments);

  MethodInfo(std::string_view name, const Type* owner, std::vector<const Type*> parameters,
             Body body);

  std::string_view name() const { return name_; }
  bool isStatic() const { return !owner_; }
  /// A non-const reference parameter has a by-reference type.
  const std::vector<const Type*>& parameters() const { return parameters_; }

  /// Whether these arguments have the right count and types.
  bool Accepts(std::span<const Ref<Object>> arguments) const;

  /// By-reference parameters leave their new values in `arguments`. Throws if the target or an
  /// argument does not fit.
  Ref<Object> Invoke(Object* target, Arguments arguments) const;

 private:
  std::string_view name_;
  const Type* owner_;
  std::vector<const Type*> parameters_;
  Body body_;
};

/// A field that can be read and written by name.
class FieldInfo : public Extends<FieldInfo> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Reflection.FieldInfo", Module::Core);
  using Locator = void* (*)(void* owner);

  FieldInfo(std::string_view name, const Type* owner, TypeGetter type, Locator locate);

  std::string_view name() const { return name_; }
  bool isStatic() const { return !owner_; }
  const Type& fieldType() const { return type_(); }

  /// `target` is the object, or the box of the struct, that has the field.
  Ref<Object> GetValue(Object* target) const;
  void SetValue(Object* target, const Object* value) const;

 private:
  std::string_view name_;
  const Type* owner_;
  TypeGetter type_;
  Locator locate_;
};

/// The members of a type that are reached by name: the authored fields that bundles set and that
/// instantiation copies, methods called by message, and classes that scripts use without bindings.
/// A type lists its own, private ones too, in `static void Reflect(MemberTable& members)`; those
/// of its bases are inherited.
class MemberTable {
 public:
  using Copier = void (*)(Object& to, const Object& from);

  template <auto Pointer>
  void Field(std::string_view name) {
    AddField(name, Pointer, [](void* owner) -> void* { return Locate(Pointer, owner); });
  }

  template <auto Pointer>
  void Method(std::string_view name) {
    AddMethod<Pointer>(name, typename CallableTraits<decltype(Pointer)>::Parameters());
  }

  template <class T, class... Parameters>
  void Constructor() {
    constructors_.push_back(New<MethodInfo>(
        "", nullptr, ParameterTypes<Parameters...>(), [](void*, MethodInfo::Arguments arguments) {
          return Call<Parameters...>([](Parameters... values) { return New<T>(values...); },
                                     arguments, std::index_sequence_for<Parameters...>());
        }));
  }

  /// State without a `Type` (a standard container, a plain record) that instantiation copies by
  /// assignment. It has no name, and references inside it are not redirected to the copies.
  template <auto Pointer>
  void Copied() {
    copiers_.push_back([](Object& to, const Object& from) {
      *Locate(Pointer, &to) = *Locate(Pointer, const_cast<Object*>(&from));
    });
  }

  void Inherit(const MemberTable& base);

  /// The most derived member of that name, or null.
  FieldInfo* FindField(std::string_view name) const;
  MethodInfo* FindMethod(std::string_view name, std::span<const Type* const> parameters) const;
  MethodInfo* FindMethodFor(std::string_view name, std::span<const Ref<Object>> arguments) const;
  MethodInfo* FindConstructorFor(std::span<const Ref<Object>> arguments) const;

  const std::vector<Ref<FieldInfo>>& fields() const { return fields_; }
  const std::vector<Copier>& copiers() const { return copiers_; }

 private:
  template <class P>
  static constexpr bool kIsByRef =
      std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

  /// `owner` is the `Object*` of a class, or the address of a struct.
  template <class Owner>
  static Owner& OwnerAt(void* owner) {
    if constexpr (std::is_base_of_v<Object, Owner>) {
      return *static_cast<Owner*>(static_cast<Object*>(owner));
    } else {
      return *static_cast<Owner*>(owner);
    }
  }

  template <class T, class Owner>
  static T* Locate(T Owner::*field, void* owner) {
    return &(OwnerAt<Owner>(owner).*field);
  }
  template <class T>
  static T* Locate(T* variable, void*) {
    return variable;
  }

  template <class T, class Owner>
  void AddField(std::string_view name, T Owner::*, FieldInfo::Locator locate) {
    fields_.push_back(New<FieldInfo>(name, &TypeOf<Owner>(), &TypeOf<T>, locate));
  }
  template <class T>
  void AddField(std::string_view name, T*, FieldInfo::Locator locate) {
    fields_.push_back(New<FieldInfo>(name, nullptr, &TypeOf<T>, locate));
  }

  template <class... Parameters>
  static std::vector<const Type*> ParameterTypes() {
    return {(kIsByRef<Parameters> ? &TypeOf<std::decay_t<Parameters>>().MakeByRefType()
                                  : &TypeOf<std::decay_t<Parameters>>())...};
  }

  /// One argument, unboxed for the length of a call.
  template <class P>
  struct Argument {
    explicit Argument(Ref<Object>& boxed) : slot(boxed) {
      if (boxed.get() || !kIsByRef<P>) value = Unbox<std::decay_t<P>>(boxed);
    }
    ~Argument() {
      if (kIsByRef<P>) slot = BoxValue(value);
    }

    Ref<Object>& slot;
    std::decay_t<P> value{};
  };

  template <class... Parameters, class Callable, size_t... Indexes>
  static Ref<Object> Call(Callable callable, [[maybe_unused]] MethodInfo::Arguments arguments,
                          std::index_sequence<Indexes...>) {
    return [&](Argument<Parameters>&&... unboxed) -> Ref<Object> {
      using Result = decltype(callable(unboxed.value...));
      if constexpr (std::is_void_v<Result>) {
        callable(unboxed.value...);
        return nullptr;
      } else if constexpr (requires(Result result) { MoveToObject(std::move(result)); }) {
        // A result that cannot be copied into a box (a routine) says itself how it becomes one.
        return MoveToObject(callable(unboxed.value...));
      } else {
        return BoxValue(callable(unboxed.value...));
      }
    }(Argument<Parameters>(arguments[Indexes])...);
  }

  template <auto Pointer, class... Parameters>
  requires std::is_pointer_v<decltype(Pointer)>
  void AddMethod(std::string_view name, TypeList<Parameters...>) {
    methods_.push_back(New<MethodInfo>(
        name, nullptr, ParameterTypes<Parameters...>(), [](void*, MethodInfo::Arguments arguments) {
          return Call<Parameters...>(Pointer, arguments, std::index_sequence_for<Parameters...>());
        }));
  }

  template <auto Pointer, class Self, class... Parameters>
  requires std::is_member_function_pointer_v<decltype(Pointer)>
  void AddMethod(std::string_view name, TypeList<Self, Parameters...>) {
    using Owner = std::remove_cvref_t<Self>;
    methods_.push_back(New<MethodInfo>(name, &TypeOf<Owner>(), ParameterTypes<Parameters...>(),
                                       [](void* owner, MethodInfo::Arguments arguments) {
                                         return Call<Parameters...>(
                                             [owner](Parameters... values) {
                                               return (OwnerAt<Owner>(owner).*Pointer)(values...);
                                             },
                                             arguments, std::index_sequence_for<Parameters...>());
                                       }));
  }

  std::vector<Ref<FieldInfo>> fields_;
  std::vector<Ref<MethodInfo>> methods_;
  std::vector<Ref<MethodInfo>> constructors_;
  std::vector<Copier> copiers_;
};

}  // namespace kr
