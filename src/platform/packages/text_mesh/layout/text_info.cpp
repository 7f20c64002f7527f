/*
 * Resets, copies and reads the result of a text layout. The clearing methods act on the counts or
 * on each mesh in turn, while reading goes through `CharactersIn`, which checks a range against
 * the characters in use.
 */
#include "platform/packages/text_mesh/layout/text_info.h"

#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {

TextInfo::TextInfo(const Ref<Label>& label)
    : label(label), words(Array<WordInfo>::OfLength(0)), links(Array<LinkInfo>::OfLength(0)) {}

TextInfo::~TextInfo() = default;

void TextInfo::Clear() {
  characterCount = spriteCount = spaceCount = wordCount = linkCount = lineCount = pageCount = 0;
  // The arrays keep their contents; only the counts say that nothing is in use.
  for (MeshInfo& mesh : meshes.span()) mesh.vertexCount = 0;
}

void TextInfo::ClearMeshes(bool updateMeshes) {
  for (MeshInfo& mesh : meshes.span()) mesh.Clear(updateMeshes);
}

void TextInfo::ResetVertexLayout(bool isVolumetric) {
  for (MeshInfo& mesh : meshes.span()) mesh.Resize(0, isVolumetric);
}

void TextInfo::ClearUnusedVertices(const Array<MaterialUse>& uses) {
  // Uses and meshes pair up by index, and the shorter array ends the loop.
  for (int i = 0; i < std::min(meshes.length(), uses.length()); ++i) {
    meshes[i].ClearFrom(4 * uses[i].useCount, /*updateMesh=*/false);
  }
}

void TextInfo::ClearLines() {
  std::ranges::fill(lines.span(), LineInfo());
}

Array<MeshInfo> TextInfo::CopyMeshes() const {
  std::vector<MeshInfo> copies;
  for (const MeshInfo& mesh : meshes.span()) copies.push_back(mesh.Copy());
  return Array<MeshInfo>::Of(copies);
}

std::span<const PlacedCharacter> TextInfo::CharactersIn(int first, int count) const {
  CheckRange(first, count, usedCharacters().size());
  return usedCharacters().subspan(first, count);
}

String TextInfo::GetText(int first, int count) const {
  std::vector<uint32_t> codePoints;
  for (const PlacedCharacter& placed : CharactersIn(first, count)) {
    // `character` holds one UTF-16 unit, so a code point such as 0x1F600 has to come from the
    // element.
    const bool takesTwoUnits = placed.element && placed.element->codePoint > 0xFFFF;
    codePoints.push_back(takesTwoUnits ? placed.element->codePoint : placed.character);
  }
  return TextOf(codePoints);
}

}  // namespace kr::text_mesh
