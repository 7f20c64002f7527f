/*
 * Flattens a canvas hierarchy into layers of items, parents before children. Visit reads each
 * object's components, folds them into the inherited state, adds an item if there is a renderer
 * and hands the state down. Graphics are noted along the way and told of their scale and clipping
 * after the walk has ended. The layers hold references, while the walk itself uses raw pointers to
 * the components.
 */
#include "platform/engine/ui/canvas/canvas_layer.h"

#include "platform/engine/ui/canvas/canvas_group.h"
#include "platform/engine/ui/canvas/rect_mask.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/events/raycaster.h"
#include "platform/engine/ui/graphics/maskable_graphic.h"

namespace kr {
namespace {

Rect Intersection(Rect first, Rect second) {
  const Vector2 min = Vector2::Max(first.min(), second.min());
  const Vector2 max = Vector2::Min(first.max(), second.max());
  // Rectangles that do not meet give an empty one: x from 0 to 4 and from 6 to 9 would have width
  // -2, which becomes 0.
  return Rect::From(min, Vector2::Max(max - min, {}));
}

/// The components of one object that matter to its canvas.
struct Roles {
  explicit Roles(const GameObject& object) {
    for (const Ref<Component>& component : object.components()) {
      const Type& type = component->GetType();
      // The chain stops at the first role that fits, so a component fills at most one.
      Take(canvas, component, type) || Take(renderer, component, type) ||
          Take(graphic, component, type) || Take(group, component, type) ||
          Take(mask, component, type) || Take(raycaster, component, type);
    }
  }

  template <class T>
  static bool Take(T*& role, const Ref<Component>& component, const Type& type) {
    if (!type.IsA(TypeOf<T>())) return false;
    // A later component of the same type replaces an earlier one.
    role = static_cast<T*>(component.get());
    return true;
  }

  Canvas* canvas = nullptr;
  CanvasRenderer* renderer = nullptr;
  Graphic* graphic = nullptr;
  CanvasGroup* group = nullptr;
  RectMask* mask = nullptr;
  Raycaster* raycaster = nullptr;
};

template <class T>
T* IfEnabled(T* behaviour) {
  return behaviour && behaviour->isActiveAndEnabled() ? behaviour : nullptr;
}

/// What an object passes on to its children.
struct Inherited {
  // An index rather than a pointer, because adding a layer can move the vector's elements.
  size_t layer = 0;
  Matrix4x4 toCanvas = Matrix4x4::identity();
  float alpha = 1;
  bool blocksRaycasts = true;
  const Raycaster* raycaster = nullptr;
  std::optional<Rect> clipRect;
  Vector2 clipSoftness;
};

class Collector {
 public:
  Collector(const Ref<Canvas>& root, std::vector<CanvasLayer>& layers)
      : root_(root), layers_(layers), scaleFactor_(root->scaleFactor()) {}

  // The state is taken by value, so what one child changes does not reach its siblings. After an
  // inner canvas has opened layer 1, the next sibling still adds to layer 0.
  void Visit(const Transform& transform, Inherited state) {
    const Roles roles(transform.sceneObject());
    // A disabled canvas ends the walk here, so nothing on or below its object is collected.
    if (roles.canvas && !IfEnabled(roles.canvas)) return;
    if (roles.canvas && (roles.canvas == root_.get() || roles.canvas->overrideSorting)) {
      StartLayer(*roles.canvas, state);
    }
    if (roles.raycaster) state.raycaster = roles.raycaster;
    if (IfEnabled(roles.group)) ApplyGroup(*roles.group, state);
    // The item is added before the object's own mask is applied, so a mask clips what is below it
    // but not its own graphic. The group comes earlier and does affect it.
    if (roles.renderer) AddItem(*roles.renderer, IfEnabled(roles.graphic), state);
    if (IfEnabled(roles.mask)) ApplyMask(*roles.mask, state);

    // Kept apart because the loop overwrites state.toCanvas, and each child must start from the
    // parent's matrix.
    const Matrix4x4 toCanvas = state.toCanvas;
    for (const Ref<Transform>& child : transform.children()) {
      if (!child->sceneObject().activeInHierarchy()) continue;
      state.toCanvas = toCanvas * Matrix4x4::TRS(child->localPosition(), child->localRotation(),
                                                 child->localScale());
      Visit(*child, state);
    }
  }

  /// Apart from the walk, since a graphic's listeners may change the hierarchy.
  void InformGraphics() const {
    for (const auto& [graphic, clipping] : informed_) {
      if (graphic) graphic->NoticeChanges(scaleFactor_);
      MaskableGraphic* maskable = graphic ? Cast<MaskableGraphic>(graphic.get()) : nullptr;
      if (maskable) maskable->ApplyClipping(clipping);
    }
  }

 private:
  /// What is sorted by itself is also free of the masks around it.
  void StartLayer(Canvas& canvas, Inherited& state) {
    // Taken before the push, this is the index the new layer will have. Alpha and raycast blocking
    // are left alone, so groups outside still count.
    state.layer = layers_.size();
    state.clipRect.reset();
    layers_.push_back({&canvas, root_, {}});
  }

  static void ApplyGroup(const CanvasGroup& group, Inherited& state) {
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner one ignores its
    // parents.
    state.alpha = group.alpha() * (group.ignoreParentGroups ? 1 : state.alpha);
    state.blocksRaycasts =
        group.blocksRaycasts && (group.ignoreParentGroups || state.blocksRaycasts);
  }

  static void ApplyMask(const RectMask& mask, Inherited& state) {
    const Rect own = TransformedBounds(state.toCanvas, mask.localClipRect());
    // Nested masks narrow the area, all measured in the root canvas's space. The softness is not
    // combined; the innermost mask's is used.
    state.clipRect = state.clipRect ? Intersection(*state.clipRect, own) : own;
    state.clipSoftness = mask.softness;
  }

  void AddItem(CanvasRenderer& renderer, Graphic* graphic, const Inherited& state) {
    layers_[state.layer].items.push_back({&renderer, graphic, state.toCanvas, state.alpha,
                                          state.blocksRaycasts ? state.raycaster : nullptr});
    if (!graphic) return;
    // The bounds are worked out only when there is something to clip against.
    const Rect bounds =
        state.clipRect ? TransformedBounds(state.toCanvas, graphic->drawnBounds()) : Rect();
    informed_.push_back({graphic, {state.clipRect, state.clipSoftness, bounds}});
  }

  Ref<Canvas> root_;
  std::vector<CanvasLayer>& layers_;
  float scaleFactor_;
  std::vector<std::pair<Ref<Graphic>, MaskableGraphic::Clipping>> informed_;
};

}  // namespace

void CollectLayers(const Ref<Canvas>& root, std::vector<CanvasLayer>& layers) {
  Collector collector(root, layers);
  // The walk starts with an identity matrix, so items are relative to the root and its own
  // transform is left out. The root opens a layer before any item is added, which makes the layer
  // index valid.
  collector.Visit(*root->transform(), {});
  collector.InformGraphics();
}

}  // namespace kr
