// Random sequences of fixed steps over a few triggers and bodies, each checked against a ledger of
// what every side heard. KR_SEQUENCES=N runs N sequences, and KR_SEED=S replays the one that a
// failure printed.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "base/members.h"
#include "platform/engine/scene/collider.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"
#include "support/random_sequences.h"

namespace kr {
namespace {

/// Where a box can stand on the x axis. Boxes are one unit wide, so 0 meets 0.6 and 0.6 meets
/// 1.3, and no two places are exactly one unit apart.
constexpr float kPlaces[] = {0, 0.6f, 1.3f, 5};
constexpr int kPlaceCount = static_cast<int>(std::size(kPlaces));

enum class Message { Enter, Exit };

/// A change to one box, from outside the steps or from inside a handler.
enum class Change {
  Move,
  SwitchCollider,
  SwitchObject,
  /// Off and on again at once.
  BlinkCollider,
  BlinkObject,
  /// Destroys it when it is there, and makes it anew when it is not.
  DestroyOrMakeObject,
  DestroyOrMakeCollider,
};
constexpr int kChangeCount = static_cast<int>(Change::DestroyOrMakeCollider) + 1;

struct Action {
  int box;
  Change change;
  int place;
};

class TriggerOracle;
TriggerOracle* oracle = nullptr;

/// Hands every trigger message that its object hears to the oracle.
class LedgerKeeper : public Extends<LedgerKeeper, Behaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.LedgerKeeper", Module::Game);
  static void Reflect(MemberTable& members) {
    members.Method<&LedgerKeeper::OnTriggerEnter>("OnTriggerEnter");
    members.Method<&LedgerKeeper::OnTriggerExit>("OnTriggerExit");
  }

  void OnTriggerEnter(const Ref<Collider>& other);
  void OnTriggerExit(const Ref<Collider>& other);

  int listener = -1;
};

/// Makes the boxes, changes them as the sequence says, and keeps for each object the enters that
/// it heard and has not yet heard the exit of, per collider that it heard them from.
class TriggerOracle {
 public:
  explicit TriggerOracle(RandomSequence& sequence) : sequence_(sequence) {
    oracle = this;
    const char* const names[] = {"gate", "zone", "ball", "crate", "cart"};
    for (int box = 0; box < static_cast<int>(std::size(names)); ++box) {
      boxes_.push_back({names[box], /*isTrigger=*/box < 2});
    }
    // In a random order, since the order of enabling decides the order within each pair.
    std::vector<int> order = {0, 1, 2, 3, 4};
    std::ranges::shuffle(order, sequence_.random());
    for (const int box : order) MakeObject(box, sequence_.Between(0, kPlaceCount - 1));
    NoteColliders();
  }

  ~TriggerOracle() { oracle = nullptr; }

  const std::string& failure() const { return failure_; }

  /// Some changes from outside, and now and then a change that a handler will make.
  void ChangeFromOutside() {
    for (int count = sequence_.Between(0, 3); count > 0; --count) {
      if (sequence_.Chance(0.3)) {
        const int box = sequence_.Between(0, static_cast<int>(boxes_.size()) - 1);
        const Message message = sequence_.Chance(0.5) ? Message::Enter : Message::Exit;
        Plan plan{message, RandomAction()};
        sequence_.Step(fmt::format("{} will, on its next {}: {}", boxes_[box].name, NameOf(message),
                                   Describe(plan.action)));
        plans_[box] = plan;
      } else {
        const Action action = RandomAction();
        sequence_.Step(Describe(action));
        Do(action);
      }
    }
  }

  /// Takes one fixed step and checks the ledger against the boxes.
  void FixedStep(int number) {
    sequence_.Step(fmt::format("fixed step {}", number));
    const std::map<Key, int> before = open_;
    heardNow_.clear();
    changedNow_.assign(boxes_.size(), false);
    const double fixedBefore = Time::fixedTime();
    EngineTest::Step();
    if (Time::fixedTime() - fixedBefore != Time::fixedDeltaTime()) {
      Fail("the frame did not take exactly one fixed step");
    }
    for (size_t box = 0; box < boxes_.size(); ++box) {
      if (boxes_[box].object) CheckListener(static_cast<int>(box), before);
    }
    NoteColliders();
  }

  void Heard(int listener, Message message, const Ref<Collider>& other) {
    const auto partner = colliderIds_.find(other.object());
    if (partner == colliderIds_.end()) return Fail("a message from an unknown collider");
    const Key key{listener, partner->second};
    const int box = boxOfObject_.at(listener);
    const std::string what = fmt::format("{} heard {} from {}", ListenerName(listener),
                                         NameOf(message), ColliderName(partner->second));
    ++heardNow_[key];
    int& open = open_[key];
    if (message == Message::Enter) {
      if (open > 0) Fail(what + ", a second enter with none of its exits");
      const int other = boxOfCollider_.at(partner->second);
      if (!Running(box) || !Running(other) || boxes_[other].colliderId != partner->second) {
        Fail(what + " while one of them was off");
      }
      open = 1;
    } else {
      if (open == 0) Fail(what + " with no enter before it");
      open = 0;
    }
    // The plan is taken before it runs, since it may destroy the listener.
    if (const auto plan = plans_.find(box); plan != plans_.end() &&
                                            boxes_[box].objectId == listener &&
                                            plan->second.message == message) {
      const Action action = plan->second.action;
      plans_.erase(plan);
      sequence_.Step(fmt::format("  inside: {}, so {}", what, Describe(action)));
      Do(action);
      changedNow_[action.box] = true;
    }
  }

 private:
  struct Box {
    const char* name;
    bool isTrigger;
    Ref<GameObject> object;
    Ref<Collider> collider;
    int objectId = -1;
    int colliderId = -1;
    int place = 0;
    bool active = true;
    bool enabled = true;
  };

  struct Plan {
    Message message;
    Action action;
  };

  /// An object, and a collider that it heard from.
  using Key = std::pair<int, int>;

  static const char* NameOf(Message message) {
    return message == Message::Enter ? "enter" : "exit";
  }

  Action RandomAction() {
    return {sequence_.Between(0, static_cast<int>(boxes_.size()) - 1),
            static_cast<Change>(sequence_.Between(0, kChangeCount - 1)),
            sequence_.Between(0, kPlaceCount - 1)};
  }

  std::string Describe(const Action& action) const {
    const char* const name = boxes_[action.box].name;
    switch (action.change) {
      case Change::Move:
        return fmt::format("move {} to {}", name, kPlaces[action.place]);
      case Change::SwitchCollider:
        return fmt::format("switch {}'s collider", name);
      case Change::SwitchObject:
        return fmt::format("switch {}'s object", name);
      case Change::BlinkCollider:
        return fmt::format("switch {}'s collider off and on", name);
      case Change::BlinkObject:
        return fmt::format("switch {}'s object off and on", name);
      case Change::DestroyOrMakeObject:
        return fmt::format("destroy or make {}", name);
      case Change::DestroyOrMakeCollider:
        return fmt::format("destroy or add {}'s collider", name);
    }
    return "?";
  }

  void Do(const Action& action) {
    Box& box = boxes_[action.box];
    switch (action.change) {
      case Change::Move:
        box.place = action.place;
        if (box.object) box.object->transform()->setPosition({kPlaces[box.place], 0, 0});
        break;
      case Change::SwitchCollider:
        box.enabled = !box.enabled;
        if (box.collider) box.collider->setEnabled(box.enabled);
        break;
      case Change::SwitchObject:
        box.active = !box.active;
        if (box.object) box.object->SetActive(box.active);
        break;
      case Change::BlinkCollider:
        if (box.collider) {
          box.collider->setEnabled(!box.enabled);
          box.collider->setEnabled(box.enabled);
        }
        break;
      case Change::BlinkObject:
        if (box.object) {
          box.object->SetActive(!box.active);
          box.object->SetActive(box.active);
        }
        break;
      case Change::DestroyOrMakeObject:
        if (box.object) {
          const Ref<GameObject> object = std::exchange(box.object, nullptr);
          box.collider = nullptr;
          EngineObject::DestroyImmediate(object);
        } else {
          MakeObject(action.box, action.place);
        }
        break;
      case Change::DestroyOrMakeCollider:
        if (!box.object) break;
        if (box.collider) {
          EngineObject::DestroyImmediate(std::exchange(box.collider, nullptr));
        } else {
          AddCollider(action.box);
        }
        break;
    }
  }

  void MakeObject(int index, int place) {
    Box& box = boxes_[index];
    box.place = place;
    box.active = true;
    box.enabled = true;
    box.objectId = static_cast<int>(objects_.size());
    box.object = GameObject::Create(box.name);
    objects_.push_back(box.object);
    boxOfObject_[box.objectId] = index;
    box.object->transform()->setPosition({kPlaces[place], 0, 0});
    box.object->AddComponent<LedgerKeeper>()->listener = box.objectId;
    AddCollider(index);
  }

  void AddCollider(int index) {
    Box& box = boxes_[index];
    box.enabled = true;
    box.colliderId = static_cast<int>(colliders_.size());
    box.collider = box.object->AddComponent<Collider>(
        [&](Collider& collider) { collider.isTrigger = box.isTrigger; });
    // Every collider is kept, so that no later one takes its address.
    colliders_.push_back(box.collider);
    colliderIds_[box.collider.object()] = box.colliderId;
    boxOfCollider_[box.colliderId] = index;
  }

  /// Whether its collider is there and switched on, on an active object.
  bool Running(int index) const {
    const Box& box = boxes_[index];
    return box.object && box.collider && box.active && box.enabled;
  }

  bool ShouldTouch(int index, int other) const {
    const Box& box = boxes_[index];
    const Box& partner = boxes_[other];
    return index != other && Running(index) && Running(other) &&
           (box.isTrigger || partner.isTrigger) &&
           std::abs(kPlaces[box.place] - kPlaces[partner.place]) < 1;
  }

  /// After a step, each pair that no handler changed in it must be as the boxes are, and must
  /// have heard no more than it took to get there.
  void CheckListener(int index, const std::map<Key, int>& before) {
    const int listener = boxes_[index].objectId;
    for (int collider = 0; collider < static_cast<int>(colliders_.size()); ++collider) {
      const int other = boxOfCollider_.at(collider);
      if (changedNow_[index] || changedNow_[other]) continue;
      const Key key{listener, collider};
      const int open = Value(open_, key);
      const bool expected = boxes_[other].colliderId == collider && ShouldTouch(index, other);
      const std::string pair =
          fmt::format("{} and {}", ListenerName(listener), ColliderName(collider));
      if (open != static_cast<int>(expected)) {
        Fail(fmt::format(
            "after the step, {} {}", pair,
            expected ? "touch, but no enter is open" : "do not touch, but an enter is open"));
      }
      // An object whose collider was replaced since the last step hears the old pair end and the
      // new one begin.
      const bool replaced = boxes_[index].colliderId != lastColliders_[index];
      const int needed = replaced ? open + Value(before, key) : std::abs(open - Value(before, key));
      if (Value(heardNow_, key) != needed) {
        Fail(fmt::format("{} heard {} messages in the step, where {} would do", pair,
                         Value(heardNow_, key), needed));
      }
    }
  }

  void NoteColliders() {
    lastColliders_.clear();
    for (const Box& box : boxes_) lastColliders_.push_back(box.colliderId);
  }

  static int Value(const std::map<Key, int>& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
  }

  std::string ListenerName(int listener) const {
    return fmt::format("{}#{}", boxes_[boxOfObject_.at(listener)].name, listener);
  }

  std::string ColliderName(int collider) const {
    return fmt::format("{}'s collider #{}", boxes_[boxOfCollider_.at(collider)].name, collider);
  }

  void Fail(std::string what) {
    if (failure_.empty()) failure_ = std::move(what);
  }

  RandomSequence& sequence_;
  std::vector<Box> boxes_;
  std::vector<Ref<GameObject>> objects_;
  std::vector<Ref<Collider>> colliders_;
  std::map<const Object*, int> colliderIds_;
  std::map<int, int> boxOfObject_;
  std::map<int, int> boxOfCollider_;
  std::map<int, Plan> plans_;
  std::map<Key, int> open_;
  std::map<Key, int> heardNow_;
  std::vector<bool> changedNow_;
  /// Each box's collider at the end of the last step.
  std::vector<int> lastColliders_;
  std::string failure_;
};

void LedgerKeeper::OnTriggerEnter(const Ref<Collider>& other) {
  oracle->Heard(listener, Message::Enter, other);
}

void LedgerKeeper::OnTriggerExit(const Ref<Collider>& other) {
  oracle->Heard(listener, Message::Exit, other);
}

class TriggerSequences : public EngineTest {};

// After every step: no exit without an enter, at most one enter open for each pair, and an enter
// open exactly while the two touch and both are on. A change that a handler made inside a step
// is allowed the next step to show.
TEST_F(TriggerSequences, EveryEnterHasOneExit) {
  for (const std::uint64_t seed : SequenceSeeds(500)) {
    RestartEngine();
    Time::setFixedDeltaTime(static_cast<float>(kFrameSeconds));
    RandomSequence sequence(seed);
    std::string failure;
    {
      TriggerOracle oracle(sequence);
      const int steps = sequence.Between(20, 50);
      for (int step = 1; step <= steps && oracle.failure().empty(); ++step) {
        oracle.ChangeFromOutside();
        oracle.FixedStep(step);
      }
      failure = oracle.failure();
    }
    if (!failure.empty()) ADD_FAILURE() << failure << "\n" << sequence.Replay();
  }
}

}  // namespace
}  // namespace kr
