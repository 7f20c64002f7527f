#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/texture.h"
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
  w.Static<&RectTransform::Create>("Create(name, parent)");
  w.Static<&RectTransform::Of>("Of(gameObject)");
  w.Method<&RectTransform::SetAnchors>("SetAnchors(min, max)");
  w.Method<&RectTransform::SetSizeOnAxis>("SetSizeOnAxis(axis, size)");
  w.Method<&RectTransform::PlaceOnAxis>("PlaceOnAxis(axis, inset, size)");
  w.Method<&RectTransform::PlaceFromEdge>("PlaceFromEdge(edge, inset, size)");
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
  w.Property<&RectTransform::anchoredPosition3D, &RectTransform::setAnchoredPosition3D>(
      "anchoredPosition3D");
  w.Property<&RectTransform::sizeOffset, &RectTransform::setSizeOffset>("sizeOffset");
  w.Property<&RectTransform::offsetMin, &RectTransform::setOffsetMin>("offsetMin");
  w.Property<&RectTransform::offsetMax, &RectTransform::setOffsetMax>("offsetMax");
  w.Property<&RectTransform::size, &RectTransform::setSize>("size");
  w.Property<&RectTransform::rect>("rect");
  w.Property<&RectTransform::rectParent>("rectParent");
  w.Event<&RectTransform::reapplyDrivenProperties>("reapplyDrivenProperties");
}

void Describe(Wrap<RectUtility>& w) {
  w.Static<&RectUtility::ScreenToWorldPoint>(
      "ScreenToWorldPoint(rect, screenPoint, camera, worldPoint)");
  w.Static<&RectUtility::ScreenToLocalPoint>(
      "ScreenToLocalPoint(rect, screenPoint, camera, localPoint)");
  w.Static<Overload<const Ref<RectTransform>&, Vector2, const Ref<Camera>&>(
      &RectUtility::ContainsScreenPoint)>("ContainsScreenPoint(rect, screenPoint, camera)");
  w.Static("ContainsScreenPoint(rect, screenPoint)",
           [](const Ref<RectTransform>& rect, Vector2 screenPoint) {
             return RectUtility::ContainsScreenPoint(rect, screenPoint, nullptr);
           });
  w.Static<Overload<const Ref<RectTransform>&, Vector2, const Ref<Camera>&, Vector4>(
      &RectUtility::ContainsScreenPoint)>("ContainsScreenPoint(rect, screenPoint, camera, offset)");
  w.Static<&RectUtility::WorldToScreenPoint>("WorldToScreenPoint(camera, worldPoint)");
  w.Static<&RectUtility::ScreenPointToRay>("ScreenPointToRay(camera, screenPoint)");
  w.Static<&RectUtility::PixelAdjustPoint>("PixelAdjustPoint(point, transform, canvas)");
  w.Static<&RectUtility::PixelAdjustRect>("PixelAdjustRect(rect, canvas)");
  w.Static<&RectUtility::BoundsIn>("BoundsIn(space, rect)");
  w.Static<&RectUtility::FlipLayoutOnAxis>(
      "FlipLayoutOnAxis(rect, axis, keepPositioning, recursive)");
  w.Static<&RectUtility::FlipLayoutAxes>("FlipLayoutAxes(rect, keepPositioning, recursive)");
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
  w.Property<&Canvas::renderingDisplaySize>("renderingDisplaySize");
  w.AutoProperty<&Canvas::sortingOrder>("sortingOrder");
  w.AutoProperty<&Canvas::overrideSorting>("overrideSorting");
  w.Property<&Canvas::sortingLayerName, &Canvas::setSortingLayerName>("sortingLayerName");
  w.AutoProperty<&Canvas::sortingLayerId>("sortingLayerId");
  w.Property<&Canvas::pixelPerfect, &Canvas::setPixelPerfect>("pixelPerfect");
  w.AutoProperty<&Canvas::planeDistance>("planeDistance");
  w.AutoProperty<&Canvas::referencePixelsPerUnit>("referencePixelsPerUnit");
  w.Property<&Canvas::defaultMaterial>("defaultMaterial");
  w.Property<&Canvas::splitAlphaMaterial>("splitAlphaMaterial");
  w.Property<&Canvas::renderOrder>("renderOrder");
  w.Property<&Canvas::sortingLayerValue>("sortingLayerValue");
  w.AutoProperty<&Canvas::targetDisplay>("targetDisplay");
  w.AutoProperty<&Canvas::overridePixelPerfect>("overridePixelPerfect");
  w.AutoProperty<&Canvas::extraShaderChannels>("extraShaderChannels");
  w.AutoProperty<&Canvas::sortingGridSize>("sortingGridSize");
  w.Event<&Canvas::preWillRender>("preWillRender");
  w.Event<&Canvas::willRender>("willRender");
}

void Describe(Wrap<CanvasGroup>& w) {
  w.Constructor<>();
  w.Static<&CanvasGroup::AllowInteraction>("AllowInteraction(gameObject)");
  w.Method<&CanvasGroup::IsRaycastLocationValid>(
      "IsRaycastLocationValid(screenPoint, eventCamera)");
  w.Property<&CanvasGroup::alpha, &CanvasGroup::setAlpha>("alpha");
  w.AutoProperty<&CanvasGroup::interactable>("interactable");
  w.AutoProperty<&CanvasGroup::blocksRaycasts>("blocksRaycasts");
  w.AutoProperty<&CanvasGroup::ignoreParentGroups>("ignoreParentGroups");
}

void Describe(Wrap<CanvasRenderer>& w) {
  w.Constructor<>();
  w.Method<&CanvasRenderer::SetGeometry>("SetGeometry(geometry)");
  w.Method<&CanvasRenderer::SetMesh>("SetMesh(mesh)");
  w.Method<&CanvasRenderer::SetQuads>("SetVertices(quads)");
  w.Method<&CanvasRenderer::Clear>("Clear");
  w.Method<Overload<int, const Ref<Material>&, const Ref<Texture>&>(&CanvasRenderer::SetMaterial)>(
      "SetMaterial(part, material, texture)");
  w.Method<Overload<int, const Ref<Material>&>(&CanvasRenderer::SetMaterial)>(
      "SetMaterial(part, material)");
  w.Method<&CanvasRenderer::GetMaterial>("GetMaterial(part)");
  w.Method<&CanvasRenderer::SetTexture>("SetTexture(part, texture)");
  w.Method<&CanvasRenderer::GetTexture>("GetTexture(part)");
  w.Method<&CanvasRenderer::SetPopMaterial>("SetPopMaterial(index, material)");
  w.Method<&CanvasRenderer::GetPopMaterial>("GetPopMaterial(index)");
  w.Method<&CanvasRenderer::ClipToRect>("ClipToRect(rect)");
  w.Method<&CanvasRenderer::StopClipping>("StopClipping");
  w.Method<&CanvasRenderer::GetInheritedAlpha>("GetInheritedAlpha");
  w.Method<&CanvasRenderer::GetVertices>("GetVertices(into)");
  w.Property<&CanvasRenderer::bounds>("bounds");
  w.AutoProperty<&CanvasRenderer::tint>("tint");
  w.AutoProperty<&CanvasRenderer::culled>("culled");
  w.AutoProperty<&CanvasRenderer::clipSoftness>("clipSoftness");
  w.Property("isClipped", [](const CanvasRenderer& self) { return self.clipRect.has_value(); });
  w.Property<&CanvasRenderer::partCount, &CanvasRenderer::setPartCount>("partCount");
  w.Property<&CanvasRenderer::popPartCount, &CanvasRenderer::setPopPartCount>("popPartCount");
  w.Property<&CanvasRenderer::alpha, &CanvasRenderer::setAlpha>("alpha");
  w.AutoProperty<&CanvasRenderer::alphaTexture>("alphaTexture");
  w.AutoProperty<&CanvasRenderer::cullTransparentMesh>("cullTransparentMesh");
  w.Property<&CanvasRenderer::hasMoved>("hasMoved");
  w.Property<&CanvasRenderer::absoluteDepth>("absoluteDepth");
  w.Property<&CanvasRenderer::relativeDepth>("relativeDepth");
}

void Describe(Wrap<RectMask>& w) {
  w.Method<&RectMask::IsRaycastLocationValid>("IsRaycastLocationValid(screenPoint, camera)");
  w.Property<&RectMask::localClipRect>("localClipRect");
  w.Property<&RectMask::canvasRect>("canvasRect");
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
  AddDelegate<RectTransform::ReapplyCallback>(rows, "(driven)");
}

}  // namespace kr
