#pragma once

#include "bridge/script_thread.h"
#include "platform/engine/services/log.h"

namespace kr {

/// Logs the exception in flight. Where scripts are on this thread's stack, the frames that led to
/// the failure are logged with it.
void LogFailedCall() noexcept;

/// The frame of an internal call: nothing may unwind into script code, so a failure is logged and
/// answered with the zero result.
template <class Body>
auto GuardedCall(const Body& body) noexcept -> decltype(body()) {
  try {
    ScriptThread::Require();
    return body();
  } catch (...) {
    LogFailedCall();
    return decltype(body())();
  }
}

}  // namespace kr
