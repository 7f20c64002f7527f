#pragma once

#include "platform/engine/math/rect.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

/// A transform with a rectangle, which hangs on its parent's by two anchors. Anchors and pivot run
/// from (0, 0) at the bottom left to (1, 1) at the top right. Its size and its local position are
/// worked out on demand, so they always follow the parent. Axis 0 is horizontal and 1 vertical.
/// A side of a parent's rectangle.
enum class RectEdge { Left, Right, Top, Bottom };

constexpr TypeDecl DeclareType(RectEdge) {
  return DeclareEnum("Engine.RectEdge", Module::Engine, 3);
}

class RectTransform : public Extends<RectTransform, Transform> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.RectTransform", Module::Engine);
  static void Reflect(MemberTable& members);

  using ReapplyCallback = NamedDelegate<"Engine.RectTransform+ReapplyCallback", Module::Engine,
                                        void(Ref<RectTransform>)>;
  /// Raised for the outermost rectangle of a layout, just before that layout is applied again.
  static ReapplyCallback& reapplyDrivenProperties();

  /// A new object with a rect transform, centred in `parent`, which may be null.
  static Ref<RectTransform> Create(const String& name, const Ref<Transform>& parent);
  /// The object's own; a plain transform is replaced.
  static Ref<RectTransform> Of(const Ref<GameObject>& object);

  Vector2 anchorMin() const { return anchorMin_; }
  void setAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  Vector2 anchorMax() const { return anchorMax_; }
  void setAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 pivot() const { return pivot_; }
  void setPivot(Vector2 pivot) { pivot_ = pivot; }

  /// From the matching point between the anchors to the pivot.
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void setAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  /// The same with the local depth.
  Vector3 anchoredPosition3D() const;
  void setAnchoredPosition3D(Vector3 position);
  /// How much larger it is than the room between its anchors.
  Vector2 sizeOffset() const { return sizeOffset_; }
  void setSizeOffset(Vector2 offset) { sizeOffset_ = offset; }

  /// From each anchor to its corner; setting one leaves the other corner where it is.
  Vector2 offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeOffset_, pivot_); }
  void setOffsetMin(Vector2 offset) { SetOffsets(offset, offsetMax()); }
  Vector2 offsetMax() const { return offsetMin() + sizeOffset_; }
  void setOffsetMax(Vector2 offset) { SetOffsets(offsetMin(), offset); }

  Vector2 size() const { return anchorSpan() + sizeOffset_; }
  void setSize(Vector2 size) { sizeOffset_ = size - anchorSpan(); }
  void SetSizeOnAxis(int axis, float size) { sizeOffset_[axis] = size - anchorSpan()[axis]; }
  /// Anchors it to the parent's left or top edge, `inset` away from it.
  void PlaceOnAxis(int axis, float inset, float size);
  /// The same for one whose local scale on that axis is `scale`: it covers `size * scale` of
  /// the parent from `inset` on.
  void PlaceScaledOnAxis(int axis, float inset, float size, float scale);
  /// Makes it cover its parent, whatever size that takes.
  /// Anchors to one side of the parent, `inset` in from it, and `size` long across it.
  void PlaceFromEdge(RectEdge edge, float inset, float size);
  void FillParent();

  /// In its own space, where the pivot is the origin.
  Rect rect() const;
  /// Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> worldCorners() const;
  /// In the same order as the world corners.
  std::array<Vector3, 4> localCorners() const;
  /// Null if the parent has no rectangle.
  Ref<RectTransform> rectParent() const { return Cast<RectTransform>(parent()); }

  Vector3 localPosition() const override;
  void setLocalPosition(const Vector3& position) override;

 private:
  Vector2 anchorSpan() const;
  Vector2 anchorPoint() const;
  void SetOffsets(Vector2 min, Vector2 max);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeOffset_{100, 100};
};

}  // namespace kr
