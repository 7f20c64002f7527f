/*
 * Finds markup styles by a hash of their name that ignores ASCII case. Records hold the names but
 * not the hashes, so the first search works out the hashes before it compares them. A name changed
 * after that needs another refresh to be found.
 */
#include "platform/packages/text_mesh/assets/style_sheet.h"

#include "base/members.h"
#include "base/service.h"
#include "platform/packages/text_mesh/assets/font_asset.h"

namespace kr::text_mesh {
namespace {

struct NormalStyle {
  Ref<TextStyle> style = New<TextStyle>("Normal", "", "");
};

}  // namespace

void TextStyle::Reflect(MemberTable& members) {
  members.Field<&TextStyle::name>("name");
  members.Field<&TextStyle::opening_>("opening");
  members.Field<&TextStyle::closing_>("closing");
}

// Hashes at once, so that a style added after the sheet's first search can be found too.
TextStyle::TextStyle(const String& name, const String& opening, const String& closing)
    : name(name), opening_(opening), closing_(closing) {
  Refresh();
}

Ref<TextStyle> TextStyle::normal() {
  return Service<NormalStyle>().style;
}

void TextStyle::Refresh() {
  nameHash = HashIgnoringCase(name);
}

Array<int> TextStyle::openingCodePoints() const {
  return Array<int>::Of(CodePointsOf(opening_));
}

Array<int> TextStyle::closingCodePoints() const {
  return Array<int>::Of(CodePointsOf(closing_));
}

void StyleSheet::Reflect(MemberTable& members) {
  members.Field<&StyleSheet::styles_>("styles");
}

void StyleSheet::Add(const Ref<TextStyle>& style) {
  KeepStyles();
  styles_->Add(style);
}

// Compares hashes alone, in list order, so of two styles with one hash the earlier wins. Null
// entries are passed over.
Ref<TextStyle> StyleSheet::Find(int hash) {
  if (!refreshed_) Refresh();
  for (const Ref<TextStyle>& style : *styles_) {
    if (style && style->nameHash == hash) return style;
  }
  return nullptr;
}

Ref<TextStyle> StyleSheet::Find(const String& name) {
  return Find(HashIgnoringCase(name));
}

void StyleSheet::Refresh() {
  KeepStyles();
  for (const Ref<TextStyle>& style : *styles_) {
    if (style) style->Refresh();
  }
  refreshed_ = true;
}

void StyleSheet::KeepStyles() {
  if (!styles_) styles_ = New<List<Ref<TextStyle>>>();
}

}  // namespace kr::text_mesh
