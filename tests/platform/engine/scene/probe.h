/*
 * Gives the scene tests a component that records its callbacks in one shared string, and a fixture
 * that clears, takes and fills that record. Note writes the call first and then runs the planned
 * act.
 */
#pragma once

#include "base/members.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "support/engine_test.h"

namespace kr {

/// Writes down the callbacks that it gets, and lets a test act inside one of them.
class Probe : public Extends<Probe, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Probe", Module::Game);
  static inline std::string calls;

  // Messages and routines started by name find their methods through these entries.
  static void Reflect(MemberTable& members) {
    members.Field<&Probe::label>("label");
    members.Field<&Probe::friends>("friends");
    members.Method<&Probe::Ping>("Ping");
    members.Method<&Probe::Count>("Count");
    members.Method<&Probe::Pulse>("Pulse");
  }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("Enable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("Late"); }
  void OnDisable() override { Note("Disable"); }
  void OnDestroy() override { Note("Destroy"); }
  void Ping() { Note("Ping"); }

  /// Routines that scripts start by name.
  Routine Count(int times) {
    for (int i = 1; i <= times; ++i) {
      calls += "count" + std::to_string(i) + " ";
      co_await Wait::NextFrame();
    }
  }
  Routine Pulse() {
    while (true) {
      calls += "pulse ";
      co_await Wait::NextFrame();
    }
  }

  String label = "";
  ListRef<Ref<GameObject>> friends;
  std::string actIn;
  std::function<void(Probe&)> act;

 private:
  void Note(const std::string& callback) {
    calls += label.text() + callback + " ";
    // The act is swapped out before it runs, so a callback that it sets off again meets an empty
    // one and does not recurse.
    if (callback == actIn) std::exchange(act, [](Probe&) {})(*this);
  }
};

class SceneTest : public EngineTest {
 protected:
  SceneTest() { Probe::calls.clear(); }

  static std::string TakeCalls() { return std::exchange(Probe::calls, {}); }

  static Ref<Probe> Spawn(const String& label = "", const Ref<Component>& parent = nullptr) {
    const Ref<GameObject> object = GameObject::Create(label);
    // Parent and label are both set before the probe can wake, so Awake already sees them.
    if (parent) object->transform()->SetParent(parent->transform());
    return object->AddComponent<Probe>([&](Probe& probe) { probe.label = label; });
  }
};

}  // namespace kr
