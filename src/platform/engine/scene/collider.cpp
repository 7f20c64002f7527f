#include "platform/engine/scene/collider.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/transform.h"

namespace kr {
namespace {

/// The pairs of colliders that overlap, as the last fixed step found them.
class TriggerContacts {
 public:
  TriggerContacts() {
    Engine::AddFrameHook(FramePhase::FixedStep, [] { Service<TriggerContacts>().Step(); });
  }

 private:
  struct Contact {
    Ref<Collider> first;
    Ref<Collider> second;

    bool operator==(const Contact&) const = default;
  };

  static bool IsTrigger(const Collider& collider) { return collider.isTrigger; }

  void Step() {
    // Most scenes have no trigger, and then a step costs one look at each collider.
    if (touching_.empty() && !EnabledList<Collider>::Any(IsTrigger)) return;
    const std::vector<Contact> found = FindContacts();
    const std::vector<Contact> ended = std::exchange(touching_, found);
    for (const Contact& contact : ended) {
      const bool stillThere =
          contact.first->isActiveAndEnabled() && contact.second->isActiveAndEnabled();
      if (stillThere && std::ranges::count(found, contact) == 0) Tell("OnTriggerExit", contact);
    }
    for (const Contact& contact : found) {
      if (std::ranges::count(ended, contact) == 0) Tell("OnTriggerEnter", contact);
    }
  }

  /// In the order of enabling, each pair once.
  static std::vector<Contact> FindContacts() {
    const std::vector<Ref<Collider>> colliders = EnabledList<Collider>::All();
    std::vector<Bounds> boxes;
    boxes.reserve(colliders.size());
    for (const Ref<Collider>& collider : colliders) boxes.push_back(collider->bounds());

    std::vector<Contact> found;
    for (size_t i = 0; i < colliders.size(); ++i) {
      for (size_t j = i + 1; j < colliders.size(); ++j) {
        const Collider& first = *colliders[i];
        const Collider& second = *colliders[j];
        if (!first.isTrigger && !second.isTrigger) continue;
        if (&first.sceneObject() == &second.sceneObject()) continue;
        if (boxes[i].Intersects(boxes[j])) found.push_back({colliders[i], colliders[j]});
      }
    }
    return found;
  }

  static void Tell(std::string_view message, const Contact& contact) {
    contact.first->sceneObject().SendMessage(message, contact.second);
    contact.second->sceneObject().SendMessage(message, contact.first);
  }

  std::vector<Contact> touching_;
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

void Collider::OnEnable() {
  Service<TriggerContacts>();
  EnabledList<Collider>::Add(this);
}

void Collider::OnDisable() {
  EnabledList<Collider>::Remove(this);
}

}  // namespace kr
