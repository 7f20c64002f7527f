#pragma once

#include "base/type_of.h"

namespace kr {

class EngineObject;

/// A request as the pipeline and the instance queue see it.
class IResourcePipelineCallback : public Interface<IResourcePipelineCallback> {
 public:
  static constexpr TypeDecl kType =
      DeclareInterface("IResourcePipelineCallback", Module::Framework);

  /// Whether the caller wants an instance instead of the asset itself.
  virtual bool instantiated() const = 0;
  virtual bool destroyed() const = 0;
  /// In the instance queue -1 goes first, 0 last, and any other before the first that is lower.
  virtual int priority() const = 0;

  virtual void OnAssetLoadComplete(const Ref<EngineObject>& original) = 0;
};

}  // namespace kr
