/*
 * Loads an atlas from its text file on first use, gives each page its material and keeps the
 * result until it is cleared.
 */
#include "platform/packages/skeletal/assets/file_atlas_asset.h"

#include "base/members.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/packages/skeletal/loading/atlas_reader.h"
#include "platform/packages/skeletal/loading/json_fields.h"

namespace kr::skeletal {

void FileAtlasAsset::Reflect(MemberTable& members) {
  members.Field<&FileAtlasAsset::atlasFile>("atlasFile");
  members.Field<&FileAtlasAsset::materials>("materials");
}

Ref<Material> FileAtlasAsset::MaterialAt(int index) const {
  return materials[index];
}

Ref<Atlas> FileAtlasAsset::GetAtlas() {
  if (atlas_) return atlas_;
  Reading("atlas", name(), [&] {
    Expect(atlasFile != nullptr, "It has no file.");
    const Ref<Atlas> atlas = ReadAtlas(atlasFile->text());
    // Spare materials are fine: 2 pages with 3 materials pass. The check also guards the indexing
    // below.
    Expect(atlas->pages()->count() <= materialCount(), "Each page needs a material.");
    for (int i = 0; i < atlas->pages()->count(); ++i)
      atlas->pages()[i]->rendererObject = materials[i];
    atlas->FlipVertically();  // The engine's textures start at the bottom.
    // Kept only once complete, so a failed load leaves nothing behind and the next call reads the
    // file again.
    atlas_ = atlas;
  });
  return atlas_;
}

void FileAtlasAsset::DropReferences() {
  Clear();
  Super::DropReferences();
}

}  // namespace kr::skeletal
