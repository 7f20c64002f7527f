// One script domain's life, in fixed cases and in random sequences: scripts subscribe to host
// events and leave them, hand the host callbacks for one call and for later, load assemblies from
// bytes, and act in their clean-up handlers and finalisers, while the host raises its events on
// the main thread and on workers, steps frames, and reloads, resets or quits the scripts in
// between, a worker's call now and then still under way as they close.
// KR_SEQUENCES=N runs N sequences, and KR_SEED=S replays the one that a failure printed.

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <map>
#include <thread>
#include <utility>

#include "bindings/support/script_test.h"
#include "bindings/wrap/toys.h"
#include "bridge/delegate_manager.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "platform/engine/services/application.h"
#include "support/random_sequences.h"

namespace kr {
namespace {

using toys::Car;
using toys::INoisy;
using toys::Toy;

constexpr int kCars = 3;
constexpr int kListeners = 4;
constexpr int kSteps = 40;
constexpr int kSequences = 20;

/// The lines of the refusals that a step may cause, each one line a refusal.
constexpr const char* kHandedAsClosing = "as the scripts closed";
constexpr const char* kOffTheMainThread = "can only be called on the main thread";
constexpr const char* kFromTheFinaliser = "only call each other on the main thread";
/// Of a worker's call that began while the scripts closed, once a closing.
constexpr const char* kAnsweredZero = "while the scripts closed; it answered zero";
/// Of each of the three Shop externs that the foreign assembly declares otherwise than the mirror.
constexpr const char* kForeignRefused = "of ForeignMirrorForms passes its values otherwise";
constexpr int kForeignMismatches = 3;

/// What a clean-up handler does as the domain unloads; as `DomainLife.OnUnload` numbers it.
enum class AtUnload { Subscribe, Unsubscribe, Assign, CallOnce };

/// The host's side of `DomainLife.Witnessing`.
using Witness = Action<Ref<Toy>, Ref<Object>, Ref<INoisy>>;

/// A worker's call that is under way as the scripts begin to close: the script waits in
/// `DomainLife.WaitForTheClosing` until the test has seen the closing begin.
struct Lingering {
  std::atomic<bool> entered = false;
  std::atomic<bool> closing = false;
};
Lingering lingering;

void WaitForTheClosing() noexcept {
  lingering.entered = true;
  lingering.entered.notify_all();
  lingering.closing.wait(false);
}

std::string BytesPath() {
  return fmt::format("{}/assemblies/DomainLifeBytes.dll", Application::installPath());
}

std::string ForeignBytesPath() {
  return fmt::format("{}/assemblies/ForeignMirrorForms.dll", Application::installPath());
}

class DomainLifeSequence;

class DomainLife : public ScriptTest {
 protected:
  friend class DomainLifeSequence;

  DomainLife() : ScriptTest("ToyInterface") {
    // Once for the process: internal calls outlive the domains.
    KR_MonoDLL::AddMonoInternalCall("DomainLife::WaitForTheClosing", &WaitForTheClosing);
    MakeCars();
  }

  template <class... Arguments>
  static Ref<Object> Call(const std::string& method, const Arguments&... arguments) {
    return RunTestScript("DomainLife." + method, {BoxValue(arguments)...});
  }
  template <class... Arguments>
  static int Ask(const std::string& method, const Arguments&... arguments) {
    const Ref<Object> answer = Call(method, arguments...);
    return answer ? Unbox<int>(answer) : -1;
  }
  /// A host delegate that the script gives.
  template <class D>
  static D Take(const std::string& method) {
    return KR_MonoHelper::GetGenericReturn<D>(
        KR_MonoEnv::InvokeMonoStaticMethodNoArgs(TestAssembly(), "", "DomainLife", method));
  }

  void MakeCars() {
    for (Ref<Car>& car : cars) car = New<Car>();
    Introduce();
  }

  /// Each domain is told of the cars anew.
  void Introduce() { Call("Take", cars[0], cars[1], cars[2]); }

  /// The answers of a car's listeners, each called once on this thread.
  std::vector<int> Answers(int car) const {
    std::vector<int> answers;
    for (const Toy::Played& part : cars[car]->played.InvocationList())
      answers.push_back(part(cars[car], toys::Point{}, String(""), false));
    std::ranges::sort(answers);
    return answers;
  }

  std::array<Ref<Car>, kCars> cars;
};

// A callback handed to the host for one call or for later, as the domain unloads, would outlive
// the domain: each is refused as a misfit is, with the one line for the closing and no other. The
// call is not made, and the setter keeps its value.
TEST_F(DomainLife, ACallbackHandedOverAsTheDomainUnloadsIsRefusedWithOneLine) {
  cars[0]->played = [](const Ref<Toy>&, toys::Point, const String&, bool) { return 99; };
  Call("OnUnload", static_cast<int>(AtUnload::CallOnce), 0, 0);
  Call("OnUnload", static_cast<int>(AtUnload::Assign), 0, 1);
  log.Clear();

  Reload();
  EXPECT_EQ(Answers(0), std::vector{99}) << "the setter lost its value";
  EXPECT_EQ(log.Count(kHandedAsClosing), 1);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// The clean-up handler removes a listener and adds it again, while another event still holds it:
// the host hands over the same callback for the removal to find, and the event must not take it
// back, or each reload would leave one more that answers nothing.
TEST_F(DomainLife, AListenerThatAnotherEventHoldsIsNotTakenBackAsTheDomainUnloads) {
  for (int round = 1; round <= 3; ++round) {
    Call("Subscribe", 0, 1);
    Call("Subscribe", 1, 1);
    Call("OnUnload", static_cast<int>(AtUnload::Unsubscribe), 0, 1);
    Call("OnUnload", static_cast<int>(AtUnload::Subscribe), 0, 1);
    Reload();
    Introduce();
    EXPECT_EQ(Answers(0), std::vector<int>()) << "round " << round;
    EXPECT_EQ(Answers(1), std::vector<int>(round, 0)) << "round " << round;
  }
  EXPECT_EQ(log.Count(kHandedAsClosing), 3);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

// A worker's call that waits for the frame holds the callback's adapter alone once the host has
// dropped the delegate; the script handing the same callback over again meanwhile makes a new
// one, which must not silence the waiting call.
TEST_F(DomainLife, AWorkersCallLeftForTheFrameIsMadeThoughItsCallbackIsHandedOverAgain) {
  for (int call = 0; call < 3; ++call) {
    const Witness witness = Take<Witness>("Witnessing");
    std::thread([&] { witness(cars[0], cars[0], cars[0]); }).join();
  }
  Step();
  KR_MonoEnv::Tick();
  EXPECT_EQ(Ask("Witnessed"), 3);
  // Their adapters are gone, and the script's callback is let go once the newest is released.
  EXPECT_EQ(KR_MonoEnv::delegateManager().size(), 0);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

enum class Action {
  Subscribe,
  Unsubscribe,
  Assign,
  CallOnce,
  CallFromWorker,
  RaiseOnMain,
  RaiseFromWorker,
  PostFromWorker,
  Glance,
  Collect,
  Frame,
  LoadFromBytes,
  LoadForeignExterns,
  OnUnload,
  Abandon,
  Reload,
  Reset,
  Quit,
};

/// How often each action is drawn, in the order above.
constexpr int kWeights[] = {5, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1, 1, 3, 1, 1, 1, 1};

/// A listener that an event holds: of which domain, and its number.
struct Listening {
  int domain;
  int number;
  bool operator==(const Listening&) const = default;
};

/// What a crash of the host prints while a sequence runs: the seed that replays it.
std::string replayOnCrash;

void PrintReplayAndCrash(int signal) {
  [[maybe_unused]] const ssize_t written =
      write(STDERR_FILENO, replayOnCrash.data(), replayOnCrash.size());
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

/// In place before the runtime starts, which then passes the faults of native code on to it.
[[maybe_unused]] const bool crashesPrintTheirSeed = [] {
  std::signal(SIGSEGV, &PrintReplayAndCrash);
  std::signal(SIGABRT, &PrintReplayAndCrash);
  return true;
}();

/// Runs one sequence against a ledger of what each event must hold and what the log must say.
class DomainLifeSequence {
 public:
  DomainLifeSequence(DomainLife& test, RandomSequence& sequence, CapturedLog& log)
      : test_(test), sequence_(sequence), log_(log) {}

  void Run() {
    for (int step = 0; step < kSteps; ++step) {
      Take(Draw());
      Check();
      if (testing::Test::HasFailure()) return;
    }
  }

 private:
  Action Draw() {
    std::discrete_distribution<int> pick(std::begin(kWeights), std::end(kWeights));
    return static_cast<Action>(pick(sequence_.random()));
  }

  void Take(Action action) {
    const int car = sequence_.Between(0, kCars - 1);
    const int number = sequence_.Between(1, kListeners);
    switch (action) {
      case Action::Subscribe:
        sequence_.Step(fmt::format("car {} += listener {}", car, number));
        DomainLife::Call("Subscribe", car, number);
        ledger_[car].push_back({domain_, number});
        break;
      case Action::Unsubscribe:
        sequence_.Step(fmt::format("car {} -= listener {}", car, number));
        DomainLife::Call("Unsubscribe", car, number);
        RemoveLast(car, {domain_, number});
        break;
      case Action::Assign:
        sequence_.Step(fmt::format("car {}'s handler = listener {}", car, number));
        DomainLife::Call("Assign", car, number);
        ledger_[car] = {{domain_, number}};
        break;
      case Action::CallOnce:
        sequence_.Step("a callback for one call");
        EXPECT_EQ(DomainLife::Ask("CallOnce"), 1) << "calls made" << Replay();
        break;
      case Action::CallFromWorker:
        sequence_.Step("two callbacks for one call, from a worker");
        EXPECT_EQ(DomainLife::Ask("CallFromWorker"), 1) << "calls made" << Replay();
        break;
      case Action::RaiseOnMain:
        sequence_.Step(fmt::format("car {} raised", car));
        if (test_.cars[car]->played) test_.cars[car]->played(test_.cars[car], {}, "", true);
        Heard(car);
        break;
      case Action::RaiseFromWorker:
        sequence_.Step(fmt::format("car {} raised on a worker", car));
        RaiseFromWorker(car);
        break;
      case Action::PostFromWorker:
        sequence_.Step("a callback that takes host objects called on a worker");
        PostFromWorker(car);
        break;
      case Action::Glance:
        sequence_.Step("proxies taken and dropped");
        EXPECT_EQ(DomainLife::Ask("Glance", spare_), 6) << Replay();
        break;
      case Action::Collect:
        sequence_.Step("a collection");
        DomainLife::Call("Collect");
        break;
      case Action::Frame:
        sequence_.Step("a frame");
        // What a frame of the game does: the calls that workers left for it, then the bridge's
        // tick, which releases the callbacks that the host dropped and sweeps collected proxies.
        EngineTest::Step();
        KR_MonoEnv::Tick();
        witnessed_ += std::exchange(waiting_, 0);
        EXPECT_EQ(KR_MonoEnv::delegateManager().size(), HeldListeners())
            << "script callbacks that the host pins after the tick" << Replay();
        break;
      case Action::LoadFromBytes:
        sequence_.Step("an assembly loaded from bytes");
        EXPECT_EQ(DomainLife::Ask("LoadFromBytes", String(BytesPath())), 1) << Replay();
        break;
      case Action::LoadForeignExterns: {
        const int loadFirst = sequence_.Between(0, 1);
        sequence_.Step(loadFirst ? "foreign externs loaded from bytes, then the mirror's used"
                                 : "the mirror used, then foreign externs loaded from bytes");
        EXPECT_EQ(DomainLife::Ask("NudgeByForeignBytes", String(ForeignBytesPath()), loadFirst), 1)
            << Replay();
        if (std::exchange(foreignDomain_, domain_) != domain_) foreignLoads_ += 1;
        break;
      }
      case Action::OnUnload: {
        const auto what = static_cast<AtUnload>(sequence_.Between(0, 3));
        constexpr const char* kWhat[] = {"+=", "-=", "handler =", "calls once"};
        sequence_.Step(fmt::format("at unload: car {} {} listener {}", car,
                                   kWhat[static_cast<int>(what)], number));
        DomainLife::Call("OnUnload", static_cast<int>(what), car, number);
        atUnload_.push_back({what, car, number});
        break;
      }
      case Action::Abandon:
        sequence_.Step(fmt::format("an object whose finaliser adds to car {}", car));
        DomainLife::Call("Abandon", car, number);
        ++finalisers_;
        break;
      case Action::Reload:
        sequence_.Step("reload");
        Close([this] { test_.Reload(); });
        break;
      case Action::Reset:
        sequence_.Step("reset");
        // What the script facade's clean-up does, a frame without scripts, and a new start.
        Close([this] {
          KR_MonoEnv::Cleanup(false);
          EngineTest::Step();
          test_.Reload();
        });
        break;
      case Action::Quit:
        sequence_.Step("quit");
        Close([this] {
          Engine::Quit();
          KR_MonoEnv::Cleanup(false);
          test_.RestartEngine();
          test_.Reload();
          // The engine went, and its objects with it: the next one has cars of its own.
          for (std::vector<Listening>& listening : ledger_) listening.clear();
          for (Ref<Car>& made : test_.cars) made = New<Car>();
          spare_ = New<Car>();
        });
        break;
    }
  }

  void RemoveLast(int car, Listening listening) {
    std::vector<Listening>& held = ledger_[car];
    const auto found = std::find(held.rbegin(), held.rend(), listening);
    if (found != held.rend()) held.erase(std::next(found).base());
  }

  /// Whether the host holds the listener's callback anywhere, so that it is handed over as it was.
  bool IsHeld(Listening listening) const {
    return std::ranges::any_of(ledger_, [&](const std::vector<Listening>& held) {
      return std::ranges::find(held, listening) != held.end();
    });
  }

  /// The clean-up handlers run in the order in which they were added. A removal finds its
  /// listener while the host still holds it; all else is refused, with one line for the closing.
  void Close(FunctionRef<void()> close) {
    const bool overlapped = sequence_.Chance(0.5);
    if (overlapped) sequence_.Note(", with a worker's call under way");
    bool refused = false;
    for (const auto& [what, car, number] : atUnload_) {
      const Listening listening{domain_, number};
      if (what == AtUnload::Unsubscribe && IsHeld(listening)) {
        RemoveLast(car, listening);
      } else if (what == AtUnload::Assign && IsHeld(listening)) {
        ledger_[car] = {listening};  // the same callback, which the host kept anyway
      } else {
        refused = true;
      }
    }
    atUnload_.clear();
    dropped_ += refused ? 1 : 0;
    heard_.clear();
    if (overlapped) {
      CloseUnderAWorkersCall(close);
    } else {
      close();
    }
    // The calls that workers left for the next frame are dropped with the domain.
    waiting_ = 0;
    witnessed_ = 0;
    ++domain_;
    finalised_ = finalisers_;
    test_.Introduce();
  }

  /// The listeners of the current domain that an event holds, each pinned once however many
  /// hold it: all that the host still holds after a tick.
  int HeldListeners() const {
    std::vector<int> numbers;
    for (const std::vector<Listening>& held : ledger_) {
      for (const Listening& listening : held) {
        if (listening.domain == domain_) numbers.push_back(listening.number);
      }
    }
    std::ranges::sort(numbers);
    return static_cast<int>(
        std::distance(numbers.begin(), std::unique(numbers.begin(), numbers.end())));
  }

  /// Every listener of the current domain hears once more.
  void Heard(int car) {
    for (const Listening& listening : ledger_[car]) {
      if (listening.domain == domain_) ++heard_[listening.number];
    }
  }

  /// A worker cannot hand the listeners a host object, so each refuses, with one line.
  void RaiseFromWorker(int car) {
    const Toy::Played played = test_.cars[car]->played;
    int answered = 0;
    std::thread([&] {
      if (played) answered = played(test_.cars[car], {}, "", false);
    }).join();
    EXPECT_EQ(answered, 0) << Replay();
    offThread_ += static_cast<int>(played.InvocationList().size());
  }

  /// A worker's call that takes host objects and gives nothing waits for the next frame; the
  /// host delegate may go before that, while the call holds its target.
  void PostFromWorker(int car) {
    const Witness witness = DomainLife::Take<Witness>("Witnessing");
    ASSERT_TRUE(witness) << Replay();
    const Ref<Car>& toy = test_.cars[car];
    std::thread([&] { witness(toy, toy, toy); }).join();
    ++waiting_;
  }

  /// Closes while a worker's call is in the scripts, which the closing waits for; a call that
  /// begins meanwhile answers zero at once, and only the first such is logged. The worker's call
  /// is let go as soon as another worker's call has answered zero.
  void CloseUnderAWorkersCall(FunctionRef<void()> close) {
    Func<int, int> underWay = DomainLife::Take<Func<int, int>>("Lingering");
    Func<int, int> answering = DomainLife::Take<Func<int, int>>("Answering");
    lingering.entered = false;
    lingering.closing = false;
    int answer = -1;
    std::thread worker([&] { answer = underWay(1); });
    lingering.entered.wait(false);
    int zeros = 0;
    std::thread prober([&] {
      while (answering(1) != 0) std::this_thread::yield();
      // Once more, to show that only the first is told.
      zeros = 1 + (answering(1) == 0 ? 1 : 0);
      lingering.closing = true;
      lingering.closing.notify_all();
    });
    close();
    worker.join();
    prober.join();
    EXPECT_EQ(answer, 42) << "the call under way as the scripts closed" << Replay();
    EXPECT_EQ(zeros, 2) << "calls that began as the scripts closed" << Replay();
    ++answeredZero_;
  }

  /// What must hold after every step.
  void Check() {
    ASSERT_EQ(DomainLife::Ask("Ping"), 1) << "the scripts do not answer" << Replay();
    EXPECT_EQ(DomainLife::Ask("Same", test_.cars[0], test_.cars[1], test_.cars[2]), kCars)
        << "the cars' proxies" << Replay();
    EXPECT_EQ(DomainLife::Ask("Witnessed"), witnessed_)
        << "calls that workers left for a frame" << Replay();
    for (int car = 0; car < kCars; ++car) {
      std::vector<int> expected;
      for (const Listening& listening : ledger_[car])
        expected.push_back(listening.domain == domain_ ? listening.number : 0);
      std::ranges::sort(expected);
      EXPECT_EQ(test_.Answers(car), expected)
          << "car " << car << "'s listeners, as their answers" << Replay();
      Heard(car);
    }
    for (int number = 1; number <= kListeners; ++number) {
      EXPECT_EQ(DomainLife::Ask("Heard", number), heard_[number])
          << "calls of listener " << number << Replay();
    }
    EXPECT_EQ(log_.Count(kHandedAsClosing), dropped_) << Replay();
    EXPECT_EQ(log_.Count(kOffTheMainThread), offThread_) << Replay();
    EXPECT_EQ(log_.Count(kAnsweredZero), answeredZero_) << Replay();
    EXPECT_EQ(log_.Count(kForeignRefused), kForeignMismatches * foreignLoads_) << Replay();
    const int finalised = log_.Count(kFromTheFinaliser);
    EXPECT_TRUE(finalised >= finalised_ && finalised <= finalisers_)
        << finalised << " finalisers' lines" << Replay();
    for (const std::string& failure : log_.Failures()) {
      EXPECT_TRUE(failure.find(kOffTheMainThread) != std::string::npos ||
                  failure.find(kFromTheFinaliser) != std::string::npos ||
                  failure.find(kForeignRefused) != std::string::npos)
          << failure << Replay();
    }
  }

  std::string Replay() const { return "\n" + sequence_.Replay(); }

  struct Work {
    AtUnload what;
    int car;
    int number;
  };

  DomainLife& test_;
  RandomSequence& sequence_;
  CapturedLog& log_;
  int domain_ = 1;
  std::array<std::vector<Listening>, kCars> ledger_;
  std::vector<Work> atUnload_;
  /// Calls of each listener of the current domain.
  std::map<int, int> heard_;
  int dropped_ = 0;
  int offThread_ = 0;
  /// Closings under a worker's call, each of which tells of the calls that began meanwhile.
  int answeredZero_ = 0;
  /// A car that the host keeps and the scripts do not.
  Ref<Car> spare_ = New<Car>();
  /// Workers' calls that wait for the next frame, and those made in this domain.
  int waiting_ = 0;
  int witnessed_ = 0;
  /// Domains that loaded the assembly of foreign externs, each of which refuses its mismatches
  /// with a line however often it loads them; and the last of them.
  int foreignLoads_ = 0;
  int foreignDomain_ = 0;
  /// Objects whose finaliser fails, made in all, and made before the last closing.
  int finalisers_ = 0;
  int finalised_ = 0;
};

class DomainLifeSequences : public DomainLife {};

TEST_F(DomainLifeSequences, KeepEveryEventsListenersAsTheLedgerSays) {
  for (const std::uint64_t seed : SequenceSeeds(kSequences)) {
    replayOnCrash = fmt::format(
        "\nThe host crashed in the sequence of seed {} (KR_SEED={} replays it).\n", seed, seed);
    for (Ref<Car>& car : cars) car->played = nullptr;
    Reload();
    Introduce();
    log.Clear();
    RandomSequence sequence(seed);
    DomainLifeSequence(*this, sequence, log).Run();
    if (HasFailure()) break;
  }
  replayOnCrash.clear();
}

}  // namespace
}  // namespace kr
