#pragma once

#include "base/exception.h"
#include "bridge/script_thread.h"
#include "platform/engine/services/log.h"

namespace kr {

/// Thrown where a script's value cannot cross and the line that says why has been logged already,
/// once for its kind of value. The call ends with the zero result, as a refused call does, and
/// logs nothing more: the same value is likely to be offered every frame.
class RefusedValue : public Extends<RefusedValue, Exception> {
 public:
  static constexpr TypeDecl kType = DeclareClass("KR_Mono.RefusedValue", Module::Bridge);

  RefusedValue() : Extends("The host refuses a value that the scripts lay out otherwise.") {}
};

/// Logs the exception in flight, unless it is a `RefusedValue`. Where scripts are on this thread's
/// stack, the first few failures at each `site` (an address that stands for the call that failed)
/// are logged with the script frames that led to them, and later ones without: the frames take
/// microseconds to build, and a script may fail the same way every frame.
void LogFailedCall(const void* site = nullptr) noexcept;

/// The frame of an internal call: nothing may unwind into script code, so a failure is logged and
/// answered with the zero result.
template <class Body>
auto GuardedCall(const Body& body) noexcept -> decltype(body()) {
  try {
    ScriptThread::Require();
    return body();
  } catch (...) {
    static constexpr char kSite = 0;
    LogFailedCall(&kSite);
    return decltype(body())();
  }
}

}  // namespace kr
