#pragma once

#include "platform/engine/scene/data_asset.h"
#include "platform/packages/skeletal/atlas/atlas.h"

namespace kr {
class Material;
}  // namespace kr

namespace kr::skeletal {

/// An asset that supplies an atlas whose pages have materials.
class AtlasAsset : public Extends<AtlasAsset, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Skeletal.Scene.AtlasAsset", Module::Game);

  /// Both throw if there is no such material.
  Ref<Material> primaryMaterial() const { return MaterialAt(0); }
  virtual Ref<Material> MaterialAt(int index) const = 0;
  virtual int materialCount() const = 0;

  virtual bool isLoaded() const = 0;
  /// Forgets the atlas, so that it is loaded anew.
  virtual void Clear() = 0;
  virtual Ref<Atlas> GetAtlas() = 0;
};

}  // namespace kr::skeletal
