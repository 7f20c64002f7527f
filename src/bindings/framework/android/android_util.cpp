/*
 * Binds the static helpers of AndroidUtil and ExceptionHandler, each with its number, and adds
 * both types to Rows. AddAndroidUtilRows also mentions two further types so that they are linked
 * without being described.
 */
#include "framework/components/android/android_util.h"

#include "bindings/wrap/copied_array.h"
#include "bindings/wrap/rows.h"
#include "framework/components/android/android_keyboard.h"
#include "framework/components/android/android_permission_handler.h"
#include "framework/components/android/exception_handler.h"

namespace kr {
namespace {

void Describe(Wrap<AndroidUtil>& w) {
  w.Constructor<>();
  w.Static<&AndroidUtil::ReportException>("ReportException(message, stackTrace)", 4152831990);
  w.Static<&AndroidUtil::GetPackageName>("GetPackageName", 1467016074);
  w.Static<&AndroidUtil::SetSharedPreference>("SetSharedPreference(key, value)", 2960735847);
  // Passed as a wrapped value, unlike its neighbours, so that arrays cross as copies here.
  w.Static("CallStatic(className, funcName, args)", kCopyingArrays<&AndroidUtil::CallStatic>,
           1649144002);
}

void Describe(Wrap<ExceptionHandler>& w) {
  w.Constructor<>();
  w.Static<&ExceptionHandler::Handler>("Handler(message, stack)", 2447280229);
}

}  // namespace

void AddAndroidUtilRows(Rows& rows) {
  rows.Add<AndroidUtil>(Describe);
  rows.Add<ExceptionHandler>(Describe);

  // These have no rows, but scripts find them by name: naming them here has them linked.
  TypeOf<AndroidKeyboard>();
  TypeOf<AndroidPermissionHandler>();
}

}  // namespace kr
