/*
 * Places a rectangle relative to its parent's by anchors, pivot, anchored position and size
 * offset. The local x and y are worked out from these and the parent's size on every call, so they
 * follow the parent without being stored; the base class keeps just z. The placing methods write
 * the stored values directly, while setLocalPosition turns a position back into an anchored one.
 */
#include "platform/engine/ui/canvas/rect_transform.h"

#include "base/members.h"
#include "base/service.h"

namespace kr {
namespace {

struct RectEvents {
  RectTransform::ReapplyCallback reapply;
};

}  // namespace

void RectTransform::Reflect(MemberTable& members) {
  members.Field<&RectTransform::anchorMin_>("anchorMin");
  members.Field<&RectTransform::anchorMax_>("anchorMax");
  members.Field<&RectTransform::pivot_>("pivot");
  members.Field<&RectTransform::anchoredPosition_>("anchoredPosition");
  members.Field<&RectTransform::sizeOffset_>("sizeOffset");
}

RectTransform::ReapplyCallback& RectTransform::reapplyDrivenProperties() {
  return Service<RectEvents>().reapply;
}

Ref<RectTransform> RectTransform::Create(const String& name, const Ref<Transform>& parent) {
  const Ref<GameObject> object = GameObject::Create(name, TypeOf<RectTransform>());
  if (parent) object->setLayer(parent->sceneObject().layer());
  object->transform()->SetParent(parent, /*keepWorldPose=*/false);
  return Of(object);
}

Ref<RectTransform> RectTransform::Of(const Ref<GameObject>& object) {
  const Ref<RectTransform> own = Cast<RectTransform>(object->transform());
  // An object made with a plain Transform gets its RectTransform here, so this call may change the
  // object.
  return own ? own : object->AddComponent<RectTransform>();
}

Vector3 RectTransform::anchoredPosition3D() const {
  return {anchoredPosition_.x, anchoredPosition_.y, localPosition().z};
}

void RectTransform::setAnchoredPosition3D(Vector3 position) {
  const Vector3 local = localPosition();
  // Must come before the assignment below, because it rewrites anchoredPosition_ and would undo
  // the new x and y.
  setLocalPosition({local.x, local.y, position.z});
  anchoredPosition_ = position.xy();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
}

void RectTransform::PlaceOnAxis(int axis, float inset, float size) {
  PlaceScaledOnAxis(axis, inset, size, 1);
}

void RectTransform::PlaceScaledOnAxis(int axis, float inset, float size, float scale) {
  const float extent = size * scale;
  // The axis doubles as the anchor: 0 is the left edge for x, and 1 the top edge for y.
  anchorMin_[axis] = anchorMax_[axis] = static_cast<float>(axis);
  sizeOffset_[axis] = size;
  // On y, inset 10, size 50, scale 2 and pivot 0.5 give an extent of 100 and -10 - 100 + 50 = -60,
  // so the pivot lies 60 below the top.
  anchoredPosition_[axis] = (axis == 0 ? inset : -inset - extent) + extent * pivot_[axis];
}

void RectTransform::PlaceFromEdge(RectEdge edge, float inset, float size) {
  const int axis = edge == RectEdge::Left || edge == RectEdge::Right ? 0 : 1;
  const bool fromEnd = edge == RectEdge::Right || edge == RectEdge::Top;
  anchorMin_[axis] = anchorMax_[axis] = fromEnd ? 1.0f : 0.0f;
  sizeOffset_[axis] = size;
  // From the right, inset 10, size 100 and pivot 0.25 give -10 - 100 + 25 = -85; from the left
  // they give 10 + 25 = 35.
  anchoredPosition_[axis] = (fromEnd ? -inset - size : inset) + size * pivot_[axis];
}

void RectTransform::FillParent() {
  SetAnchors(Vector2::zero(), Vector2::one());
  SetOffsets({}, {});
}

Rect RectTransform::rect() const {
  const Vector2 extent = size();
  // The pivot is the origin: width 100 with pivot 0.25 runs from -25 to 75.
  return Rect::From(-Vector2::Scale(extent, pivot_), extent);
}

std::array<Vector3, 4> RectTransform::localCorners() const {
  const Rect local = rect();
  // From the lower left by way of the upper left to the lower right; worldCorners keeps the same
  // order.
  return {Vector3{local.xMin(), local.yMin(), 0}, Vector3{local.xMin(), local.yMax(), 0},
          Vector3{local.xMax(), local.yMax(), 0}, Vector3{local.xMax(), local.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::worldCorners() const {
  const Rect local = rect();
  return {TransformPoint({local.xMin(), local.yMin(), 0}),
          TransformPoint({local.xMin(), local.yMax(), 0}),
          TransformPoint({local.xMax(), local.yMax(), 0}),
          TransformPoint({local.xMax(), local.yMin(), 0})};
}

Vector3 RectTransform::localPosition() const {
  return Vector3::From(anchorPoint() + anchoredPosition_, Super::localPosition().z);
}

void RectTransform::setLocalPosition(const Vector3& position) {
  // The base class's x and y stay 0, since localPosition() reads nothing but z from it.
  Super::setLocalPosition({0, 0, position.z});
  anchoredPosition_ = position.xy() - anchorPoint();
}

Vector2 RectTransform::anchorSpan() const {
  // Anchors that coincide span nothing, whatever the parent's size, so the parent need not be
  // looked up.
  if (anchorMin_ == anchorMax_) return {};
  const Ref<RectTransform> above = rectParent();
  return above ? Vector2::Scale(above->size(), anchorMax_ - anchorMin_) : Vector2();
}

Vector2 RectTransform::anchorPoint() const {
  const Ref<RectTransform> above = rectParent();
  if (!above) return {};
  // The point between the anchors that matches the own pivot. Anchors 0.5 and 1 with pivot 0.5
  // give 0.75; in a parent 200 wide with pivot 0.5, that lies at 200 * 0.25 = 50.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return Vector2::Scale(above->size(), anchor - above->pivot_);
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
  // Set first, as the next line uses it. Offsets 10 and -20 give a size offset of -30 and, with
  // pivot 0.5, an anchored position of 10 - 15 = -5.
  sizeOffset_ = max - min;
  anchoredPosition_ = min + Vector2::Scale(sizeOffset_, pivot_);
}

}  // namespace kr
