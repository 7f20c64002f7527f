#include "platform/engine/java/java_native.h"

#include "bindings/wrap/copied_array.h"
#include "bindings/wrap/rows.h"
#include "platform/engine/java/java_native_utility.h"
#include "platform/engine/java/java_proxy.h"

namespace kr {
namespace {

using J = JavaNative;

template <class T>
void DescribeMember(Wrap<JavaValue>& w, const char* name) {
  w.Field<&JavaValue::Get<T>, &JavaValue::Set<T>>(name);
}

void Describe(Wrap<JavaValue>& w) {
  w.Constructor<>();
  DescribeMember<bool>(w, "asBoolean");
  DescribeMember<int8_t>(w, "asByte");
  DescribeMember<char16_t>(w, "asChar");
  DescribeMember<int16_t>(w, "asShort");
  DescribeMember<int32_t>(w, "asInt");
  DescribeMember<int64_t>(w, "asLong");
  DescribeMember<float>(w, "asFloat");
  DescribeMember<double>(w, "asDouble");
  DescribeMember<IntPtr>(w, "asObject");
}

template <class T>
void DescribeCalls(Wrap<J>& w, const std::string& kind) {
  w.Static(Named<3>("(javaObject, method, arguments)").For("Call" + kind + "Method"),
           kCopyingArrays<&J::CallMethod<T>>);
  w.Static(Named<3>("(type, method, arguments)").For("CallStatic" + kind + "Method"),
           kCopyingArrays<&J::CallStaticMethod<T>>);
}

template <class T>
void DescribeCallsAndFields(Wrap<J>& w, const std::string& kind) {
  DescribeCalls<T>(w, kind);
  w.Static<&J::GetField<T>>(Named<2>("(javaObject, field)").For("Get" + kind + "Field"));
  w.Static<&J::GetStaticField<T>>(Named<2>("(type, field)").For("GetStatic" + kind + "Field"));
  w.Static<&J::SetField<T>>(Named<3>("(javaObject, field, value)").For("Set" + kind + "Field"));
  w.Static<&J::SetStaticField<T>>(
      Named<3>("(type, field, value)").For("SetStatic" + kind + "Field"));
}

template <class T>
void DescribeKind(Wrap<J>& w, const std::string& kind) {
  DescribeCallsAndFields<T>(w, kind);
  if constexpr (!std::is_same_v<T, IntPtr>) {
    w.Static<&J::NewArray<T>>(Named<1>("(length)").For("New" + kind + "Array"));
  }
  w.Static<&J::GetArrayElement<T>>(Named<2>("(array, index)").For("Get" + kind + "ArrayElement"));
  w.Static<&J::SetArrayElement<T>>(
      Named<3>("(array, index, value)").For("Set" + kind + "ArrayElement"));
  w.Static(Named<1>("(elements)").For("To" + kind + "Array"), kCopyingArrays<&J::ToArray<T>>);
  w.Static(Named<1>("(array)").For("From" + kind + "Array"), kCopyingArrays<&J::FromArray<T>>);
}

void DescribeReferences(Wrap<J>& w) {
  w.Static<&J::PushLocalFrame>("PushLocalFrame");
  w.Static<&J::PopLocalFrame>("PopLocalFrame(result)");
  w.Static<&J::NewLocalRef>("NewLocalRef(javaObject)");
  w.Static<&J::DeleteLocalRef>("DeleteLocalRef(reference)");
  w.Static<&J::NewGlobalRef>("NewGlobalRef(javaObject)");
  w.Static<&J::DeleteGlobalRef>("DeleteGlobalRef(reference)");
  w.Static<&J::NewWeakGlobalRef>("NewWeakGlobalRef(javaObject)");
  w.Static<&J::DeleteWeakGlobalRef>("DeleteWeakGlobalRef(reference)");
  w.Static<&J::IsSameObject>("IsSameObject(first, second)");
  w.Static<&J::GetObjectRefType>("GetObjectRefType(reference)");
  w.Static<&J::MonitorEnter>("MonitorEnter(javaObject)");
  w.Static<&J::MonitorExit>("MonitorExit(javaObject)");
}

void DescribeClasses(Wrap<J>& w) {
  w.Static<&J::FindClass>("FindClass(name)");
  w.Static<&J::GetSuperclass>("GetSuperclass(type)");
  w.Static<&J::IsAssignableFrom>("IsAssignableFrom(from, to)");
  w.Static<&J::GetObjectClass>("GetObjectClass(javaObject)");
  w.Static<&J::IsInstanceOf>("IsInstanceOf(javaObject, type)");
  w.Static<&J::GetMethodID>("GetMethodID(type, name, signature)");
  w.Static<&J::GetStaticMethodID>("GetStaticMethodID(type, name, signature)");
  w.Static<&J::GetFieldID>("GetFieldID(type, name, signature)");
  w.Static<&J::GetStaticFieldID>("GetStaticFieldID(type, name, signature)");
  w.Static<&J::FromReflected>("FromReflected(member)");
  w.Static<&J::ToReflected>("ToReflected(id)");
  w.Static("NewObject(type, constructor, arguments)", kCopyingArrays<&J::NewObject>);
}

void DescribeExceptions(Wrap<J>& w) {
  w.Static<&J::Throw>("Throw(throwable)");
  w.Static<&J::ThrowNew>("ThrowNew(type, message)");
  w.Static<&J::ExceptionOccurred>("ExceptionOccurred");
  w.Static<&J::ExceptionCheck>("ExceptionCheck");
  w.Static<&J::ExceptionDescribe>("ExceptionDescribe");
  w.Static<&J::ExceptionClear>("ExceptionClear");
}

void Describe(Wrap<J>& w) {
  w.Static<&J::AttachCurrentThread>("AttachCurrentThread");
  w.Static<&J::GetVersion>("GetVersion");
  DescribeReferences(w);
  DescribeClasses(w);
  DescribeExceptions(w);

  w.Static<&J::NewString>("NewString(text)");
  w.Static("NewStringFromChars(characters)", kCopyingArrays<&J::NewStringFromChars>);
  w.Static<&J::GetStringChars>("GetStringChars(text)");
  w.Static<&J::GetStringLength>("GetStringLength(text)");
  w.Static<&J::NewStringUTF>("NewStringUTF(text)");
  w.Static<&J::GetStringUTFChars>("GetStringUTFChars(text)");
  w.Static<&J::GetStringUTFLength>("GetStringUTFLength(text)");
  w.Static<&J::GetStringUTFRegion>("GetStringUTFRegion(text, start, length)");
  w.Static<&J::GetDirectBufferCapacity>("GetDirectBufferCapacity(buffer)");
  w.Static<&J::GetArrayLength>("GetArrayLength(array)");
  w.Static<&J::NewObjectArray>("NewObjectArray(length, elementClass, initialElement)");
  w.Static("ToObjectArray(elements, elementClass)", kCopyingArrays<&J::ToObjectArray>);

  DescribeCalls<void>(w, "Void");
  DescribeCallsAndFields<String>(w, "String");
  DescribeKind<IntPtr>(w, "Object");
  DescribeKind<bool>(w, "Boolean");
  DescribeKind<int8_t>(w, "Byte");
  DescribeKind<char16_t>(w, "Char");
  DescribeKind<int16_t>(w, "Short");
  DescribeKind<int32_t>(w, "Int");
  DescribeKind<int64_t>(w, "Long");
  DescribeKind<float>(w, "Float");
  DescribeKind<double>(w, "Double");
}

void Describe(Wrap<JavaNativeUtility>& w) {
  using Utility = JavaNativeUtility;
  using Arguments = const JavaArguments&;
  w.Static<&Utility::CreateRunnable>("CreateRunnable(runnable)");
  w.Static<&Utility::CreateProxy>("CreateProxy(proxy)");
  w.Static<&Utility::ConvertArray>("ConvertArray(array)");
  w.Static("CreateArgumentArray(arguments)", kCopyingArrays<&Utility::CreateArgumentArray>);
  w.Static("DeleteArgumentArray(arguments, values)", kCopyingArrays<&Utility::DeleteArgumentArray>);
  w.Static("FindConstructorID(overloadPicker, function)",
           kCopyingArrays<Overload<IntPtr, Arguments>(&Utility::FindConstructorID)>);
  w.Static(
      "FindMethodID(type, name, arguments, isStatic)",
      kCopyingArrays<Overload<IntPtr, const String&, Arguments, bool>(&Utility::FindMethodID)>);
  w.Static<Overload<IntPtr, const String&, bool>(&Utility::FindFieldID)>(
      "FindFieldID(type, name, isStatic)");
  w.Static<&Utility::GetSignature>("GetSignature(value)");
  w.Static("GetMethodSignature(arguments)", kCopyingArrays<&Utility::GetMethodSignature>);
  w.Static<Overload<IntPtr, const String&>(&Utility::FindConstructorID)>(
      "FindConstructorID(type, signature)");
  w.Static<Overload<IntPtr, const String&, const String&, bool>(&Utility::FindMethodID)>(
      "FindMethodID(type, name, signature, isStatic)");
  w.Static<Overload<IntPtr, const String&, const String&, bool>(&Utility::FindFieldID)>(
      "FindFieldID(type, name, signature, isStatic)");
  w.Static<&Utility::Unbox>("Unbox(javaObject)");
  w.Static<&Utility::FromJavaArray>("FromJavaArray(array)");
  w.Static<&Utility::ToJavaObject>("ToJavaObject(javaObject)");
  w.Property<&Utility::debug, &Utility::setDebug>("debug");
}

}  // namespace

void AddJavaNativeRows(Rows& rows) {
  rows.Add<JavaValue>(Describe);
  rows.Add<JavaNative>(Describe);
  rows.Add<JavaNativeUtility>(Describe);
}

}  // namespace kr
