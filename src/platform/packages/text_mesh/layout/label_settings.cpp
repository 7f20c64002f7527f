/*
 * Lists the label settings for reflection, each member beside a string spelled like it. Nothing is
 * checked or adjusted here, and the defaults stand in the struct itself.
 */
#include "platform/packages/text_mesh/layout/label_settings.h"

#include "base/members.h"

namespace kr::text_mesh {

// Nothing ties a string to its member: renaming the member leaves the string as it was, and a new
// setting compiles without an entry, so both have to be kept in step by hand.
void LabelSettings::Reflect(MemberTable& members) {
  // May be null; the markup parser puts the default font in its place for the look it starts with.
  members.Field<&LabelSettings::font>("font");
  members.Field<&LabelSettings::spriteAsset>("spriteAsset");
  members.Field<&LabelSettings::styleSheet>("styleSheet");
  members.Field<&LabelSettings::style>("style");
  // Turns off tags in the label's text only; tags within a style's markup are read regardless.
  members.Field<&LabelSettings::richText>("richText");
  members.Field<&LabelSettings::parsesEscapes>("parsesEscapes");
  members.Field<&LabelSettings::fontSize>("fontSize");
  members.Field<&LabelSettings::autoSize>("autoSize");
  members.Field<&LabelSettings::minFontSize>("minFontSize");
  members.Field<&LabelSettings::maxFontSize>("maxFontSize");
  members.Field<&LabelSettings::fontWeight>("fontWeight");
  // A set of flags: bold and underlined is 1 | 4 = 5. Tags in the text add to it.
  members.Field<&LabelSettings::emphasis>("emphasis");
  members.Field<&LabelSettings::faceColor>("faceColor");
  members.Field<&LabelSettings::usesGradient>("usesGradient");
  members.Field<&LabelSettings::gradient>("gradient");
  members.Field<&LabelSettings::gradientPreset>("gradientPreset");
  members.Field<&LabelSettings::tintsSprites>("tintsSprites");
  // Valid colour tags still vanish from the text; they just leave the colour alone.
  members.Field<&LabelSettings::ignoresColorTags>("ignoresColorTags");
  members.Field<&LabelSettings::rightToLeft>("rightToLeft");
  members.Field<&LabelSettings::horizontalAlignment>("horizontalAlignment");
  members.Field<&LabelSettings::verticalAlignment>("verticalAlignment");
  // In hundredths of the font size, like the other spacings: 50 at size 24 is 12.
  members.Field<&LabelSettings::characterSpacing>("characterSpacing");
  members.Field<&LabelSettings::wordSpacing>("wordSpacing");
  members.Field<&LabelSettings::lineSpacing>("lineSpacing");
  members.Field<&LabelSettings::paragraphSpacing>("paragraphSpacing");
  members.Field<&LabelSettings::kerning>("kerning");
  members.Field<&LabelSettings::wrap>("wrap");
  members.Field<&LabelSettings::overflow>("overflow");
  // Top comes second here, whereas a canvas label's mask offset has bottom second.
  members.Field<&LabelSettings::margin>("margin");
  members.Field<&LabelSettings::firstVisibleCharacter>("firstVisibleCharacter");
  members.Field<&LabelSettings::maxVisibleCharacters>("maxVisibleCharacters");
  members.Field<&LabelSettings::maxVisibleWords>("maxVisibleWords");
  members.Field<&LabelSettings::maxVisibleLines>("maxVisibleLines");
  // Starts at 1 while the characters' page numbers start at 0, so a comparison needs `page + 1`.
  members.Field<&LabelSettings::shownPage>("shownPage");
  members.Field<&LabelSettings::renderFlags>("renderFlags");
  members.Field<&LabelSettings::geometryOrder>("geometryOrder");
  members.Field<&LabelSettings::fitsContainer>("fitsContainer");
  members.Field<&LabelSettings::outlineColor>("outlineColor");
  members.Field<&LabelSettings::outlineWidth>("outlineWidth");
  members.Field<&LabelSettings::lineSpacingAdjustment>("lineSpacingAdjustment");
  members.Field<&LabelSettings::characterWidthAdjustment>("characterWidthAdjustment");
  members.Field<&LabelSettings::wrapRatio>("wrapRatio");
  members.Field<&LabelSettings::extraPadding>("extraPadding");
  members.Field<&LabelSettings::isOverlay>("isOverlay");
  // Affects no drawing, but the defaulted comparison includes it, so settings that differ only
  // here are unequal. The same holds for `hasStaticScale` and `isVolumetric`.
  members.Field<&LabelSettings::isOrthographic>("isOrthographic");
  members.Field<&LabelSettings::cullsBackFaces>("cullsBackFaces");
  members.Field<&LabelSettings::ignoresVisibility>("ignoresVisibility");
  members.Field<&LabelSettings::horizontalMapping>("horizontalMapping");
  members.Field<&LabelSettings::verticalMapping>("verticalMapping");
  members.Field<&LabelSettings::mappingLineOffset>("mappingLineOffset");
  members.Field<&LabelSettings::hasStaticScale>("hasStaticScale");
  members.Field<&LabelSettings::shrinksBuffers>("shrinksBuffers");
  members.Field<&LabelSettings::alignsToVisibleDescender>("alignsToVisibleDescender");
  members.Field<&LabelSettings::usesLegacyAnimation>("usesLegacyAnimation");
  members.Field<&LabelSettings::isVolumetric>("isVolumetric");
}

}  // namespace kr::text_mesh
