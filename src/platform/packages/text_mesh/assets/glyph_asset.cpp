/*
 * Keeps one revision number for all glyph assets, and derives an asset's hashes from names.
 */
#include "platform/packages/text_mesh/assets/glyph_asset.h"

#include "base/members.h"
#include "base/service.h"
#include "platform/packages/text_mesh/assets/text_element.h"

namespace kr::text_mesh {
namespace {

struct Revision {
  int number = 0;
};

}  // namespace

void GlyphAsset::Reflect(MemberTable& members) {
  members.Field<&GlyphAsset::faceInfo>("faceInfo");
  members.Field<&GlyphAsset::material>("material");
}

int GlyphAsset::revision() {
  return Service<Revision>().number;
}

void GlyphAsset::NoteChange() {
  ++Service<Revision>().number;
}

// Hashes do not follow a later renaming or change of material until this runs again. Without a
// material the hash is 0.
void GlyphAsset::UpdateHashes() {
  nameHash = HashOf(name());
  materialHash = material ? HashOf(material->name()) : 0;
}

}  // namespace kr::text_mesh
