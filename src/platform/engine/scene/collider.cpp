#include "platform/engine/scene/collider.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

/// The pairs of colliders that overlap, as the last fixed step found them.
///
/// Each side of a pair is told "OnTriggerEnter" at the first step that finds the pair while both
/// colliders are active and enabled, and "OnTriggerExit" at the first step that no longer finds
/// it, also when a collider was disabled, deactivated or destroyed since. The exit goes only to a
/// side that heard the enter, and reaches it even while its object is inactive: every enter that
/// a side hears is followed by exactly one exit, and a side that a handler switched off before
/// its enter came hears neither. A destroyed object hears nothing.
class TriggerContacts {
 public:
  TriggerContacts() {
    Engine::AddFrameHook(FramePhase::FixedStep, [] { Service<TriggerContacts>().Step(); });
  }

  int64_t boxChecks() const { return boxChecks_; }
  static int64_t contactReads() { return contactReads_; }

 private:
  /// Its collider is read only through `collider()`, which counts: whatever matches a step's
  /// contacts with the last step's must read them there, and so the count holds that work
  /// against the pairs that touch.
  class Side {
   public:
    Side(Ref<Collider> collider, Ref<GameObject> object)
        : object(std::move(object)), collider_(std::move(collider)) {}

    const Ref<Collider>& collider() const {
      ++contactReads_;
      return collider_;
    }

    /// Kept, since a destroyed collider no longer names its object.
    Ref<GameObject> object;
    bool heardEnter = false;

   private:
    Ref<Collider> collider_;
  };

  struct Contact {
    Side first;
    Side second;
  };

  /// A pair's two colliders in either order, since a collider that is enabled again moves to the
  /// end of the list, and so changes places with the other side. The contacts and the step's list
  /// hold their colliders, so no other collider can take one's address while a step compares them.
  struct Pair {
    const Object* low;
    const Object* high;

    Pair(const Object* one, const Object* other) : low(one), high(other) {
      if (std::less<>()(high, low)) std::swap(low, high);
    }
    explicit Pair(const Contact& contact)
        : Pair(contact.first.collider().object(), contact.second.collider().object()) {}

    bool operator==(const Pair& other) const {
      ++contactReads_;
      return low == other.low && high == other.high;
    }
  };

  struct PairHash {
    size_t operator()(const Pair& pair) const {
      const std::hash<const void*> hash;
      return hash(pair.low) ^ (hash(pair.high) * 0x9e3779b97f4a7c15);
    }
  };

  /// A collider as one step finds it.
  struct Placed {
    Bounds box;
    const GameObject* object;
    bool isTrigger;
  };

  /// Two places in a step's list of colliders, the earlier first.
  using Met = std::pair<size_t, size_t>;

  static bool IsTrigger(const Collider& collider) { return collider.isTrigger; }

  void Step() {
    // Most scenes have no trigger, and then a step costs one look at each collider.
    if (touching_.empty() && !EnabledList<Collider>::Any(IsTrigger)) return;
    const std::vector<Ref<Collider>> colliders = EnabledList<Collider>::All();
    const std::vector<Met> met = FindPairs(colliders);
    // Finding the pairs compares every trigger's box with every other collider's; matching them
    // with the last step's contacts looks each old one up by its pair, so that this part costs in
    // proportion to the pairs that touch. A contact that goes on is kept as it is, and only a
    // pair that begins to touch is made a contact.
    places_.clear();
    places_.reserve(met.size());
    for (size_t place = 0; place < met.size(); ++place) {
      const auto& [first, second] = met[place];
      places_.emplace(Pair(colliders[first].object(), colliders[second].object()), place);
    }
    std::vector<Contact> last = std::exchange(touching_, {});
    std::vector<Contact*> goesOn(met.size(), nullptr);
    std::vector<const Contact*> parted;
    for (Contact& contact : last) {
      const auto same = places_.find(Pair(contact));
      if (same == places_.end()) {
        parted.push_back(&contact);
      } else {
        goesOn[same->second] = &contact;
      }
    }
    std::vector<Contact> found;
    found.reserve(met.size());
    for (size_t place = 0; place < met.size(); ++place) {
      if (goesOn[place]) {
        found.push_back(std::move(*goesOn[place]));
        continue;
      }
      // Judged before any handler runs, on the hierarchy in which the boxes were found: a pair of
      // one lineage stays apart as it begins to touch, so that a sensor on a child never meets
      // the body it is part of. One that touched goes on while the boxes overlap, also once a
      // script has put one side below the other, as a platform does with what rides on it.
      const Ref<Collider>& first = colliders[met[place].first];
      const Ref<Collider>& second = colliders[met[place].second];
      if (!OfOneLineage(*first, *second)) found.push_back({SideOf(first), SideOf(second)});
    }
    for (const Contact* contact : parted) {
      TellExit(contact->first, contact->second.collider());
      TellExit(contact->second, contact->first.collider());
    }
    touching_ = std::move(found);
    for (Contact& contact : touching_) {
      TellEnter(contact.first, contact);
      TellEnter(contact.second, contact);
    }
  }

  /// In the order of enabling, each pair once. Only a trigger meets anything, so each trigger's
  /// box is compared with every other collider's, and two boxes without a trigger never are.
  std::vector<Met> FindPairs(const std::vector<Ref<Collider>>& colliders) {
    // What the comparisons need of each collider, read once, so that they run over one compact
    // list and not over the colliders and their objects wherever those lie in memory.
    std::vector<Placed> placed;
    std::vector<size_t> triggers;
    placed.reserve(colliders.size());
    for (size_t index = 0; index < colliders.size(); ++index) {
      const Collider& collider = *colliders[index];
      placed.push_back({collider.bounds(), &collider.sceneObject(), collider.isTrigger});
      if (collider.isTrigger) triggers.push_back(index);
    }

    // Each collider is taken once and compared with the few triggers, which stay at hand.
    std::vector<Met> met;
    for (size_t other = 0; other < placed.size(); ++other) {
      const Placed& against = placed[other];
      for (const size_t trigger : triggers) {
        // Two triggers are one pair, taken from the earlier of them.
        if (other == trigger || (against.isTrigger && other < trigger)) continue;
        if (placed[trigger].object == against.object) continue;
        ++boxChecks_;
        if (placed[trigger].box.Intersects(against.box))
          met.emplace_back(std::min(trigger, other), std::max(trigger, other));
      }
    }
    std::ranges::sort(met);
    return met;
  }

  static Side SideOf(const Ref<Collider>& collider) { return {collider, collider->gameObject()}; }

  /// Whether one collider's object is the other's or stands above it. Two roots are never of one
  /// lineage, and that is found at once.
  static bool OfOneLineage(const Collider& one, const Collider& other) {
    return one.transform()->IsChildOf(other.transform()) ||
           other.transform()->IsChildOf(one.transform());
  }

  static void TellEnter(Side& side, const Contact& contact) {
    if (side.heardEnter) return;
    // An earlier message's handler may have switched either side off.
    if (!contact.first.collider()->isActiveAndEnabled()) return;
    if (!contact.second.collider()->isActiveAndEnabled()) return;
    side.heardEnter = true;
    const Ref<Collider>& other =
        &side == &contact.first ? contact.second.collider() : contact.first.collider();
    Guarded([&] { side.object->SendMessage("OnTriggerEnter", other); });
  }

  static void TellExit(const Side& side, const Ref<Collider>& other) {
    if (!side.heardEnter || !side.object) return;
    Guarded([&] {
      side.object->SendMessage("OnTriggerExit", other, SearchScope::Self, /*includeInactive=*/true);
    });
  }

  std::vector<Contact> touching_;
  /// Where each pair that this step found stands in its list; kept for its buckets.
  std::unordered_map<Pair, size_t, PairHash> places_;
  int64_t boxChecks_ = 0;
  static inline int64_t contactReads_ = 0;
};

}  // namespace

void Collider::Reflect(MemberTable& members) {
  members.Field<&Collider::isTrigger>("isTrigger");
  members.Field<&Collider::center>("center");
  members.Field<&Collider::size>("size");
}

Bounds Collider::bounds() const {
  return TransformBounds(transform()->localToWorldMatrix(),
                         Bounds::FromCenterAndSize(center, size));
}

int64_t Collider::boxChecks() {
  const TriggerContacts* contacts = ExistingService<TriggerContacts>();
  return contacts ? contacts->boxChecks() : 0;
}

int64_t Collider::contactReads() {
  return TriggerContacts::contactReads();
}

void Collider::OnEnable() {
  Service<TriggerContacts>();
  EnabledList<Collider>::Add(this);
}

void Collider::OnDisable() {
  EnabledList<Collider>::Remove(this);
}

}  // namespace kr
