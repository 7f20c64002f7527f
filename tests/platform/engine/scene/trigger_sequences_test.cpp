// Random sequences of fixed steps over a few triggers and bodies, each checked against a ledger of
// what every side heard. KR_SEQUENCES=N runs N sequences, and KR_SEED=S replays the one that a
// failure printed.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "base/members.h"
#include "platform/engine/scene/collider.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"
#include "support/random_sequences.h"

namespace kr {
namespace {

/// Where an object can stand on the x axis, or a child from its parent. A collider is one unit
/// wide, or 2.2 for the ball's sensor, and no two places (nor two sums of the places along chains
/// of up to `kDeepest` objects) are as far apart as two colliders' half widths.
constexpr float kPlaces[] = {0, 0.6f, 1.3f, 5};
constexpr int kPlaceCount = static_cast<int>(std::size(kPlaces));
/// How many objects a chain from a root down may hold; four could stand 1.6 apart.
constexpr int kDeepest = 3;

enum class Message { Enter, Exit };

/// A change to one object or one of its colliders, from outside the steps or from inside a
/// handler.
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
  /// Destroys it at the end of the frame, as `Destroy` does, or makes it when it is not there.
  DestroyLaterOrMakeObject,
  /// Puts it below another object, or on the root, at a place there.
  Reparent,
};
constexpr int kChangeCount = static_cast<int>(Change::Reparent) + 1;

struct Action {
  int box;
  Change change;
  int place;
  /// Which of its colliders, modulo their number.
  int part;
  /// The box to put it below, or -1 for the root.
  int parent;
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

/// Makes the objects, changes them as the sequence says, and keeps for each object the enters
/// that it heard and has not yet heard the exit of, per collider that it heard them from. Contacts
/// are per pair of colliders, so an object with two colliders may have two enters open from one.
class TriggerOracle {
 public:
  explicit TriggerOracle(RandomSequence& sequence) : sequence_(sequence) {
    oracle = this;
    const Part unit{"collider", false, 1};
    const Part trigger{"collider", true, 1};
    boxes_ = {
        {"gate", -1, {trigger}},
        {"zone", -1, {trigger}},
        // A body with a sensor of its own.
        {"ball", -1, {{"body", false, 1}, {"sensor", true, 2.2f}}},
        {"crate", -1, {unit}},
        {"cart", -1, {unit}},
        // The cart's sensor, on a child, and another one below that.
        {"lamp", 4, {trigger}},
        {"hook", 5, {trigger}},
    };
    changedLast_.assign(boxes_.size(), false);
    MakeAll();
  }

  ~TriggerOracle() { oracle = nullptr; }

  const std::string& failure() const { return failure_; }

  /// Some changes from outside, and now and then a change that a handler will make, or a reset
  /// of the host, which destroys every object in the scene at the end of the frame and loads it
  /// anew.
  void ChangeFromOutside() {
    if (sequence_.Chance(0.03)) {
      sequence_.Step("reset the host");
      for (const Ref<GameObject>& root : SceneManager::activeScene().GetRootObjects()) {
        EngineObject::Destroy(root);
      }
      for (Box& box : boxes_) box.doomed = box.object && box.parent < 0;
      resetting_ = true;
      return;
    }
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

  /// Takes one fixed step and checks the ledger against the objects.
  void FixedStep(int number) {
    sequence_.Step(fmt::format("fixed step {}", number));
    const std::map<Key, int> before = open_;
    heardNow_.clear();
    goneNow_.clear();
    changedNow_.assign(boxes_.size(), false);
    for (size_t box = 0; box < boxes_.size(); ++box) {
      if (Doomed(static_cast<int>(box))) MarkChanged(static_cast<int>(box));
    }
    NoteTogether();
    const double fixedBefore = Time::fixedTime();
    EngineTest::Step();
    if (Time::fixedTime() - fixedBefore != Time::fixedDeltaTime()) {
      Fail("the frame did not take exactly one fixed step");
    }
    // Those destroyed later went at the end of the frame, with what stood below them then.
    std::vector<int> doomed;
    for (int box = 0; box < static_cast<int>(boxes_.size()); ++box) {
      if (Doomed(box)) doomed.push_back(box);
    }
    for (const int box : doomed) {
      if (boxes_[box].object) Fail(fmt::format("{} outlived its frame", boxes_[box].name));
      Forget(box);
    }
    for (size_t box = 0; box < boxes_.size(); ++box) {
      if (boxes_[box].object) CheckListener(static_cast<int>(box), before);
    }
    NoteTouching();
    if (std::exchange(resetting_, false)) {
      sequence_.Step("the scene is loaded again");
      MakeAll();
    }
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
      // One of its colliders may have gone since its enter, in a handler of this step.
      const int own = boxes_[box].objectId == listener ? PresentParts(box) : 0;
      if (open >= own + Value(goneNow_, listener)) {
        Fail(fmt::format("{}, a second enter with none of its exits, for {} colliders", what,
                         own + Value(goneNow_, listener)));
      }
      if (boxes_[box].objectId != listener || RunningParts(box) == 0) {
        Fail(what + " while none of its colliders was on");
      }
      if (!Running(partner->second)) Fail(what + " while that collider was off");
      ++open;
    } else {
      if (open == 0) Fail(what + " with no enter before it");
      --open;
    }
    // The plan is taken before it runs, since it may destroy the listener.
    if (const auto plan = plans_.find(box); plan != plans_.end() &&
                                            boxes_[box].objectId == listener &&
                                            plan->second.message == message) {
      const Action action = plan->second.action;
      plans_.erase(plan);
      sequence_.Step(fmt::format("  inside: {}, so {}", what, Describe(action)));
      // What stands below it before the change, and after it.
      MarkChanged(action.box);
      Do(action);
      MarkChanged(action.box);
    }
  }

 private:
  /// A collider of an object, while it has one.
  struct Part {
    const char* name;
    bool isTrigger;
    float size;
    Ref<Collider> collider;
    int colliderId = -1;
    bool enabled = true;
  };

  struct Box {
    Box(const char* name, int home, std::vector<Part> parts)
        : name(name), home(home), parts(std::move(parts)) {}

    const char* name;
    /// The box whose object it is made below, or -1.
    int home;
    std::vector<Part> parts;
    /// The box whose object is its parent now, or -1, also while it has no object.
    int parent = -1;
    Ref<GameObject> object;
    int objectId = -1;
    int place = 0;
    bool active = true;
    /// Destroyed with `Destroy`, so gone at the end of this frame with all below it then.
    bool doomed = false;
  };

  struct Plan {
    Message message;
    Action action;
  };

  /// An object, and a collider that it heard from.
  using Key = std::pair<int, int>;
  /// Two colliders, in either order in `touching_` and the lower first in `together_`.
  using Pairing = std::pair<int, int>;

  static const char* NameOf(Message message) {
    return message == Message::Enter ? "enter" : "exit";
  }

  Action RandomAction() {
    const int last = static_cast<int>(boxes_.size()) - 1;
    // A reparent comes twice as often as each other change, since it meets a contact only when
    // the two stand where they touch.
    const int change = std::min(sequence_.Between(0, kChangeCount), kChangeCount - 1);
    return {sequence_.Between(0, last), static_cast<Change>(change),
            sequence_.Between(0, kPlaceCount - 1), sequence_.Between(0, 1),
            sequence_.Between(-1, last)};
  }

  Part& PartOf(const Action& action) {
    std::vector<Part>& parts = boxes_[action.box].parts;
    return parts[static_cast<size_t>(action.part) % parts.size()];
  }

  std::string Describe(const Action& action) {
    const char* const name = boxes_[action.box].name;
    const char* const part = PartOf(action).name;
    switch (action.change) {
      case Change::Move:
        return fmt::format("move {} to {}", name, kPlaces[action.place]);
      case Change::SwitchCollider:
        return fmt::format("switch {}'s {}", name, part);
      case Change::SwitchObject:
        return fmt::format("switch {}'s object", name);
      case Change::BlinkCollider:
        return fmt::format("switch {}'s {} off and on", name, part);
      case Change::BlinkObject:
        return fmt::format("switch {}'s object off and on", name);
      case Change::DestroyOrMakeObject:
        return fmt::format("destroy or make {}", name);
      case Change::DestroyOrMakeCollider:
        return fmt::format("destroy or add {}'s {}", name, part);
      case Change::DestroyLaterOrMakeObject:
        return fmt::format("destroy {} at the end of the frame, or make it", name);
      case Change::Reparent: {
        const char* const parent = action.parent < 0 ? "the root" : boxes_[action.parent].name;
        return fmt::format("put {} below {} at {}", name, parent, kPlaces[action.place]);
      }
    }
    return "?";
  }

  void Do(const Action& action) {
    Box& box = boxes_[action.box];
    Part& part = PartOf(action);
    switch (action.change) {
      case Change::Move:
        box.place = action.place;
        if (box.object) box.object->transform()->setLocalPosition({kPlaces[box.place], 0, 0});
        break;
      case Change::SwitchCollider:
        part.enabled = !part.enabled;
        if (part.collider) part.collider->setEnabled(part.enabled);
        break;
      case Change::SwitchObject:
        box.active = !box.active;
        if (box.object) box.object->SetActive(box.active);
        break;
      case Change::BlinkCollider:
        if (part.collider) {
          part.collider->setEnabled(!part.enabled);
          part.collider->setEnabled(part.enabled);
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
          const Ref<GameObject> object = box.object;
          Forget(action.box);
          EngineObject::DestroyImmediate(object);
        } else {
          MakeObject(action.box, action.place);
        }
        break;
      case Change::DestroyOrMakeCollider:
        if (!box.object) break;
        if (part.collider) {
          ++goneNow_[box.objectId];
          EngineObject::DestroyImmediate(std::exchange(part.collider, nullptr));
        } else {
          AddCollider(action.box, part);
        }
        break;
      case Change::DestroyLaterOrMakeObject:
        if (box.object) {
          EngineObject::Destroy(box.object);
          box.doomed = true;
        } else {
          MakeObject(action.box, action.place);
        }
        break;
      case Change::Reparent:
        if (!CanPut(action.box, action.parent)) break;
        box.parent = action.parent;
        box.place = action.place;
        box.object->transform()->SetParent(
            action.parent < 0 ? nullptr : boxes_[action.parent].object->transform(),
            /*keepWorldPose=*/false);
        box.object->transform()->setLocalPosition({kPlaces[box.place], 0, 0});
        break;
    }
  }

  /// Whether both objects are there and the one can go below the other (or on the root)
  /// without lying below itself or making a chain longer than `kDeepest`.
  bool CanPut(int index, int parent) const {
    if (!boxes_[index].object) return false;
    if (parent < 0) return true;
    return boxes_[parent].object && !Below(parent, index) &&
           Depth(parent) + Height(index) <= kDeepest;
  }

  /// How many objects the chain from its root down to it holds.
  int Depth(int index) const {
    int depth = 0;
    for (; index >= 0; index = boxes_[index].parent) ++depth;
    return depth;
  }

  /// How many objects the longest chain from it down holds.
  int Height(int index) const {
    int height = 1;
    for (int each = 0; each < static_cast<int>(boxes_.size()); ++each) {
      if (boxes_[each].object && boxes_[each].parent == index) {
        height = std::max(height, Height(each) + 1);
      }
    }
    return height;
  }

  /// Every object that is not there, in a random order, since the order of enabling decides the
  /// order within each pair; a child once its parent is there. One that a handler made after the
  /// reset began stays as it is.
  void MakeAll() {
    std::vector<int> order(boxes_.size());
    for (size_t box = 0; box < order.size(); ++box) order[box] = static_cast<int>(box);
    std::ranges::shuffle(order, sequence_.random());
    const auto homeDepth = [&](int box) {
      int depth = 0;
      for (; box >= 0; box = boxes_[box].home) ++depth;
      return depth;
    };
    std::ranges::stable_sort(order, {}, homeDepth);
    for (const int box : order) {
      const int place = sequence_.Between(0, kPlaceCount - 1);
      if (!boxes_[box].object) MakeObject(box, place);
    }
  }

  /// Made below the object that it is made below in the scene, while that is there.
  void MakeObject(int index, int place) {
    Box& box = boxes_[index];
    if (box.home >= 0 && !CanMakeBelow(box.home)) return;
    box.parent = box.home;
    box.place = place;
    box.active = true;
    box.doomed = false;
    box.objectId = static_cast<int>(objects_.size());
    box.object = GameObject::Create(box.name);
    objects_.push_back(box.object);
    boxOfObject_[box.objectId] = index;
    if (box.parent >= 0) {
      box.object->transform()->SetParent(boxes_[box.parent].object->transform(),
                                         /*keepWorldPose=*/false);
    }
    box.object->transform()->setLocalPosition({kPlaces[place], 0, 0});
    box.object->AddComponent<LedgerKeeper>()->listener = box.objectId;
    for (Part& part : box.parts) AddCollider(index, part);
  }

  void AddCollider(int index, Part& part) {
    Box& owner = boxes_[index];
    part.enabled = true;
    part.colliderId = static_cast<int>(colliders_.size());
    part.collider = owner.object->AddComponent<Collider>([&](Collider& collider) {
      collider.isTrigger = part.isTrigger;
      collider.size = {part.size, 1, 1};
    });
    // Every collider is kept, so that no later one takes its address.
    colliders_.push_back(part.collider);
    colliderIds_[part.collider.object()] = part.colliderId;
    boxOfCollider_[part.colliderId] = index;
    objectOfCollider_[part.colliderId] = owner.objectId;
  }

  /// Drops what the oracle holds of a box whose object is gone, and of those below it.
  void Forget(int index) {
    std::vector<int> gone;
    for (int each = 0; each < static_cast<int>(boxes_.size()); ++each) {
      if (Below(each, index)) gone.push_back(each);
    }
    for (const int each : gone) {
      Box& box = boxes_[each];
      box.object = nullptr;
      box.parent = -1;
      box.doomed = false;
      for (Part& part : box.parts) part.collider = nullptr;
    }
  }

  bool CanMakeBelow(int parent) const { return boxes_[parent].object && Depth(parent) < kDeepest; }

  /// Whether the box is that one or stands below it.
  bool Below(int box, int ancestor) const {
    for (; box >= 0; box = boxes_[box].parent) {
      if (box == ancestor) return true;
    }
    return false;
  }

  /// A handler's change, or one to an object that goes at the end of the frame, is allowed until
  /// the next step to show; so is one to any object below it.
  void MarkChanged(int index) {
    for (int each = 0; each < static_cast<int>(boxes_.size()); ++each) {
      if (Below(each, index)) changedNow_[each] = true;
    }
  }

  /// Whether it goes at the end of this frame: it or an object above it was destroyed with
  /// `Destroy`.
  bool Doomed(int index) const {
    if (!boxes_[index].object) return false;
    for (int box = index; box >= 0; box = boxes_[box].parent) {
      if (boxes_[box].doomed) return true;
    }
    return false;
  }

  bool ActiveInHierarchy(int index) const {
    const Box& box = boxes_[index];
    return box.object && box.active && (box.parent < 0 || ActiveInHierarchy(box.parent));
  }

  float WorldX(int index) const {
    const Box& box = boxes_[index];
    return kPlaces[box.place] + (box.parent < 0 ? 0 : WorldX(box.parent));
  }

  /// The part that the collider is, while it is its box's collider.
  const Part* CurrentPart(int collider) const {
    for (const Part& part : boxes_[boxOfCollider_.at(collider)].parts) {
      if (part.colliderId == collider && part.collider) return &part;
    }
    return nullptr;
  }

  /// Whether the collider is there and switched on, on an active object.
  bool Running(int collider) const {
    const Part* part = CurrentPart(collider);
    return part && part->enabled && ActiveInHierarchy(boxOfCollider_.at(collider));
  }

  int PresentParts(int index) const {
    return static_cast<int>(std::ranges::count_if(
        boxes_[index].parts, [](const Part& part) { return part.collider != nullptr; }));
  }

  int RunningParts(int index) const {
    int running = 0;
    for (const Part& part : boxes_[index].parts) {
      running += part.collider && Running(part.colliderId);
    }
    return running;
  }

  /// Whether two colliders on and in the scene overlap, one of them a trigger.
  bool Overlap(int collider, int other) {
    if (!Running(collider) || !Running(other)) return false;
    const Part& one = *CurrentPart(collider);
    const Part& two = *CurrentPart(other);
    if (!one.isTrigger && !two.isTrigger) return false;
    const float apart =
        std::abs(WorldX(boxOfCollider_.at(collider)) - WorldX(boxOfCollider_.at(other)));
    const float reach = (one.size + two.size) / 2;
    if (std::abs(apart - reach) < 0.01f) Fail("two colliders stand just at their edges");
    return apart < reach;
  }

  /// Whether one collider's object is the other's or stands above it.
  bool OfOneLineage(int collider, int other) const {
    const int box = boxOfCollider_.at(collider);
    const int partner = boxOfCollider_.at(other);
    return Below(box, partner) || Below(partner, box);
  }

  /// A pair of one lineage that begins to overlap stays apart, and one that touched goes on
  /// touching while the boxes overlap, wherever a script puts either side.
  bool ShouldTouch(int collider, int other) {
    if (!Overlap(collider, other)) return false;
    return !OfOneLineage(collider, other) || together_.contains(std::minmax(collider, other));
  }

  /// Which pairs this step finds touching, as the objects stand before it: its handlers may
  /// change them only after the pairs are found.
  void NoteTogether() {
    std::set<Pairing> found;
    for (int one = 0; one < static_cast<int>(colliders_.size()); ++one) {
      for (int other = one + 1; other < static_cast<int>(colliders_.size()); ++other) {
        if (ShouldTouch(one, other)) found.insert({one, other});
      }
    }
    together_ = std::move(found);
  }

  /// After a step, the enters that an object has open from each collider must be as many as its
  /// own colliders that touch it, for each pair that no handler changed in the step; and it must
  /// have heard no more than it took to get there.
  void CheckListener(int index, const std::map<Key, int>& before) {
    const int listener = boxes_[index].objectId;
    for (int collider = 0; collider < static_cast<int>(colliders_.size()); ++collider) {
      const int other = boxOfCollider_.at(collider);
      if (changedNow_[index] || changedNow_[other]) continue;
      const Key key{listener, collider};
      int expected = 0;
      int needed = 0;
      for (int own = 0; own < static_cast<int>(colliders_.size()); ++own) {
        if (objectOfCollider_.at(own) != listener) continue;
        const bool now = CurrentPart(own) && ShouldTouch(own, collider);
        expected += now;
        needed += now != touching_.contains({own, collider});
      }
      const int open = Value(open_, key);
      const std::string pair =
          fmt::format("{} and {}", ListenerName(listener), ColliderName(collider));
      if (open != expected) {
        Fail(fmt::format("after the step, {} have {} enters open, where {} of its colliders touch",
                         pair, open, expected));
      }
      const int heard = Value(heardNow_, key);
      const int change = std::abs(open - Value(before, key));
      if (changedLast_[index] || changedLast_[other]) {
        // The last step left which of its colliders are inside unknown; only the count is known.
        if (heard < change || heard > open + Value(before, key) || (heard - change) % 2 != 0) {
          Fail(fmt::format("{} heard {} messages in the step, going from {} enters open to {}",
                           pair, heard, Value(before, key), open));
        }
      } else if (heard != needed) {
        Fail(fmt::format("{} heard {} messages in the step, where {} would do", pair, heard,
                         needed));
      }
    }
  }

  /// Which colliders touch after this step, as the oracle sees it.
  void NoteTouching() {
    touching_.clear();
    for (int one = 0; one < static_cast<int>(colliders_.size()); ++one) {
      for (int other = 0; other < static_cast<int>(colliders_.size()); ++other) {
        if (one != other && ShouldTouch(one, other)) touching_.insert({one, other});
      }
    }
    changedLast_ = changedNow_;
  }

  template <class Of>
  static int Value(const std::map<Of, int>& map, const Of& key) {
    const auto found = map.find(key);
    return found == map.end() ? 0 : found->second;
  }

  std::string ListenerName(int listener) const {
    return fmt::format("{}#{}", boxes_[boxOfObject_.at(listener)].name, listener);
  }

  std::string ColliderName(int collider) const {
    const Box& box = boxes_[boxOfCollider_.at(collider)];
    const char* part = "collider";
    for (const Part& each : box.parts) {
      if (each.colliderId == collider) part = each.name;
    }
    return fmt::format("{}'s {} #{}", box.name, part, collider);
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
  std::map<int, int> objectOfCollider_;
  std::map<int, Plan> plans_;
  std::map<Key, int> open_;
  std::map<Key, int> heardNow_;
  /// For each object, how many of its colliders a handler destroyed in this step.
  std::map<int, int> goneNow_;
  std::vector<bool> changedNow_;
  std::vector<bool> changedLast_;
  /// The pairs of colliders that touched at the end of the last step.
  std::set<Pairing> touching_;
  /// The pairs of colliders that the last step found touching.
  std::set<Pairing> together_;
  bool resetting_ = false;
  std::string failure_;
};

void LedgerKeeper::OnTriggerEnter(const Ref<Collider>& other) {
  oracle->Heard(listener, Message::Enter, other);
}

void LedgerKeeper::OnTriggerExit(const Ref<Collider>& other) {
  oracle->Heard(listener, Message::Exit, other);
}

class TriggerSequences : public EngineTest {};

// After every step: no exit without an enter, no more enters open from a collider than the
// listener has colliders on, and an enter open for each of them exactly while it touches that
// collider and both are on. Two colliders of one lineage touch only when they touched before one
// was put below the other. A change that a handler made inside a step, or an object destroyed at
// the end of it, is allowed the next step to show.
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
