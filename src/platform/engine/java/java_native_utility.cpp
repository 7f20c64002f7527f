#include "platform/engine/java/java_native_utility.h"

#include "platform/engine/java/java_native.h"
#include "platform/engine/java/java_proxy.h"
#include "platform/engine/java/jni/argument_list.h"
#include "platform/engine/java/jni/conversion.h"
#include "platform/engine/java/jni/raw_references.h"

namespace kr {

using jni::RawReferences;

IntPtr JavaNativeUtility::CreateRunnable(const JavaRunnable& runnable) {
  return JavaNative::Export(runnable);
}

IntPtr JavaNativeUtility::CreateProxy(const Ref<JavaProxy>& proxy) {
  return JavaNative::Export(proxy);
}

IntPtr JavaNativeUtility::ConvertArray(const Ref<ArrayObject>& array) {
  return JavaNative::Export(array);
}

Array<JavaValue> JavaNativeUtility::CreateArgumentArray(const JavaArguments& arguments) {
  const jni::Scope scope;
  jni::ArgumentList list(scope, arguments);
  std::vector<JavaValue> values;
  for (const jvalue& value : list.values()) {
    const bool isReference = list.kinds()[values.size()] == jni::kReferenceKind;
    values.push_back(isReference ? JavaValue::Of(RawReferences::Get().AddLocal(scope, value.l))
                                 : JavaValue::Of(value.j));
  }
  return Array<JavaValue>::Of(values);
}

void JavaNativeUtility::DeleteArgumentArray(const JavaArguments& arguments,
                                            const Array<JavaValue>& values) {
  for (int i = 0; arguments && i < arguments.length(); ++i) {
    if (jni::KindOf(arguments[i].get()) != jni::kReferenceKind) continue;
    JavaNative::DeleteLocalRef(values[i].Get<IntPtr>());
  }
}

IntPtr JavaNativeUtility::FindConstructorID(IntPtr type, const JavaArguments& arguments) {
  const jni::Scope scope;
  const jclass owner = RawReferences::Get().ResolveClass(scope, type);
  return IntPtr{jni::ArgumentList(scope, arguments).FindConstructor(owner).id()};
}

IntPtr JavaNativeUtility::FindMethodID(IntPtr type, const String& name,
                                       const JavaArguments& arguments, bool isStatic) {
  const jni::Scope scope;
  const jclass owner = RawReferences::Get().ResolveClass(scope, type);
  return IntPtr{jni::ArgumentList(scope, arguments).FindMethod(owner, name, isStatic).id()};
}

IntPtr JavaNativeUtility::FindFieldID(IntPtr type, const String& name, bool isStatic) {
  const jni::Scope scope;
  const jclass owner = RawReferences::Get().ResolveClass(scope, type);
  return IntPtr{jni::Member::FindField(scope, owner, name, isStatic).id()};
}

String JavaNativeUtility::GetSignature(const Ref<Object>& value) {
  const jni::Scope scope;
  const std::string list = jni::ArgumentList(scope, MakeJavaArguments(value)).Signature().text();
  return list.substr(1, list.size() - 2);
}

String JavaNativeUtility::GetMethodSignature(const JavaArguments& arguments) {
  const jni::Scope scope;
  return jni::ArgumentList(scope, arguments).Signature() + "V";
}

}  // namespace kr
