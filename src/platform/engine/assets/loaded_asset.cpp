/*
 * Keeps every loaded asset in one registry and finds out by counting references which of them can
 * go. `Create` registers an empty asset, a loader fills it, and `Seal` records how many references
 * its objects have at that moment. A sweep later compares the current count with that number.
 * Unloading takes the asset off the registry and destroys its objects.
 */
#include "platform/engine/assets/loaded_asset.h"

#include <algorithm>
#include <unordered_set>

#include "base/service.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

// These are owning references, so an asset outlives its loader until `Unload` erases it here.
struct Residents {
  std::unordered_set<Ref<LoadedAsset>> assets;
};

int CountReferencesInto(const GameObject& object) {
  int count = object.ownerCount();
  for (const Ref<Component>& component : object.components()) count += component->ownerCount();
  for (const Ref<Transform>& child : object.transform()->children()) {
    count += CountReferencesInto(child->sceneObject());
  }
  return count;
}

Ref<EngineObject> SelectInTemplate(const GameObject& root, const Type& type,
                                   std::string_view path) {
  const Ref<Transform> node = path.empty() ? root.transform() : root.transform()->Find(path);
  if (!node) return nullptr;
  // This holds for `GameObject` and its base types, so a request for any engine object gets the
  // game object and not one of its components.
  if (TypeOf<GameObject>().IsA(type)) return node->gameObject();
  return FindComponent(node->sceneObject(), type, SearchScope::Self, true);
}

}  // namespace

Ref<LoadedAsset> LoadedAsset::Create() {
  return *Service<Residents>().assets.insert(New<LoadedAsset>()).first;
}

Ref<EngineObject> LoadedAsset::Select(const Type& type, std::string_view member) const {
  // A template without a match still goes on to the parts, as does any other main object of the
  // wrong type or with a `member` given.
  if (const GameObject* root = main ? Cast<GameObject>(main.get()) : nullptr) {
    if (Ref<EngineObject> found = SelectInTemplate(*root, type, member)) return found;
  } else if (main && member.empty() && main->GetType().IsA(type)) {
    return main;
  }
  const auto found = std::find_if(parts.begin(), parts.end(), [&](const Ref<EngineObject>& part) {
    return part && part->GetType().IsA(type) && (member.empty() || part->name() == member);
  });
  return found == parts.end() ? nullptr : *found;
}

// Has to come after the asset's objects are linked to each other, since the count taken now is the
// baseline. If it is 7 and an outside holder takes one more reference, 8 differs from 7 and the
// asset stays.
void LoadedAsset::Seal() {
  sealed_ = true;
  ownReferences_ = CountReferences();
}

// The objects of one asset refer to each other, so no single count ever falls to one.
int LoadedAsset::CountReferences() const {
  int count = 0;
  if (main) {
    const GameObject* root = Cast<GameObject>(main.get());
    count = root ? CountReferencesInto(*root) : main->ownerCount();
  }
  for (const Ref<EngineObject>& part : parts) count += part->ownerCount();
  return count;
}

bool LoadedAsset::IsUnused() const {
  if (!sealed_) return false;
  if (main) return !exempt_ && CountReferences() == ownReferences_;
  // Without a main object, a part whose count is 1 is held by `parts` alone. An asset with no
  // parts either counts as unused.
  return std::all_of(parts.begin(), parts.end(),
                     [](auto& part) { return part->ownerCount() == 1; });
}

void LoadedAsset::Unload() {
  // The registry may hold the last reference, and erasing it would otherwise destroy this object
  // halfway through.
  const Ref<LoadedAsset> keepAlive(this);
  if (Residents* residents = ExistingService<Residents>()) residents->assets.erase(keepAlive);
  EngineObject::DestroyImmediate(std::exchange(main, nullptr));
  for (const Ref<EngineObject>& part : std::exchange(parts, {})) {
    EngineObject::DestroyImmediate(part);
  }
}

bool LoadedAsset::IsNeededByAnother(const EngineObject& object) {
  for (const Ref<LoadedAsset>& asset : Service<Residents>().assets) {
    for (const WeakRef<LoadedAsset>& link : asset->referenced) {
      const Ref<LoadedAsset> target = link.Lock();
      if (asset->main && target && target->main == &object) return true;
    }
  }
  return false;
}

void LoadedAsset::UnloadUnused() {
  std::vector<Ref<LoadedAsset>> unused;
  // Unloading erases from the registry, so the unused assets are gathered before any goes. If only
  // B holds A, the first pass unloads B, the second A, and the third finds nothing and ends.
  do {
    unused.clear();
    for (const Ref<LoadedAsset>& asset : Service<Residents>().assets) {
      if (asset->IsUnused()) unused.push_back(asset);
    }
    for (const Ref<LoadedAsset>& asset : unused) asset->Unload();
  } while (!unused.empty());
}

}  // namespace kr
