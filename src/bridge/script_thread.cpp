#include "bridge/script_thread.h"

#include "base/exception.h"

namespace kr {

void ScriptThread::ThrowWrongThread() {
  throw InvalidOperationException(
      "The host and the scripts can only call each other on the main thread.");
}

}  // namespace kr
