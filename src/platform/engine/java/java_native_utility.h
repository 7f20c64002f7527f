#pragma once

#include "platform/engine/java/java_object.h"
#include "platform/engine/java/java_runnable.h"
#include "platform/engine/java/java_value.h"

namespace kr {

class JavaProxy;

/// Turns host values into what `JavaNative` takes. The references that it makes are local ones.
struct JavaNativeUtility {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.JavaNativeUtility", Module::Engine);

  static IntPtr CreateRunnable(const JavaRunnable& runnable);
  static IntPtr CreateProxy(const Ref<JavaProxy>& proxy);
  static IntPtr ConvertArray(const Ref<ArrayObject>& array);

  static Array<JavaValue> CreateArgumentArray(const JavaArguments& arguments);
  /// Deletes the references among the `values` that were made from `arguments`.
  static void DeleteArgumentArray(const JavaArguments& arguments, const Array<JavaValue>& values);

  // These find members as `JavaObject` does: by the arguments' types, without a signature.
  static IntPtr FindConstructorID(IntPtr type, const JavaArguments& arguments);
  static IntPtr FindMethodID(IntPtr type, const String& name, const JavaArguments& arguments,
                             bool isStatic);
  static IntPtr FindFieldID(IntPtr type, const String& name, bool isStatic);

  /// "I", "Ljava/lang/String;".
  static String GetSignature(const Ref<Object>& value);
  /// That of a method which takes the arguments and returns nothing: "(IF)V".
  static String GetMethodSignature(const JavaArguments& arguments);
};

}  // namespace kr
