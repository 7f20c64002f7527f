#pragma once

#include "platform/engine/java/java_class.h"
#include "platform/engine/services/log.h"

namespace kr {

/// Small services of the Android side. Those that return nothing of their own, and the typed calls,
/// log their failures; the two that use the activity throw.
class AndroidUtil : public Extends<AndroidUtil> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AndroidUtil", Module::Framework);
  static constexpr const char* kHelperClass = "com.tallowbay.util.TBAndroidOrreryHelper";

  /// Any thread. A failure of the report is logged, but is not itself reported.
  static void ReportException(const String& message, const String& stackTrace);

  static String GetPackageName();
  static void SetSharedPreference(const String& key, const String& value);

  static void CallStatic(const String& className, const String& funcName,
                         const JavaArguments& args);

  /// Calls a static method of the helper class.
  template <class T>
  static T CallAndroidUtilStatic(const String& funcName, const JavaArguments& args) {
    return OrZero<T>([&] { return JavaClass(kHelperClass).CallStatic<T>(funcName, args); });
  }

  template <class T>
  static T GetStatic(const String& className, const String& fieldName) {
    return OrZero<T>([&] { return JavaClass(className).GetStatic<T>(fieldName); });
  }
  template <class T>
  static T GetStatic(const Ref<JavaClass>& cls, const String& fieldName) {
    return OrZero<T>([&] { return cls->GetStatic<T>(fieldName); });
  }

 private:
  template <class T, class Read>
  static T OrZero(Read read) {
    T value{};
    Guarded([&] { value = read(); });
    return value;
  }
};

}  // namespace kr
