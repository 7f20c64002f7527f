// What it costs to cross between scripts and host, against code written by hand for the runtime.

#include <fmt/core.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "bindings/registry/exposed_types.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "probe.h"
#include "support/compare.h"

namespace kr {
namespace {

constexpr int kCallsPerRun = 50'000;
constexpr int kRounds = 100;

struct RawEntry {
  Probe* probe;
  uint32_t partnerProxy;
};

std::vector<RawEntry> rawTable;

int RawCount(int handle) {
  return rawTable[handle >> 1].probe->count;
}

Triple RawScale(int handle, const Triple* value) {
  return rawTable[handle >> 1].probe->Scale(*value);
}

Triple RawPosition(int handle) {
  return rawTable[handle >> 1].probe->position();
}

void RawSetPosition(int handle, Triple position) {
  rawTable[handle >> 1].probe->setPosition(position);
}

MonoString* RawEcho(int /*handle*/, MonoString* text) {
  char* utf8 = mono_string_to_utf8(text);
  MonoString* result = mono_string_new(mono_domain_get(), utf8);
  mono_free(utf8);
  return result;
}

MonoObject* RawPartner(int handle) {
  return mono_gchandle_get_target(rawTable[handle >> 1].partnerProxy);
}

void* LoadImage(const char* name, const char* /*culture*/, uint32_t* size) {
  static std::string image;
  const std::string file = fmt::format("{}/assemblies/{}.dll", Application::installPath(), name);
  if (!Files::Exists(file)) return nullptr;
  image = Files::Read(file);
  *size = image.size();
  return image.data();
}

/// A call that fails returns at once, and would look fast.
void StopOnFailure(LogType type, std::string_view message, std::string_view /*stack*/) {
  if (type == LogType::Log) return;
  fmt::print(stderr, "{}\n", message);
  std::_Exit(1);
}

ScriptPtr RunScript(const char* method, const std::vector<Ref<Object>>& arguments = {}) {
  return KR_MonoEnv::InvokeMonoStaticMethod("CallLoops", "", "CallLoops", method, arguments);
}

MonoObject* ScriptObjectOf(const Handle& object) {
  return reinterpret_cast<MonoObject*>(KR_MonoHelper::GetMonoObjectPtr(object.object(), false));
}

Ref<Probe> Start() {
  Log::SetSink(StopOnFailure);
  InstallBindings();
  KR_MonoEnv::Init(nullptr, nullptr, nullptr, &LoadImage);
  KR_MonoDLL::AddMonoInternalCall("CallLoops::RawCount", &RawCount);
  KR_MonoDLL::AddMonoInternalCall("CallLoops::RawScale", &RawScale);
  KR_MonoDLL::AddMonoInternalCall("CallLoops::RawPosition", &RawPosition);
  KR_MonoDLL::AddMonoInternalCall("CallLoops::RawSetPosition", &RawSetPosition);
  KR_MonoDLL::AddMonoInternalCall("CallLoops::RawEcho", &RawEcho);
  KR_MonoDLL::AddMonoInternalCall("CallLoops::RawPartner", &RawPartner);

  auto probe = KR_MonoHelper::GetGenericReturn<Ref<Probe>>(RunScript("Prepare"));
  probe->stranger = New<Stranger>();
  rawTable.resize(KR_MonoEnv::pool().Find(probe.get()) / 2 + 1);
  rawTable.back() = {probe.get(), mono_gchandle_new_weakref(ScriptObjectOf(probe->partner), true)};
  return probe;
}

/// The best of `kRounds` runs of a loop, in nanoseconds a call.
double LoopNanoseconds(const std::string& loop) {
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    RunScript(loop.c_str(), {BoxValue(kCallsPerRun)});
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / kCallsPerRun);
  }
  return best;
}

/// Once an object has crossed as an interface over a base class that scripts know, its proxy may
/// not be an instance of that base. What that costs the other objects' crossings as that base: the
/// same loop, over a result declared as its base class, before and after the first such lending.
void CompareAfterALending() {
  const double before = LoopNanoseconds("Relative");
  RunScript("Lend");
  Report("call.object.lent", LoopNanoseconds("Relative"), before, "ns");
}

/// Our loop against the one whose name adds `reference`: "ByHand" for raw internal calls.
void CompareLoops(std::string_view name, const std::string& loop,
                  const std::string& reference = "ByHand") {
  const auto run = [](const std::string& method) {
    RunScript(method.c_str(), {BoxValue(kCallsPerRun)});
    return kCallsPerRun;
  };
  Compare(
      name, [&] { return run(loop); }, [&] { return run(loop + reference); }, kRounds);
}

template <class Step>
auto Repeated(Step step) {
  return [step] {
    for (int i = 0; i < kCallsPerRun; ++i) step();
    return kCallsPerRun;
  };
}

auto InvokingByHand(const Handle& callback, void** arguments) {
  MonoObject* delegate = ScriptObjectOf(callback);  // Pinned while the host holds it.
  MonoMethod* invoke = mono_get_delegate_invoke(mono_object_get_class(delegate));
  return Repeated([=] {
    MonoObject* exception = nullptr;
    mono_runtime_invoke(invoke, delegate, arguments, &exception);
  });
}

void CompareCallbacks(Probe& probe) {
  Compare("callback.plain", Repeated([&] { probe.plain(); }), InvokingByHand(probe.plain, nullptr),
          kRounds);

  float number = 0.5f;
  void* arguments[] = {&number, ScriptObjectOf(probe.partner)};
  Compare("callback.args", Repeated([&] { probe.withArguments(number, probe.partner); }),
          InvokingByHand(probe.withArguments, arguments), kRounds);
}

double IdleTickNanoseconds(int liveProxies) {
  RunScript("KeepProxies", {BoxValue(liveProxies)});
  const auto ticks = Repeated(&KR_MonoEnv::Tick);
  double best = std::numeric_limits<double>::infinity();
  for (int round = 0; round < kRounds; ++round) {
    const auto start = std::chrono::steady_clock::now();
    const int count = ticks();
    const std::chrono::duration<double, std::nano> elapsed =
        std::chrono::steady_clock::now() - start;
    best = std::min(best, elapsed.count() / count);
  }
  return best;
}

}  // namespace
}  // namespace kr

int main() {
  using namespace kr;
  const Ref<Probe> probe = Start();
  CompareLoops("call.getter", "Getter");
  CompareLoops("call.vector", "Vector");
  CompareLoops("call.vector.copy", "Vector", "ByCopy");
  CompareLoops("call.position", "Position");
  CompareLoops("call.string", "Text");
  CompareLoops("call.object", "Partner");
  CompareAfterALending();
  CompareCallbacks(*probe);

  // The table never shrinks, so the small one has to be measured first.
  const double withFew = IdleTickNanoseconds(100);
  Report("tick.idle", IdleTickNanoseconds(100'000), withFew, "ns");
  KR_MonoEnv::Cleanup(false);
}
