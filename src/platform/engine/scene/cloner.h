#pragma once

#include <unordered_map>

#include "platform/engine/scene/game_object.h"

namespace kr {

/// Makes one instantiation. Authored fields are copied by value: arrays, lists and records anew,
/// references into the copied hierarchy redirected to the copies, all other references shared.
class Cloner {
 public:
  Ref<EngineObject> CopyAsset(const EngineObject& original);
  /// The copy is a root of the active scene.
  Ref<GameObject> CopyHierarchy(const GameObject& original);
  Ref<EngineObject> CopyOf(const EngineObject& original) const;

 private:
  Ref<GameObject> CopyStructure(const GameObject& original, const Ref<Transform>& parent);
  void CopyState(EngineObject& copy, const EngineObject& original);
  void CopyFields(Object& copy, const Object& original);
  Ref<Object> CopyValue(const Ref<Object>& value);
  Ref<Object> CopyArray(const ArrayObject& original);

  // Holds the originals too: the address of a freed one could be taken for another object's.
  std::unordered_map<Ref<Object>, Ref<Object>> copies_;
  std::vector<std::pair<Ref<Component>, Ref<Component>>> components_;  // Copy and original.
};

}  // namespace kr
