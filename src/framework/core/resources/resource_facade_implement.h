#pragma once

#include "base/type_of.h"

namespace kr {

class AbstractLoadItem;
class EngineObject;

/// How a request takes and gives back counts on its load item.
class IResourceFacadeImplement : public Interface<IResourceFacadeImplement> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("IResourceFacadeImplement", Module::Framework);

  /// Takes a count on `hint`, if there is one, and returns `original` or a new instance of it.
  virtual Ref<EngineObject> Instantiate(const Ref<EngineObject>& original, AbstractLoadItem* hint,
                                        bool instantiated) = 0;

  /// Gives the count back, and destroys the object unless it is a loaded asset itself.
  virtual void Destroy(const Ref<EngineObject>& object, float delayTime) = 0;
};

}  // namespace kr
