#pragma once

#include "platform/engine/java/java_class.h"

namespace kr {

/// The operations of a `JavaObject` as static functions. Scripts cannot name a type argument, so
/// they see each one once per element type: `Get<int32_t>` is their `GetI32`.
class AndroidJavaObjectExt : public Extends<AndroidJavaObjectExt> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AndroidJavaObjectExt", Module::Framework);
  using Target = const Ref<JavaObject>&;

  template <class T>
  static T CallReturn(Target ajo, const String& methodName, const JavaArguments& args) {
    return ajo->Call<T>(methodName, args);
  }
  template <class T>
  static T CallStaticReturn(Target ajo, const String& methodName, const JavaArguments& args) {
    return ajo->CallStatic<T>(methodName, args);
  }

  // In these two the whole array is the method's one argument.
  template <class T>
  static void Call(Target ajo, const String& methodName, const Array<T>& args) {
    ajo->Call(methodName, MakeJavaArguments(args));
  }
  template <class T>
  static void CallStatic(Target ajo, const String& methodName, const Array<T>& args) {
    ajo->CallStatic(methodName, MakeJavaArguments(args));
  }

  template <class T>
  static T Get(Target ajo, const String& fieldName) {
    return ajo->Get<T>(fieldName);
  }
  template <class T>
  static T GetStatic(Target ajo, const String& fieldName) {
    return ajo->GetStatic<T>(fieldName);
  }

  template <class T>
  static void Set(Target ajo, const String& fieldName, const T& val) {
    ajo->Set(fieldName, val);
  }
  template <class T>
  static void SetStatic(Target ajo, const String& fieldName, const T& val) {
    ajo->SetStatic(fieldName, val);
  }
};

}  // namespace kr
