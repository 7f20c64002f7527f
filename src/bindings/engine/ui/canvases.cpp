#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/canvas_group.h"
#include "platform/engine/ui/canvas/canvas_renderer.h"
#include "platform/engine/ui/canvas/rect_mask.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/graphics/vertex_builder.h"

namespace kr {
namespace {

void Describe(Wrap<RectTransform>& w) {
  w.Constructor<>();
  w.Static<&RectTransform::Create>("Create");
  w.Static<&RectTransform::Of>("Of");
  w.Method<&RectTransform::SetAnchors>("SetAnchors");
  w.Method<&RectTransform::SetSizeOnAxis>("SetSizeOnAxis");
  w.Method<&RectTransform::PlaceOnAxis>("PlaceOnAxis");
  w.Method<&RectTransform::PlaceFromEdge>("PlaceFromEdge");
  w.Method<&RectTransform::FillParent>("FillParent");
  w.Method("GetWorldCorners",
           [](const RectTransform& self) { return Array<Vector3>::Of(self.worldCorners()); });
  w.Method("GetLocalCorners",
           [](const RectTransform& self) { return Array<Vector3>::Of(self.localCorners()); });
  w.Property<&RectTransform::anchorMin, &RectTransform::setAnchorMin>("anchorMin");
  w.Property<&RectTransform::anchorMax, &RectTransform::setAnchorMax>("anchorMax");
  w.Property<&RectTransform::pivot, &RectTransform::setPivot>("pivot");
  w.Property<&RectTransform::anchoredPosition, &RectTransform::setAnchoredPosition>(
      "anchoredPosition");
  w.Property<&RectTransform::sizeOffset, &RectTransform::setSizeOffset>("sizeOffset");
  w.Property<&RectTransform::offsetMin, &RectTransform::setOffsetMin>("offsetMin");
  w.Property<&RectTransform::offsetMax, &RectTransform::setOffsetMax>("offsetMax");
  w.Property<&RectTransform::size, &RectTransform::setSize>("size");
  w.Property<&RectTransform::rect>("rect");
  w.Property<&RectTransform::rectParent>("rectParent");
  w.Event<&RectTransform::reapplyDrivenProperties>("reapplyDrivenProperties");
}

void Describe(Wrap<RectUtility>& w) {
  w.Static<&RectUtility::ScreenToWorldPoint>("ScreenToWorldPoint");
  w.Static<&RectUtility::ScreenToLocalPoint>("ScreenToLocalPoint");
  w.Static<&RectUtility::ContainsScreenPoint>("ContainsScreenPoint");
  w.Static<&RectUtility::WorldToScreenPoint>("WorldToScreenPoint");
  w.Static<&RectUtility::BoundsIn>("BoundsIn");
  w.Static<&RectUtility::FlipLayoutOnAxis>("FlipLayoutOnAxis");
  w.Static<&RectUtility::FlipLayoutAxes>("FlipLayoutAxes");
}

void Describe(Wrap<UIBehaviour>& w) {
  w.Method<&UIBehaviour::IsActive>("IsActive");
  w.Method<&UIBehaviour::IsDestroyed>("IsDestroyed");
  w.Method<&UIBehaviour::SetLayoutDirty>("SetLayoutDirty");
  w.Property<&UIBehaviour::rectTransform>("rectTransform");
}

void Describe(Wrap<Canvas>& w) {
  w.Constructor<>();
  w.Static<&Canvas::UpdateAll>("UpdateAll");
  w.Method<&Canvas::FitToView>("FitToView");
  w.Property<&Canvas::rootCanvas>("rootCanvas");
  w.Property<&Canvas::isRootCanvas>("isRootCanvas");
  w.Property<&Canvas::renderMode, &Canvas::setRenderMode>("renderMode");
  w.Property<&Canvas::worldCamera, &Canvas::setWorldCamera>("worldCamera");
  w.Property<&Canvas::isOverlay>("isOverlay");
  w.Property<&Canvas::scaleFactor, &Canvas::setScaleFactor>("scaleFactor");
  w.Property<&Canvas::pixelSize>("pixelSize");
  w.AutoProperty<&Canvas::sortingOrder>("sortingOrder");
  w.AutoProperty<&Canvas::overrideSorting>("overrideSorting");
  w.Property<&Canvas::sortingLayerName, &Canvas::setSortingLayerName>("sortingLayerName");
  w.AutoProperty<&Canvas::sortingLayerId>("sortingLayerId");
  w.Property<&Canvas::pixelPerfect, &Canvas::setPixelPerfect>("pixelPerfect");
  w.AutoProperty<&Canvas::planeDistance>("planeDistance");
  w.AutoProperty<&Canvas::referencePixelsPerUnit>("referencePixelsPerUnit");
  w.Event<&Canvas::preWillRender>("preWillRender");
  w.Event<&Canvas::willRender>("willRender");
}

void Describe(Wrap<CanvasGroup>& w) {
  w.Constructor<>();
  w.Static<&CanvasGroup::AllowInteraction>("AllowInteraction");
  w.Property<&CanvasGroup::alpha, &CanvasGroup::setAlpha>("alpha");
  w.AutoProperty<&CanvasGroup::interactable>("interactable");
  w.AutoProperty<&CanvasGroup::blocksRaycasts>("blocksRaycasts");
  w.AutoProperty<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

void Describe(Wrap<CanvasRenderer>& w) {
  w.Constructor<>();
  w.Method<&CanvasRenderer::SetGeometry>("SetGeometry");
  w.Method<&CanvasRenderer::SetMesh>("SetMesh");
  w.Method<&CanvasRenderer::Clear>("Clear");
  w.Method<&CanvasRenderer::SetMaterial>("SetMaterial");
  w.Method<&CanvasRenderer::GetMaterial>("GetMaterial");
  w.Property<&CanvasRenderer::bounds>("bounds");
  w.AutoProperty<&CanvasRenderer::tint>("tint");
  w.AutoProperty<&CanvasRenderer::culled>("culled");
  w.AutoProperty<&CanvasRenderer::clipSoftness>("clipSoftness");
  w.Property("isClipped", [](const CanvasRenderer& self) { return self.clipRect.has_value(); });
}

void Describe(Wrap<RectMask>& w) {
  w.Property<&RectMask::localClipRect>("localClipRect");
  w.AutoProperty<&RectMask::padding>("padding");
  w.AutoProperty<&RectMask::softness>("softness");
}

}  // namespace

void AddCanvasRows(Rows& rows) {
  rows.Add<RectTransform>(Describe);
  rows.Add<RectUtility>(Describe);
  rows.Add<UIBehaviour>(Describe);
  rows.Add<Canvas>(Describe);
  rows.Add<CanvasGroup>(Describe);
  rows.Add<CanvasRenderer>(Describe);
  rows.Add<RectMask>(Describe);

  AddDelegate<Canvas::RenderCallback>(rows);
  AddDelegate<RectTransform::ReapplyCallback>(rows);
}

}  // namespace kr
