/*
 * Lays out a string with one TextGenerator and turns the glyph corners it yields into the
 * graphic's quads. Property changes that can alter the measured size end in Remeasure, which drops
 * both cached preferred sizes. NoticeChanges catches what no setter reports: a new canvas scale,
 * or a font atlas that moved on since the mesh was built.
 */
#include "platform/engine/ui/graphics/text.h"

#include "base/members.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/text/font.h"

namespace kr {

void Text::Reflect(MemberTable& members) {
  members.Field<&Text::text_>("text");
  members.Field<&Text::font_>("font");
  members.Field<&Text::fontSize_>("fontSize");
  members.Field<&Text::fontStyle_>("fontStyle");
  members.Field<&Text::alignment_>("alignment");
  members.Field<&Text::lineSpacing_>("lineSpacing");
  members.Field<&Text::wrap_>("wrap");
  members.Field<&Text::truncate_>("truncate");
  members.Field<&Text::bestFit_>("bestFit");
  members.Field<&Text::bestFitMinSize_>("bestFitMinSize");
  members.Field<&Text::bestFitMaxSize_>("bestFitMaxSize");
}

Ref<Font> Text::font() const {
  return font_ ? font_ : Font::Default();
}

void Text::setFont(const Ref<Font>& font) {
  SetTextField(font_, font);
  SetMaterialDirty();
}

// The area is placed so that the pivot falls on the origin: a size of 200 by 50 with the pivot at
// (0.5, 0.5) starts at (-100, -25).
TextSettings Text::GetGenerationSettings(Vector2 size) const {
  return {.font = font(),
          .fontSize = fontSize_,
          .fontStyle = fontStyle_,
          .color = color(),
          .lineSpacing = lineSpacing_,
          .alignment = alignment_,
          .wrap = wrap_,
          .truncate = truncate_,
          .area = Rect::From(-Vector2::Scale(size, rectTransform()->pivot()), size),
          .pixelsPerUnit = scale(),
          .resizeTextForBestFit = bestFit_,
          .resizeTextMinSize = bestFitMinSize_,
          .resizeTextMaxSize = bestFitMaxSize_};
}

HorizontalWrapMode Text::horizontalOverflow() const {
  return wrap_ ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
}

void Text::setHorizontalOverflow(HorizontalWrapMode mode) {
  setWrap(mode == HorizontalWrapMode::Wrap);
}

VerticalWrapMode Text::verticalOverflow() const {
  return truncate_ ? VerticalWrapMode::Truncate : VerticalWrapMode::Overflow;
}

void Text::setVerticalOverflow(VerticalWrapMode mode) {
  setTruncate(mode == VerticalWrapMode::Truncate);
}

void Text::FontTextureChanged() {
  if (!IsActive()) return;
  SetVerticesDirty();
  SetMaterialDirty();
}

Vector2 Text::GetTextAnchorPivot(Alignment alignment) {
  // LeadingShare counts from the top while the pivot counts from the bottom, hence the
  // subtraction. MiddleRight gives (1, 0.5) and TopLeft gives (0, 1).
  return {LeadingShare(alignment, 0), 1 - LeadingShare(alignment, 1)};
}

Ref<TextGenerator> Text::generator() const {
  // The same generator object is returned each time, so a later call replaces the layout that an
  // earlier caller still holds.
  generator_->Generate(text_, GetGenerationSettings(rect().size()));
  return generator_;
}

Ref<Texture> Text::mainTexture() const {
  return font()->texture();
}

float Text::preferredWidth() const {
  // The width is measured with an empty area, so it depends on the scale but not on the rectangle;
  // 0 stands in for the width.
  const Vector2 conditions{0, scale()};
  if (!width_ || width_->conditions != conditions) {
    width_ = {conditions, generator_->GetPreferredWidth(text_, GetGenerationSettings({}))};
  }
  return width_->size;
}

float Text::preferredHeight() const {
  // Wrapped lines depend on the width, so a new width makes the cached height unusable. The
  // rectangle's own height is not among the conditions.
  const Vector2 conditions{rect().width, scale()};
  if (!height_ || height_->conditions != conditions) {
    const TextSettings settings = GetGenerationSettings(rect().size());
    height_ = {conditions, generator_->GetPreferredHeight(text_, settings)};
  }
  return height_->size;
}

void Text::NoticeChanges(float canvasScale) {
  Super::NoticeChanges(canvasScale);
  if (Change(noticedScale_, canvasScale)) Remeasure();
  // IsActive comes first so that an inactive label does not record the new version; it still sees
  // the difference once it is active.
  if (IsActive() && Change(builtAtlasVersion_, font()->atlasVersion())) {
    SetVerticesDirty();
    SetMaterialDirty();
  }
}

void Text::FillMesh(VertexBuilder& mesh) {
  const std::span<const UIVertex> vertices = generator()->vertices();
  for (size_t i = 0; i < vertices.size(); i += 4) mesh.AddQuad(vertices.subspan(i).first<4>());
  // Read after generator() has run, so that a version raised by the layout itself counts as built
  // and does not cause another rebuild.
  builtAtlasVersion_ = font()->atlasVersion();
}

void Text::Remeasure() {
  // The cached conditions hold only width and scale, so a change of text or font would go
  // unnoticed if these were kept.
  width_ = height_ = std::nullopt;
  SetLayoutDirty();
  SetVerticesDirty();
}

float Text::scale() const {
  const Ref<Canvas> owner = canvas();
  return owner ? owner->scaleFactor() : 1;
}

}  // namespace kr
