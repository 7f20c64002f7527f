/*
 * Builds a template in two passes over its JSON. `Build` walks the tree depth first, creating
 * objects and components and queueing each component's record in `authored_`. `Read` then fills in
 * the fields in that same order, when every object they might refer to exists.
 */
#include "platform/engine/assets/prefab_reader.h"

#include <algorithm>

#include "platform/engine/assets/asset_source.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

void PrefabReader::Read(Ref<EngineObject>& root) {
  const Json node = source_.json();
  const Ref<GameObject> object = GameObject::CreateTemplate(node["name"].AsText());
  root = object;
  Build(object, node);
  for (const auto& [owner, component, record] : authored_) {
    // The transform is looked up only now, so the fields go to the one that the owner ended up
    // with.
    source_.ReadFields(component ? *component : *owner->transform(), record);
  }
}

void PrefabReader::Build(const Ref<GameObject>& object, const Json& node) {
  object->SetActive(node["active"].AsBool(true));
  object->setLayer(node["layer"].AsInt());
  // Without a tag in the record the object keeps the one it was created with, whereas a missing
  // layer sets 0.
  if (const Json tag = node["tag"]; !tag.isNull()) object->setTag(tag.AsText());
  AddComponents(object, node["components"]);
  for (const Json& child : node["children"].items()) BuildChild(*object, child);
}

void PrefabReader::BuildChild(GameObject& parent, const Json& node) {
  const Ref<GameObject> child = GameObject::CreateTemplate(node["name"].AsText("GameObject"));
  try {
    // Until it has a parent, the child cannot be reached from the root, so a failure here has to
    // destroy it on the spot.
    child->transform()->SetParent(parent.transform(), false);
  } catch (...) {
    EngineObject::DestroyImmediate(child);
    throw;
  }
  Build(child, node);
}

void PrefabReader::AddComponents(const Ref<GameObject>& object, const Json& records) {
  // Those that a component has brought along serve the first later record of their type.
  std::vector<Ref<Component>> unclaimed;
  for (const Json& record : records.items()) {
    const Type& type = AssetSource::TypeOfRecord(record, TypeOf<Component>());
    if (&type == &TypeOf<Component>()) throw InvalidDataException("A component needs a type.");
    // Only the exact type matches, not a derived one. A claimed component leaves the list, so a
    // second record of its type adds another.
    const auto brought = std::find_if(unclaimed.begin(), unclaimed.end(),
                                      [&](const auto& each) { return &each->GetType() == &type; });
    Ref<Component> component;
    if (brought != unclaimed.end()) {
      component = *brought;
      unclaimed.erase(brought);
    } else {
      // With two components before, the requested one is taken to be at index 2, and those from
      // index 3 on are the ones it brought along.
      const size_t before = object->components().size();
      component = object->AddComponent(type);
      for (size_t i = before + 1; i < object->components().size(); ++i) {
        unclaimed.push_back(object->components()[i]);
      }
    }
    authored_.push_back({object, Cast<Transform>(component) ? nullptr : component, record});
  }
}

}  // namespace kr
