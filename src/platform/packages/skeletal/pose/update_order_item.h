#pragma once

#include "base/type_of.h"

namespace kr::skeletal {

/// One step of computing a skeleton's world transforms: a bone or a constraint.
class IUpdateOrderItem : public Interface<IUpdateOrderItem> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Skeletal.IUpdateOrderItem", Module::Game);

  virtual void Update() = 0;
};

}  // namespace kr::skeletal
