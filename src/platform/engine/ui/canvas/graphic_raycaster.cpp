/*
 * Finds the graphics under a pointer by walking the updater's layers from back to front and
 * testing the items that belong to this raycaster. Each hit is reported with its depth in that
 * walk, its distance and its canvas's sorting, so that hits can be ranked against each other. The
 * camera decides how a screen point becomes a world point; a null one stands for an overlay. The
 * priorities rank overlays, and other canvases get kNoPriority.
 */
#include "platform/engine/ui/canvas/graphic_raycaster.h"

#include <algorithm>
#include <climits>

#include "base/service.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/ui/canvas/canvas_updater.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/graphics/graphic.h"

namespace kr {
namespace {

/// The world point at which the item is hit.
/// Seen from behind: its front faces away from the camera, or from the screen on an overlay.
bool IsReversed(const Graphic& graphic, const Ref<Camera>& camera) {
  const Vector3 view = camera ? camera->transform()->forward() : Vector3::forward();
  // A graphic seen exactly edge-on gives 0 and does not count as reversed.
  return Vector3::Dot(graphic.transform()->forward(), view) < 0;
}

std::optional<Vector3> Hit(const CanvasItem& item, const Canvas& root, Vector2 screenPoint,
                           const Ref<Camera>& camera, bool ignoreReversed) {
  if (!item.graphic || !item.graphic->IsActive() || !item.graphic->raycastTarget() ||
      item.renderer->culled) {
    return std::nullopt;
  }
  if (ignoreReversed && IsReversed(*item.graphic, camera)) return std::nullopt;
  const Ref<RectTransform> rect = item.graphic->rectTransform();
  // Every point would fall on the pivot of a rectangle that is scaled to nothing.
  const Vector3 scale = rect->worldScale();
  Vector3 world;
  // The order matters: the conversion fills in `world`, which the test against the raycast
  // rectangle then reads.
  if (scale.x == 0 || scale.y == 0 ||
      !RectUtility::ScreenToWorldPoint(rect, screenPoint, camera, world) ||
      !item.graphic->raycastRect().Contains(rect->InverseTransformPoint(world).xy())) {
    return std::nullopt;
  }
  const std::optional<Rect>& clip = item.renderer->clipRect;
  // The clip rectangle is in the root canvas's space, not the graphic's, so the point is converted
  // once more.
  if (clip && !clip->Contains(root.transform()->InverseTransformPoint(world).xy()))
    return std::nullopt;
  if (!item.graphic->IsRaycastLocationValid(screenPoint, camera)) return std::nullopt;
  return world;
}

}  // namespace

void GraphicRaycaster::Raycast(const Ref<PointerEventData>& pointer,
                               const ListRef<RaycastResult>& results) {
  const Vector2 screenPoint = pointer->position;
  const Ref<Camera> camera = eventCamera();
  if (camera && !camera->pixelRect().Contains(screenPoint)) return;

  int depth = 0;
  for (const CanvasLayer& layer : Service<CanvasUpdater>().layers()) {
    if (!layer.root || !layer.canvas->isActiveAndEnabled()) continue;
    for (const CanvasItem& item : layer.items) {
      // Counted before the raycaster is compared, so that items of other raycasters take up
      // numbers too and depths from several raycasters over the same layers can be compared.
      ++depth;
      if (item.raycaster != this) continue;
      const std::optional<Vector3> world =
          Hit(item, *layer.root, screenPoint, camera, ignoreReversedGraphics);
      if (!world) continue;
      // On an overlay there is no camera to measure from, so all its hits are equally near.
      const float distance =
          camera ? Vector3::Distance(camera->transform()->position(), *world) : 0;
      results->Add({.gameObject = item.graphic->gameObject(),
                    .raycaster = this,
                    .depth = depth,
                    .distance = distance,
                    .worldPosition = *world,
                    .screenPosition = screenPoint,
                    .worldNormal = -item.graphic->transform()->forward(),
                    .sortingLayer = layer.canvas->sortingLayerId,
                    .sortingOrder = layer.canvas->sortingOrder});
    }
  }
}

Ref<Camera> GraphicRaycaster::eventCamera() const {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || canvas->isOverlay()) return nullptr;
  return canvas->worldCamera() ? canvas->worldCamera() : Camera::main();
}

int GraphicRaycaster::sortOrderPriority() const {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isOverlay()) return kNoPriority;
  // An inner canvas that is not sorted by itself is drawn as part of its root's layer.
  const Ref<Canvas> sorted = canvas->overrideSorting ? canvas : canvas->rootCanvas();
  // Orders are clamped to 16 bits, so that the layer above them ranks first.
  constexpr int kOrders = 1 << 16;
  // Layer 0 with order 40000 gives 32767, while layer 1 with order -32768 gives 65536 - 32768 =
  // 32768 and still ranks higher.
  const int order = std::clamp(sorted->sortingOrder, -kOrders / 2, kOrders / 2 - 1);
  // Worked out in 64 bits, since a layer value of 40000 times 65536 no longer fits an int.
  const int64_t key = static_cast<int64_t>(sorted->sortingLayerValue()) * kOrders + order;
  // The lower bound keeps a real priority from being mistaken for kNoPriority.
  return static_cast<int>(std::clamp<int64_t>(key, kNoPriority + 1, INT_MAX));
}

int GraphicRaycaster::renderOrderPriority() const {
  const Ref<Canvas> canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isOverlay()) return kNoPriority;
  return canvas->rootCanvas()->renderOrder();
}

void GraphicRaycaster::OnAdded() {
  // The camera and the priorities are looked up through a canvas on the same object, so one is
  // added if there is none.
  gameObject()->GetOrAddComponent<Canvas>();
  // Layers collected earlier cannot name this raycaster in their items; the next call of layers()
  // collects them again.
  Service<CanvasUpdater>().NoteNewContent();
}

}  // namespace kr
