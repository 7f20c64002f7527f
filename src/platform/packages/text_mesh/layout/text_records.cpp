/*
 * Keeps the list of materials that a text is drawn with, and turns extents, words and links into
 * strings. A material is entered once under its instance id, and later requests get the same
 * place. Words and links hold only ranges, so their strings are cut from what the label holds at
 * the time of the call.
 */
#include "platform/packages/text_mesh/layout/text_records.h"

#include <fmt/format.h>

#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {
namespace {

// A known material keeps its first entry, and the asset passed with it later is ignored. A new one
// goes at the dictionary's count, so `uses` and `places` must be filled together.
int Enter(MaterialUse use, Array<MaterialUse>& uses, Dictionary<int, int>& places) {
  const int id = use.material->instanceId();
  if (const int* known = places.Find(id)) return *known;
  use.index = places.count();
  if (use.index >= uses.length()) {
    // Index 4 in an array of 4 makes it 10 long.
    const auto longer = Array<MaterialUse>::OfLength(2 * (use.index + 1));
    std::ranges::copy(uses.span(), longer.span().begin());
    uses = longer;
  }
  uses.Set(use.index, use);
  places.Add(id, use.index);
  return use.index;
}

}  // namespace

String Extents::ToString() const {
  return fmt::format("({:.2f}, {:.2f}) to ({:.2f}, {:.2f})", min.x, min.y, max.x, max.y);
}

String WordInfo::GetText() const {
  return label->textInfo()->GetText(firstCharacter, characterCount);
}

String LinkInfo::GetText() const {
  return label->textInfo()->GetText(firstCharacter, characterCount);
}

String LinkInfo::GetId() const {
  const std::u16string source = label->text().ToUtf16();
  // Checked first, because `substr` would silently shorten a range that runs past the end.
  CheckRange(idStart, idLength, source.size());
  return String::FromUtf16(source.substr(idStart, idLength));
}

MaterialUse MaterialUse::Of(int index, const Ref<FontAsset>& font,
                            const Ref<SpriteAsset>& spriteAsset, const Ref<Material>& material,
                            float padding) {
  MaterialUse use;
  use.index = index;
  use.font = font;
  use.spriteAsset = spriteAsset;
  use.material = material;
  use.isDefault =
      (font && font->material == material) || (spriteAsset && spriteAsset->material == material);
  use.padding = padding;
  return use;
}

bool MaterialUse::Contains(const Array<MaterialUse>& uses, FontAsset& font) {
  return std::ranges::any_of(uses.span(),
                             [&](const MaterialUse& use) { return use.font.get() == &font; });
}

int MaterialUse::AddForFont(const Ref<Material>& material, const Ref<FontAsset>& font,
                            Array<MaterialUse>& uses, Dictionary<int, int>& places) {
  return Enter(Of(0, font, nullptr, material, 0), uses, places);
}

int MaterialUse::AddForSprites(const Ref<Material>& material, const Ref<SpriteAsset>& spriteAsset,
                               Array<MaterialUse>& uses, Dictionary<int, int>& places) {
  return Enter(Of(0, nullptr, spriteAsset, material, 0), uses, places);
}

}  // namespace kr::text_mesh
