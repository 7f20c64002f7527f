/*
 * Hosts the C# tests: it starts a script domain, loads the mirror and then the test assembly into
 * it, and calls static methods by name. Scripts call back through two internal calls, one to step
 * frames and one to take the failures logged so far. Failures still in the log when a method
 * returns become failures of the running test.
 */
#include "bindings/support/script_test.h"

#include <cerrno>

#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "platform/engine/services/files.h"

namespace kr {

std::string TestAssembly() {
  return std::string(program_invocation_short_name) + "_scripts";
}

namespace {

// Scripts call TakeFailures as a plain function, without a fixture, so the ScriptTest constructor
// leaves its log here before it loads them.
CapturedLog* currentLog = nullptr;

/// Assemblies, and their symbol files where they were compiled with them.
void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  // The caller gets a pointer into this buffer, which stays good only until the next image is
  // read.
  static std::string image;
  // "Toys" becomes "Toys.dll", while "Toys.dll.mdb" is already a whole file name.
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
  // A form feed ends each failure, so "a" and "b" arrive as "a\fb\f", and a failure may itself
  // span lines.
  for (const std::string& failure : currentLog->Failures()) text += failure + '\f';
  currentLog->Clear();
  return KR_MonoHelper::GetMonoStringPtr(text);
}

}  // namespace

void StartTestScripts(const char* mirror, const std::string& scripts) {
  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  KR_MonoDLL::AddMonoInternalCall("Check::Step", &StepFrames);
  KR_MonoDLL::AddMonoInternalCall("Check::TakeFailures", &TakeFailures);
  KR_MonoEnv::LoadAssembly(mirror);
  KR_MonoEnv::LoadAssembly(scripts);
}

Ref<Object> RunTestScript(const std::string& method, const std::vector<Ref<Object>>& arguments,
                          const std::string& scripts) {
  // The last point splits the name, so "Space.Class.Method" gives "Space.Class" and "Method".
  const size_t point = method.rfind('.');
  return KR_MonoHelper::ConvertValueToObject(KR_MonoEnv::InvokeMonoStaticMethod(
      scripts, "", method.substr(0, point), method.substr(point + 1), arguments));
}

ScriptTest::ScriptTest(const char* mirror) : mirror_(mirror), scripts_(TestAssembly()) {
  currentLog = &log;
  InstallBindings();
  Reload();
}

void ScriptTest::Reload() {
  StartTestScripts(mirror_, scripts_);
}

// Only the pointer to the mirror's name is kept, so its text has to outlive the fixture's use of
// it.
void ScriptTest::Reload(const char* mirror, std::string scripts) {
  mirror_ = mirror;
  scripts_ = std::move(scripts);
  Reload();
}

ScriptTest::~ScriptTest() {
  KR_MonoEnv::Cleanup(false);
}

Ref<Object> ScriptTest::RunWith(const std::string& method,
                                const std::vector<Ref<Object>>& arguments) {
  Ref<Object> result = RunTestScript(method, arguments, scripts_);
  for (const std::string& failure : log.Failures()) ADD_FAILURE() << method << ": " << failure;
  return result;
}

}  // namespace kr
