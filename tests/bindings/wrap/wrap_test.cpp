#include <atomic>
#include <thread>

#include "bindings/registry/auto_static_code_register.h"
#include "bindings/support/script_test.h"
#include "bindings/wrap/script_names.h"
#include "bindings/wrap/toys.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"

namespace kr {
namespace {

class Wrapped : public ScriptTest, public testing::WithParamInterface<const char*> {
 protected:
  Wrapped() : ScriptTest("ToyInterface") {}
};

TEST_P(Wrapped, CrossesBothWays) {
  Run(std::string("WrapTests.") + GetParam());
}

// Internal calls outlive a domain, so the FirstUse cases mean something only in a process of their
// own, which is how ctest runs them.
INSTANTIATE_TEST_SUITE_P(Each, Wrapped,
                         testing::Values("Members", "Identity", "Structs", "Variables",
                                         "Collections", "Interfaces", "Delegates", "EveryWidth",
                                         "CallbackValues", "ConversionOrder", "Registrations",
                                         "Views", "EndlessCallbacks", "Threads", "FirstUseOfAnEnum",
                                         "FirstUseThroughAProxy", "FirstUseByReflection",
                                         "FirstUseOnAnotherThread", "UnderCollection"),
                         [](const auto& each) { return each.param; });

TEST_F(Wrapped, TheRegistryLooksForAScriptClassOnlyWhenTheRecordHasNone) {
  const auto fill = [](const Type& type, ScriptPtr knownClass) {
    HostToMonoInfo info{.monoClassPtr = knownClass};
    AutoStaticCodeRegister::InvokeICallRegistFunc(RegistryKey(type), info);
    return info;
  };
  const ScriptPtr car = KR_MonoDLL::GetMonoClassByName("Host_Toys", "Car");
  const ScriptPtr shop = KR_MonoDLL::GetMonoClassByName("Host_Toys", "Shop");
  ASSERT_TRUE(car && shop);

  const HostToMonoInfo found = fill(TypeOf<toys::Car>(), nullptr);
  EXPECT_EQ(found.monoClassPtr, car);
  EXPECT_EQ(found.hostType, &TypeOf<toys::Car>());
  EXPECT_NE(found.registerFunc, nullptr);
  EXPECT_EQ(fill(TypeOf<toys::Car>(), shop).monoClassPtr, shop);

  const HostToMonoInfo ghost = fill(TypeOf<toys::Ghost>(), nullptr);
  EXPECT_EQ(ghost.monoClassPtr, nullptr);
  EXPECT_EQ(ghost.hostType, &TypeOf<toys::Ghost>());
  EXPECT_EQ(ghost.registerFunc, nullptr);
}

// As if the scripts' Point had another layout: the result of a callback is refused, not misread.
TEST_F(Wrapped, ACallbackResultOfAnotherSizeIsRefused) {
  const ScriptPtr aim =
      KR_MonoEnv::InvokeMonoStaticMethodNoArgs("wrap_tests_scripts", "", "WrapTests", "WideAim");
  const auto made = AutoStaticCodeRegister::DelegateAdapterCreateFunc(
      TypeOf<Func<toys::Point>>().fullName(), aim, 1, {});
  EXPECT_EQ(Cast<Func<toys::Point>>(made)().y, 0);
  EXPECT_EQ(log.Failures().size(), 1);
  EXPECT_EQ(log.Count("WrapTests/Wide differs in size from the host's value"), 1);
  log.Clear();
}

TEST_F(Wrapped, AReloadRegistersEverythingAgainAndSilencesOldCallbacks) {
  const auto toy = Cast<toys::Toy>(Run("WrapTests.WithAHandler"));
  const auto play = [&] { return toy->played(toy, {}, "", true); };
  EXPECT_EQ(play(), 7);

  Reload();
  EXPECT_EQ(play(), 0);
  Run("WrapTests.Members");
  Run("WrapTests.Delegates");
}

TEST_F(Wrapped, ADelegateOfAnUnloadedScriptAnswersZeroOfAnyKind) {
  const auto doubler = Cast<Func<int, int>>(Run("WrapTests.Doubler"));
  const auto labeller = Cast<Func<toys::Label>>(Run("WrapTests.Labeller"));
  ASSERT_TRUE(doubler && labeller);
  Reload();
  EXPECT_EQ(doubler(2), 0);
  EXPECT_EQ(labeller().text, String());
}

TEST_F(Wrapped, AFailedHostCallLogsTheScriptFramesThatLedToIt) {
  std::string stack;
  const LogCallback listener = [&](const String&, const String& trace, LogType type) {
    if (type == LogType::Exception) stack = trace.text();
  };
  Log::AddListener(listener);
  Run("HostFailure.FromAScript");
  Log::RemoveListener(listener);
  // The mirror has no symbols, the test's scripts do.
  EXPECT_NE(stack.find("at Host_Toys.Label.RenameAndFail\n"), std::string::npos) << stack;
  EXPECT_NE(stack.find("HostFailure.cs:11\n"), std::string::npos) << stack;
  EXPECT_NE(stack.find("at HostFailure.FromAScript in "), std::string::npos) << stack;
}

// Frames cost microseconds, and so come with the first few failures of each call only.
TEST_F(Wrapped, TheFirstFailuresOfEachCallLogTheirScriptFrames) {
  std::string framed;
  const LogCallback listener = [&](const String&, const String& trace, LogType type) {
    if (type == LogType::Exception)
      framed += trace.text().find("at HostFailure.Repeatedly") == std::string::npos ? '-' : 'F';
  };
  Log::AddListener(listener);
  Run("HostFailure.Repeatedly");
  Reload();
  Run("HostFailure.Repeatedly");
  Log::RemoveListener(listener);
  EXPECT_EQ(framed,
            "FFF--F"
            "FFF--F");
}

// Calls from another thread hold off the unloading, and find the delegate silenced after it.
TEST_F(Wrapped, AnotherThreadsCallsNeverReachAnUnloadedDomain) {
  const auto doubler = Cast<Func<int, int>>(Run("WrapTests.Doubler"));
  ASSERT_TRUE(doubler);
  std::atomic<bool> stop = false;
  std::atomic<int> answered = 0;
  std::thread caller([&] {
    while (!stop) {
      if (doubler(21) == 42) ++answered;
    }
  });
  while (answered == 0) std::this_thread::yield();
  for (int reload = 0; reload < 3; ++reload) Reload();
  stop = true;
  caller.join();
  EXPECT_EQ(doubler(21), 0);
  EXPECT_EQ(log.Failures(), std::vector<std::string>());
}

}  // namespace
}  // namespace kr
