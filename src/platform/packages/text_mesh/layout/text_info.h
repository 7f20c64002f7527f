#pragma once

#include "platform/packages/text_mesh/layout/mesh_info.h"

namespace kr::text_mesh {

/// The laid-out text of a label. Scripts may change all of it, so whoever reads it goes through the
/// functions that hold each count against its array.
class TextInfo : public Extends<TextInfo> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.TextInfo", Module::TextMesh);

  explicit TextInfo(const Ref<Label>& label = nullptr);
  ~TextInfo() override;

  /// Sets the counts to 0.
  void Clear();
  void ClearMeshes(bool updateMeshes);
  /// Leaves the meshes without room.
  void ResetVertexLayout(bool isVolumetric);
  /// Collapses the quads of each mesh beyond its material's use count.
  void ClearUnusedVertices(const Array<MaterialUse>& uses);
  void ClearLines();
  Array<MeshInfo> CopyMeshes() const;

  std::span<const PlacedCharacter> usedCharacters() const {
    return Used(characters, characterCount);
  }
  std::span<const WordInfo> usedWords() const { return Used(words, wordCount); }
  std::span<const LinkInfo> usedLinks() const { return Used(links, linkCount); }
  std::span<const LineInfo> usedLines() const { return Used(lines, lineCount); }
  std::span<const MeshInfo> usedMeshes() const { return Used(meshes, meshCount); }
  /// Throws unless they lie within those in use.
  std::span<const PlacedCharacter> CharactersIn(int first, int count) const;
  String GetText(int first, int count) const;

  Ref<Label> label;
  int characterCount = 0;
  int spriteCount = 0;
  int spaceCount = 0;
  int wordCount = 0;
  int linkCount = 0;
  int lineCount = 0;
  int pageCount = 0;
  int meshCount = 0;
  Array<PlacedCharacter> characters = Array<PlacedCharacter>::OfLength(0);
  Array<WordInfo> words;
  Array<LinkInfo> links;
  Array<LineInfo> lines = Array<LineInfo>::OfLength(0);
  Array<PageInfo> pages = Array<PageInfo>::OfLength(0);
  Array<MeshInfo> meshes = Array<MeshInfo>::OfLength(0);

 private:
  template <class T>
  static std::span<const T> Used(const Array<T>& items, int count) {
    if (!items) return {};
    return items.span().first(std::clamp(count, 0, items.length()));
  }
};

}  // namespace kr::text_mesh
