#pragma once

#include <typeinfo>

#include "bindings/wrap/callees.h"
#include "bindings/wrap/entry.h"
#include "bindings/wrap/named.h"

namespace kr {

/// Lets a member stand beside a lambda: `w.Property("x", kMember<&T::x>, [](T&, int) {...})`.
template <auto Pointer>
inline constexpr callees::Of<Pointer> kMember;

/// A lambda, or a callee such as `kMember<&T::x>`; not a type given for a constructor's parameter.
template <class F>
concept Lambda = std::is_class_v<F> &&(callees::Callee<F> || requires { &F::operator(); });

namespace wrapping {

template <class... Parameters>
constexpr size_t CountOf(TypeList<Parameters...>) {
  return sizeof...(Parameters);
}

/// The number of parameters of a pointer's or a lambda's callee, the receiver included. Where a
/// constructor's parameter types are given, the forms that take a lambda must drop out, and
/// clang 14 looks into their signatures before it checks their constraints.
template <Lambda F>
inline constexpr size_t kArity = CountOf(typename callees::From<F>::Parameters());

/// The number of those that scripts pass in the argument list.
template <Lambda F, bool HasReceiver>
inline constexpr size_t kListed = kArity<F> - (HasReceiver ? 1 : 0);

template <auto Pointer>
using Pointed = callees::Of<Pointer>;

/// Nothing but its name, which spells `Types` as the compiler sees them: a test finds a binding's
/// host declaration by it. Hidden, so that the names stay out of the program's exported symbols.
template <class... Types>
struct [[gnu::visibility("hidden")]] Spelled{};

/// Whether a callee is a function or constructor as some header declares it. A lambda's names are
/// its own, and it may call any overload, or several.
template <class Callee>
inline constexpr bool kIsDeclared = false;

template <auto Pointer, class Kind>
inline constexpr bool kIsDeclared<callees::Of<Pointer, Kind>> = true;

template <class T, class... Parameters>
inline constexpr bool kIsDeclared<callees::Constructing<T, Parameters...>> = true;

/// The parameters that scripts list, as a `Spelled`.
template <bool HasReceiver, class Parameters>
struct Listed;

template <class... Parameters>
struct Listed<false, TypeList<Parameters...>> {
  using Type = Spelled<Parameters...>;
};

template <class Self, class... Parameters>
struct Listed<true, TypeList<Self, Parameters...>> {
  using Type = Spelled<Parameters...>;
};

}  // namespace wrapping

/// Declares what scripts see of `T`, one member to a line; docs/bindings.md shows every form.
///
/// Each form takes a pointer as its template argument, or a lambda without captures whose first
/// parameter is the receiver. A number is given where the script assemblies fix one.
template <class T>
class Wrap {
 public:
  using Number = uint32_t;

  explicit Wrap(ClassBinding& binding) : binding_(binding) {
    binding.setHostClass(typeid(wrapping::Spelled<T>));
  }

  template <class... Parameters>
  void Constructor(Number number = 0) {
    AddConstructor<callees::Constructing<T, Parameters...>>(Named<sizeof...(Parameters)>(""),
                                                            number);
  }

  template <class... Parameters>
  void Constructor(Named<sizeof...(Parameters)> names, Number number = 0) {
    AddConstructor<callees::Constructing<T, Parameters...>>(names, number);
  }

  /// The lambda returns the new `Ref<T>`, or the struct.
  template <Lambda F>
  void Constructor(F, Number number = 0) {
    AddConstructor<callees::From<F>>(Named<wrapping::kArity<F>>(""), number);
  }

  template <Lambda F>
  void Constructor(Named<wrapping::kArity<F>> names, F, Number number = 0) {
    AddConstructor<callees::From<F>>(names, number);
  }

  template <auto Pointer>
  BoundMember& Method(Named<wrapping::kListed<wrapping::Pointed<Pointer>, true>> name,
                      Number number = 0) {
    return Method(name, kMember<Pointer>, number);
  }

  template <Lambda F>
  BoundMember& Method(Named<wrapping::kListed<F, true>> name, F, Number number = 0) {
    return Declare<F, true>(Add(MemberKind::Method, name, Call<F, Form::Method, true>(number)));
  }

  template <auto Pointer>
  BoundMember& Static(Named<wrapping::kArity<wrapping::Pointed<Pointer>>> name, Number number = 0) {
    return Static(name, kMember<Pointer>, number);
  }

  template <Lambda F>
  BoundMember& Static(Named<wrapping::kArity<F>> name, F, Number number = 0) {
    return Declare<F, false>(Add(MemberKind::Method, name, Call<F, Form::Method, false>(number)));
  }

  /// A static method that scripts may call on its first argument.
  template <auto Pointer>
  void Extension(Named<wrapping::kArity<wrapping::Pointed<Pointer>>> name, Number number = 0) {
    Extension(name, kMember<Pointer>, number);
  }

  template <Lambda F>
  void Extension(Named<wrapping::kArity<F>> name, F function, Number number = 0) {
    Static(name, function, number).isExtension = true;
  }

  /// The name is the runtime's: "op_Equality(left, right)", "op_Implicit(value)".
  template <Lambda F>
  void Operator(Named<wrapping::kArity<F>> name, F, Number number = 0) {
    Add(MemberKind::Operator, name, Call<F, Form::Method, false>(number));
  }

  /// Read-only. A getter without parameters makes a static property.
  template <auto Getter>
  BoundMember& Property(std::string_view name, Number number = 0) {
    NoteLayout<Getter>();
    return Property(name, kMember<Getter>, number);
  }

  template <Lambda Getter>
  BoundMember& Property(std::string_view name, Getter, Number number = 0) {
    return binding_.Add(MemberKind::Property, name, GetterCall<Getter>(number));
  }

  template <auto Getter, auto Setter>
  BoundMember& Property(std::string_view name, Number getNumber = 0, Number setNumber = 0) {
    NoteLayout<Getter>();
    return Property(name, kMember<Getter>, callees::Setting<Setter>(), getNumber, setNumber);
  }

  template <Lambda Getter, Lambda Setter>
  BoundMember& Property(std::string_view name, Getter, Setter, Number getNumber = 0,
                        Number setNumber = 0) {
    return binding_.Add(MemberKind::Property, name, GetterCall<Getter>(getNumber),
                        SetterCall<Setter>(setNumber));
  }

  /// A property to the scripts, and a plain variable here.
  template <auto Place>
  BoundMember& AutoProperty(std::string_view name, Number getNumber = 0, Number setNumber = 0) {
    NoteLayout<Place>();
    return AutoProperty(name, kMember<Place>, getNumber, setNumber);
  }

  template <Lambda Place>
  BoundMember& AutoProperty(std::string_view name, Place place, Number getNumber = 0,
                            Number setNumber = 0) {
    return Property(name, place, Changing<Place, callees::Change::Assign>(), getNumber, setNumber);
  }

  template <auto Setter>
  void WriteOnlyProperty(std::string_view name, Number number = 0) {
    binding_.Add(MemberKind::Property, name, {}, SetterCall<callees::Setting<Setter>>(number));
  }

  /// A data member, a static variable, or a function that returns a reference to one. A constant
  /// one has no setter. The data members of a blittable struct need no calls, only a place in the
  /// script's copy.
  template <auto Place>
  void Field(std::string_view name, Number number = 0) {
    if constexpr (kIsInLayout<Place>) {
      NoteLayout<Place>(name);
    } else {
      Field(name, kMember<Place>, number);
    }
  }

  template <Lambda Place>
  void Field(std::string_view name, Place place, Number number = 0) {
    if constexpr (arguments::kIsMutableReference<typename callees::From<Place>::Result>) {
      Field(name, place, Changing<Place, callees::Change::Assign>(), number);
    } else {
      binding_.Add(MemberKind::Field, name, GetterCall<Place>(number));
    }
  }

  /// A field to the scripts, and a pair of accessors here.
  template <auto Getter, auto Setter>
  void Field(std::string_view name, Number number = 0) {
    Field(name, kMember<Getter>, callees::Setting<Setter>(), number);
  }

  template <Lambda Getter, Lambda Setter>
  void Field(std::string_view name, Getter, Setter, Number number = 0) {
    binding_.Add(MemberKind::Field, name, GetterCall<Getter>(number), SetterCall<Setter>(number));
  }

  template <auto Getter>
  void ReadOnlyField(std::string_view name, Number number = 0) {
    binding_.Add(MemberKind::Field, name, GetterCall<callees::Of<Getter>>(number));
  }

  /// Data members of a blittable struct that scripts carry but cannot touch. A struct of up to 16
  /// bytes travels in registers, so the mirror must know all of its members.
  template <auto... Members>
  void HiddenFields() {
    (NoteLayout<Members>(), ...);
  }

  template <auto Getter>
  void Indexer(Named<wrapping::kListed<wrapping::Pointed<Getter>, true>> keys, Number number = 0) {
    Indexer(keys, kMember<Getter>, number);
  }

  template <Lambda Getter>
  void Indexer(Named<wrapping::kListed<Getter, true>> keys, Getter, Number number = 0) {
    Add(MemberKind::Indexer, keys, GetterCall<Getter>(number));
  }

  template <auto Getter, auto Setter>
  void Indexer(Named<wrapping::kListed<wrapping::Pointed<Getter>, true>> keys, Number number = 0) {
    Indexer(keys, kMember<Getter>, kMember<Setter>, number);
  }

  template <Lambda Getter, Lambda Setter>
  void Indexer(Named<wrapping::kListed<Getter, true>> keys, Getter, Setter, Number number = 0) {
    Add(MemberKind::Indexer, keys, GetterCall<Getter>(number), SetterCall<Setter>(number));
  }

  /// An event that is stored in a delegate variable.
  template <auto Place>
  void Event(std::string_view name, Number addNumber = 0, Number removeNumber = 0) {
    Event(name, kMember<Place>, addNumber, removeNumber);
  }

  template <Lambda Place>
  void Event(std::string_view name, Place, Number addNumber = 0, Number removeNumber = 0) {
    Event(name, Changing<Place, callees::Change::Add>(), Changing<Place, callees::Change::Remove>(),
          addNumber, removeNumber);
  }

  template <auto Add, auto Remove>
  void Event(std::string_view name, Number addNumber = 0, Number removeNumber = 0) {
    Event(name, kMember<Add>, kMember<Remove>, addNumber, removeNumber);
  }

  template <Lambda Add, Lambda Remove>
  void Event(std::string_view name, Add, Remove, Number addNumber = 0, Number removeNumber = 0) {
    binding_.Add(MemberKind::Event, name,
                 SetterCall<callees::Adding<callees::From<Add>>>(addNumber),
                 SetterCall<Remove>(removeNumber));
  }

  /// The one member of a delegate type. `parameters` were counted where the type was added.
  void DelegateCall(std::string_view parameters, Number number) {
    binding_
        .Add(MemberKind::DelegateCall, "Invoke",
             Call<callees::Invoking<T>, Form::Method, true>(number))
        .parameters = parameters;
  }

 private:
  enum class Form { Method, Getter, Setter };

  template <class Place, callees::Change How>
  using Changing = callees::Changing<callees::From<Place>, How>;

  template <auto Pointer>
  static constexpr bool kIsInLayout =
      BlittableStruct<T>&& std::is_member_object_pointer_v<decltype(Pointer)>;

  template <class Maker, size_t Count>
  void AddConstructor(Named<Count> names, Number number) {
    static_assert(!BlittableStruct<T>, "scripts make blittable structs themselves");
    Declare<Maker, false>(Add(MemberKind::Constructor, names,
                              ConstructorCall<Maker>(typename Maker::Parameters(), number)));
  }

  template <class F, bool HasReceiver>
  static BoundMember& Declare(BoundMember& member) {
    using Callee = callees::From<F>;
    using Listed = typename wrapping::Listed<HasReceiver, typename Callee::Parameters>::Type;
    if constexpr (wrapping::kIsDeclared<Callee> && !std::is_same_v<Listed, wrapping::Spelled<>>) {
      member.declaredParameters = &typeid(Listed);
    }
    return member;
  }

  template <size_t Count>
  BoundMember& Add(MemberKind kind, Named<Count> named, BoundCall first, BoundCall second = {}) {
    BoundMember& member = binding_.Add(kind, named.name, first, second);
    member.parameters = named.parameters;
    return member;
  }

  template <auto Pointer>
  void NoteLayout([[maybe_unused]] std::string_view name = {}) {
    if constexpr (kIsInLayout<Pointer>) {
      const T probe{};
      const auto offset =
          reinterpret_cast<const char*>(&(probe.*Pointer)) - reinterpret_cast<const char*>(&probe);
      binding_.AddLayout({name, &TypeOf<std::remove_cvref_t<decltype(probe.*Pointer)>>(),
                          static_cast<size_t>(offset)});
    }
  }

  template <class F>
  [[gnu::always_inline]] static BoundCall GetterCall(Number number) {
    return Call<F, Form::Getter, (wrapping::kArity<F> > 0)>(number);
  }

  template <class F>
  [[gnu::always_inline]] static BoundCall SetterCall(Number number) {
    return Call<F, Form::Setter, (wrapping::kArity<F> > 1)>(number);
  }

  template <class F, Form How, bool HasReceiver>
  [[gnu::always_inline]] static BoundCall Call(Number number) {
    using Callee = callees::From<F>;
    using Result = std::conditional_t<How == Form::Setter, void, typename Callee::Result>;
    constexpr bool kByPointer = How == Form::Method;
    if constexpr (HasReceiver) {
      return InstanceCall<Callee, Result, kByPointer>(typename Callee::Parameters(), number);
    } else {
      return StaticCall<Callee, Result, kByPointer>(typename Callee::Parameters(), number);
    }
  }

  template <class Callee, class Result, bool ByPointer, class Self, class... Parameters>
  [[gnu::always_inline]] static BoundCall InstanceCall(TypeList<Self, Parameters...>,
                                                       Number number) {
    using Function = Entry<Callee, Result, arguments::SelfFor<T, Self>,
                           arguments::For<Parameters, ByPointer>...>;
    return {reinterpret_cast<const void*>(&Function::Call),
            &kSignature<true, Result, arguments::For<Parameters, ByPointer>...>, Function::kNatives,
            number};
  }

  template <class Callee, class Result, bool ByPointer, class... Parameters>
  [[gnu::always_inline]] static BoundCall StaticCall(TypeList<Parameters...>, Number number) {
    using Function = Entry<Callee, Result, arguments::For<Parameters, ByPointer>...>;
    return {reinterpret_cast<const void*>(&Function::Call),
            &kSignature<false, Result, arguments::For<Parameters, ByPointer>...>,
            Function::kNatives, number};
  }

  template <class Maker, class... Parameters>
  [[gnu::always_inline]] static BoundCall ConstructorCall(TypeList<Parameters...>, Number number) {
    using Function = Entry<callees::Binding<Maker>, int32_t, arguments::NativeSelf,
                           arguments::For<Parameters, true>...>;
    return {reinterpret_cast<const void*>(&Function::Call),
            &kSignature<false, int32_t, arguments::For<Parameters, true>...>, Function::kNatives,
            number};
  }

  ClassBinding& binding_;
};

}  // namespace kr
