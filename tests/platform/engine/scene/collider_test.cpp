#include <cmath>
#include <functional>

#include "base/members.h"
#include "platform/engine/scene/collider.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"

namespace kr {
namespace {

std::string heard;

/// Writes down the trigger messages that its object gets, with the other object's name.
class ContactListener : public Extends<ContactListener, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.ContactListener", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&ContactListener::OnTriggerEnter>("OnTriggerEnter");
    members.Method<&ContactListener::OnTriggerExit>("OnTriggerExit");
  }

  void OnTriggerEnter(const Ref<Collider>& other) { Note("enter", other); }
  void OnTriggerExit(const Ref<Collider>& other) { Note("exit", other); }

 private:
  void Note(std::string_view what, const Ref<Collider>& other) {
    const std::string otherName = other ? other->name().text() : "(destroyed)";
    heard += fmt::format("{} {} {}, ", name().text(), what, otherName);
  }
};

/// Destroys the object of the first collider that its object meets.
class Crusher : public Extends<Crusher, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Crusher", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&Crusher::OnTriggerEnter>("OnTriggerEnter");
  }

  void OnTriggerEnter(const Ref<Collider>& other) {
    if (!std::exchange(hasCrushed_, true)) DestroyImmediate(other->gameObject());
  }

 private:
  bool hasCrushed_ = false;
};

/// Deactivates the object of the next collider that its object meets, as a pickup that goes back
/// to its pool.
class Hider : public Extends<Hider, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Hider", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&Hider::OnTriggerEnter>("OnTriggerEnter");
  }

  void OnTriggerEnter(const Ref<Collider>& other) {
    if (std::exchange(armed, false)) other->gameObject()->SetActive(false);
  }

  bool armed = true;
};

/// Starts a routine when its object hears an exit, as a script that fades out would.
class Fader : public Extends<Fader, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Fader", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&Fader::OnTriggerExit>("OnTriggerExit");
  }

  void OnTriggerExit(const Ref<Collider>&) {
    ++exits;
    started = StartRoutine(Fade()) != nullptr;
  }

  int exits = 0;
  bool started = false;

 private:
  static Routine Fade() { co_return; }
};

/// Parents one side of each contact of its object under the other while they touch: what enters
/// a moving platform's trigger, or its own object under what a rider's trigger feet stand on. A
/// grab zone holds what it picks up until a script drops it.
class Carrier : public Extends<Carrier, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Carrier", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&Carrier::OnTriggerEnter>("OnTriggerEnter");
    members.Method<&Carrier::OnTriggerExit>("OnTriggerExit");
  }

  enum class Hold { Platform, Feet, GrabZone };

  void OnTriggerEnter(const Ref<Collider>& other) {
    if (hold == Hold::Feet) {
      transform()->SetParent(other->transform());
    } else {
      other->transform()->SetParent(transform());
    }
  }

  void OnTriggerExit(const Ref<Collider>& other) {
    if (hold == Hold::Feet) {
      transform()->SetParent(nullptr);
    } else if (hold == Hold::Platform && other) {
      other->transform()->SetParent(nullptr);
    }
  }

  Hold hold = Hold::Platform;
};

class Triggers : public EngineTest {
 protected:
  Triggers() { heard.clear(); }

  static Ref<Collider> Box(const char* name, Vector3 position, bool isTrigger) {
    const Ref<GameObject> object = GameObject::Create(name);
    object->transform()->setPosition(position);
    object->AddComponent<ContactListener>();
    return object->AddComponent<Collider>(
        [&](Collider& collider) { collider.isTrigger = isTrigger; });
  }

  /// Several fixed steps, so that a message sent more than once would show.
  static void Settle() { StepSeconds(0.1); }
};

TEST_F(Triggers, BoxesThatMeetAndPartSendEachMessageOnceToBoth) {
  Box("gate", {}, /*isTrigger=*/true);
  const Ref<Collider> ball = Box("ball", {5, 0, 0}, /*isTrigger=*/false);
  for (const float x : {5.f, 0.9f, 0.f, 3.f}) {
    ball->transform()->setPosition({x, 0, 0});
    Settle();
  }
  EXPECT_EQ(heard,
            "gate enter ball, ball enter gate, "
            "gate exit ball, ball exit gate, ");
}

TEST_F(Triggers, TheBoxFollowsItsCentreSizeAndTransform) {
  Box("gate", {}, /*isTrigger=*/true);
  const Ref<Collider> ball = Box("ball", {3, 0, 0}, /*isTrigger=*/false);
  struct Case {
    Vector3 center;
    Vector3 size;
    Vector3 scale;
    bool meets;
  };
  const Case cases[] = {
      {{}, Vector3::one(), Vector3::one(), false},
      {{-2, 0, 0}, Vector3::one(), Vector3::one(), true},
      {{}, {5, 1, 1}, Vector3::one(), true},
      {{}, Vector3::one(), {5, 1, 1}, true},
  };
  for (const Case& each : cases) {
    ball->center = each.center;
    ball->size = each.size;
    ball->transform()->setLocalScale(each.scale);
    heard.clear();
    Settle();
    EXPECT_EQ(heard.starts_with("gate enter ball"), each.meets) << heard;
    ball->transform()->setPosition({30, 0, 0});
    Settle();
    ball->transform()->setPosition({3, 0, 0});
  }
}

TEST_F(Triggers, OnlyAPairWithATriggerOnTwoObjectsMeets) {
  Box("wall", {}, /*isTrigger=*/false);
  Box("rock", {0.5f, 0, 0}, /*isTrigger=*/false);
  Box("pair", {10, 0, 0}, /*isTrigger=*/true)->gameObject()->AddComponent<Collider>();
  Box("gate", {20, 0, 0}, /*isTrigger=*/true);
  Settle();
  EXPECT_EQ(heard, "") << "neither is a trigger, and one object's colliders never meet";

  const Ref<Collider> ghost = Box("ghost", {20.5f, 0, 0}, /*isTrigger=*/true);
  Settle();
  EXPECT_EQ(heard, "gate enter ghost, ghost enter gate, ") << "two triggers meet";
}

TEST_F(Triggers, AnObjectHearsEachOfItsCollidersOnItsOwn) {
  Box("zone", {}, /*isTrigger=*/true);
  const Ref<Collider> body = Box("player", {5, 0, 0}, /*isTrigger=*/false);
  body->gameObject()->AddComponent<Collider>([](Collider& sensor) {
    sensor.isTrigger = true;
    sensor.size = {3, 3, 3};
  });
  const char* const in = "zone enter player, player enter zone, ";
  const char* const out = "zone exit player, player exit zone, ";
  // The body meets the zone within 1 unit of its centre, the sensor within 2.
  struct Case {
    float x;
    const char* heard;
  };
  const Case cases[] = {{1.5f, in}, {0.5f, in}, {1.5f, out}, {5, out}};
  for (const Case& each : cases) {
    SCOPED_TRACE(each.x);
    heard.clear();
    body->transform()->setPosition({each.x, 0, 0});
    Settle();
    EXPECT_EQ(heard, each.heard);
  }
}

TEST_F(Triggers, AnObjectNeverBeginsToTouchThoseBelowIt) {
  const Ref<Collider> body = Box("body", {}, /*isTrigger=*/false);
  const Ref<Collider> child = Box("child", {}, /*isTrigger=*/true);
  const Ref<Collider> grandchild = Box("grandchild", {}, /*isTrigger=*/true);
  child->transform()->SetParent(body->transform());
  grandchild->transform()->SetParent(child->transform());
  Settle();
  EXPECT_EQ(heard, "") << "not at spawn";

  // A sibling is another thing, and meets it.
  const Ref<Collider> sibling = Box("sibling", {}, /*isTrigger=*/false);
  sibling->transform()->SetParent(body->transform());
  Settle();
  EXPECT_EQ(heard,
            "child enter sibling, sibling enter child, "
            "grandchild enter sibling, sibling enter grandchild, ");

  // Taken out from under the body, the sensors begin to touch it, and both sides of each hear.
  heard.clear();
  child->transform()->SetParent(nullptr);
  Settle();
  EXPECT_EQ(heard,
            "body enter child, child enter body, "
            "body enter grandchild, grandchild enter body, ");

  // A contact goes on while the boxes overlap, wherever a script puts either side, and ends when
  // they part; below the gate, the ball does not begin to touch it again.
  const Ref<Collider> gate = Box("gate", {}, /*isTrigger=*/true);
  const Ref<Collider> ball = Box("ball", {0.5f, 0, 0}, /*isTrigger=*/false);
  for (const Ref<Collider>& away : {body, child, sibling}) {
    away->transform()->setPosition({30, 0, 0});
  }
  Settle();
  const auto placeGate = [&](float x) { gate->transform()->setLocalPosition({x, 0, 0}); };
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* heard;
  };
  const Case cases[] = {
      {"put below the gate", [&] { ball->transform()->SetParent(gate->transform()); }, ""},
      {"taken out", [&] { ball->transform()->SetParent(nullptr); }, ""},
      {"the gate put below the ball", [&] { gate->transform()->SetParent(ball->transform()); }, ""},
      {"parted below the ball", [&] { placeGate(5); }, "gate exit ball, ball exit gate, "},
      {"back below the ball", [&] { placeGate(0); }, ""},
      {"taken out again", [&] { gate->transform()->SetParent(nullptr); },
       "gate enter ball, ball enter gate, "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    heard.clear();
    each.change();
    Settle();
    EXPECT_EQ(heard, each.heard);
  }
}

TEST_F(Triggers, WhatAScriptParentsOnEnterRidesAlongUntilItLeaves) {
  Time::setFixedDeltaTime(static_cast<float>(kFrameSeconds));  // A fixed step in every frame.
  struct Case {
    const char* what;
    Carrier::Hold hold;
    bool platformIsTrigger;
  };
  const Case cases[] = {
      {"a platform's trigger carries what enters it", Carrier::Hold::Platform, true},
      {"the rider's trigger feet stand it on the platform", Carrier::Hold::Feet, false},
      {"a grab zone holds what it picks up", Carrier::Hold::GrabZone, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Ref<Collider> platform = Box("platform", {}, each.platformIsTrigger);
    platform->size = {4, 1, 1};
    const Ref<Collider> rider = Box("rider", {0.5f, 0, 0}, !each.platformIsTrigger);
    (each.hold == Carrier::Hold::Feet ? rider : platform)
        ->gameObject()
        ->AddComponent<Carrier>()
        ->hold = each.hold;
    heard.clear();
    Step();
    ASSERT_EQ(heard, "platform enter rider, rider enter platform, ");

    // The platform moves by 0.1 a step, and the rider must keep up in every one.
    int rode = 0;
    for (int step = 1; step <= 12; ++step) {
      const float before = rider->transform()->position().x;
      platform->transform()->setPosition({0.1f * static_cast<float>(step), 0, 0});
      Step();
      rode += std::abs(rider->transform()->position().x - before - 0.1f) < 1e-4f;
    }
    EXPECT_EQ(rode, 12);
    EXPECT_NEAR(rider->transform()->position().x, 1.7f, 1e-4f);
    EXPECT_EQ(heard, "platform enter rider, rider enter platform, ");

    if (each.hold == Carrier::Hold::GrabZone) {
      heard.clear();
      rider->transform()->SetParent(nullptr);
      Step();
      EXPECT_EQ(heard, "") << "dropped inside the zone";
    }
    heard.clear();
    rider->transform()->setPosition({30, 0, 0});
    Step();
    EXPECT_EQ(heard, "platform exit rider, rider exit platform, ");
    EXPECT_EQ(rider->transform()->parent(), nullptr);
    EngineObject::DestroyImmediate(platform->gameObject());
    EngineObject::DestroyImmediate(rider->gameObject());
    Step();
  }
}

TEST_F(Triggers, EveryEnterGetsOneExitAlsoWhenASideGoesAway) {
  const Ref<Collider> gate = Box("gate", {}, /*isTrigger=*/true);
  using Change = std::function<void(const Ref<Collider>&)>;
  struct Case {
    const char* what;
    Change leave;
    const char* left;
    Change comeBack;
    const char* back;  // Those enabled first are told first.
  };
  const char* const both = "gate enter ball, ball enter gate, ";
  const Case cases[] = {
      {"disabled", [](const auto& ball) { ball->setEnabled(false); },
       "gate exit ball, ball exit gate, ", [](const auto& ball) { ball->setEnabled(true); }, both},
      {"deactivated", [](const auto& ball) { ball->gameObject()->SetActive(false); },
       "gate exit ball, ball exit gate, ",
       [](const auto& ball) { ball->gameObject()->SetActive(true); }, both},
      {"collider destroyed", [](const auto& ball) { EngineObject::DestroyImmediate(ball); },
       "gate exit (destroyed), ball exit gate, ", nullptr, nullptr},
      {"object destroyed",
       [](const auto& ball) { EngineObject::DestroyImmediate(ball->gameObject()); },
       "gate exit (destroyed), ", nullptr, nullptr},
      {"trigger disabled", [&](const auto&) { gate->setEnabled(false); },
       "gate exit ball, ball exit gate, ", [&](const auto&) { gate->setEnabled(true); },
       "ball enter gate, gate enter ball, "},
      {"trigger deactivated", [&](const auto&) { gate->gameObject()->SetActive(false); },
       "gate exit ball, ball exit gate, ",
       [&](const auto&) { gate->gameObject()->SetActive(true); },
       "ball enter gate, gate enter ball, "},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    const Ref<Collider> ball = Box("ball", {0.5f, 0, 0}, /*isTrigger=*/false);
    Settle();
    heard.clear();
    each.leave(ball);
    Settle();
    EXPECT_EQ(heard, each.left);
    heard.clear();
    if (!each.comeBack) continue;
    each.comeBack(ball);
    Settle();
    EXPECT_EQ(heard, each.back);
    EngineObject::DestroyImmediate(ball->gameObject());
    Settle();
  }
}

TEST_F(Triggers, AnExitThatReachesAnInactiveObjectCannotStartARoutine) {
  Box("gate", {}, /*isTrigger=*/true);
  const Ref<Collider> ball = Box("ball", {0.5f, 0, 0}, /*isTrigger=*/false);
  const Ref<Fader> fader = ball->gameObject()->AddComponent<Fader>();
  Settle();
  ball->gameObject()->SetActive(false);
  Settle();
  EXPECT_EQ(fader->exits, 1);
  EXPECT_FALSE(fader->started);
  EXPECT_TRUE(log.Contains("A routine cannot start on the inactive object 'ball'"));
}

TEST_F(Triggers, AHandlerThatDestroysASideLosesNoOtherMessage) {
  Box("gate", {}, /*isTrigger=*/true)->gameObject()->AddComponent<Crusher>();
  Box("a", {0.5f, 0, 0}, /*isTrigger=*/false);
  const Ref<Collider> b = Box("b", {-0.5f, 0, 0}, /*isTrigger=*/false);
  Settle();
  EXPECT_EQ(heard, "gate enter a, gate enter b, b enter gate, gate exit (destroyed), ");
  heard.clear();
  b->transform()->setPosition({5, 0, 0});
  Settle();
  EXPECT_EQ(heard, "gate exit b, b exit gate, ");
}

TEST_F(Triggers, ASideHiddenByAHandlerBeforeItsEnterHearsNeither) {
  Time::setFixedDeltaTime(static_cast<float>(kFrameSeconds));  // A fixed step in every frame.
  const Ref<Hider> hider = Box("gate", {}, /*isTrigger=*/true)->gameObject()->AddComponent<Hider>();
  struct Case {
    const char* what;
    float backAt;
    const char* back;
    const char* gone;
  };
  const Case cases[] = {
      {"back in place", 0.5f, "ball enter gate, ", "gate exit ball, ball exit gate, "},
      {"back elsewhere", 5, "gate exit ball, ", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    hider->armed = true;
    const Ref<Collider> ball = Box("ball", {0.5f, 0, 0}, /*isTrigger=*/false);
    heard.clear();
    Step();
    ASSERT_EQ(heard, "gate enter ball, ");
    ASSERT_FALSE(ball->gameObject()->activeSelf());
    // The pool hands it out again before the next fixed step.
    ball->transform()->setPosition({each.backAt, 0, 0});
    ball->gameObject()->SetActive(true);
    heard.clear();
    Settle();
    EXPECT_EQ(heard, each.back);
    heard.clear();
    ball->transform()->setPosition({30, 0, 0});
    Settle();
    EXPECT_EQ(heard, each.gone);
    EngineObject::DestroyImmediate(ball->gameObject());
  }
}

TEST_F(Triggers, ASideSwitchedOffAndOnBetweenStepsHearsNothing) {
  for (const bool wholeObject : {false, true}) {
    SCOPED_TRACE(wholeObject ? "object" : "collider");
    // Enabled before the gate, so that enabling it again puts it after the gate.
    const Ref<Collider> ball = Box("ball", {0.5f, 0, 0}, /*isTrigger=*/false);
    const Ref<Collider> gate = Box("gate", {}, /*isTrigger=*/true);
    Settle();
    heard.clear();
    if (wholeObject) {
      ball->gameObject()->SetActive(false);
      ball->gameObject()->SetActive(true);
    } else {
      ball->setEnabled(false);
      ball->setEnabled(true);
    }
    Settle();
    EXPECT_EQ(heard, "");
    EngineObject::DestroyImmediate(ball->gameObject());
    EngineObject::DestroyImmediate(gate->gameObject());
    Settle();
  }
}

TEST_F(Triggers, OnlyPairsWithATriggerAreCompared) {
  Time::setFixedDeltaTime(static_cast<float>(kFrameSeconds));
  Box("gate", {}, /*isTrigger=*/true);
  for (int i = 0; i < 1000; ++i) {
    GameObject::Create("box")->AddComponent<Collider>()->transform()->setPosition(
        {static_cast<float>(i % 40) * 2 + 3, static_cast<float>(i / 40) * 2, 0});
  }
  const Ref<Collider> ball = Box("ball", {0.5f, 0, 0}, /*isTrigger=*/false);
  Step();
  const int64_t before = Collider::boxChecks();
  const float fixedBefore = Time::fixedTime();
  Step(4);
  const int steps =
      static_cast<int>(std::lround((Time::fixedTime() - fixedBefore) / Time::fixedDeltaTime()));
  ASSERT_GT(steps, 0);
  EXPECT_EQ(Collider::boxChecks() - before, 1001 * steps);
  EXPECT_EQ(heard, "gate enter ball, ball enter gate, ") << "it still meets what it should";
}

// Counted, not timed, so that a busy machine cannot decide it. Matching a step's contacts with the
// last step's by a search along a list for each would read a number that grows with their square.
TEST_F(Triggers, MatchingContactsTakesWorkInProportionToThePairsThatTouch) {
  Time::setFixedDeltaTime(static_cast<float>(kFrameSeconds));
  const auto readsOfAStep = [](int boxesInEach) {
    std::vector<Ref<GameObject>> made;
    for (int zone = 0; zone < 4; ++zone) {
      const Ref<Collider> trigger = Box("zone", {zone * 100.f, 0, 0}, /*isTrigger=*/true);
      trigger->size = {10, 10, 10};
      made.push_back(trigger->gameObject());
      for (int i = 0; i < boxesInEach; ++i) {
        const Ref<GameObject> box = GameObject::Create("box");
        box->transform()->setPosition({zone * 100.f + static_cast<float>(i % 8), 0, 0});
        box->AddComponent<Collider>();
        made.push_back(box);
      }
    }
    Step();  // They enter.
    const int64_t before = Collider::contactReads();
    Step();  // They stay.
    const int64_t reads = Collider::contactReads() - before;
    for (const Ref<GameObject>& object : made) EngineObject::DestroyImmediate(object);
    Step();
    return reads;
  };
  const int64_t small = readsOfAStep(250);
  const int64_t big = readsOfAStep(1000);
  EXPECT_GT(small, 0);
  // Four times the pairs in proportion is four times the work; by the square, 16.
  EXPECT_LT(big, 5 * small) << big << " reads against " << small;
}

}  // namespace
}  // namespace kr
