#include <dlfcn.h>
#include <fmt/format.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>

#include "bindings/support/script_test.h"
#include "bridge/mono_env.h"
#include "framework/core/download/resource_download_manager.h"
#include "host/reset/teardown.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/services/clock.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "update_test.h"

// Each of the three ways in which the scripts close, while something else is under way. Each must
// finish, and deliver what it owes. The moment that matters is forced: a worker is held inside a
// script while the domain closes, finalisers run during the unload, a patch is half unpacked.

namespace kr {
namespace {

using testing::HasSubstr;

enum class Closing { Reload, Reset, Quit };
enum class Situation {
  WorkersCall,
  FinalisersLog,
  APatchUnpacks,
  ADownloadIsHeld,
  AnUnloadHandlerListens
};

constexpr int kWorkers = 8;
constexpr int kFinalisers = 10;
constexpr const char* kTurnedAway = "while the scripts closed";
constexpr const char* kDropped = "as the scripts closed";

/// The next write lock that this thread takes fails, as one that it held already would.
thread_local bool failNextWriteLock = false;

/// Waits for another thread. A hang is caught by the test runner's time limit, and fails the row.
template <class Condition>
void WaitFor(Condition condition) {
  while (!condition()) std::this_thread::yield();
}

struct Outcome {
  bool done = false;
  String error;
};

class ClosingTest : public UpdateTest,
                    public testing::WithParamInterface<std::tuple<Closing, Situation>> {
 protected:
  ClosingTest() {
    InstallBindings();
    StartTestScripts();
  }

  ~ClosingTest() override {
    Files::SetObserver(nullptr);
    KR_MonoEnv::Cleanup(false);
  }

  template <class... Arguments>
  static Ref<Object> Run(const std::string& method, const Arguments&... arguments) {
    return RunTestScript(method, {BoxValue(arguments)...});
  }

  /// Closes the scripts as the host does.
  void Close() {
    switch (closing) {
      case Closing::Reload:
        StartTestScripts();
        break;
      case Closing::Reset:
        // What the script facade's clean-up does, then the rest of the teardown; the first scene
        // comes back with a scheduler, and the scripts start again.
        KR_MonoEnv::Cleanup(false);
        StopOldGame(nullptr);
        Step();
        ReleaseOldResources();
        StartScheduler();
        StartTestScripts();
        break;
      case Closing::Quit:
        // The quit hook cleans the scripts up, and the engine goes down, as in `korvalith-host`.
        Engine::Quit();
        KR_MonoEnv::Cleanup(false);
        RestartEngine();
        break;
    }
  }

  /// Starts an update whose patch is being unpacked when this returns, a file a frame.
  void UnpackAPatch() {
    UsePatches();
    Files::SetObserver([this](std::string_view operation, const std::string& file) {
      if (operation != "write" || !file.starts_with(store) || file.ends_with("Assets.block"))
        return;
      ++unpacked_;
      Clock::Step(0.2);  // so that the unpacking yields after each file
    });
    Start();
    StepUntil([this] { return unpacked_ > 0; });
  }

  std::shared_ptr<Outcome> Ask(const char* id) const {
    const auto outcome = std::make_shared<Outcome>();
    ResourceDownloadManager::instance()
        ->DownloadSingle(local->resList->Get(id))
        ->AddCompleteCallback([outcome](const Ref<IAsyncBase>& work) {
          *outcome = {true, Cast<IResourceDownloadTask>(work)->error()};
        });
    return outcome;
  }

  // A worker is inside a script callback when the closing starts, and the others call on. The
  // closing waits for that one alone, and turns the others away: one of them lets the first go.
  void WhileWorkersCall() {
    std::atomic<int32_t> gate = 0;
    std::atomic<int32_t> inside = 0;
    const auto listener = Cast<LogCallback>(Run(
        "Closing.Listener", reinterpret_cast<int64_t>(&gate), reinterpret_cast<int64_t>(&inside)));
    ASSERT_TRUE(listener);

    std::atomic<bool> stop = false;
    std::atomic<int> returned = 0;
    std::vector<std::thread> workers;
    for (int i = 0; i < kWorkers; ++i) {
      workers.emplace_back([&, held = i == 0] {
        if (held) listener("hold", String(), LogType::Log);
        while (!stop) listener("tick", String(), LogType::Log);
        ++returned;
      });
      if (i == 0) WaitFor([&] { return inside == 1; });
    }
    std::thread opener([&] {
      WaitFor([&] { return log.Count(kTurnedAway) > 0; });
      gate = 1;
    });

    Close();
    stop = true;
    for (std::thread& worker : workers) worker.join();
    opener.join();
    EXPECT_EQ(returned, kWorkers);
    EXPECT_EQ(log.Count(kTurnedAway), 1);
    listener("hold", String(), LogType::Log);  // answers at once: its script is gone
  }

  // The unload runs the finalisers on the runtime's own thread. Their calls of the host are
  // refused, and each refusal is logged, which calls the script's listener on that thread.
  void WhileFinalisersLog() {
    std::atomic<int32_t> gate = 1;
    std::atomic<int32_t> inside = 0;
    Run("Closing.Listen", reinterpret_cast<int64_t>(&gate), reinterpret_cast<int64_t>(&inside));
    Run("Closing.MakeNoisy", kFinalisers);
    log.Clear();

    Close();
    EXPECT_EQ(log.Count("only call each other on the main thread"), kFinalisers);
    EXPECT_EQ(log.Count(kTurnedAway), 1);
  }

  // The scripts' clean-up handlers run inside the unload, after the host has let go of their
  // callbacks. The listener that one removes there is found and goes; the one that it adds there
  // must not outlive the domain, and the next line logged must not reach it.
  void WhileAnUnloadHandlerListens() {
    for (int round = 1; round <= 3; ++round) {
      const WeakRef<Object> heard = Run("Closing.ListenUntilUnloaded");
      ASSERT_TRUE(heard.Lock());
      Close();
      Log::Info("after closing {}", round);
      EXPECT_FALSE(heard.Lock()) << "the listener removed in closing " << round << " is kept";
      EXPECT_EQ(log.Count(kDropped), round);
    }
  }

  // The update holds the store while it unpacks. A reload leaves it alone, a reset stops it, and
  // a quit ends it with the engine. A demand that waits for the store is answered in the first two.
  void WhileAPatchUnpacks(bool withHeldDownload) {
    UnpackAPatch();
    std::shared_ptr<Outcome> held;
    if (withHeldDownload) {
      ResourceDownloadManager::instance()->Init(New<HashSet<String>>(), local,
                                                List<String>::Of({String(server.address())}),
                                                data.path(), data / "Downloads");
      held = Ask("Bundles/kept.ab");
      Step();
      ASSERT_FALSE(held->done);
    }
    ASSERT_TRUE(results.empty()) << "the patch was unpacked before the closing";

    Close();
    switch (closing) {
      case Closing::Reload:
        EXPECT_EQ(Finish(), UpdateResult::Success);
        EXPECT_TRUE(StoreHolds(second));
        if (held) {
          StepUntil([&] { return held->done; });
          EXPECT_TRUE(held->error.isNull()) << held->error.text();
        }
        break;
      case Closing::Reset:
        Step(3);
        EXPECT_TRUE(results.empty());
        if (held) {
          EXPECT_TRUE(held->done);
          EXPECT_THAT(held->error.text(), HasSubstr("stopped by a reset"));
        }
        break;
      case Closing::Quit:
        // Whoever waited went with the engine; the marker stays, and the next start wipes.
        EXPECT_TRUE(results.empty());
        EXPECT_TRUE(Files::Exists(marker));
        break;
    }
  }

  const Closing closing = std::get<0>(GetParam());
  const Situation situation = std::get<1>(GetParam());
  int unpacked_ = 0;
};

std::string RowName(const testing::TestParamInfo<ClosingTest::ParamType>& row) {
  constexpr const char* kClosings[] = {"Reload", "Reset", "Quit"};
  constexpr const char* kSituations[] = {"WorkersCall", "FinalisersLog", "APatchUnpacks",
                                         "ADownloadIsHeld", "AnUnloadHandlerListens"};
  return fmt::format("{}While{}", kClosings[static_cast<int>(std::get<0>(row.param))],
                     kSituations[static_cast<int>(std::get<1>(row.param))]);
}

TEST_P(ClosingTest, FinishesAndDeliversWhatItOwes) {
  switch (situation) {
    case Situation::WorkersCall:
      return WhileWorkersCall();
    case Situation::FinalisersLog:
      return WhileFinalisersLog();
    case Situation::APatchUnpacks:
      return WhileAPatchUnpacks(false);
    case Situation::ADownloadIsHeld:
      return WhileAPatchUnpacks(true);
    case Situation::AnUnloadHandlerListens:
      return WhileAnUnloadHandlerListens();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Closings, ClosingTest,
    testing::Combine(testing::Values(Closing::Reload, Closing::Reset, Closing::Quit),
                     testing::Values(Situation::WorkersCall, Situation::FinalisersLog,
                                     Situation::APatchUnpacks, Situation::ADownloadIsHeld)),
    RowName);

// A quit ends the engine, and every listener with it.
INSTANTIATE_TEST_SUITE_P(UnloadHandlers, ClosingTest,
                         testing::Combine(testing::Values(Closing::Reload, Closing::Reset),
                                          testing::Values(Situation::AnUnloadHandlerListens)),
                         RowName);

class FailedClosingTest : public EngineTest {
 protected:
  FailedClosingTest() {
    InstallBindings();
    StartTestScripts();
  }
  ~FailedClosingTest() override { KR_MonoEnv::Cleanup(false); }
};

// A closing that fails before it has begun leaves the workers' calls open: had the flag that turns
// them away outlived the failure, every later call would answer zero.
TEST_F(FailedClosingTest, LeavesTheWorkersCallsOpen) {
  std::atomic<int32_t> gate = 1;
  std::atomic<int32_t> inside = 0;
  const auto listener = Cast<LogCallback>(RunTestScript(
      "Closing.Listener",
      {BoxValue(reinterpret_cast<int64_t>(&gate)), BoxValue(reinterpret_cast<int64_t>(&inside))}));
  ASSERT_TRUE(listener);

  failNextWriteLock = true;  // the closing's wait for the calls under way
  EXPECT_THROW(KR_MonoEnv::Cleanup(false), std::system_error);
  std::thread([&] { listener("hold", String(), LogType::Log); }).join();
  EXPECT_EQ(inside, 1) << "the worker's call was turned away";
  EXPECT_FALSE(log.Contains(kTurnedAway));
}

}  // namespace
}  // namespace kr

// Every write lock of the program passes here, the closing's among them.
extern "C" int pthread_rwlock_wrlock(pthread_rwlock_t* lock) {
  static const auto next =
      reinterpret_cast<int (*)(pthread_rwlock_t*)>(dlsym(RTLD_NEXT, "pthread_rwlock_wrlock"));
  if (std::exchange(kr::failNextWriteLock, false)) return EDEADLK;
  return next(lock);
}
