#include "bridge/guarded_call.h"

#include "base/exception.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

/// Asks the scripts only on their own thread, and says nothing if that fails too.
std::string ScriptFrames() noexcept {
  if (!ScriptThread::isCurrent() || !ScriptFrame::isOnStack() || !KR_MonoEnv::initialized())
    return {};
  try {
    return KR_MonoDLL::GetStringFromMonoString(KR_MonoEnv::InvokeSupportMethod("ScriptStack", {}))
        .text();
  } catch (...) {
    return {};
  }
}

}  // namespace

void LogFailedCall() noexcept {
  try {
    throw;
  } catch (const Exception& exception) {
    Log::Write(LogType::Exception, exception.ToString().text(),
               ScriptFrames() + exception.stackTrace());
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace kr
