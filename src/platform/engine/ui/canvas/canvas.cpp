/*
 * Keeps a canvas's settings and fits a root canvas to the screen or to its camera's view. Mode,
 * camera and scale are stored on every canvas but read through the root, so on an inner canvas the
 * setters change a value that has no effect while it stays inner. Those setters and OnEnable end
 * in FitToView, which turns the settings into a pose, size and scale. Updating and the list of
 * drawn layers belong to the shared CanvasUpdater.
 */
#include "platform/engine/ui/canvas/canvas.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/ui/canvas/canvas_updater.h"

namespace kr {

void Canvas::Reflect(MemberTable& members) {
  members.Field<&Canvas::renderMode_>("renderMode");
  members.Field<&Canvas::worldCamera_>("worldCamera");
  members.Field<&Canvas::scaleFactor_>("scaleFactor");
  members.Field<&Canvas::sortingOrder>("sortingOrder");
  members.Field<&Canvas::overrideSorting>("overrideSorting");
  members.Field<&Canvas::sortingLayerId>("sortingLayerId");
  members.Field<&Canvas::pixelPerfect_>("pixelPerfect");
  members.Field<&Canvas::planeDistance>("planeDistance");
  members.Field<&Canvas::referencePixelsPerUnit>("referencePixelsPerUnit");
  members.Field<&Canvas::targetDisplay>("targetDisplay");
  members.Field<&Canvas::overridePixelPerfect>("overridePixelPerfect");
  members.Field<&Canvas::extraShaderChannels>("extraShaderChannels");
  members.Field<&Canvas::sortingGridSize>("sortingGridSize");
}

Canvas::RenderCallback& Canvas::preWillRender() {
  return Service<CanvasUpdater>().preWillRender;
}

Canvas::RenderCallback& Canvas::willRender() {
  return Service<CanvasUpdater>().willRender;
}

void Canvas::UpdateAll() {
  Service<CanvasUpdater>().Update();
}

Ref<Material> Canvas::defaultMaterial() {
  return CanvasPainter::defaultMaterial();
}

int Canvas::renderOrder() {
  const std::vector<CanvasLayer>& layers = Service<CanvasUpdater>().layers();
  // Compares each layer's canvas with this one. An inner canvas that does not override the sorting
  // starts no layer, so it is not found.
  const auto found = std::ranges::find(layers, this, &CanvasLayer::canvas);
  return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

int Canvas::sortingLayerValue() const {
  return SortingLayer::ValueOf(sortingLayerId);
}

Ref<Canvas> Canvas::rootCanvas() {
  // The search starts at the parent, or the canvas would find itself. With A above B above C, C
  // finds B, B finds A, and A finds none and returns itself.
  const Ref<Transform> parent = isAttached() ? transform()->parent() : nullptr;
  const Ref<Canvas> outer = parent ? parent->GetComponentInParent<Canvas>(true) : nullptr;
  return outer ? outer->rootCanvas() : this;
}

void Canvas::setRenderMode(RenderMode mode) {
  renderMode_ = mode;
  FitToView();
}

void Canvas::setWorldCamera(const Ref<Camera>& camera) {
  worldCamera_ = camera;
  FitToView();
}

bool Canvas::isOverlay() {
  const RenderMode mode = renderMode();
  // A CameraPlane canvas with no camera counts as an overlay, so in that mode a false result means
  // there is a camera to use.
  return mode != RenderMode::WorldSpace && !(mode == RenderMode::CameraPlane && worldCamera());
}

void Canvas::setScaleFactor(float factor) {
  constexpr float kSmallest = 0.01f;
  // Limits the factor to 0.01 up to 100, which keeps it from being zero where FitToView divides by
  // it.
  scaleFactor_ = Math::Clamp(factor, kSmallest, 1 / kSmallest);
  FitToView();
}

String Canvas::sortingLayerName() const {
  return SortingLayer::IdToName(sortingLayerId);
}

void Canvas::setSortingLayerName(const String& name) {
  // A negative id from the lookup becomes 0, the value sortingLayerId starts with.
  sortingLayerId = std::max(SortingLayer::NameToId(name), 0);
}

Vector2 Canvas::pixelSize() {
  // This is the part of the target that the camera draws to, whereas renderingDisplaySize gives
  // the whole target. A world-space canvas without a camera falls back to the screen.
  if (!isOverlay() && worldCamera()) return worldCamera()->pixelRect().size();
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vector2 Canvas::renderingDisplaySize() {
  const Ref<Camera> camera = isOverlay() ? nullptr : worldCamera();
  if (const Ref<RenderTexture> target = camera ? camera->targetTexture : nullptr) {
    return {static_cast<float>(target->width()), static_cast<float>(target->height())};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::FitToView() {
  // Changes made while the canvas is disabled are not lost, since OnEnable fits it again. Past
  // this line the canvas is its own root, so its private fields are the ones in force.
  if (renderMode_ == RenderMode::WorldSpace || !isActiveAndEnabled() || !isRootCanvas()) return;
  const Ref<RectTransform> rect = RectTransform::Of(gameObject());
  const Vector2 pixels = pixelSize();
  // With the pivot in the middle, the position set below is that of the canvas's centre.
  rect->setPivot({0.5f, 0.5f});
  // A screen of 1920 by 1080 at scale factor 2 gives a canvas of 960 by 540 units, which the local
  // scale then enlarges by 2.
  rect->setSize(pixels / scaleFactor_);

  float worldUnitsPerPixel = 1;
  if (isOverlay()) {
    rect->SetPositionAndRotation(Vector3::From(pixels / 2), Quaternion::identity());
  } else {
    const Vector3 center = worldCamera_->ViewportToWorldPoint({0.5f, 0.5f, planeDistance});
    const Vector3 top = worldCamera_->ViewportToWorldPoint({0.5f, 1, planeDistance});
    rect->SetPositionAndRotation(center, worldCamera_->transform()->rotation());
    // Centre to top is half the view's height at that distance. If it is 5 units and the view is
    // 1000 pixels high, a pixel is 0.01 units; the lower bound of 1 avoids dividing by zero.
    worldUnitsPerPixel = 2 * Vector3::Distance(center, top) / std::max(pixels.y, 1.f);
  }
  const float parentScale = rect->parent() ? rect->parent()->worldScale().y : 1;
  // Nothing can make up for a parent scaled to zero, so the local scale stays as it was. Position
  // and size are already set by then.
  if (parentScale == 0) return;
  rect->setLocalScale(Vector3::one() * (scaleFactor_ * worldUnitsPerPixel / parentScale));
}

void Canvas::OnAdded() {
  RectTransform::Of(gameObject());
}

void Canvas::OnEnable() {
  EnabledList<Canvas>::Add(this);
  Service<CanvasUpdater>().NoteNewContent();
  FitToView();
}

void Canvas::OnDisable() {
  EnabledList<Canvas>::Remove(this);
}

}  // namespace kr
