/*
 * Turns host values into the references, ids and argument arrays that `JavaNative` works with, and
 * turns Java references back into host values. Methods that need the bridge directly open a
 * `jni::Scope`, resolve their handles through `RawReferences` and leave the matching to
 * `jni::ArgumentList` or `jni::Member`; the others forward to `JavaNative`. The conversions and
 * lookups also report to `Trace`, and the one state they share is the `Tracing` switch. An array
 * from `CreateArgumentArray` is meant to go back to `DeleteArgumentArray` together with the
 * arguments it was made from.
 */
#include "platform/engine/java/java_native_utility.h"

#include "base/service.h"
#include "platform/engine/java/java_native.h"
#include "platform/engine/java/java_proxy.h"
#include "platform/engine/java/jni/argument_list.h"
#include "platform/engine/java/jni/conversion.h"
#include "platform/engine/java/jni/raw_references.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

using jni::RawReferences;

// Reached through `Service<Tracing>()`, so `setDebug` and each `Trace` call see the same switch.
// It is off until a script turns it on.
struct Tracing {
  bool isOn = false;
};

/// `describe` runs only while tracing is on, since it may call Java.
template <class Describe>
void Trace(std::string_view member, Describe describe) {
  if (Service<Tracing>().isOn) Log::Info("JavaNativeUtility.{}: {}", member, describe());
}

// Goes from the id back to its reflected member and takes the text of that, so the log shows the
// member that was really chosen rather than the name asked for.
std::string MemberText(const jni::Scope& scope, IntPtr id) {
  return scope.Describe(jni::Member::WithId(static_cast<intptr_t>(id)).reflected()).text();
}

// Hands the id back unchanged, so a lookup can end in one return statement. The scope is made
// inside the lambda and therefore costs nothing while tracing is off.
IntPtr Traced(std::string_view member, IntPtr id) {
  Trace(member, [&] { return MemberText(jni::Scope(), id); });
  return id;
}

// Names the type alone, which keeps the contents of a value out of the log.
std::string TypeText(const Object* value) {
  return value ? value->GetType().fullName() : "null";
}

}  // namespace

bool JavaNativeUtility::debug() {
  return Service<Tracing>().isOn;
}

void JavaNativeUtility::setDebug(bool isOn) {
  Service<Tracing>().isOn = isOn;
}

IntPtr JavaNativeUtility::CreateRunnable(const JavaRunnable& runnable) {
  Trace("CreateRunnable", [&] { return TypeText(runnable.object()); });
  return JavaNative::Export(runnable);
}

IntPtr JavaNativeUtility::CreateProxy(const Ref<JavaProxy>& proxy) {
  // The text comes from the proxy itself, so `JavaToString` runs here only under tracing.
  Trace("CreateProxy", [&] { return proxy ? proxy->JavaToString().text() : "null"; });
  return JavaNative::Export(proxy);
}

IntPtr JavaNativeUtility::ConvertArray(const Ref<ArrayObject>& array) {
  Trace("ConvertArray", [&] { return TypeText(array.get()); });
  return JavaNative::Export(array);
}

Array<JavaValue> JavaNativeUtility::CreateArgumentArray(const JavaArguments& arguments) {
  const jni::Scope scope;
  jni::ArgumentList list(scope, arguments);
  Trace("CreateArgumentArray", [&] { return list.Signature().text(); });
  std::vector<JavaValue> values;
  for (const jvalue& value : list.values()) {
    // One value is pushed per pass, so `values.size()` is the index of the current one: at the
    // third value two are stored and `kinds()[2]` is read. The kind is needed because a `jvalue`
    // is a union that doesn't say which member is set.
    const bool isReference = list.kinds()[values.size()] == jni::kReferenceKind;
    // A reference is registered to get a handle that `JavaNative` can resolve. Anything else goes
    // across as `j`, which spans the whole union and so carries the bits of any primitive.
    values.push_back(isReference ? JavaValue::Of(RawReferences::Get().AddLocal(scope, value.l))
                                 : JavaValue::Of(value.j));
  }
  return Array<JavaValue>::Of(values);
}

void JavaNativeUtility::DeleteArgumentArray(const JavaArguments& arguments,
                                            const Array<JavaValue>& values) {
  Trace("DeleteArgumentArray", [&] { return std::to_string(arguments ? arguments.length() : 0); });
  // `values` must be in the order of `arguments` and at least as long. A null list makes no pass.
  for (int i = 0; arguments && i < arguments.length(); ++i) {
    // The kind is worked out again from the argument, since a stored number can't be told from a
    // handle. For the arguments 5 and "a", index 0 is skipped and only `values[1]` is deleted.
    if (jni::KindOf(arguments[i].get()) != jni::kReferenceKind) continue;
    JavaNative::DeleteLocalRef(values[i].Get<IntPtr>());
  }
}

IntPtr JavaNativeUtility::FindConstructorID(IntPtr type, const JavaArguments& arguments) {
  const jni::Scope scope;
  const jclass owner = RawReferences::Get().ResolveClass(scope, type);
  // The list lives until the end of this statement, so the id is taken from the member before the
  // list goes away.
  const IntPtr id{jni::ArgumentList(scope, arguments).FindConstructor(owner).id()};
  return Traced("FindConstructorID", id);
}

IntPtr JavaNativeUtility::FindMethodID(IntPtr type, const String& name,
                                       const JavaArguments& arguments, bool isStatic) {
  const jni::Scope scope;
  const jclass owner = RawReferences::Get().ResolveClass(scope, type);
  // `isStatic` is part of the search, so the id found suits only the matching kind of call.
  const IntPtr id{jni::ArgumentList(scope, arguments).FindMethod(owner, name, isStatic).id()};
  return Traced("FindMethodID", id);
}

IntPtr JavaNativeUtility::FindFieldID(IntPtr type, const String& name, bool isStatic) {
  const jni::Scope scope;
  const jclass owner = RawReferences::Get().ResolveClass(scope, type);
  return Traced("FindFieldID", IntPtr{jni::Member::FindField(scope, owner, name, isStatic).id()});
}

IntPtr JavaNativeUtility::FindConstructorID(IntPtr type, const String& signature) {
  // "<init>" is the name under which JNI finds constructors. Their signature ends in V, as in
  // "(I)V".
  return Traced("FindConstructorID", JavaNative::GetMethodID(type, "<init>", signature));
}

IntPtr JavaNativeUtility::FindMethodID(IntPtr type, const String& name, const String& signature,
                                       bool isStatic) {
  // JNI looks up static and instance methods through separate functions, and neither finds the
  // other's, so `isStatic` has to match the declaration.
  const IntPtr id = isStatic ? JavaNative::GetStaticMethodID(type, name, signature)
                             : JavaNative::GetMethodID(type, name, signature);
  return Traced("FindMethodID", id);
}

IntPtr JavaNativeUtility::FindFieldID(IntPtr type, const String& name, const String& signature,
                                      bool isStatic) {
  const IntPtr id = isStatic ? JavaNative::GetStaticFieldID(type, name, signature)
                             : JavaNative::GetFieldID(type, name, signature);
  return Traced("FindFieldID", id);
}

String JavaNativeUtility::GetSignature(const Ref<Object>& value) {
  const jni::Scope scope;
  // The value is wrapped as a list of one argument, which gives its type in parentheses with no
  // result type after them.
  const std::string list = jni::ArgumentList(scope, MakeJavaArguments(value)).Signature().text();
  // Drops the first and last characters: "(I)" has size 3, so `substr(1, 1)` leaves "I".
  const String signature = list.substr(1, list.size() - 2);
  Trace("GetSignature", [&] { return signature.text(); });
  return signature;
}

String JavaNativeUtility::GetMethodSignature(const JavaArguments& arguments) {
  const jni::Scope scope;
  // `Signature` ends at the closing parenthesis, so an int and a float give "(IF)", and the V for
  // no result makes it "(IF)V".
  const String signature = jni::ArgumentList(scope, arguments).Signature() + "V";
  Trace("GetMethodSignature", [&] { return signature.text(); });
  return signature;
}

Ref<Object> JavaNativeUtility::Unbox(IntPtr object) {
  const jni::Scope scope;
  const Ref<Object> value = jni::ValueFromJava(scope, RawReferences::Get().Resolve(scope, object));
  Trace("Unbox", [&] { return TypeText(value.get()); });
  return value;
}

Ref<Object> JavaNativeUtility::FromJavaArray(IntPtr array) {
  const jni::Scope scope;
  const jobject elements = RawReferences::Get().Resolve(scope, array);
  // A null reference gives a null result and never reaches the conversion, which needs an array to
  // read.
  const Ref<Object> copy = elements ? jni::ArrayValuesFromJava(scope, elements) : nullptr;
  Trace("FromJavaArray", [&] { return TypeText(copy.get()); });
  return copy;
}

Ref<JavaObject> JavaNativeUtility::ToJavaObject(IntPtr object) {
  const jni::Scope scope;
  const jobject reference = RawReferences::Get().Resolve(scope, object);
  // `FromJava` takes a `jvalue`, so the reference goes in as its `l` member. Asking for the type
  // `JavaObject` gets a holder even where `Unbox` would give a number or text.
  const auto held = Cast<JavaObject>(jni::FromJava(scope, {.l = reference}, TypeOf<JavaObject>()));
  Trace("ToJavaObject", [&] { return TypeText(held.get()); });
  return held;
}

}  // namespace kr
