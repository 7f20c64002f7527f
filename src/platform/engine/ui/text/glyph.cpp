/*
 * Lists the fields of the three glyph types in member tables, each as a name paired with a member
 * pointer.
 */
#include "platform/engine/ui/text/glyph.h"

#include "base/members.h"

namespace kr {

void GlyphMetrics::Reflect(MemberTable& members) {
  members.Field<&GlyphMetrics::width>("width");
  members.Field<&GlyphMetrics::height>("height");
  members.Field<&GlyphMetrics::bearingX>("bearingX");
  members.Field<&GlyphMetrics::bearingY>("bearingY");
  members.Field<&GlyphMetrics::advance>("advance");
}

void GlyphRect::Reflect(MemberTable& members) {
  members.Field<&GlyphRect::x>("x");
  members.Field<&GlyphRect::y>("y");
  members.Field<&GlyphRect::width>("width");
  members.Field<&GlyphRect::height>("height");
}

// `metrics` and `rect` are entered as whole values, whose own fields come from the two tables
// above. A field added to the class needs a line here to be listed.
void Glyph::Reflect(MemberTable& members) {
  members.Field<&Glyph::index>("index");
  members.Field<&Glyph::metrics>("metrics");
  members.Field<&Glyph::rect>("rect");
  members.Field<&Glyph::scale>("scale");
  members.Field<&Glyph::atlasIndex>("atlasIndex");
}

}  // namespace kr
