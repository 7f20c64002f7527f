#pragma once

#include "base/delegate.h"

namespace kr {

/// A callback that Java receives as a `java.lang.Runnable`. It always runs on the main thread.
using JavaRunnable = NamedDelegate<"Engine.JavaRunnable", Module::Engine, void()>;

}  // namespace kr
