#pragma once

#include "base/list.h"
#include "platform/engine/ui/graphics/ui_vertex.h"
#include "platform/engine/ui/text/text_settings.h"

namespace kr {

/// Where one UTF-16 unit of a text was put.
struct UICharacterInfo {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.UICharacterInfo", Module::Engine);

  /// The top of a caret that stands before it.
  Vector2 position;
  float width = 0;
};

struct UILineInfo {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.UILineInfo", Module::Engine);

  int firstCharacter = 0;
  float top = 0;
  float height = 0;
  float width = 0;
};

/// Breaks a text into lines and makes a quad for each glyph that shows. Lines break after spaces
/// and between ideographs, and inside a word only if it is too long for a line of its own.
class TextGenerator : public Extends<TextGenerator> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.TextGenerator", Module::Engine);

  TextGenerator() = default;
  /// Makes room for that many characters of text before it needs more.
  explicit TextGenerator(int characters);

  /// Does nothing if the result of the last call is still good.
  void Generate(const String& text, const TextSettings& settings);
  /// Generates, and says whether the text could be laid out: not with a font that was destroyed,
  /// which leaves the last result as it was.
  bool Populate(const String& text, const TextSettings& settings);
  bool IsCurrent(const String& text, const TextSettings& settings) const;
  /// Makes the next `Generate` lay the text out again.
  void Invalidate() { atlasVersion_ = -1; }

  /// The width that the text needs if no line is to wrap.
  float GetPreferredWidth(const String& text, const TextSettings& settings) const;
  /// The height that it needs at the width of the settings' area.
  float GetPreferredHeight(const String& text, const TextSettings& settings) const;

  /// Four to a quad.
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  /// One for each unit of the lines that show, and one more for the place behind them.
  const std::vector<UICharacterInfo>& characters() const { return characters_; }
  const std::vector<UILineInfo>& lines() const { return lines_; }

  int vertexCount() const { return static_cast<int>(vertices_.size()); }
  int characterCount() const { return static_cast<int>(characters_.size()); }
  int lineCount() const { return static_cast<int>(lines_.size()); }
  /// The units on the lines that show, without the place behind them.
  int characterCountVisible() const { return std::max(0, characterCount() - 1); }
  /// What the quads cover; empty without any.
  Rect rectExtents() const;
  /// The size that the last text was laid out at: the settings' own, or the one that best fit.
  int fontSizeUsedForBestFit() const { return fontSizeUsed_; }

  /// Each replaces what the list holds.
  void GetVertices(const ListRef<UIVertex>& into) const;
  void GetCharacters(const ListRef<UICharacterInfo>& into) const;
  void GetLines(const ListRef<UILineInfo>& into) const;
  // Each a copy of its own.
  std::vector<UIVertex> GetVerticesArray() const { return vertices_; }
  std::vector<UICharacterInfo> GetCharactersArray() const { return characters_; }
  std::vector<UILineInfo> GetLinesArray() const { return lines_; }

  /// The line that the caret is on when it stands before that unit.
  int LineOf(int characterIndex) const;
  /// The caret position nearest to a point.
  int CharacterAt(Vector2 point) const;

 private:
  String text_;
  TextSettings settings_;
  int atlasVersion_ = -1;
  int fontSizeUsed_ = 0;
  std::vector<UIVertex> vertices_;
  std::vector<UICharacterInfo> characters_;
  std::vector<UILineInfo> lines_;
};

}  // namespace kr
