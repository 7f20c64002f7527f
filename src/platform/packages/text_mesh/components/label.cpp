/*
 * Lays out a text, turns it into one or more meshes and shows them. Changes mostly just set
 * hasChanged_; the layout is made again when the geometry is updated or when a caller asks for
 * current results, and also if the text area differs from the one last used. Generate is the one
 * place that does this: it fills the text info, hands overflowing text to the linked label, lets
 * handlers alter the result and then uploads it. Preferred sizes are measured apart from that and
 * cached until the next change.
 */
#include "platform/packages/text_mesh/components/label.h"

#include "base/composite_format.h"
#include "base/members.h"
#include "base/scope_exit.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/packages/text_mesh/layout/text_mesher.h"

namespace kr::text_mesh {
namespace {

// Turns scaled seconds into real ones: 2 seconds at a time scale of 0.5 last 4 real seconds.
float RealSeconds(float duration, bool inRealTime) {
  return inRealTime ? duration : duration / Time::timeScale();
}

void Include(std::optional<Bounds>& bounds, Vector3 point) {
  // The box starts at the first point, as an empty one would wrongly take in the origin.
  if (!bounds) bounds = Bounds{point, {}};
  bounds->Encapsulate(point);
}

}  // namespace

void Label::Reflect(MemberTable& members) {
  members.Field<&Label::text_>("text");
  members.Field<&Label::settings_>("settings");
  members.Field<&Label::chosenMaterial_>("chosenMaterial");
  members.Field<&Label::linked_>("linked");
}

void Label::setText(const String& text) {
  if (Change(text_, text)) MarkChanged();
}

void Label::SetFormatted(const String& format, std::initializer_list<float> numbers) {
  std::vector<Ref<Object>> arguments;
  for (const float number : numbers) arguments.push_back(BoxValue(number));
  setText(CompositeFormat(format, arguments));
}

void Label::SetCharacters(const Array<char16_t>& characters, int start, int length) {
  CheckRange(start, length, characters.length());
  setText(String::FromUtf16({characters.span().data() + start, static_cast<size_t>(length)}));
}

String Label::GetParsedText() const {
  return textInfo()->GetText(0, textInfo()->characterCount);
}

Ref<FontAsset> Label::font() const {
  return settings_.font ? settings_.font : FontAsset::Default();
}

// Packs both axes into one number, three horizontal values to each vertical one: vertical 2 and
// horizontal 1 give 7. The setter undoes it with 7 / 3 = 2 and 7 % 3 = 1.
Alignment Label::alignment() const {
  return Alignment{3 * static_cast<int>(settings_.verticalAlignment) +
                   static_cast<int>(settings_.horizontalAlignment)};
}

void Label::setAlignment(Alignment alignment) {
  Set(&LabelSettings::horizontalAlignment, HorizontalAlignment{static_cast<int>(alignment) % 3});
  Set(&LabelSettings::verticalAlignment, VerticalAlignment{static_cast<int>(alignment) / 3});
}

float Label::pixelsPerUnit() const {
  const Ref<Canvas> owner = canvas();
  return owner ? owner->scaleFactor() : 1;
}

// Follows the chain from the new label and refuses it if it leads back here. The labels met are
// remembered so that a ring without this label ends the walk too. Null unlinks.
void Label::setLinkedLabel(const Ref<Label>& label) {
  RequireAlive();
  // A template may have authored a ring further on.
  std::vector<Ref<Label>> met;
  for (Ref<Label> next = label; next && std::ranges::count(met, next) == 0; next = next->linked_) {
    if (next == this) throw ArgumentException("Linked labels cannot form a ring.");
    met.push_back(next);
  }
  if (Change(linked_, label)) MarkChanged();
}

Ref<Material> Label::material() const {
  if (chosenMaterial_) return chosenMaterial_;
  return font()->material ? font()->material : defaultMaterial();
}

// The preferred sizes stay cached, since Measure does not depend on the material.
void Label::setMaterial(const Ref<Material>& material) {
  if (Change(chosenMaterial_, material)) SetVerticesDirty();
}

// The id of the last copy tells whether the material in use is already this label's own. Repeated
// calls thus give the same copy, until another material is set.
Ref<Material> Label::ownMaterial() {
  if (material()->instanceId() != ownMaterialId_) {
    const auto copy = New<Material>(material());
    ownMaterialId_ = copy->instanceId();
    setMaterial(copy);
  }
  return material();
}

Array<Ref<Material>> Label::sharedMaterials() {
  const Ref<TextInfo> info = CurrentTextInfo();
  std::vector<Ref<Material>> materials;
  for (const MeshInfo& part : info->usedMeshes()) materials.push_back(part.material);
  return Array<Ref<Material>>::Of(materials);
}

void Label::setSharedMaterials(const Array<Ref<Material>>& materials) {
  if (materials.length() > 0) setMaterial(materials[0]);
  // Has to follow setMaterial, which makes the layout stale. Generating it after the loop would
  // fill the info anew, over the materials set there.
  const Ref<TextInfo> info = CurrentTextInfo();
  for (int i = 0; i < std::min(materials.length(), info->meshCount); ++i)
    info->meshes[i].material = materials[i];
  ShowMeshes();
}

Array<Ref<Material>> Label::ownMaterials() {
  const Ref<Material> own = ownMaterial();
  const Array<Ref<Material>> materials = sharedMaterials();
  for (int i = 0; i < materials.length(); ++i) {
    // The first part, and a part without material, get the label's own one. Other parts get a new
    // copy at each call.
    if (materials[i] != own)
      materials.Set(i, i > 0 && materials[i] ? New<Material>(materials[i]) : own);
  }
  setSharedMaterials(materials);
  return materials;
}

void Label::FadeColor(Color tint, float duration, bool inRealTime, bool withAlpha) {
  // Without alpha, the fade aims at the alpha shown now, so that only the colour moves.
  FadeTint(withAlpha ? tint : tint.WithAlpha(canvasRenderer()->tint.a),
           RealSeconds(duration, inRealTime));
}

void Label::FadeOpacity(float alpha, float duration, bool inRealTime) {
  FadeAlpha(alpha, RealSeconds(duration, inRealTime));
}

void Label::setHasChanged(bool changed) {
  if (changed) MarkChanged();
  hasChanged_ = changed;
}

void Label::MarkChanged() {
  preferredWidth_.reset();
  preferredHeight_.reset();
  SetVerticesDirty();
  SetLayoutDirty();
}

void Label::ForceUpdate(bool evenIfInactive) {
  if (IsActive() || evenIfInactive) Generate();
}

Ref<TextInfo> Label::textInfo() const {
  RequireAlive();
  if (!info_) info_ = New<TextInfo>(const_cast<Label*>(this));
  return info_;
}

Ref<TextInfo> Label::CurrentTextInfo() {
  // The area is compared as well, because a new size or margin need not have set the flag.
  if (hasChanged_ || generatedArea_ != textArea()) Generate();
  return textInfo();
}

Ref<TextInfo> Label::LayOut(const String& text) {
  setText(text);
  Generate();
  return textInfo();
}

Ref<Mesh> Label::mesh() {
  return CurrentTextInfo()->meshes[0].mesh;
}

void Label::UploadVertices() {
  for (const MeshInfo& part : textInfo()->usedMeshes()) part.Upload();
  ShowMeshes();
}

void Label::ShowMesh(const Ref<Mesh>& mesh, int index) {
  const Ref<Mesh> shown = textInfo()->meshes[index].mesh;
  if (shown != mesh) shown->Assign(*mesh);
  ShowMeshes();
}

void Label::SetPositions(const Array<Vector3>& positions) {
  mesh()->SetVertices(positions.span());
  ShowMeshes();
}

void Label::ClearMesh(bool show) {
  textInfo()->ClearMeshes(show);
  if (show) ShowMeshes();
}

// Covers the meshes as last generated; pending changes are not laid out first.
Bounds Label::bounds() const {
  std::optional<Bounds> bounds;
  for (const MeshInfo& part : textInfo()->usedMeshes()) {
    for (const Vector3& position : part.positions.span()) Include(bounds, position);
  }
  return bounds.value_or(Bounds());
}

Bounds Label::TextBounds(bool visibleOnly) const {
  std::optional<Bounds> bounds;
  for (const PlacedCharacter& character : textInfo()->usedCharacters()) {
    if (visibleOnly && !character.isVisible) continue;
    Include(bounds, {character.penStart, character.bottom, 0});
    Include(bounds, {character.penEnd, character.top, 0});
  }
  return bounds.value_or(Bounds());
}

// A width of 0 or less means no limit. Margins are taken off before the layout and added to its
// size: width 200 with 10 on each side leaves 180, and a text 150 wide then measures 170.
Vector2 Label::Measure(const String& text, float width) const {
  const Vector4 margin = settings_.margin;
  const Vector2 margins{margin.x + margin.z, margin.y + margin.w};
  const Rect area{0, 0, width > 0 ? width - margins.x : Math::kInfinity, Math::kInfinity};
  return TextLayout(text, settings_, color(), area).size() + margins;
}

float Label::preferredWidth() const {
  if (!preferredWidth_) preferredWidth_ = Measure(text_, 0).x;
  return *preferredWidth_;
}

float Label::preferredHeight() const {
  const float width = rect().width;
  // The height depends on where lines wrap, so it is kept together with the width it was measured
  // for.
  if (!preferredHeight_ || preferredHeight_->x != width)
    preferredHeight_ = Vector2{width, Measure(text_, width).y};
  return preferredHeight_->y;
}

void Label::SetVerticesDirty() {
  hasChanged_ = true;
  Super::SetVerticesDirty();
}

void Label::NoticeChanges(float canvasScale) {
  // The base would take a size for new that a forced update has already dealt with.
  const bool isCurrent = !hasChanged_ && generatedArea_ == textArea();
  Super::NoticeChanges(canvasScale);
  // Must come before the two checks below, or it would wipe out the changes they mark.
  if (isCurrent) hasChanged_ = false;
  if (Change(assetRevision_, GlyphAsset::revision())) MarkChanged();
  if (animated_ && animated_ != Animated{settings_, color()}) MarkChanged();
}

void Label::UpdateGeometry() {
  if (hasChanged_ || generatedArea_ != textArea()) {
    Generate();
  } else {
    ShowMeshes();
  }
}

void Label::DropReferences() {
  // Others may still hold the info, so its way back to this label is cut.
  if (info_) {
    info_->label = nullptr;
    info_ = nullptr;
  }
  settings_ = {};
  animated_.reset();
  combined_ = nullptr;
  beforeDrawing = nullptr;
  Super::DropReferences();
}

// The margin is left, top, right, bottom, with y pointing up: in a rect from 0 to 100, a top
// margin of 10 and a bottom one of 20 leave 20 to 90.
Rect Label::textArea() const {
  const Rect whole = rect();
  const Vector4 margin = settings_.margin;
  return Rect::MinMaxRect(whole.xMin() + margin.x, whole.yMin() + margin.w, whole.xMax() - margin.z,
                          whole.yMax() - margin.y);
}

void Label::Generate() {
  // Handlers and linked labels can lead back here; the inner call then does nothing. The reference
  // keeps the label alive through them, and is declared before the scope exit so that the flag is
  // reset while the label still exists.
  if (std::exchange(isGenerating_, true)) return;
  const Ref<Label> keepAlive = this;
  const ScopeExit finish = [this] { isGenerating_ = false; };
  // Resizing comes before the area is read, so that the layout uses the new size.
  if (settings_.fitsContainer) rectTransform()->setSize(Measure(text_, 0));
  hasChanged_ = false;
  generatedArea_ = textArea();
  assetRevision_ = GlyphAsset::revision();
  animated_.reset();
  if (settings_.usesLegacyAnimation) animated_ = Animated{settings_, color()};

  TextLayout layout(text_, settings_, color(), generatedArea_);
  layout.Arrange();
  zoom_ = layout.zoom();
  firstOverflowing_ = layout.firstOverflowing();
  isTruncated_ = layout.isTruncated();
  const Ref<TextInfo> info = textInfo();
  info->label = this;
  FillTextInfo(layout, material(), *info);
  PassOnOverflow();

  if (settings_.renderFlags == RenderFlags::None) return;
  beforeDrawing.Raise(info);
  // A handler may have destroyed the label.
  if (!isDestroyed()) UploadVertices();
}

// The linked label gets the whole text and skips what fitted here: if character 120 is the first
// to overflow, it starts at 120. When nothing overflows its text is emptied, which clears what an
// earlier overflow left there.
void Label::PassOnOverflow() {
  const Ref<Label> linked = linked_;
  if (settings_.overflow != Overflow::Linked || !linked) return;
  linked->Set(&LabelSettings::firstVisibleCharacter, std::max(firstOverflowing_, 0));
  linked->setText(isOverflowing() ? text_ : "");
}

void Label::ShowMeshes() {
  if (!IsActive()) return;
  const std::span<const MeshInfo> used = textInfo()->usedMeshes();
  const std::vector<MeshInfo> parts(used.begin(), used.end());
  if (parts.size() == 1) {
    Show(parts[0].mesh, parts);
    return;
  }
  // Several parts go into one mesh but remain separate submeshes, so that each can keep its own
  // material. With no parts at all, the combined mesh is made from nothing.
  std::vector<CombineInstance> pieces(parts.size());
  for (size_t i = 0; i < parts.size(); ++i) pieces[i].setMesh(parts[i].mesh);
  if (!combined_) combined_ = New<Mesh>();
  combined_->CombineMeshes(pieces, /*mergeSubMeshes=*/false);
  Show(combined_, parts);
}

}  // namespace kr::text_mesh
