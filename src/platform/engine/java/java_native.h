#pragma once

#include "base/array.h"
#include "base/box.h"
#include "platform/engine/java/java_value.h"

namespace kr {

/// The Java native interface, function for function, for scripts that look a member up once and
/// call it often. Main thread only.
///
/// Unlike the real one it checks everything: a stale reference, an id of the wrong kind or a
/// mistyped argument throws. A Java exception is thrown as a `JavaException` and is also kept for
/// `ExceptionOccurred`. Local references last until the end of the frame at the longest.
///
/// `T` is a primitive, `IntPtr` for a reference, or `String` for a reference read as text.
struct JavaNative {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.JavaNative", Module::Engine);

  /// Null is no arguments.
  using Arguments = Array<JavaValue>;

  static void AttachCurrentThread();
  static int GetVersion();

  static IntPtr FindClass(const String& name);
  static IntPtr GetSuperclass(IntPtr type);
  static bool IsAssignableFrom(IntPtr from, IntPtr to);
  static IntPtr GetObjectClass(IntPtr object);
  static bool IsInstanceOf(IntPtr object, IntPtr type);
  static bool IsSameObject(IntPtr first, IntPtr second);

  static void Throw(IntPtr throwable);
  static void ThrowNew(IntPtr type, const String& message);
  static IntPtr ExceptionOccurred();
  static bool ExceptionCheck();
  /// Logs the pending exception, if there is one, and clears it.
  static void ExceptionDescribe();
  static void ExceptionClear();

  static void PushLocalFrame();
  /// Gives `result` a reference in the enclosing frame.
  static IntPtr PopLocalFrame(IntPtr result);
  static IntPtr NewLocalRef(IntPtr object);
  static void DeleteLocalRef(IntPtr reference);
  static IntPtr NewGlobalRef(IntPtr object);
  static void DeleteGlobalRef(IntPtr reference);
  static IntPtr NewWeakGlobalRef(IntPtr object);
  static void DeleteWeakGlobalRef(IntPtr reference);
  /// 0 for zero or a stale reference, then 1 local, 2 global, 3 weak global. A reference lent by a
  /// `JavaObject` counts as global.
  static int GetObjectRefType(IntPtr reference);

  /// Java's own lock on the object, as a synchronized block takes it; they nest.
  static void MonitorEnter(IntPtr object);
  /// Throws unless this thread holds the lock.
  static void MonitorExit(IntPtr object);

  static IntPtr GetMethodID(IntPtr type, const String& name, const String& signature);
  static IntPtr GetStaticMethodID(IntPtr type, const String& name, const String& signature);
  static IntPtr GetFieldID(IntPtr type, const String& name, const String& signature);
  static IntPtr GetStaticFieldID(IntPtr type, const String& name, const String& signature);
  /// Between an id and the method, constructor or field object of Java's reflection library.
  static IntPtr FromReflected(IntPtr member);
  static IntPtr ToReflected(IntPtr id);

  static IntPtr NewObject(IntPtr type, IntPtr constructor, const Arguments& arguments);

  template <class T>
  static T CallMethod(IntPtr object, IntPtr method, const Arguments& arguments) {
    return As<T>(Call(false, object, method, arguments, TypeOf<T>()));
  }
  template <class T>
  static T CallStaticMethod(IntPtr type, IntPtr method, const Arguments& arguments) {
    return As<T>(Call(true, type, method, arguments, TypeOf<T>()));
  }

  template <class T>
  static T GetField(IntPtr object, IntPtr field) {
    return As<T>(Read(false, object, field, TypeOf<T>()));
  }
  template <class T>
  static T GetStaticField(IntPtr type, IntPtr field) {
    return As<T>(Read(true, type, field, TypeOf<T>()));
  }
  template <class T>
  static void SetField(IntPtr object, IntPtr field, T value) {
    Write(false, object, field, BoxValue(value));
  }
  template <class T>
  static void SetStaticField(IntPtr type, IntPtr field, T value) {
    Write(true, type, field, BoxValue(value));
  }

  static IntPtr NewString(const String& text);
  static IntPtr NewStringFromChars(const Array<char16_t>& characters);
  static String GetStringChars(IntPtr text);
  /// In UTF-16 units.
  static int GetStringLength(IntPtr text);
  // The same text in and out, for scripts written against the UTF-8 forms.
  static IntPtr NewStringUTF(const String& text);
  static String GetStringUTFChars(IntPtr text);
  /// In bytes of Java's modified UTF-8, which writes U+0000 and each half of a pair as its own
  /// sequence.
  static int GetStringUTFLength(IntPtr text);
  /// `length` UTF-16 units from `start`; a range outside the text throws.
  static String GetStringUTFRegion(IntPtr text, int start, int length);

  /// The byte capacity of a direct buffer, -1 for any other object.
  static int64_t GetDirectBufferCapacity(IntPtr buffer);

  static int GetArrayLength(IntPtr array);
  static IntPtr NewObjectArray(int length, IntPtr elementClass, IntPtr initialElement);
  template <class T>
  static IntPtr NewArray(int length) {
    return NewPrimitiveArray(TypeOf<T>(), length);
  }
  template <class T>
  static T GetArrayElement(IntPtr array, int index) {
    return As<T>(ReadElement(array, index, TypeOf<T>()));
  }
  template <class T>
  static void SetArrayElement(IntPtr array, int index, T value) {
    WriteElement(array, index, *BoxValue(value));
  }

  // Copies of whole arrays; null stays null.
  template <class T>
  static IntPtr ToArray(const Array<T>& elements) {
    return Export(elements);
  }
  static IntPtr ToObjectArray(const Array<IntPtr>& elements, IntPtr elementClass);
  template <class T>
  static Array<T> FromArray(IntPtr array) {
    return As<Array<T>>(Import(array, TypeOf<Array<T>>()));
  }

  /// A local reference to the Java form of any value that Java has a class for.
  static IntPtr Export(const Ref<Object>& value);

 private:
  template <class T>
  static T As(const Ref<Object>& value) {
    if constexpr (!std::is_void_v<T>) return Unbox<T>(value);
  }

  static Ref<Object> Import(IntPtr object, const Type& type);
  static Ref<Object> Call(bool isStatic, IntPtr target, IntPtr method, const Arguments& arguments,
                          const Type& result);
  static Ref<Object> Read(bool isStatic, IntPtr target, IntPtr field, const Type& type);
  static void Write(bool isStatic, IntPtr target, IntPtr field, const Ref<Object>& value);
  static IntPtr NewPrimitiveArray(const Type& element, int length);
  static Ref<Object> ReadElement(IntPtr array, int index, const Type& element);
  static void WriteElement(IntPtr array, int index, const Object& value);
};

}  // namespace kr
