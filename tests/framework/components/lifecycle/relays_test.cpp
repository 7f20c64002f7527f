#include <gmock/gmock.h>

#include "base/box.h"
#include "framework/components/lifecycle/mono_event_listener.h"
#include "framework/components/lifecycle/mono_visible_event_listener.h"
#include "framework/components/lifecycle/ui_update_event_listener.h"
#include "framework/components/lifecycle/unique_mono_event_listener.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using testing::ElementsAre;
using Relay = UniqueMonoEventListener;

class RelaysTest : public EngineTest {
 protected:
  auto Note(const char* event) {
    return [this, event](const auto&...) { events.push_back(event); };
  }

  std::vector<std::string> events;
};

TEST_F(RelaysTest, TheUniqueRelayPassesOnAFrameAndTheApplicationsLife) {
  const Ref<Relay> relay = Relay::instance();
  UpdateTimeInfo times;
  relay->scriptOnStart = Note("start");
  relay->scriptOnFixedUpdate = Note("fixed");
  relay->scriptOnUpdate = Note("update");
  relay->scriptOnUpdate += [&](const UpdateTimeInfo& now) { times = now; };
  relay->scriptOnLateUpdate = Note("late");
  relay->scriptOnEndOfFrame = Note("end");
  relay->scriptOnApplicationFocus = Note("focus");
  relay->scriptOnApplicationPause = Note("pause");
  relay->scriptOnApplicationQuit = Note("script quit");
  relay->onApplicationQuit = Note("host quit");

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
  EXPECT_FLOAT_EQ(times.fixedUnscaledTime, 0.04f);
}

TEST_F(RelaysTest, NativeMessagesAreReadAsNameAndContent) {
  std::vector<String> texts;
  Relay::instance()->scriptOnNativePluginMessage = [&](const String& name, const String& content) {
    texts.insert(texts.end(), {name, content});
  };
  for (const char* raw :
       {R"({"name":"pay","content":"ok"})", R"({"name":"bare"})", "", "{broken"}) {
    Guarded([&] {
      GameObject::Find("UniqueMonoEventListener")
          ->SendMessage("OnNativePluginMessage", BoxValue(raw));
    });
  }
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
  const Ref<Relay> intruder = GameObject::Create()->AddComponent<Relay>();

  Relay::ClearAll();
  Relay::ClearAll();
  EXPECT_THAT(events, ElementsAre("script quit"));
  // The scripts start afresh, twice, and only the relay in use at the end tells them of the quit.
  Relay::instance()->scriptOnApplicationQuit = Note("an older fresh start's quit");
  Relay::ClearAll();
  Relay::instance()->scriptOnApplicationQuit = Note("the fresh start's quit");
  Step();
  Engine::Quit();

  EXPECT_THAT(events,
              ElementsAre("script quit", "an older fresh start's quit", "quit set while quitting",
                          "the fresh start's quit", "host quit"));
  EXPECT_FALSE(intruder);
  EXPECT_TRUE(first && Relay::instance() != first);
}

TEST_F(RelaysTest, ObjectRelaysFollowTheirObject) {
  const Ref<GameObject> object = GameObject::Create();
  const Ref<MonoEventListener> listener = MonoEventListener::Get(object);
  EXPECT_EQ(MonoEventListener::Get(object), listener);
  listener->onStart = Note("start");
  listener->onUpdate = Note("update");
  listener->onLateUpdate = Note("late");
  listener->onDestroy = [&](const Ref<GameObject>& owner) { EXPECT_EQ(owner, object); };
  MonoVisibleEventListener::Get(object)->onEnable = Note("enable");
  MonoVisibleEventListener::Get(object)->onDisable = Note("disable");
  MonoVisibleEventListener::Get(object)->onDestroy = Note("destroy");
  const Ref<UIUpdateEventListener> ticker = UIUpdateEventListener::Get(object);
  ticker->updateEvent += Note("tick");

  Step();
  object->SetActive(false);
  Step();
  object->SetActive(true);
  EngineObject::DestroyImmediate(object);

  EXPECT_THAT(events, ElementsAre("start", "update", "tick", "late", "disable", "enable", "disable",
                                  "destroy"));
  EXPECT_FALSE(ticker.get()->updateEvent);
}

}  // namespace
}  // namespace kr
