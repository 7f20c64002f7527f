/*
 * Lists the fields of the typeface pairs and creation settings for the member table, under names
 * that match the fields.
 */
#include "platform/packages/text_mesh/assets/font_records.h"

#include "base/members.h"
#include "platform/packages/text_mesh/assets/font_asset.h"

namespace kr::text_mesh {

// The header only declares FontAsset ahead; the full class is included here, where the references
// to it are registered.
void WeightPair::Reflect(MemberTable& members) {
  members.Field<&WeightPair::regular>("regular");
  members.Field<&WeightPair::italic>("italic");
}

// FontAsset::Create fills in the source name, sizes, padding and rendering, and the rest keep
// their defaults. The rendering is a plain number here, cast from GlyphRendering: 0 for Smooth, 1
// for Hard.
void CreationSettings::Reflect(MemberTable& members) {
  members.Field<&CreationSettings::sourceName>("sourceName");
  members.Field<&CreationSettings::sourceId>("sourceId");
  members.Field<&CreationSettings::samplingMode>("samplingMode");
  members.Field<&CreationSettings::pointSize>("pointSize");
  members.Field<&CreationSettings::padding>("padding");
  members.Field<&CreationSettings::packingMode>("packingMode");
  members.Field<&CreationSettings::atlasWidth>("atlasWidth");
  members.Field<&CreationSettings::atlasHeight>("atlasHeight");
  members.Field<&CreationSettings::selectionMode>("selectionMode");
  members.Field<&CreationSettings::characters>("characters");
  members.Field<&CreationSettings::referencedFontId>("referencedFontId");
  members.Field<&CreationSettings::referencedTextId>("referencedTextId");
  members.Field<&CreationSettings::style>("style");
  members.Field<&CreationSettings::styleModifier>("styleModifier");
  members.Field<&CreationSettings::rendering>("rendering");
  members.Field<&CreationSettings::includesFeatures>("includesFeatures");
}

}  // namespace kr::text_mesh
