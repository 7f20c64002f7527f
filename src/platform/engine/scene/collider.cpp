#include "platform/engine/scene/collider.h"

#include <algorithm>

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
/// A pair that a step finds for the first time is told "OnTriggerEnter", and one that it no longer
/// finds "OnTriggerExit", also when a collider was disabled, deactivated or destroyed since: every
/// enter is followed by exactly one exit. Each side is told on its own, while its object lives.
class TriggerContacts {
 public:
  TriggerContacts() {
    Engine::AddFrameHook(FramePhase::FixedStep, [] { Service<TriggerContacts>().Step(); });
  }

  int64_t boxChecks() const { return boxChecks_; }

 private:
  struct Side {
    Ref<Collider> collider;
    /// Kept, since a destroyed collider no longer names its object.
    Ref<GameObject> object;
  };

  struct Contact {
    Side first;
    Side second;

    bool operator==(const Contact& other) const {
      return first.collider == other.first.collider && second.collider == other.second.collider;
    }
  };

  static bool IsTrigger(const Collider& collider) { return collider.isTrigger; }

  void Step() {
    // Most scenes have no trigger, and then a step costs one look at each collider.
    if (touching_.empty() && !EnabledList<Collider>::Any(IsTrigger)) return;
    const std::vector<Contact> found = FindContacts();
    const std::vector<Contact> before = std::exchange(touching_, {});
    for (const Contact& contact : before) {
      if (std::ranges::count(found, contact) == 0) {
        Tell("OnTriggerExit", contact);
      } else {
        touching_.push_back(contact);
      }
    }
    for (const Contact& contact : found) {
      if (std::ranges::count(before, contact) > 0) continue;
      // An earlier message's handler may have switched either side off.
      if (!contact.first.collider->isActiveAndEnabled()) continue;
      if (!contact.second.collider->isActiveAndEnabled()) continue;
      touching_.push_back(contact);
      Tell("OnTriggerEnter", contact);
    }
  }

  /// In the order of enabling, each pair once. Only a trigger meets anything, so only the pairs
  /// with a trigger in them are compared.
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

  static void Tell(std::string_view message, const Contact& contact) {
    TellSide(message, contact.first, contact.second.collider);
    TellSide(message, contact.second, contact.first.collider);
  }

  static void TellSide(std::string_view message, const Side& side, const Ref<Collider>& other) {
    if (side.object) Guarded([&] { side.object->SendMessage(message, other); });
  }

  std::vector<Contact> touching_;
  int64_t boxChecks_ = 0;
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

void Collider::OnEnable() {
  Service<TriggerContacts>();
  EnabledList<Collider>::Add(this);
}

void Collider::OnDisable() {
  EnabledList<Collider>::Remove(this);
}

}  // namespace kr
