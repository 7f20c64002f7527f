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
  /// end of the list, and so changes places with the other side. The contacts hold their
  /// colliders, so no other collider can take one's address while a step compares them.
  struct Pair {
    const Object* low;
    const Object* high;

    explicit Pair(const Contact& contact)
        : low(contact.first.collider().object()), high(contact.second.collider().object()) {
      if (std::less<>()(high, low)) std::swap(low, high);
    }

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

  static bool IsTrigger(const Collider& collider) { return collider.isTrigger; }

  void Step() {
    // Most scenes have no trigger, and then a step costs one look at each collider.
    if (touching_.empty() && !EnabledList<Collider>::Any(IsTrigger)) return;
    std::vector<Contact> found = FindContacts();
    // Finding the contacts compares every trigger's box with every other collider's; matching
    // them with the last step's looks each old one up by its pair, so that this part costs in
    // proportion to the pairs that touch.
    places_.clear();
    places_.reserve(found.size());
    for (size_t place = 0; place < found.size(); ++place) places_.emplace(found[place], place);
    std::vector<char> goesOn(found.size(), false);
    std::vector<Contact> parted;
    for (Contact& contact : std::exchange(touching_, {})) {
      const auto same = places_.find(Pair(contact));
      if (same == places_.end()) {
        parted.push_back(std::move(contact));
      } else {
        found[same->second] = std::move(contact);
        goesOn[same->second] = true;
      }
    }
    // Judged before any handler runs, on the hierarchy in which the boxes were found.
    KeepNewcomersOfOneLineageApart(found, goesOn);
    for (const Contact& contact : parted) {
      TellExit(contact.first, contact.second.collider());
      TellExit(contact.second, contact.first.collider());
    }
    touching_ = std::move(found);
    for (Contact& contact : touching_) {
      TellEnter(contact.first, contact);
      TellEnter(contact.second, contact);
    }
  }

  /// In the order of enabling, each pair once. Only a trigger meets anything, so each trigger's
  /// box is compared with every other collider's, and two boxes without a trigger never are.
  std::vector<Contact> FindContacts() {
    const std::vector<Ref<Collider>> colliders = EnabledList<Collider>::All();
    std::vector<Bounds> boxes;
    boxes.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) boxes.push_back(collider->bounds());

    std::vector<std::pair<size_t, size_t>> met;
    for (size_t trigger = 0; trigger < colliders.size(); ++trigger) {
      if (!colliders[trigger]->isTrigger) continue;
      for (size_t other = 0; other < colliders.size(); ++other) {
        // Two triggers are one pair, taken from the earlier of them.
        if (other == trigger || (colliders[other]->isTrigger && other < trigger)) continue;
        if (&colliders[trigger]->sceneObject() == &colliders[other]->sceneObject()) continue;
        ++boxChecks_;
        if (boxes[trigger].Intersects(boxes[other]))
          met.emplace_back(std::min(trigger, other), std::max(trigger, other));
      }
    }
    std::ranges::sort(met);

    std::vector<Contact> found;
    found.reserve(met.size());
    const auto sideOf = [&](size_t index) {
      return Side{colliders[index], colliders[index]->gameObject()};
    };
    for (const auto& [first, second] : met) found.push_back({sideOf(first), sideOf(second)});
    return found;
  }

  /// Drops the pairs that begin to touch while one collider's object is the other's or stands
  /// above it, so that a sensor on a child never meets the body it is part of. A pair that
  /// touched at the last step goes on touching while the boxes overlap, also once one side has
  /// been put below the other, as a platform does with what rides on it: the contact ends when
  /// the boxes part, not when a script reparents one of them.
  static void KeepNewcomersOfOneLineageApart(std::vector<Contact>& found,
                                             const std::vector<char>& goesOn) {
    size_t kept = 0;
    for (size_t place = 0; place < found.size(); ++place) {
      if (!goesOn[place] &&
          OfOneLineage(*found[place].first.collider(), *found[place].second.collider())) {
        continue;
      }
      if (kept != place) found[kept] = std::move(found[place]);
      ++kept;
    }
    found.erase(found.begin() + static_cast<std::ptrdiff_t>(kept), found.end());
  }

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
