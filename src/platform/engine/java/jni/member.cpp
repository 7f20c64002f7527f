/*
 * Describes Java's methods, constructors and fields, and uses them through JNI. `Of` turns a
 * reflected member into a `Member` and files it under an id, by which `WithId` finds it again. JNI
 * does not check what it is given, so each use first compares role, staticness, target or kinds as
 * far as they apply, and fits references to the declared classes. Only then does the value's kind
 * select the JNI function.
 */
#include "platform/engine/java/jni/member.h"

#include <mutex>
#include <unordered_map>

#include "base/checks.h"
#include "base/exception.h"
#include "platform/engine/java/jni/conversion.h"

namespace kr::jni {
namespace {

std::mutex gKnownMutex;
// Entries are never erased, and an `unordered_map` does not move its elements when it grows, so
// references to them stay valid after the lock is released.
std::unordered_map<intptr_t, Member> gKnown;

const Member* FindKnown(intptr_t id) {
  const std::lock_guard lock(gKnownMutex);
  const auto found = gKnown.find(id);
  return found == gKnown.end() ? nullptr : &found->second;
}

/// The functions of the native interface that deal in values of one kind.
template <class T>
struct Functions {
  // Pointers to members let one piece of code serve each kind: for 'I', `call` is `CallIntMethodA`
  // and `slot` is `jvalue::i`, where its result goes.
  T jvalue::*slot;
  T (JNIEnv::*call)(jobject, jmethodID, const jvalue*);
  T (JNIEnv::*callStatic)(jclass, jmethodID, const jvalue*);
  T (JNIEnv::*get)(jobject, jfieldID);
  T (JNIEnv::*getStatic)(jclass, jfieldID);
  void (JNIEnv::*set)(jobject, jfieldID, T);
  void (JNIEnv::*setStatic)(jclass, jfieldID, T);
};

// `use` is compiled once for each value type, so it has to take any `Functions<T>`.
template <class Use>
void WithFunctionsFor(char kind, Use use) {
  using E = JNIEnv;
  switch (kind) {
    case 'Z':
      return use(Functions<jboolean>{
          &jvalue::z, &E::CallBooleanMethodA, &E::CallStaticBooleanMethodA, &E::GetBooleanField,
          &E::GetStaticBooleanField, &E::SetBooleanField, &E::SetStaticBooleanField});
    case 'B':
      return use(Functions<jbyte>{&jvalue::b, &E::CallByteMethodA, &E::CallStaticByteMethodA,
                                  &E::GetByteField, &E::GetStaticByteField, &E::SetByteField,
                                  &E::SetStaticByteField});
    case 'C':
      return use(Functions<jchar>{&jvalue::c, &E::CallCharMethodA, &E::CallStaticCharMethodA,
                                  &E::GetCharField, &E::GetStaticCharField, &E::SetCharField,
                                  &E::SetStaticCharField});
    case 'S':
      return use(Functions<jshort>{&jvalue::s, &E::CallShortMethodA, &E::CallStaticShortMethodA,
                                   &E::GetShortField, &E::GetStaticShortField, &E::SetShortField,
                                   &E::SetStaticShortField});
    case 'I':
      return use(Functions<jint>{&jvalue::i, &E::CallIntMethodA, &E::CallStaticIntMethodA,
                                 &E::GetIntField, &E::GetStaticIntField, &E::SetIntField,
                                 &E::SetStaticIntField});
    case 'J':
      return use(Functions<jlong>{&jvalue::j, &E::CallLongMethodA, &E::CallStaticLongMethodA,
                                  &E::GetLongField, &E::GetStaticLongField, &E::SetLongField,
                                  &E::SetStaticLongField});
    case 'F':
      return use(Functions<jfloat>{&jvalue::f, &E::CallFloatMethodA, &E::CallStaticFloatMethodA,
                                   &E::GetFloatField, &E::GetStaticFloatField, &E::SetFloatField,
                                   &E::SetStaticFloatField});
    case 'D':
      return use(Functions<jdouble>{&jvalue::d, &E::CallDoubleMethodA, &E::CallStaticDoubleMethodA,
                                    &E::GetDoubleField, &E::GetStaticDoubleField,
                                    &E::SetDoubleField, &E::SetStaticDoubleField});
    // Every other letter gets the object functions, 'V' included, so a caller must deal with void
    // before it comes here.
    default:
      return use(Functions<jobject>{&jvalue::l, &E::CallObjectMethodA, &E::CallStaticObjectMethodA,
                                    &E::GetObjectField, &E::GetStaticObjectField,
                                    &E::SetObjectField, &E::SetStaticObjectField});
  }
}

jobject Fit(const Scope& scope, jobject value, jclass type) {
  // JNI counts null as an instance of every class, so null passes unchanged. A value of another
  // class goes to Java's `fit`, and what that returns takes its place.
  if (scope->IsInstanceOf(value, type)) return value;
  const Runtime& runtime = scope.runtime();
  return scope.Check(scope->CallStaticObjectMethod(runtime.membersClass, runtime.fit, value, type));
}

}  // namespace

const Member& Member::Of(const Scope& scope, jobject reflected) {
  const Runtime& runtime = scope.runtime();
  // The id and the description below rely on a reflected member, so another object has to be
  // refused first.
  scope.Require(reflected, runtime.reflectedMemberClass);
  const int id =
      scope.Check(scope->CallStaticIntMethod(runtime.membersClass, runtime.idOf, reflected));
  if (const Member* known = FindKnown(id)) return *known;

  // Outside the lock, since this runs the class's initialiser, which may call the host.
  Member described(scope, reflected, id);
  const std::lock_guard lock(gKnownMutex);
  // Another thread may have filed the same member since the first look. `try_emplace` then keeps
  // that entry, and both callers share it.
  return gKnown.try_emplace(id, std::move(described)).first->second;
}

const Member& Member::FindField(const Scope& scope, jclass owner, const String& name,
                                bool isStatic) {
  if (name.isNull()) ThrowArgumentNull("fieldName");
  const Runtime& runtime = scope.runtime();
  return Of(scope,
            scope.Check(scope->CallStaticObjectMethod(runtime.membersClass, runtime.findField,
                                                      owner, scope.NewString(name), isStatic)));
}

// Finds only members that `Of` has filed before; it cannot describe one from its id.
const Member& Member::WithId(intptr_t id) {
  if (const Member* known = FindKnown(id)) return *known;
  throw ArgumentException("That is not the id of a Java method or field.");
}

Member::Member(const Scope& scope, jobject reflected, int id) : id_(id) {
  const Runtime& runtime = scope.runtime();
  const auto types = static_cast<jobjectArray>(
      scope.Check(scope->CallStaticObjectMethod(runtime.membersClass, runtime.typesOf, reflected)));
  if (scope->IsInstanceOf(reflected, runtime.reflectedFieldClass)) {
    role_ = Role::Field;
    field_ = scope.Check(scope->FromReflectedField(reflected));
  } else {
    // JNI gives methods and constructors the same kind of id through the same function, so the
    // role is what later keeps `Call` from a constructor and `Construct` from a method.
    const bool constructs = scope->IsInstanceOf(reflected, runtime.reflectedConstructorClass);
    role_ = constructs ? Role::Constructor : Role::Method;
    method_ = scope.Check(scope->FromReflectedMethod(reflected));
  }
  constexpr jint kStaticModifier = 8;
  // Modifiers are bit flags: `public static` is 1 + 8 = 9, and 9 & 8 is not zero, while `public`
  // alone gives 0.
  isStatic_ = scope.Check(scope->CallIntMethod(reflected, runtime.getModifiers)) & kStaticModifier;
  // A `Member` outlives the scope and serves other threads, for which local references would not
  // be valid.
  reflected_ = scope->NewGlobalRef(reflected);

  const auto typeAt = [&](jsize index) {
    return static_cast<jclass>(scope->NewGlobalRef(scope->GetObjectArrayElement(types, index)));
  };
  // The array holds the owner, the value's class and then the parameters. For `int indexOf(String,
  // int)` of `String` it is {String, int, String, int}, which gives `valueKind_` 'I' and
  // `parameterKinds_` "LI".
  owner_ = typeAt(0);
  valueClass_ = typeAt(1);
  valueKind_ = KindOf(scope, valueClass_);
  for (jsize i = 2; i < scope->GetArrayLength(types); ++i) {
    parameterClasses_.push_back(typeAt(i));
    parameterKinds_ += KindOf(scope, parameterClasses_.back());
  }
}

Ref<Object> Member::Call(const Scope& scope, jobject target, bool isStatic,
                         std::span<jvalue> arguments, const Type& result) const {
  CheckUse(scope, Role::Method, target, isStatic);
  // A caller that wants void may call any method, whose value is then dropped. Otherwise the kinds
  // must be equal: `int64_t` is refused for a method that returns `int`, and so is any value from
  // a void one.
  if (KindOf(result) != kVoidKind) CheckKind(scope, KindOf(result));
  // Replaces references in the caller's own span, which is why it is not const.
  FitArguments(scope, arguments);

  jvalue returned{.j = 0};
  // Void has no slot in a `jvalue`, so it needs the separate calls below.
  if (valueKind_ != kVoidKind) {
    WithFunctionsFor(valueKind_, [&](const auto& functions) {
      JNIEnv& env = scope.env();
      returned.*functions.slot =
          isStatic ? (env.*functions.callStatic)(owner_, method_, arguments.data())
                   : (env.*functions.call)(target, method_, arguments.data());
    });
  } else if (isStatic) {
    scope->CallStaticVoidMethodA(owner_, method_, arguments.data());
  } else {
    scope->CallVoidMethodA(target, method_, arguments.data());
  }
  // The check comes first, since a result means nothing while a Java exception is pending.
  return FromJava(scope, scope.Check(returned), result);
}

jobject Member::Construct(const Scope& scope, std::span<jvalue> arguments) const {
  if (role_ != Role::Constructor) Refuse(scope, "is no constructor");
  FitArguments(scope, arguments);
  return scope.Check(scope->NewObjectA(owner_, method_, arguments.data()));
}

Ref<Object> Member::Read(const Scope& scope, jobject target, bool isStatic,
                         const Type& type) const {
  CheckUse(scope, Role::Field, target, isStatic);
  // Compares kinds only. For a reference, `FromJava` checks the object against `type`.
  CheckKind(scope, KindOf(type));
  jvalue value{.j = 0};
  WithFunctionsFor(valueKind_, [&](const auto& functions) {
    JNIEnv& env = scope.env();
    value.*functions.slot = isStatic ? (env.*functions.getStatic)(owner_, field_)
                                     : (env.*functions.get)(target, field_);
  });
  return FromJava(scope, value, type);
}

void Member::Write(const Scope& scope, jobject target, bool isStatic, const Object* value) const {
  CheckUse(scope, Role::Field, target, isStatic);
  // Null has kind 'L', so it can be written to a field of any class but is refused for a
  // primitive. Nothing is widened: an `int32_t` does not go into a `long` field.
  CheckKind(scope, KindOf(value));
  jvalue converted = ToJava(scope, value);
  // `SetObjectField` does not check classes, so a wrong one would put an object into the field
  // that Java code cannot use.
  if (valueKind_ == kReferenceKind) converted.l = Fit(scope, converted.l, valueClass_);
  WithFunctionsFor(valueKind_, [&](const auto& functions) {
    JNIEnv& env = scope.env();
    if (isStatic) {
      (env.*functions.setStatic)(owner_, field_, converted.*functions.slot);
    } else {
      (env.*functions.set)(target, field_, converted.*functions.slot);
    }
  });
}

void Member::CheckUse(const Scope& scope, Role role, jobject target, bool isStatic) const {
  if (role != role_) Refuse(scope, role == Role::Field ? "is no field" : "is no method");
  if (isStatic != isStatic_) Refuse(scope, isStatic ? "is not static" : "is static");
  // For a static member the target must be a class object, though any class passes, since the JNI
  // calls use `owner_` in its place.
  scope.Require(target, isStatic ? scope.runtime().classClass : owner_);
}

void Member::CheckKind(const Scope& scope, char kind) const {
  if (kind != valueKind_) Refuse(scope, "has another type");
}

void Member::FitArguments(const Scope& scope, std::span<jvalue> arguments) const {
  // JNI reads as many arguments as the method declares, so a shorter span would be read past its
  // end.
  if (arguments.size() != parameterKinds_.size()) {
    Refuse(scope, "takes another number of arguments");
  }
  for (size_t i = 0; i < arguments.size(); ++i) {
    // Primitives pass unchecked, so their kinds must already agree with `parameterKinds_`; a wrong
    // one would be read as other bits.
    if (parameterKinds_[i] != kReferenceKind) continue;
    arguments[i].l = Fit(scope, arguments[i].l, parameterClasses_[i]);
  }
}

void Member::Refuse(const Scope& scope, std::string_view reason) const {
  throw ArgumentException("The Java member '" + scope.Describe(reflected_).text() + "' " +
                          std::string(reason) + ".");
}

}  // namespace kr::jni
