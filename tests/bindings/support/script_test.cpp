#include "bindings/support/script_test.h"

#include <cerrno>

#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

CapturedLog* currentLog = nullptr;

std::string TestAssembly() {
  return std::string(program_invocation_short_name) + "_scripts";
}

/// Assemblies, and their symbol files where they were compiled with them.
void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  const std::string_view suffix = std::string_view(name).ends_with(".mdb") ? "" : ".dll";
  const std::string file =
      fmt::format("{}/assemblies/{}{}", Application::installPath(), name, suffix);
  if (!Files::Exists(file)) return nullptr;
  image = Files::Read(file);
  *size = image.size();
  return image.data();
}

void StepFrames(int frames) {
  GuardedCall([&] { EngineTest::Step(frames); });
}

ScriptPtr TakeFailures() {
  std::string text;
  for (const std::string& failure : currentLog->Failures()) text += failure + '\f';
  currentLog->Clear();
  return KR_MonoHelper::GetMonoStringPtr(text);
}

}  // namespace

void StartTestScripts(const char* mirror) {
  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  KR_MonoDLL::AddMonoInternalCall("Check::Step", &StepFrames);
  KR_MonoDLL::AddMonoInternalCall("Check::TakeFailures", &TakeFailures);
  KR_MonoEnv::LoadAssembly(mirror);
  KR_MonoEnv::LoadAssembly(TestAssembly());
}

Ref<Object> RunTestScript(const std::string& method, const std::vector<Ref<Object>>& arguments) {
  const size_t point = method.rfind('.');
  return KR_MonoHelper::ConvertValueToObject(KR_MonoEnv::InvokeMonoStaticMethod(
      TestAssembly(), "", method.substr(0, point), method.substr(point + 1), arguments));
}

ScriptTest::ScriptTest(const char* mirror) : mirror_(mirror) {
  currentLog = &log;
  InstallBindings();
  Reload();
}

void ScriptTest::Reload() {
  StartTestScripts(mirror_);
}

ScriptTest::~ScriptTest() {
  KR_MonoEnv::Cleanup(false);
}

Ref<Object> ScriptTest::RunWith(const std::string& method,
                                const std::vector<Ref<Object>>& arguments) {
  Ref<Object> result = RunTestScript(method, arguments);
  for (const std::string& failure : log.Failures()) ADD_FAILURE() << method << ": " << failure;
  return result;
}

}  // namespace kr
