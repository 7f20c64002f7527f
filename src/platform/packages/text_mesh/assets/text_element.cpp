/*
 * Turns names into the hashes used for lookups, lists the fields of text elements for records, and
 * converts old sprite descriptions into glyphs. Legacy sprites keep a name hash in their records,
 * so a changed hash function would no longer agree with those.
 */
#include "platform/packages/text_mesh/assets/text_element.h"

#include "base/arithmetic.h"
#include "base/members.h"

namespace kr::text_mesh {

// Each step multiplies by 31 and adds a byte: "ab" gives 97 * 31 + 98 = 3105. The sum is unsigned
// because long names overflow it, which wraps there but is undefined for int.
int HashOf(std::string_view name) {
  uint32_t hash = 0;
  for (const unsigned char byte : name) hash = hash * 31 + byte;
  return static_cast<int>(hash);
}

int HashIgnoringCase(std::string_view name) {
  std::string folded(name);
  for (char& letter : folded) {
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  }
  return HashOf(folded);
}

// The glyph itself is not listed, only the index by which it is found again.
void TextElement::Reflect(MemberTable& members) {
  members.Field<&TextElement::codePoint>("codePoint");
  members.Field<&TextElement::glyphIndex>("glyphIndex");
  members.Field<&TextElement::scale>("scale");
}

void SpriteCharacter::Reflect(MemberTable& members) {
  members.Field<&SpriteCharacter::name>("name");
}

void SpriteGlyph::Reflect(MemberTable& members) {
  members.Field<&SpriteGlyph::sprite>("sprite");
}

SpriteGlyph::SpriteGlyph(uint32_t index, GlyphMetrics metrics, GlyphRect rect, float scale,
                         int atlasIndex, const Ref<Sprite>& sprite)
    : Extends(index, metrics, rect), sprite(sprite) {
  this->scale = scale;
  this->atlasIndex = atlasIndex;
}

void LegacyElement::Reflect(MemberTable& members) {
  members.Field<&LegacyElement::id>("id");
  members.Field<&LegacyElement::x>("x");
  members.Field<&LegacyElement::y>("y");
  members.Field<&LegacyElement::width>("width");
  members.Field<&LegacyElement::height>("height");
  members.Field<&LegacyElement::bearingX>("bearingX");
  members.Field<&LegacyElement::bearingY>("bearingY");
  members.Field<&LegacyElement::advance>("advance");
  members.Field<&LegacyElement::scale>("scale");
}

void LegacySprite::Reflect(MemberTable& members) {
  members.Field<&LegacySprite::name>("name");
  members.Field<&LegacySprite::nameHash>("nameHash");
  members.Field<&LegacySprite::codePoint>("codePoint");
  members.Field<&LegacySprite::pivot>("pivot");
  members.Field<&LegacySprite::sprite>("sprite");
}

// The rect goes to whole pixels, while the metrics keep their fractions.
Ref<SpriteGlyph> LegacySprite::ToGlyph(uint32_t index) const {
  return New<SpriteGlyph>(index, GlyphMetrics{width, height, bearingX, bearingY, advance},
                          GlyphRect{ToInt(x), ToInt(y), ToInt(width), ToInt(height)}, scale, 0,
                          sprite);
}

}  // namespace kr::text_mesh
