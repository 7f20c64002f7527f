// What it costs the host's classes to register once the scripts have loaded the same bytes many
// times, as a game that loads its scripts again for each level does, against a domain that has
// loaded them not at all.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <string>

#include "bindings/registry/exposed_types.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "support/compare.h"

namespace kr {
namespace {

constexpr int kLoads = 1'000;
constexpr int kRounds = 5;

std::string AssemblyPath(const char* name) {
  return fmt::format("{}/assemblies/{}.dll", Application::installPath(), name);
}

void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  const std::string file = AssemblyPath(name);
  if (!Files::Exists(file)) return nullptr;
  image = Files::Read(file);
  *size = image.size();
  return image.data();
}

/// A registration that fails would look fast.
void StopOnFailure(LogType type, std::string_view message, std::string_view /*stack*/) {
  if (type != LogType::Error && type != LogType::Exception) return;
  fmt::print(stderr, "{}\n", message);
  std::_Exit(1);
}

ScriptPtr RunScript(const char* method, const std::vector<Ref<Object>>& arguments = {}) {
  return KR_MonoEnv::InvokeMonoStaticMethod("RegisterLoops", "", "RegisterLoops", method,
                                            arguments);
}

/// The best of `kRounds` registrations of every mirror class, each in a new domain that has
/// loaded the bench's own assembly from its bytes `loads` times first, in milliseconds.
double RegistrationMilliseconds(int loads) {
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
    KR_MonoEnv::LoadAssembly("ScriptInterface");
    const String bytesPath(AssemblyPath("RegisterLoops"));
    if (loads > 0) RunScript("LoadBytes", {BoxValue(bytesPath), BoxValue(loads)});
    const auto start = std::chrono::steady_clock::now();
    const int registered = KR_MonoHelper::GetGenericReturn<int>(RunScript("RegisterAll"));
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    if (registered < 1'000) StopOnFailure(LogType::Error, "The mirror's classes are missing", "");
    best = std::min(best, elapsed.count());
  }
  return best;
}

}  // namespace
}  // namespace kr

int main() {
  using namespace kr;
  Log::SetSink(StopOnFailure);
  InstallBindings();
  const double none = RegistrationMilliseconds(0);
  Report("register.classes", RegistrationMilliseconds(kLoads), none, "ms");
  KR_MonoEnv::Cleanup(false);
}
