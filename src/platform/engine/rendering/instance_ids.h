#pragma once

#include "platform/engine/scene/engine_object.h"

namespace kr {

/// Lets a record that scripts copy byte for byte name an engine object. The name keeps nothing
/// alive, and one that a script made up finds nothing.
struct InstanceIds {
  /// 0 for null.
  static int Of(const Ref<EngineObject>& object);

  template <class T>
  static Ref<T> Find(int id) {
    return Cast<T>(FindObject(id));
  }

 private:
  static Ref<EngineObject> FindObject(int id);
};

}  // namespace kr
