#pragma once

#include <vector>

#include "base/ref.h"
#include "platform/engine/assets/json.h"

namespace kr {

class AssetSource;
class Component;
class EngineObject;
class GameObject;

/// Builds a template from its JSON: first the whole hierarchy, and only then the components'
/// fields, so that these can refer to any part of it.
class PrefabReader {
 public:
  explicit PrefabReader(AssetSource& source) : source_(source) {}

  /// `root` is set before anything can fail, since only its owner can destroy it.
  void Read(Ref<EngineObject>& root);

 private:
  struct Authored {
    Ref<GameObject> owner;
    Ref<Component> component;  ///< Null for the transform, which a later component may replace.
    Json record;
  };

  void Build(const Ref<GameObject>& object, const Json& node);
  void BuildChild(GameObject& parent, const Json& node);
  void AddComponents(const Ref<GameObject>& object, const Json& records);

  AssetSource& source_;
  std::vector<Authored> authored_;
};

}  // namespace kr
