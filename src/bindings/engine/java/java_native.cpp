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
  w.Static("Call" + kind + "Method", kCopyingArrays<&J::CallMethod<T>>);
  w.Static("CallStatic" + kind + "Method", kCopyingArrays<&J::CallStaticMethod<T>>);
}

template <class T>
void DescribeCallsAndFields(Wrap<J>& w, const std::string& kind) {
  DescribeCalls<T>(w, kind);
  w.Static<&J::GetField<T>>("Get" + kind + "Field");
  w.Static<&J::GetStaticField<T>>("GetStatic" + kind + "Field");
  w.Static<&J::SetField<T>>("Set" + kind + "Field");
  w.Static<&J::SetStaticField<T>>("SetStatic" + kind + "Field");
}

template <class T>
void DescribeKind(Wrap<J>& w, const std::string& kind) {
  DescribeCallsAndFields<T>(w, kind);
  if constexpr (!std::is_same_v<T, IntPtr>) w.Static<&J::NewArray<T>>("New" + kind + "Array");
  w.Static<&J::GetArrayElement<T>>("Get" + kind + "ArrayElement");
  w.Static<&J::SetArrayElement<T>>("Set" + kind + "ArrayElement");
  w.Static("To" + kind + "Array", kCopyingArrays<&J::ToArray<T>>);
  w.Static("From" + kind + "Array", kCopyingArrays<&J::FromArray<T>>);
}

void DescribeReferences(Wrap<J>& w) {
  w.Static<&J::PushLocalFrame>("PushLocalFrame");
  w.Static<&J::PopLocalFrame>("PopLocalFrame");
  w.Static<&J::NewLocalRef>("NewLocalRef");
  w.Static<&J::DeleteLocalRef>("DeleteLocalRef");
  w.Static<&J::NewGlobalRef>("NewGlobalRef");
  w.Static<&J::DeleteGlobalRef>("DeleteGlobalRef");
  w.Static<&J::NewWeakGlobalRef>("NewWeakGlobalRef");
  w.Static<&J::DeleteWeakGlobalRef>("DeleteWeakGlobalRef");
  w.Static<&J::IsSameObject>("IsSameObject");
  w.Static<&J::GetObjectRefType>("GetObjectRefType");
  w.Static<&J::MonitorEnter>("MonitorEnter");
  w.Static<&J::MonitorExit>("MonitorExit");
}

void DescribeClasses(Wrap<J>& w) {
  w.Static<&J::FindClass>("FindClass");
  w.Static<&J::GetSuperclass>("GetSuperclass");
  w.Static<&J::IsAssignableFrom>("IsAssignableFrom");
  w.Static<&J::GetObjectClass>("GetObjectClass");
  w.Static<&J::IsInstanceOf>("IsInstanceOf");
  w.Static<&J::GetMethodID>("GetMethodID");
  w.Static<&J::GetStaticMethodID>("GetStaticMethodID");
  w.Static<&J::GetFieldID>("GetFieldID");
  w.Static<&J::GetStaticFieldID>("GetStaticFieldID");
  w.Static<&J::FromReflected>("FromReflected");
  w.Static<&J::ToReflected>("ToReflected");
  w.Static("NewObject", kCopyingArrays<&J::NewObject>);
}

void DescribeExceptions(Wrap<J>& w) {
  w.Static<&J::Throw>("Throw");
  w.Static<&J::ThrowNew>("ThrowNew");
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

  w.Static<&J::NewString>("NewString");
  w.Static("NewStringFromChars", kCopyingArrays<&J::NewStringFromChars>);
  w.Static<&J::GetStringChars>("GetStringChars");
  w.Static<&J::GetStringLength>("GetStringLength");
  w.Static<&J::NewStringUTF>("NewStringUTF");
  w.Static<&J::GetStringUTFChars>("GetStringUTFChars");
  w.Static<&J::GetStringUTFLength>("GetStringUTFLength");
  w.Static<&J::GetStringUTFRegion>("GetStringUTFRegion");
  w.Static<&J::GetDirectBufferCapacity>("GetDirectBufferCapacity");
  w.Static<&J::GetArrayLength>("GetArrayLength");
  w.Static<&J::NewObjectArray>("NewObjectArray");
  w.Static("ToObjectArray", kCopyingArrays<&J::ToObjectArray>);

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
  w.Static<&Utility::CreateRunnable>("CreateRunnable");
  w.Static<&Utility::CreateProxy>("CreateProxy");
  w.Static<&Utility::ConvertArray>("ConvertArray");
  w.Static("CreateArgumentArray", kCopyingArrays<&Utility::CreateArgumentArray>);
  w.Static("DeleteArgumentArray", kCopyingArrays<&Utility::DeleteArgumentArray>);
  w.Static("FindConstructorID",
           kCopyingArrays<Overload<IntPtr, Arguments>(&Utility::FindConstructorID)>);
  w.Static(
      "FindMethodID",
      kCopyingArrays<Overload<IntPtr, const String&, Arguments, bool>(&Utility::FindMethodID)>);
  w.Static<Overload<IntPtr, const String&, bool>(&Utility::FindFieldID)>("FindFieldID");
  w.Static<&Utility::GetSignature>("GetSignature");
  w.Static("GetMethodSignature", kCopyingArrays<&Utility::GetMethodSignature>);
  w.Static<Overload<IntPtr, const String&>(&Utility::FindConstructorID)>("FindConstructorID");
  w.Static<Overload<IntPtr, const String&, const String&, bool>(&Utility::FindMethodID)>(
      "FindMethodID");
  w.Static<Overload<IntPtr, const String&, const String&, bool>(&Utility::FindFieldID)>(
      "FindFieldID");
  w.Static<&Utility::Unbox>("Unbox");
  w.Static<&Utility::FromJavaArray>("FromJavaArray");
  w.Static<&Utility::ToJavaObject>("ToJavaObject");
  w.Property<&Utility::debug, &Utility::setDebug>("debug");
}

}  // namespace

void AddJavaNativeRows(Rows& rows) {
  rows.Add<JavaValue>(Describe);
  rows.Add<JavaNative>(Describe);
  rows.Add<JavaNativeUtility>(Describe);
}

}  // namespace kr
