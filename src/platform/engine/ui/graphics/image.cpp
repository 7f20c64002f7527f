/*
 * Turns a sprite into triangles and maps pointer positions back to its texels. `FillMesh` chooses
 * by kind: a grid of strips for sliced and tiled images, a triangle fan for round fills, and one
 * rectangle otherwise. Shapes are worked out as shares from 0 to 1, then applied alike to the
 * rectangle and the texture coordinates, so a partial fill uncovers the picture instead of
 * squeezing it. `TexelAt` does the reverse for alpha hit tests. The sprite, its border and the
 * pixels per unit also give the preferred size.
 */
#include "platform/engine/ui/graphics/image.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/rect_utility.h"

namespace kr {
namespace {

/// More tiles than this along one axis are made larger instead.
constexpr int kMostTiles = 100;

/// A strip of an image along one axis.
struct Strip {
  float from;
  float to;
  float uvFrom;
  float uvTo;
  // Lets `FillMesh` tell the centre from the border when the centre is not to be filled.
  bool isBorder;
};

// Cuts one axis (0 for x, 1 for y) into low border, middle and high border. With 30 texels,
// borders of 10, one texel per unit and a size of 200, the middle runs from 10 to 190: one
// stretched strip, or 18 tiles of 10 units.
std::vector<Strip> Slice(const Sprite& sprite, Rect rect, int axis, float pixelsPerUnit,
                         bool tiled) {
  const float size = rect.size()[axis];
  const float texels = sprite.rect().size()[axis];
  const Vector2 border{sprite.border()[axis], sprite.border()[axis + 2]};
  // Borders that do not fit shrink alike.
  const float unitsPerTexel = std::min(1 / pixelsPerUnit, size / (border.x + border.y));
  // Borders of 10 and 30 texels in 20 units get a scale of 20 / 40 = 0.5, so they take 5 and 15
  // and leave no middle. Without borders the division yields no smaller scale, and the usual one
  // stands.
  const float from = rect.min()[axis] + border.x * unitsPerTexel;
  const float to = rect.max()[axis] - border.y * unitsPerTexel;
  const auto uvAt = [&](float texel) {
    return sprite.uvRect().min()[axis] + sprite.uvRect().size()[axis] * texel / texels;
  };

  std::vector<Strip> strips = {{rect.min()[axis], from, uvAt(0), uvAt(border.x), true}};
  const float middle = texels - border.x - border.y;
  // The lower bound on the tile also keeps it above zero when the sprite has no middle texels; the
  // loop divides by it.
  const float tile = tiled ? std::max(middle / pixelsPerUnit, (to - from) / kMostTiles) : to - from;
  for (int i = 0; i < (tiled ? kMostTiles : 1) && from + i * tile < to; ++i) {
    const float start = from + i * tile;
    // The last tile is cut, not squeezed: with 4 of 10 units left it shows the first 40% of the
    // middle's texels.
    const float length = std::min(tile, to - start);
    strips.push_back(
        {start, start + length, uvAt(border.x), uvAt(border.x + middle * length / tile), false});
  }
  strips.push_back({to, rect.max()[axis], uvAt(texels - border.y), uvAt(texels), true});
  // Drops strips without length, such as absent borders. The negated test also drops those whose
  // ends are not numbers.
  std::erase_if(strips, [](const Strip& strip) { return !(strip.from < strip.to); });
  return strips;
}

/// The point at shares of a rectangle's width and height.
Vector2 PointIn(Rect rect, Vector2 share) {
  return rect.min() + Vector2::Scale(rect.size(), share);
}

Rect PartOf(Rect rect, Rect share) {
  return Rect::From(PointIn(rect, share.min()), Vector2::Scale(rect.size(), share.size()));
}

// Position and size of the visible part: `Leftwards` at 0.25 gives {0.75, 0, 0.25, 1}, the
// right-hand quarter. `Rightwards` takes the default case.
Rect StraightShare(Image::Fill fill, float amount) {
  switch (fill) {
    case Image::Fill::Leftwards:
      return {1 - amount, 0, amount, 1};
    case Image::Fill::Upwards:
      return {0, 0, 1, amount};
    case Image::Fill::Downwards:
      return {0, 1 - amount, 1, amount};
    default:
      return {0, 0, amount, 1};
  }
}

/// The direction at an angle clockwise from straight up.
Vector2 DirectionAt(float angle) {
  return {std::sin(angle), std::cos(angle)};
}

/// Where a ray from `centre`, inside the unit square, leaves it.
Vector2 ExitPoint(Vector2 centre, Vector2 direction) {
  // Finds the distance to each side the ray heads for and takes the nearest. From the middle at 45
  // degrees both are about 0.707, which ends in the corner (1, 1).
  float reach = Math::kInfinity;
  for (int axis = 0; axis < 2; ++axis) {
    // The small threshold matters for a centre on an edge: a ray along that edge may lean outwards
    // by a rounding error, and would otherwise have a reach of 0.
    if (direction[axis] > 1e-6f) reach = std::min(reach, (1 - centre[axis]) / direction[axis]);
    if (direction[axis] < -1e-6f) reach = std::min(reach, -centre[axis] / direction[axis]);
  }
  return centre + direction * reach;
}

/// The turn of a round fill, in shares of the image: about `centre`, from `start` over `sweep`,
/// both in radians and clockwise when positive.
struct Sector {
  Vector2 centre;
  float start;
  float sweep;
};

// `origin` indexes tables of four, so it must be 0 to 3; `setFillOrigin` checks this.
Sector SectorOf(Image::Fill fill, int origin, bool clockwise, float amount) {
  constexpr float kQuarter = Math::kPi / 2;
  const float way = clockwise ? 1 : -1;
  if (fill == Image::Fill::HalfTurn) {
    // Each edge's inward direction, then the turn starts along the edge.
    constexpr std::array<Vector2, 4> kEdges = {{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    // Straight up for the bottom edge, then a quarter turn more for the left, top and right. A
    // clockwise half turn on the bottom edge starts pointing left, so an amount of 0.5 covers the
    // left half.
    const float inward = origin * kQuarter;
    return {kEdges[origin], inward - way * kQuarter, way * amount * Math::kPi};
  }
  if (fill == Image::Fill::QuarterTurn) {
    constexpr std::array<Vector2, 4> kCorners = {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    // The corner's inward diagonal. Half a quarter back from it lies the edge where the turn
    // starts: clockwise from the bottom left, that is straight up.
    const float diagonal = kQuarter / 2 + origin * kQuarter;
    return {kCorners[origin], diagonal - way * kQuarter / 2, way * amount * kQuarter};
  }
  return {{0.5f, 0.5f}, origin * kQuarter, way * amount * 2 * Math::kPi};
}

/// A fan over the share of the image that the sector covers. Its points lie on the edge at both
/// ends of the turn and at every corner in between, so the fan covers the image exactly.
void AddSector(VertexBuilder& mesh, Rect rect, Rect uv, Color32 color, const Sector& sector) {
  if (sector.sweep == 0) return;
  const float length = std::abs(sector.sweep);
  const float way = sector.sweep > 0 ? 1 : -1;
  std::vector<float> turns = {0, length};
  for (const Vector2 corner : {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}}) {
    const Vector2 to = corner - sector.centre;
    // A quarter turn's centre is itself a corner, and has no direction from itself.
    if (to.sqrMagnitude() < 1e-8f) continue;
    // Measured from the start in the direction of the sweep, so both directions compare alike with
    // `length`. A clockwise quarter of a whole turn from the top takes in only the corner (1, 1),
    // at 45 degrees, giving two triangles.
    const float turn = Math::Repeat(way * (std::atan2(to.x, to.y) - sector.start), 2 * Math::kPi);
    if (turn > 0 && turn < length) turns.push_back(turn);
  }
  // The fan joins neighbouring points, so they must follow the order of the turn.
  std::ranges::sort(turns);

  const auto addPoint = [&](Vector2 share) {
    mesh.AddVertex(Vector3::From(PointIn(rect, share)), color, PointIn(uv, share));
  };
  const int first = mesh.vertexCount();
  addPoint(sector.centre);
  for (size_t i = 0; i < turns.size(); ++i) {
    addPoint(ExitPoint(sector.centre, DirectionAt(sector.start + way * turns[i])));
    // The centre is vertex `first` and edge point i is `first + 1 + i`, so each point after the
    // first closes a triangle with the one before.
    if (i > 0)
      mesh.AddTriangle(first, first + static_cast<int>(i), first + static_cast<int>(i) + 1);
  }
}

}  // namespace

void Image::Reflect(MemberTable& members) {
  members.Field<&Image::sprite_>("sprite");
  members.Field<&Image::kind_>("kind");
  members.Field<&Image::preserveAspect_>("preserveAspect");
  members.Field<&Image::fillCenter_>("fillCenter");
  members.Field<&Image::fill_>("fill");
  members.Field<&Image::fillAmount_>("fillAmount");
  members.Field<&Image::fillOrigin_>("fillOrigin");
  members.Field<&Image::fillClockwise_>("fillClockwise");
  members.Field<&Image::pixelsPerUnitMultiplier_>("pixelsPerUnitMultiplier");
  members.Field<&Image::useSpriteMesh>("useSpriteMesh");
}

void Image::setFillOrigin(int origin) {
  constexpr int kOrigins = 4;  // One edge or corner on each side.
  SetMeshField(fillOrigin_, static_cast<int>(CheckIndex(origin, kOrigins)));
}

bool Image::fillClockwise() const {
  if (fill_ == Fill::Clockwise || fill_ == Fill::CounterClockwise) return fill_ == Fill::Clockwise;
  return fillClockwise_;
}

void Image::setFillClockwise(bool clockwise) {
  if (fill_ == Fill::Clockwise || fill_ == Fill::CounterClockwise) {
    setFill(clockwise ? Fill::Clockwise : Fill::CounterClockwise);
  }
  // Stored for whole turns too, so a later change to a half or quarter turn keeps the direction.
  SetMeshField(fillClockwise_, clockwise);
}

void Image::setPixelsPerUnitMultiplier(float multiplier) {
  constexpr float kSmallest = 0.01f;
  // Marks the layout as well as the mesh, since a sliced image's preferred size depends on the
  // multiplier. The lower limit keeps it from being zero or negative.
  if (Change(pixelsPerUnitMultiplier_, std::max(multiplier, kSmallest))) SetAllDirty();
}

bool Image::hasBorder() const {
  const Ref<Sprite> shown = activeSprite();
  return shown && shown->border() != Vector4();
}

void Image::setSprite(const Ref<Sprite>& sprite) {
  // A new sprite can change the preferred size, the mesh and the texture, hence all three are
  // marked.
  if (Change(sprite_, sprite)) SetAllDirty();
}

void Image::setOverrideSprite(const Ref<Sprite>& sprite) {
  if (Change(overrideSprite_, sprite)) SetAllDirty();
}

// A sprite with 200 pixels per unit on a canvas with a reference of 100 gives 2, so 64 texels take
// 32 units.
float Image::pixelsPerUnit() const {
  constexpr float kUsual = 100;
  const Ref<Canvas> owner = canvas();
  return (activeSprite() ? activeSprite()->pixelsPerUnit() : kUsual) /
         (owner ? owner->rootCanvas()->referencePixelsPerUnit : kUsual);
}

void Image::SetNativeSize() {
  if (activeSprite()) rectTransform()->setSize(activeSprite()->rect().size() / pixelsPerUnit());
}

Ref<Texture> Image::mainTexture() const {
  const Ref<Sprite> shown = activeSprite();
  if (shown && shown->texture()) return shown->texture();
  return Super::mainTexture();
}

void Image::FillMesh(VertexBuilder& mesh) {
  const Ref<Sprite> shown = activeSprite();
  const Color32 tint = Color32::From(color());
  const Rect uv = shown ? shown->uvRect() : Rect{0, 0, 1, 1};

  if (shown && slices()) {
    const bool tiled = kind_ == Kind::Tiled;
    const std::vector<Strip> rows = Slice(*shown, rect(), 1, slicedPixelsPerUnit(), tiled);
    for (const Strip& column : Slice(*shown, rect(), 0, slicedPixelsPerUnit(), tiled)) {
      for (const Strip& row : rows) {
        // Only cells in the middle of both axes are left out; with single middle strips, eight of
        // nine remain.
        if (!fillCenter_ && !column.isBorder && !row.isBorder) continue;
        mesh.AddRect(Rect::MinMaxRect(column.from, row.from, column.to, row.to),
                     Rect::MinMaxRect(column.uvFrom, row.uvFrom, column.uvTo, row.uvTo), tint);
      }
    }
  } else if (kind_ != Kind::Filled) {
    // Sliced and tiled images without a sprite also end here, as a plain rectangle.
    mesh.AddRect(FittedRect(), uv, tint);
  } else if (fill_ >= Fill::Clockwise) {  // The round fills come last.
    AddSector(mesh, FittedRect(), uv, tint,
              SectorOf(fill_, fillOrigin_, fillClockwise(), fillAmount_));
  } else if (fillAmount_ > 0) {
    const Rect share = StraightShare(fill_, fillAmount_);
    mesh.AddRect(PartOf(FittedRect(), share), PartOf(uv, share), tint);
  }
}

namespace {

/// Along one axis of a sliced or tiled image: the borders keep their texels, the middle
/// stretches or repeats.
float SlicedTexel(float along, float size, float texels, float low, float high, float perUnit,
                  bool tiled) {
  // With the sizes used for `Slice` above, a point at 37 lies 27 into the middle: stretched, it
  // shows texel 10 + 27 / 180 * 10 = 11.5; tiled, 10 + 27 mod 10 = 17. A point at 195 is 5 from
  // the end and shows texel 25.
  const float lowUnits = low / perUnit;
  const float highUnits = high / perUnit;
  if (along < lowUnits) return along * perUnit;
  if (along > size - highUnits) return texels - (size - along) * perUnit;
  const float middle = texels - low - high;
  const float middleUnits = size - lowUnits - highUnits;
  // Keeps the remainder and the division below from a zero divisor.
  if (middle <= 0 || middleUnits <= 0) return low;
  if (tiled) return low + std::fmod((along - lowUnits) * perUnit, middle);
  return low + (along - lowUnits) / middleUnits * middle;
}

}  // namespace

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
  const Ref<Sprite> shown = activeSprite();
  // These cases need no pixel, so they are settled before any is read.
  if (alphaHitTestMinimumThreshold <= 0 || !shown || !shown->texture()) return true;
  if (alphaHitTestMinimumThreshold > 1) return false;
  Vector2 local;
  if (!RectUtility::ScreenToLocalPoint(rectTransform(), screenPoint, eventCamera, local)) {
    return false;
  }
  // `TexelAt` counts from the sprite's corner; adding the corner of its texture rectangle gives a
  // place on the whole texture.
  const Vector2 texel = TexelAt(local) + shown->textureRect().min();
  const Ref<Texture2D>& texture = shown->texture();
  // A point exactly on the far edge can come out one past the last pixel: 64 on a texture 64 wide
  // becomes 63.
  const int x = std::clamp(static_cast<int>(std::floor(texel.x)), 0, texture->width() - 1);
  const int y = std::clamp(static_cast<int>(std::floor(texel.y)), 0, texture->height() - 1);
  return texture->GetPixel(x, y).a >= alphaHitTestMinimumThreshold;
}

Vector2 Image::TexelAt(Vector2 local) const {
  // Needs an active sprite; `IsRaycastLocationValid` has checked for one.
  const Ref<Sprite> shown = activeSprite();
  const Vector2 texels = shown->textureRect().size();
  if (slices()) {
    const Rect whole = rect();
    const Vector4 border = shown->border();
    const Vector2 along = local - whole.min();
    const bool tiled = kind_ == Kind::Tiled;
    return {SlicedTexel(along.x, whole.width, texels.x, border.x, border.z, slicedPixelsPerUnit(),
                        tiled),
            SlicedTexel(along.y, whole.height, texels.y, border.y, border.w, slicedPixelsPerUnit(),
                        tiled)};
  }
  const Rect fitted = FittedRect();
  if (fitted.width <= 0 || fitted.height <= 0) return {};
  return {(local.x - fitted.xMin()) / fitted.width * texels.x,
          (local.y - fitted.yMin()) / fitted.height * texels.y};
}

Vector2 Image::preferredSize() const {
  const Ref<Sprite> shown = activeSprite();
  if (!shown) return {};
  const Vector4 border = shown->border();
  const Vector2 borders{border.x + border.z, border.y + border.w};
  // A sliced or tiled image asks only for room for its borders: 10 + 10 texels at 2 per unit make
  // 10 units.
  return slices() ? borders / slicedPixelsPerUnit() : shown->rect().size() / pixelsPerUnit();
}

Rect Image::FittedRect() const {
  const Rect whole = rect();
  if (!preserveAspect_ || !activeSprite()) return whole;
  const Vector2 texels = activeSprite()->rect().size();
  // The smaller ratio lets both sides fit: a 50 by 50 sprite in 200 by 100 units is scaled by 2,
  // to 100 by 100.
  const Vector2 size = texels * std::min(whole.width / texels.x, whole.height / texels.y);
  // The pivot is the origin of local space, so a centred pivot puts that square's corner at (-50,
  // -50).
  return Rect::From(-Vector2::Scale(size, rectTransform()->pivot()), size);
}

}  // namespace kr
