/*
 * Reaches Java through the bridge, either by static calls that log their failures or by calls on
 * the player's current activity, which let them through.
 */
#include "framework/components/android/android_util.h"

#include "platform/engine/java/java_vm.h"

namespace kr {
namespace {

Ref<JavaObject> CurrentActivity() {
  return JavaClass(JavaVm::kPlayerClass).GetStatic<Ref<JavaObject>>(JavaVm::kCurrentActivity);
}

}  // namespace

void AndroidUtil::ReportException(const String& message, const String& stackTrace) {
  thread_local bool isReporting = false;
  // A report that starts on this thread while another is under way is dropped, so a failure inside
  // the reporting cannot recurse. The flag is per thread, so other threads can still report
  // meanwhile.
  if (std::exchange(isReporting, true)) return;
  // The bridge attaches a thread that is new to it.
  CallStatic(kHelperClass, "reportException", MakeJavaArguments(message, stackTrace));
  isReporting = false;
}

String AndroidUtil::GetPackageName() {
  return CurrentActivity()->Call<String>("getPackageName");
}

void AndroidUtil::SetSharedPreference(const String& key, const String& value) {
  constexpr int kPrivateMode = 0;
  const auto preferences =
      CurrentActivity()->Call<Ref<JavaObject>>("getPreferences", MakeJavaArguments(kPrivateMode));
  const auto editor = preferences->Call<Ref<JavaObject>>("edit");
  editor->Call("putString", MakeJavaArguments(key, value));
  // Android keeps an editor's changes pending until they are committed, so this has to come last.
  editor->Call("commit");
}

void AndroidUtil::CallStatic(const String& className, const String& funcName,
                             const JavaArguments& args) {
  Guarded([&] { JavaClass(className).CallStatic(funcName, args); });
}

}  // namespace kr
