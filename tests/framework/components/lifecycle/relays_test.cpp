/*
 * Checks the components that pass engine events on to callbacks, mostly by letting each callback
 * record its name and comparing the record with the expected order or count. The first tests
 * follow one shared relay through a frame, native messages, clearing and quitting. Others cover
 * listeners that sit on a single object and hear its own events. The last part plays random moves
 * on the shared relay beside a simple model of it, compares the two after every move, and checks
 * the order of callbacks when the engine quits.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "base/box.h"
#include "framework/components/lifecycle/mono_event_listener.h"
#include "framework/components/lifecycle/mono_visible_event_listener.h"
#include "framework/components/lifecycle/ui_update_event_listener.h"
#include "framework/components/lifecycle/unique_mono_event_listener.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"
#include "support/random_sequences.h"

namespace kr {
namespace {

using testing::ElementsAre;
using Relay = UniqueMonoEventListener;

class RelaysTest : public EngineTest {
 protected:
  // The lambda takes any arguments, so it fits callbacks of every signature used here. All notes
  // go into one list, which gives the order across different relays. Only the pointer to the name
  // is kept, so pass a string literal.
  auto Note(const char* event) {
    return [this, event](const auto&...) { events.push_back(event); };
  }

  std::vector<std::string> events;
};

class ObjectRelaysTest : public RenderTest {
 protected:
  static constexpr Vector3 kOutOfView = {100, 0, 0};

  // A fixed step of half a frame gives two fixed updates per frame, which is why the counts below
  // read "fixed 2" for one frame and "fixed 6" for three.
  ObjectRelaysTest() { Time::setFixedDeltaTime(kFrameSeconds / 2); }
};

TEST_F(RelaysTest, TheUniqueRelayPassesOnAFrameAndTheApplicationsLife) {
  const Ref<Relay> relay = Relay::instance();
  UpdateTimeInfo times;
  relay->scriptOnStart = Note("start");
  relay->scriptOnFixedUpdate = Note("fixed");
  relay->scriptOnUpdate = Note("update");
  // Added with +=, this stands beside the noted callback. A plain assignment would replace it, and
  // "update" would be missing from the list.
  relay->scriptOnUpdate += [&](const UpdateTimeInfo& now) { times = now; };
  relay->scriptOnLateUpdate = Note("late");
  relay->scriptOnEndOfFrame = Note("end");
  relay->scriptOnApplicationFocus = Note("focus");
  relay->scriptOnApplicationPause = Note("pause");
  relay->scriptOnApplicationQuit = Note("script quit");
  relay->onApplicationQuit = Note("host quit");

  // At half speed, a frame of 1/16 second is 1/32 in game time, while the unscaled time stays
  // 1/16. This shows which of the reported times follow the scale.
  Time::setTimeScale(0.5f);
  Step(1, 1.0 / 16);
  Engine::SetFocus(false);
  Engine::SetPaused(true);
  Engine::Quit();

  EXPECT_THAT(events, ElementsAre("start", "fixed", "update", "late", "end", "focus", "pause",
                                  "script quit", "host quit"));
  EXPECT_EQ(times.frameCount, 1);
  EXPECT_EQ(times.unscaledDeltaTime, 1.0f / 16);
  EXPECT_EQ(times.smoothDeltaTime, 1.0f / 32);
  EXPECT_EQ(times.timeSinceLevelLoad, 1.0f / 32);
  // The last fixed update stands at 0.02 of game time, which at half speed is 0.04 unscaled.
  EXPECT_FLOAT_EQ(times.fixedUnscaledTime, 0.04f);
}

TEST_F(RelaysTest, NativeMessagesAreReadAsNameAndContent) {
  std::vector<String> texts;
  Relay::instance()->scriptOnNativePluginMessage = [&](const String& name, const String& content) {
    // Two entries per call, so the list shows both how often the callback ran and what it was
    // given.
    texts.insert(texts.end(), {name, content});
  };
  for (const char* raw :
       {R"({"name":"pay","content":"ok"})", R"({"name":"bare"})", "", "{broken"}) {
    Guarded([&] {
      // Object and method are both found by their names as text, so renaming either one breaks
      // this route without a compile error.
      GameObject::Find("UniqueMonoEventListener")
          ->SendMessage("OnNativePluginMessage", BoxValue(raw));
    });
  }
  // Four messages give two calls and one logged failure. A message without content still arrives,
  // with a null string in its place.
  EXPECT_EQ(texts, (std::vector<String>{"pay", "ok", "bare", nullptr}));
  EXPECT_EQ(log.Failures().size(), 1u);
}

TEST_F(RelaysTest, ClearAllQuitsTheScriptsOnceAndLeavesTheHostsHook) {
  const Ref<Relay> first = Relay::instance();
  first->scriptOnUpdate = Note("update");
  first->scriptOnApplicationQuit = [&] {
    events.push_back("script quit");
    // Still the relay in use, which keeps it once forgotten.
    Relay::instance()->scriptOnApplicationQuit = Note("quit set while quitting");
  };
  first->onApplicationQuit = Note("host quit");
  // Added beside a live relay, this one has to give way. Its reference is checked after the frame
  // below, by which time it must be destroyed.
  const Ref<Relay> intruder = GameObject::Create()->AddComponent<Relay>();

  Relay::ClearAll();
  // The second call finds no relay in use, so it tells nobody. In particular it must not run the
  // callback that the first call's quit has just set.
  Relay::ClearAll();
  EXPECT_THAT(events, ElementsAre("script quit"));
  // The scripts start afresh, twice, and only the relay in use at the end tells them of the quit.
  Relay::instance()->scriptOnApplicationQuit = Note("an older fresh start's quit");
  Relay::ClearAll();
  Relay::instance()->scriptOnApplicationQuit = Note("the fresh start's quit");
  // A frame gives `first` the chance to pass on an update. No "update" in the list below shows
  // that clearing dropped that callback.
  Step();
  Engine::Quit();

  // The first two come from the calls to ClearAll. The other three come from the engine's quit:
  // `first` is forgotten but alive, so it still runs the callback set while quitting, and its host
  // hook comes after the quit of the relay in use.
  EXPECT_THAT(events,
              ElementsAre("script quit", "an older fresh start's quit", "quit set while quitting",
                          "the fresh start's quit", "host quit"));
  EXPECT_FALSE(intruder);
  EXPECT_TRUE(first && Relay::instance() != first);
}

// Each row starts from an object out of the camera's view, with a listener whose nine relays count
// their calls, and gives what the row does and every count that it must leave.
TEST_F(ObjectRelaysTest, EachOfTheNineRelaysHearsItsOwnEventAsOftenAsItHappens) {
  struct Case {
    const char* what;
    std::function<void(const Ref<MeshRenderer>& quad, const Ref<MonoEventListener>&)> raise;
    // Names and counts in the order of `fields` below. Events that were not heard are left out, so
    // an unexpected one also changes the text.
    const char* heard;
  };
  // The count is captured by value because the returned lambda outlives this call. It takes and
  // ignores the two arguments of `raise`.
  const auto frames = [](int count) { return [=](auto&&...) { Step(count); }; };
  const Case cases[] = {
      {"the first frame", frames(1), "start 1, fixed 2, update 1, late 1"},
      {"three frames", frames(3), "start 1, fixed 6, update 3, late 3"},
      {"the listener switched off and on twice",
       [](auto&, const Ref<MonoEventListener>& listener) {
         // The listener starts switched on, so these four settings are four real changes. They
         // take effect at once, and with no frame stepped there is no "start".
         for (bool enabled : {false, true, false, true}) listener->setEnabled(enabled);
       },
       "enable 2, disable 2"},
      {"its object switched off", [](auto& quad, auto&) { quad->gameObject()->SetActive(false); },
       "disable 1"},
      {"its object seen for a frame and then not",
       [](const Ref<MeshRenderer>& quad, auto&) {
         quad->transform()->setPosition({});
         Step();
         quad->transform()->setPosition(kOutOfView);
         Step();
       },
       "start 1, fixed 4, update 2, late 2, visible 1, invisible 1"},
      {"its object destroyed",
       [](auto& quad, auto&) { EngineObject::DestroyImmediate(quad->gameObject()); },
       "disable 1, destroy 1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    const Ref<MeshRenderer> quad = AddQuad(Solid(Color::white()), kOutOfView);
    const Ref<GameObject> object = quad->gameObject();
    const Ref<MonoEventListener> listener = MonoEventListener::Get(object);
    // Asking again must give the listener that is already there, not a second one that would count
    // every event twice.
    ASSERT_EQ(MonoEventListener::Get(object), listener);
    std::map<std::string, int> heard;
    int strangers = 0;
    using Field = MonoEventListener::Listener MonoEventListener::*;
    // This order, not the alphabetical one of the `heard` map, decides how the counts are listed.
    const std::pair<const char*, Field> fields[] = {
        {"start", &MonoEventListener::onStart},
        {"fixed", &MonoEventListener::onFixedUpdate},
        {"update", &MonoEventListener::onUpdate},
        {"late", &MonoEventListener::onLateUpdate},
        {"enable", &MonoEventListener::onEnable},
        {"disable", &MonoEventListener::onDisable},
        {"destroy", &MonoEventListener::onDestroy},
        {"visible", &MonoEventListener::onBecameVisible},
        {"invisible", &MonoEventListener::onBecameInvisible},
    };
    for (const auto& [event, field] : fields) {
      // The name is copied into the lambda because `event` ends with this turn of the loop, while
      // the callback runs later. It is set after the listener was added, so the enabling on
      // creation is not counted.
      listener.get()->*field = [&, name = event](const Ref<GameObject>& owner) {
        ++heard[name];
        // Adds one whenever the callback is handed an object other than the listener's own.
        strangers += owner != object;
      };
    }

    test.raise(quad, listener);

    std::string counts;
    for (const auto& [name, field] : fields) {
      if (heard[name] > 0)
        counts += fmt::format("{}{} {}", counts.empty() ? "" : ", ", name, heard[name]);
    }
    EXPECT_EQ(counts, test.heard);
    EXPECT_EQ(strangers, 0);
    // The callbacks refer to `heard` and `strangers`, so the object has to go before those do. The
    // disable and destroy that this raises come after the counts were written out and do not
    // change them.
    EngineObject::DestroyImmediate(object);
  }
}

TEST_F(RelaysTest, VisibilityRelaysAndTickersFollowTheirObject) {
  const Ref<GameObject> object = GameObject::Create();
  // Each line asks for the listener anew. All three callbacks are heard below, so the calls must
  // give the same component.
  MonoVisibleEventListener::Get(object)->onEnable = Note("enable");
  MonoVisibleEventListener::Get(object)->onDisable = Note("disable");
  MonoVisibleEventListener::Get(object)->onDestroy = Note("destroy");
  const Ref<UIUpdateEventListener> ticker = UIUpdateEventListener::Get(object);
  ticker->updateEvent += Note("tick");

  // The first frame ticks. Switching off gives "disable", and the next frame has no tick.
  // Switching on gives "enable", and destroying an active object gives "disable" and then
  // "destroy".
  Step();
  object->SetActive(false);
  Step();
  object->SetActive(true);
  EngineObject::DestroyImmediate(object);

  EXPECT_THAT(events, ElementsAre("tick", "disable", "enable", "disable", "destroy"));
  // After its object is destroyed the ticker must hold no callbacks, so nothing they captured is
  // kept by it.
  EXPECT_FALSE(ticker.get()->updateEvent);
}

// Random lives of the unique relay, with the host's hook on the first: the scripts set and clear
// their quit callbacks and hooks, clear the relay, destroy it, or add another. After every step
// the callbacks heard are those that the relays' rules give; at the quit, each live relay's own
// quit callback and hook run once, its quit first, and that of the relay in use before any hook.
class RelaySequences : public EngineTest {
 protected:
  // What the model knows of one relay. The two names stand for the callbacks now set on it, so
  // they have to change together with the real ones.
  struct Modelled {
    Ref<Relay> relay;
    std::string quit;  ///< Empty for none.
    std::string hook;
  };

  /// One sequence, on a fresh engine.
  void Run(std::uint64_t seed) {
    RestartEngine();
    RandomSequence sequence(seed);
    // A function of its own, so that its early return on a mismatch still reaches the clean-up
    // below and the next seed starts empty.
    Live(sequence);
    relays_.clear();
    named_ = 0;
    heard_.clear();
    expected_.clear();
  }

 private:
  void Live(RandomSequence& sequence) {
    sequence_ = &sequence;
    // This reference into the vector is good only until a move adds another relay, so it is used
    // up before the first move.
    Modelled& host = relays_.emplace_back(Modelled{Relay::instance(), "", "hook 0"});
    host.relay->onApplicationQuit = Noting(host.hook);
    inUse_ = 0;
    for (int steps = sequence.Between(1, 20); steps > 0; --steps) {
      TakeOneMove(sequence);
      // The whole history is compared after every move, so the failure names the first move that
      // went wrong and prints the steps that lead to it.
      if (heard_ != expected_) {
        ADD_FAILURE() << "heard " << testing::PrintToString(heard_) << " where the rules give "
                      << testing::PrintToString(expected_) << "\n"
                      << sequence.Replay();
        return;
      }
    }

    sequence.Step("quit");
    // Only what the quit itself raises is checked next, so the callbacks heard earlier are
    // dropped.
    heard_.clear();
    Engine::Quit();
    CheckTheQuit(sequence);
  }

  // `kMoves` has to stay last: it bounds the random choice, so a move put after it would not be
  // picked.
  enum Move { SetQuit, UnsetQuit, SetHook, ClearAll, DestroyInUse, AddAnother, Frame, kMoves };

  // The name is captured by value, since the model's string may change or move while the callback
  // is still set.
  Action<> Noting(const std::string& name) {
    return [this, name] { heard_.push_back(name); };
  }

  /// `instance`, as the relay's rule has it: a new relay when none in use is live.
  Modelled& InUse() {
    // Asking for the instance may create a relay. The model then adds an entry with no callbacks,
    // as a new relay has none. The index is tested before it is used, because it is -1 when no
    // relay is in use.
    const Ref<Relay> relay = Relay::instance();
    if (inUse_ < 0 || !relays_[inUse_].relay) {
      relays_.push_back({relay, "", ""});
      inUse_ = static_cast<int>(relays_.size()) - 1;
    }
    EXPECT_EQ(relay, relays_[inUse_].relay) << sequence_->Replay();
    return relays_[inUse_];
  }

  bool HasLiveRelayInUse() const { return inUse_ >= 0 && relays_[inUse_].relay; }

  void TakeOneMove(RandomSequence& sequence) {
    const std::string name = std::to_string(++named_);
    switch (static_cast<Move>(sequence.Between(0, kMoves - 1))) {
      case SetQuit:
        sequence.Step("the scripts set quit " + name);
        InUse().quit = "quit " + name;
        InUse().relay->scriptOnApplicationQuit = Noting(InUse().quit);
        break;
      case UnsetQuit:
        sequence.Step("the scripts unset their quit");
        InUse().quit.clear();
        InUse().relay->scriptOnApplicationQuit = nullptr;
        break;
      case SetHook:
        sequence.Step("the scripts replace the hook by hook " + name);
        InUse().hook = "hook " + name;
        InUse().relay->onApplicationQuit = Noting(InUse().hook);
        break;
      case ClearAll:
        sequence.Step("ClearAll");
        // Clearing runs the quit of the relay in use once and forgets that relay, but does not
        // destroy it. Its entry stays with its hook, which is still due when the engine quits.
        if (HasLiveRelayInUse()) {
          if (!relays_[inUse_].quit.empty()) expected_.push_back(relays_[inUse_].quit);
          relays_[inUse_].quit.clear();
          inUse_ = -1;
        }
        Relay::ClearAll();
        break;
      case DestroyInUse:
        sequence.Step("the relay in use destroyed");
        // The entry stays in the list, but its reference now tests false, which takes it out of
        // use and out of the checks at the quit. No callback is expected from the destruction.
        if (HasLiveRelayInUse())
          EngineObject::DestroyImmediate(relays_[inUse_].relay->gameObject());
        break;
      case AddAnother: {
        sequence.Step("another relay added");
        // Beside a live relay in use, it destroys its object at the end of the frame.
        const bool wasInUse = HasLiveRelayInUse();
        const Ref<Relay> added = GameObject::Create()->AddComponent<Relay>();
        // With no live relay before it, the added one becomes the relay in use. Otherwise it is
        // not entered in the model: it has no callbacks and will not be heard.
        if (!wasInUse) {
          relays_.push_back({added, "", ""});
          inUse_ = static_cast<int>(relays_.size()) - 1;
        }
        break;
      }
      case Frame:
        sequence.Step("a frame");
        Step();
        break;
      case kMoves:
        break;
    }
  }

  void CheckTheQuit(const RandomSequence& sequence) {
    std::vector<std::string> due;
    // Relays forgotten by ClearAll count here as well, as long as they are alive.
    for (const Modelled& each : relays_) {
      if (!each.relay) continue;
      for (const std::string& name : {each.quit, each.hook}) {
        if (!name.empty()) due.push_back(name);
      }
    }
    // Every name carries the number of its move, so a search can find only one match. A name that
    // was not heard gives the length of the list.
    const auto at = [&](const std::string& name) {
      return std::ranges::find(heard_, name) - heard_.begin();
    };
    EXPECT_THAT(heard_, testing::UnorderedElementsAreArray(due)) << sequence.Replay();
    for (const Modelled& each : relays_) {
      if (each.relay && !each.quit.empty() && !each.hook.empty()) {
        EXPECT_LT(at(each.quit), at(each.hook)) << sequence.Replay();
      }
    }
    // The scripts' current quit must come before the hooks of older relays too. If move 1 is
    // ClearAll and move 2 sets a quit, "quit 2" on the new relay has to be heard before "hook 0"
    // on the first.
    if (!HasLiveRelayInUse() || relays_[inUse_].quit.empty()) return;
    for (const Modelled& each : relays_) {
      if (each.relay && !each.hook.empty()) {
        EXPECT_LT(at(relays_[inUse_].quit), at(each.hook))
            << "the scripts' quit after " << each.hook << "\n"
            << sequence.Replay();
      }
    }
  }

  // Points at the sequence local to Run and is set again at the start of each one, so it may be
  // used only during a run.
  RandomSequence* sequence_ = nullptr;
  std::vector<Modelled> relays_;
  // An index into `relays_`, or -1 for none. It may still point at a relay that has been
  // destroyed, so the reference has to be tested as well.
  int inUse_ = -1;
  int named_ = 0;
  std::vector<std::string> heard_;
  std::vector<std::string> expected_;
};

TEST_F(RelaySequences, EveryLiveRelayQuitsOnceAndTheOneInUseBeforeAnyHook) {
  // Each seed is played on a restarted engine, so a failing one can be run by itself.
  for (const std::uint64_t seed : SequenceSeeds(300)) {
    Run(seed);
  }
}

}  // namespace
}  // namespace kr
