#pragma once

#include "platform/engine/ui/graphics/maskable_graphic.h"
#include "platform/engine/ui/layout/layout_roles.h"
#include "platform/engine/ui/text/text_generator.h"

namespace kr {

/// A label: plain text in one font, size and colour. See `TextSettings` for the properties.
class Text : public Extends<Text, MaskableGraphic, ILayoutElement> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.Text", Module::EngineUI);
  static void Reflect(MemberTable& members);

  /// Never null: null is stored as empty.
  String text() const { return text_; }
  void setText(const String& text) { SetTextField(text_, String(text.text())); }
  /// The default font unless another was set.
  Ref<Font> font() const;
  void setFont(const Ref<Font>& font);
  int fontSize() const { return fontSize_; }
  void setFontSize(int size) { SetTextField(fontSize_, size); }
  FontStyle fontStyle() const { return fontStyle_; }
  void setFontStyle(FontStyle style) { SetTextField(fontStyle_, style); }
  Alignment alignment() const { return alignment_; }
  void setAlignment(Alignment alignment) { SetMeshField(alignment_, alignment); }
  float lineSpacing() const { return lineSpacing_; }
  void setLineSpacing(float spacing) { SetTextField(lineSpacing_, spacing); }
  bool wrap() const { return wrap_; }
  void setWrap(bool wrap) { SetTextField(wrap_, wrap); }
  bool truncate() const { return truncate_; }
  void setTruncate(bool truncate) { SetMeshField(truncate_, truncate); }
  /// The wrapping and truncation seen as modes.
  HorizontalWrapMode horizontalOverflow() const;
  void setHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const;
  void setVerticalOverflow(VerticalWrapMode mode);
  /// Whether it takes the largest size between the two at which it fits its rectangle, in place
  /// of its font size.
  bool bestFit() const { return bestFit_; }
  void setBestFit(bool fit) { SetTextField(bestFit_, fit); }
  int bestFitMinSize() const { return bestFitMinSize_; }
  void setBestFitMinSize(int size) { SetTextField(bestFitMinSize_, size); }
  int bestFitMaxSize() const { return bestFitMaxSize_; }
  void setBestFitMaxSize(int size) { SetTextField(bestFitMaxSize_, size); }
  /// Screen pixels to a unit of its canvas, for which its glyphs are rasterised.
  float pixelsPerUnit() const { return scale(); }

  /// Builds it again after its font's texture changed under it.
  void FontTextureChanged();
  /// The point of a rectangle, in shares from the bottom left, that text aligned so clings to.
  static Vector2 GetTextAnchorPivot(Alignment alignment);

  /// Its properties, for a rectangle of that size.
  TextSettings GetGenerationSettings(Vector2 size) const;
  /// Holds the layout of its text as it is now.
  Ref<TextGenerator> generator() const;

  Ref<Texture> mainTexture() const override;
  float preferredWidth() const override;
  float preferredHeight() const override;
  void NoticeChanges(float canvasScale) override;

 protected:
  void FillMesh(VertexBuilder& mesh) override;

 private:
  /// A preferred size, with the width and the scale for which it was measured.
  struct Measure {
    Vector2 conditions;
    float size;
  };

  template <class T>
  void SetTextField(T& field, const T& value) {
    if (Change(field, value)) Remeasure();
  }

  void Remeasure();
  float scale() const;

  String text_ = "";
  Ref<Font> font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  Alignment alignment_ = Alignment::TopLeft;
  float lineSpacing_ = 1;
  bool wrap_ = true;
  bool truncate_ = false;
  bool bestFit_ = false;
  int bestFitMinSize_ = 10;
  int bestFitMaxSize_ = 40;

  Ref<TextGenerator> generator_ = New<TextGenerator>();
  mutable std::optional<Measure> width_;
  mutable std::optional<Measure> height_;
  float noticedScale_ = 1;
  int builtAtlasVersion_ = -1;
};

}  // namespace kr
