/*
 * Lists the fields of the kerning records for the member table, and sorts a feature table's pairs
 * by a key made of both glyph indices.
 */
#include "platform/packages/text_mesh/assets/feature_table.h"

#include <algorithm>

#include "base/members.h"

namespace kr::text_mesh {

void GlyphValues::Reflect(MemberTable& members) {
  members.Field<&GlyphValues::shiftX>("shiftX");
  members.Field<&GlyphValues::shiftY>("shiftY");
  members.Field<&GlyphValues::advanceX>("advanceX");
  members.Field<&GlyphValues::advanceY>("advanceY");
}

void GlyphAdjustment::Reflect(MemberTable& members) {
  members.Field<&GlyphAdjustment::glyphIndex>("glyphIndex");
  members.Field<&GlyphAdjustment::values>("values");
}

void PairAdjustment::Reflect(MemberTable& members) {
  members.Field<&PairAdjustment::first>("first");
  members.Field<&PairAdjustment::second>("second");
  members.Field<&PairAdjustment::flags>("flags");
}

void FeatureTable::Reflect(MemberTable& members) {
  members.Field<&FeatureTable::pairs>("pairs");
}

void FeatureTable::SortPairs() {
  // The first glyph fills the key's high 32 bits, so (1, 9) comes before (2, 1). Null entries
  // count as key 0, and equal keys keep their order.
  std::ranges::stable_sort(pairs->span(), {},
                           [](const auto& pair) { return pair ? pair->key() : 0; });
}

}  // namespace kr::text_mesh
