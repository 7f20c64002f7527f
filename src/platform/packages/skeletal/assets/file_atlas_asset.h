#pragma once

#include "platform/packages/skeletal/assets/atlas_asset.h"

namespace kr {
class TextAsset;
}  // namespace kr

namespace kr::skeletal {

/// An atlas file with one material for each of its pages, in the same order.
class FileAtlasAsset : public Extends<FileAtlasAsset, AtlasAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Scene.FileAtlasAsset", Module::Game);
  static void Reflect(MemberTable& members);

  Ref<Material> MaterialAt(int index) const override;
  int materialCount() const override { return materials ? materials.length() : 0; }

  bool isLoaded() const override { return atlas_ != nullptr; }
  void Clear() override { atlas_ = nullptr; }
  /// Throws an invalid-data exception if the file is missing or damaged, or a page has no material.
  Ref<Atlas> GetAtlas() override;

  Ref<TextAsset> atlasFile;
  Array<Ref<Material>> materials;

 protected:
  void DropReferences() override;

 private:
  Ref<Atlas> atlas_;
};

}  // namespace kr::skeletal
