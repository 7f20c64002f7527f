/*
 * Keeps what a canvas shows of an element in step with its state. Setters only mark vertices or
 * material dirty and request a rebuild; `Rebuild` later does the marked work in the graphics stage
 * and hands the result to the `CanvasRenderer`. `NoticeChanges` advances a running fade and
 * catches size changes by comparing with the rectangle last built for. Tint lives on the renderer,
 * so fading needs no new mesh.
 */
#include "platform/engine/ui/graphics/graphic.h"

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/canvas_painter.h"
#include "platform/engine/ui/canvas/canvas_updater.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/graphics/mesh_effect.h"

namespace kr {

void Graphic::Reflect(MemberTable& members) {
  members.Field<&Graphic::color_>("color");
  members.Field<&Graphic::material_>("material");
  members.Field<&Graphic::raycastTarget_>("raycastTarget");
  members.Field<&Graphic::raycastPadding>("raycastPadding");
}

Ref<Material> Graphic::defaultMaterial() {
  return CanvasPainter::defaultMaterial();
}

Ref<Material> Graphic::material() const {
  return material_ ? material_ : defaultMaterial();
}

void Graphic::setMaterial(const Ref<Material>& material) {
  if (Change(material_, material)) SetMaterialDirty();
}

Ref<Texture> Graphic::mainTexture() const {
  // Asks only the material that was set; the default material's texture is not consulted.
  if (material_ && material_->mainTexture()) return material_->mainTexture();
  return Texture2D::whiteTexture();
}

Ref<Canvas> Graphic::canvas() const {
  return isAttached() ? FindWorkingAbove<Canvas>(gameObject()) : nullptr;
}

Ref<CanvasRenderer> Graphic::canvasRenderer() const {
  return gameObject()->GetOrAddComponent<CanvasRenderer>();
}

void Graphic::SetAllDirty() {
  SetLayoutDirty();
  SetVerticesDirty();
  SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
  if (!IsActive()) return;
  Super::SetLayoutDirty();
  onLayoutDirty.Raise();
}

void Graphic::SetVerticesDirty() {
  // An inactive graphic records nothing, which is why `OnEnable` marks everything dirty again.
  if (!IsActive()) return;
  verticesDirty_ = true;
  RequestRebuild();
  onVerticesDirty.Raise();
}

void Graphic::SetMaterialDirty() {
  if (!IsActive()) return;
  materialDirty_ = true;
  RequestRebuild();
  onMaterialDirty.Raise();
}

void Graphic::Rebuild(CanvasUpdateStage stage) {
  // Leaving here, as a culled graphic does, keeps both flags set, so the pending work is not lost.
  if (stage != CanvasUpdateStage::Graphics || !IsActive() || canvasRenderer()->culled) return;
  // The flag is cleared before building, so a change made during the build marks it anew.
  // `builtRect_` comes first because `UpdateGeometry` reads it.
  if (std::exchange(verticesDirty_, false)) {
    builtRect_ = rect();
    UpdateGeometry();
  }
  if (std::exchange(materialDirty_, false)) UpdateMaterial();
}

void Graphic::FadeTint(Color tint, float duration) {
  Color& shown = canvasRenderer()->tint;
  // A new fade replaces the running one and starts from the tint shown now, so there is no jump.
  fade_.reset();
  if (duration > 0 && IsActive()) {
    fade_ = {shown, tint, Time::unscaledTime(), duration};
  } else {
    shown = tint;
  }
}

void Graphic::FadeAlpha(float alpha, float duration) {
  // Builds on the running fade's goal, not the tint of the moment: fading alpha to 0 halfway to
  // red still ends at red, with alpha 0.
  FadeTint((fade_ ? fade_->to : canvasRenderer()->tint).WithAlpha(alpha), duration);
}

void Graphic::FadeTo(Color tint, float duration, bool useColor, bool useAlpha) {
  if (!useColor && !useAlpha) return;
  const Color now = fade_ ? fade_->to : canvasRenderer()->tint;
  const Color target = useColor ? tint.WithAlpha(useAlpha ? tint.a : now.a) : now.WithAlpha(tint.a);
  FadeTint(target, duration);
}

Vector2 Graphic::PixelAdjustPoint(Vector2 point) const {
  return RectUtility::PixelAdjustPoint(point, transform(), canvas());
}

Rect Graphic::GetPixelAdjustedRect() const {
  return RectUtility::PixelAdjustRect(rectTransform(), canvas());
}

Rect Graphic::raycastRect() const {
  const Rect own = rect();
  const Vector2 min = own.min() + raycastPadding.xy();
  const Vector2 max = own.max() - Vector2{raycastPadding.z, raycastPadding.w};
  // Padding wider than the rectangle gives size zero, not a negative one: a width of 100 less 60
  // on both sides is -20, which becomes 0.
  return Rect::From(min, Vector2::Max(max - min, {}));
}

Rect Graphic::drawnBounds() const {
  const Rect own = rect();
  const Rect drawn = canvasRenderer()->bounds();
  const Vector2 min = Vector2::Min(own.min(), drawn.min());
  return Rect::From(min, Vector2::Max(own.max(), drawn.max()) - min);
}

void Graphic::NoticeChanges(float /*canvasScale*/) {
  if (fade_) {
    // `FadeTint` stores a fade only for a positive duration, so this never divides by zero.
    const float progress = (Time::unscaledTime() - fade_->start) / fade_->duration;
    canvasRenderer()->tint =
        progress < 1 ? Color::Lerp(fade_->from, fade_->to, progress) : fade_->to;
    if (progress >= 1) fade_.reset();
  }
  if (!verticesDirty_ && rect() != builtRect_) SetVerticesDirty();
}

void Graphic::OnAdded() {
  Super::OnAdded();
  canvasRenderer();
}

void Graphic::OnEnable() {
  canvasRenderer();
  Service<CanvasUpdater>().NoteNewContent();
  SetAllDirty();
}

void Graphic::OnDisable() {
  if (const Ref<CanvasRenderer> renderer = GetComponent<CanvasRenderer>()) {
    renderer->Clear();
    // A duration of 0 puts the tint at its goal at once, so a fade cut short does not leave a
    // half-way tint.
    if (fade_) FadeTint(fade_->to, 0);
  }
  // Calls the base directly, past the `IsActive` test in this class's override; `onLayoutDirty` is
  // not raised.
  Super::SetLayoutDirty();
}

void Graphic::OnTransformParentChanged() {
  if (!IsActive()) return;
  Service<CanvasUpdater>().NoteNewContent();
  SetAllDirty();
}

void Graphic::FillMesh(VertexBuilder& mesh) {
  mesh.AddRect(rect(), {0, 0, 1, 1}, Color32::From(color()));
}

void Graphic::UpdateGeometry() {
  const auto mesh = New<VertexBuilder>();
  // A negative size adds no triangles of its own, but the effects still run and the result still
  // replaces the old geometry.
  if (builtRect_.width >= 0 && builtRect_.height >= 0) FillMesh(*mesh);
  ForEachWorking<MeshEffect>(sceneObject(), [&](MeshEffect& effect) { effect.Modify(mesh); });
  canvasRenderer()->SetGeometry(*mesh);
}

void Graphic::UpdateMaterial() {
  canvasRenderer()->SetMaterial(0, materialForRendering(), mainTexture());
}

void Graphic::DropReferences() {
  onLayoutDirty = onVerticesDirty = onMaterialDirty = nullptr;
  Super::DropReferences();
}

}  // namespace kr
