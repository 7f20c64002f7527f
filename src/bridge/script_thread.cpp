/*
 * Raises the exceptions for the header's inline checks, whose passing path costs just a test and a
 * branch.
 */
#include "bridge/script_thread.h"

#include "base/exception.h"

namespace kr {

void ScriptThread::ThrowWrongThread() {
  throw InvalidOperationException(
      "The host and the scripts can only call each other on the main thread.");
}

void ScriptFrame::ThrowTooDeep() {
  throw ExceptionKind<"System.StackOverflowException">("Script callbacks are nested too deeply.");
}

}  // namespace kr
