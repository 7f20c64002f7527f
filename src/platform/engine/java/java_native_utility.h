#pragma once

#include "platform/engine/java/java_object.h"
#include "platform/engine/java/java_runnable.h"
#include "platform/engine/java/java_value.h"

namespace kr {

class JavaProxy;

/// Turns host values into what `JavaNative` takes, and back. The references that it makes are
/// local ones.
struct JavaNativeUtility {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.JavaNativeUtility", Module::Engine);

  /// While on, each call logs what it looks up or converts: names and signatures, never values.
  static bool debug();
  static void setDebug(bool isOn);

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
  // These by a signature such as "(ILjava/lang/String;)V", for overloads that the arguments'
  // types cannot tell apart.
  static IntPtr FindConstructorID(IntPtr type, const String& signature);
  static IntPtr FindMethodID(IntPtr type, const String& name, const String& signature,
                             bool isStatic);
  static IntPtr FindFieldID(IntPtr type, const String& name, const String& signature,
                            bool isStatic);

  /// A box of a primitive as that primitive, a string as text, a class as a `JavaClass`, and any
  /// other object as a `JavaObject`.
  static Ref<Object> Unbox(IntPtr object);
  /// A new host array of the primitive, of text, or of values as `Unbox` gives them.
  static Ref<Object> FromJavaArray(IntPtr array);
  /// A `JavaObject`, or a `JavaClass` for a class, that holds a reference of its own.
  static Ref<JavaObject> ToJavaObject(IntPtr object);

  /// "I", "Ljava/lang/String;".
  static String GetSignature(const Ref<Object>& value);
  /// That of a method which takes the arguments and returns nothing: "(IF)V".
  static String GetMethodSignature(const JavaArguments& arguments);
};

}  // namespace kr
