#include "bridge/guarded_call.h"

#include <unordered_map>

#include "base/exception.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

constexpr int kFramedFailuresPerSite = 3;

/// Counts on the script thread alone, afresh for each environment.
bool IsAmongTheFirstFailures(const void* site) {
  static std::unordered_map<const void*, int> failures;
  static int64_t environment = KR_MonoEnv::kNoEnvironment;
  if (const int64_t current = KR_MonoEnv::scriptEnvId(); current != environment) {
    failures.clear();
    environment = current;
  }
  int& count = failures[site];
  if (count == kFramedFailuresPerSite) return false;
  ++count;
  return true;
}

/// Asks the scripts only on their own thread, and says nothing if that fails too.
std::string ScriptFrames(const void* site) noexcept {
  if (!ScriptThread::isCurrent() || !ScriptFrame::isOnStack() || !KR_MonoEnv::initialized() ||
      !IsAmongTheFirstFailures(site))
    return {};
  try {
    return KR_MonoDLL::GetStringFromMonoString(KR_MonoEnv::InvokeSupportMethod("ScriptStack", {}))
        .text();
  } catch (...) {
    return {};
  }
}

}  // namespace

void LogFailedCall(const void* site) noexcept {
  try {
    throw;
  } catch (const RefusedValue&) {
  } catch (const Exception& exception) {
    Log::Write(LogType::Exception, exception.ToString().text(),
               ScriptFrames(site) + exception.stackTrace());
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace kr
