#pragma once

#include "platform/engine/ui/graphics/maskable_graphic.h"
#include "platform/engine/ui/layout/layout_roles.h"
#include "platform/packages/text_mesh/layout/text_info.h"

namespace kr::text_mesh {

/// Rich text that makes its own meshes from font and sprite assets. It lays itself out before the
/// frame is drawn, or at once when it is forced to; a derived class shows the result.
class Label : public Extends<Label, MaskableGraphic, ILayoutElement> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("TextMesh.Label", Module::TextMesh);
  static void Reflect(MemberTable& members);

  String text() const { return text_; }
  void setText(const String& text);
  /// Fills the places "{0}", "{1:0.00}" and so on.
  void SetFormatted(const String& format, std::initializer_list<float> numbers);
  void SetCharacters(const Array<char16_t>& characters, int start, int length);
  /// As it was last laid out, without the markup.
  String GetParsedText() const;

  const LabelSettings& settings() const { return settings_; }
  template <class T>
  void Set(T LabelSettings::*setting, const std::type_identity_t<T>& value) {
    if (!Change(settings_.*setting, value)) return;
    MarkChanged();
    if constexpr (std::is_same_v<T, bool>) {
      if (setting == &LabelSettings::ignoresVisibility) RecalculateClipping();
    }
  }

  Ref<FontAsset> font() const;
  void setFont(const Ref<FontAsset>& font) { Set(&LabelSettings::font, font); }
  Ref<TextStyle> style() const { return settings_.style ? settings_.style : TextStyle::normal(); }
  void setStyle(const Ref<TextStyle>& style) { Set(&LabelSettings::style, style); }
  /// While it sizes itself, the size that it chose.
  float fontSize() const { return settings_.fontSize * (settings_.autoSize ? zoom_ : 1); }
  void setFontSize(float size) { Set(&LabelSettings::fontSize, size); }
  Alignment alignment() const;
  void setAlignment(Alignment alignment);
  float alpha() const { return color().a; }
  void setAlpha(float alpha) { setColor(color().WithAlpha(alpha)); }
  bool isBold() const { return Has(settings_.emphasis, Emphasis::Bold); }
  float pixelsPerUnit() const;
  /// Shows what does not fit, if the overflow is `Linked`.
  Ref<Label> linkedLabel() const { return linked_; }
  void setLinkedLabel(const Ref<Label>& label);

  /// Its own choice, else its font's, else the UI's.
  Ref<Material> material() const override;
  void setMaterial(const Ref<Material>& material) override;
  /// The same, after replacing it once by a copy that no other label uses.
  Ref<Material> ownMaterial();
  /// One for each mesh. What is set lasts until the text is next laid out, except for the first.
  Array<Ref<Material>> sharedMaterials();
  void setSharedMaterials(const Array<Ref<Material>>& materials);
  Array<Ref<Material>> ownMaterials();

  /// Fades the tint that multiplies all its colours.
  void FadeColor(Color tint, float duration, bool inRealTime, bool withAlpha);
  void FadeOpacity(float alpha, float duration, bool inRealTime);

  /// Whether something has changed since it was last laid out.
  bool hasChanged() const { return hasChanged_; }
  void setHasChanged(bool changed);
  /// Has it measured and laid out again.
  void MarkChanged();
  void ForceUpdate(bool evenIfInactive = false);
  /// As it was last laid out.
  Ref<TextInfo> textInfo() const;
  /// Laid out first, if something has changed.
  Ref<TextInfo> CurrentTextInfo();
  /// Makes it its text.
  Ref<TextInfo> LayOut(const String& text);
  int firstOverflowingCharacter() const { return firstOverflowing_; }
  bool isOverflowing() const { return firstOverflowing_ >= 0; }
  bool isTruncated() const { return isTruncated_; }

  /// That of the first mesh info.
  Ref<Mesh> mesh();
  /// Shows what scripts have made of the text info's arrays.
  void UploadVertices();
  /// Each shows other geometry until the text is next laid out.
  void ShowMesh(const Ref<Mesh>& mesh, int index);
  void SetPositions(const Array<Vector3>& positions);
  void ClearMesh(bool show = true);

  /// Around its quads, and around the cells of its characters.
  Bounds bounds() const;
  Bounds TextBounds(bool visibleOnly) const;
  /// With its margins. A width that is not positive sets no limit.
  Vector2 Measure(const String& text, float width) const;
  float preferredWidth() const override;
  float preferredHeight() const override;

  void SetVerticesDirty() override;
  void NoticeChanges(float canvasScale) override;

  /// Raised when the text info is filled, while its arrays can still change what is drawn.
  Action<Ref<TextInfo>> beforeDrawing;

 protected:
  /// Draws a mesh that has a sub-mesh for each of the parts.
  virtual void Show(const Ref<Mesh>& /*mesh*/, std::span<const MeshInfo> /*parts*/) {}

  void UpdateGeometry() override;
  void UpdateMaterial() override { ShowMeshes(); }
  void DropReferences() override;

 private:
  Rect textArea() const;
  void Generate();
  void PassOnOverflow();
  void ShowMeshes();

  String text_;
  LabelSettings settings_;
  Ref<Material> chosenMaterial_;
  Ref<Label> linked_;

  mutable Ref<TextInfo> info_;
  Ref<Mesh> combined_;
  int ownMaterialId_ = 0;
  bool hasChanged_ = true;
  bool isGenerating_ = false;
  Rect generatedArea_;
  int assetRevision_ = 0;
  float zoom_ = 1;
  int firstOverflowing_ = -1;
  bool isTruncated_ = false;
  /// What it was last laid out with, while a clip player that writes the settings straight into
  /// their fields may drive it.
  struct Animated {
    LabelSettings settings;
    Color color;
    bool operator==(const Animated&) const = default;
  };
  std::optional<Animated> animated_;
  mutable std::optional<float> preferredWidth_;
  /// The width for which it was measured, and the height.
  mutable std::optional<Vector2> preferredHeight_;
};

}  // namespace kr::text_mesh
