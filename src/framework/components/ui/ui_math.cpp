/*
 * Stateless helpers for indices, angles, hexadecimal text, colours, rectangles, springs and
 * conversion between screen, world and UI space. The spring functions share SpringSteps, so they
 * agree on how much time a frame counts for; the vector and rotation forms of SpringLerp blend by
 * the fraction that the scalar form yields. The screen conversions share ToLocal and differ in the
 * space they choose. Most work on their arguments alone, but BOUNDS moves the model while it
 * measures and then puts it back.
 */
#include "framework/components/ui/ui_math.h"

#include <cmath>

#include "base/arithmetic.h"
#include "base/scope_exit.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/screen.h"

namespace kr {

namespace {

// Stands in when the screen reports a density of 0, and is the density AdjustByDPI converts to.
constexpr float kUsualDpi = 96;

int SpringSteps(float deltaTime) {
  // A frame of 0.016 s gives 16 steps; one of 3 s is cut to 1000, which also bounds the loop in
  // SpringLerp.
  return Math::RoundToInt(std::min(deltaTime, 1.0f) * 1000);
}

template <class Vector>
Vector Dampen(Vector& velocity, float strength, float deltaTime) {
  const int steps = SpringSteps(deltaTime);
  const double kept = std::max(0.0, 1 - 0.001 * strength);
  const double keptInAll = std::pow(kept, steps);
  // Sums the decay over all steps in closed form, as the integral of kept^t. Strength 9 over 0.1
  // s: kept is 0.991, keptInAll about 0.405 and way about 65.8. With kept at 1 the logarithm is 0
  // and would divide by zero, so the limit, the step count, is used.
  const double way = kept == 1 ? steps : kept == 0 ? 0 : (keptInAll - 1) / std::log(kept);
  // The exchange yields the velocity from before the slowing, which is the one the way must be
  // measured with. In the example above the result is about 3.95 times that velocity.
  return std::exchange(velocity, velocity * float(keptInAll)) * float(way * 0.06);
}

float DistanceToSegment(Vector2 point, Vector2 start, Vector2 end) {
  const Vector2 along = end - start;
  const float length = along.sqrMagnitude();
  // The share is where the point falls along the segment, clamped to its ends. A segment of length
  // 0 would divide by zero, so its start is taken.
  const float share = length == 0 ? 0 : Math::Clamp01(Vector2::Dot(point - start, along) / length);
  return (point - (start + along * share)).magnitude();
}

Vector2 ToLocal(Vector2 position, const Transform& space, const Transform& subject,
                const Ref<Camera>& camera) {
  if (!camera) {
    Log::Warning("No camera found for layer {}", subject.gameObject()->layer());
    // Without a camera the caller gets the screen position back unconverted.
    return position;
  }
  const Vector3 local =
      space.InverseTransformPoint(camera->ScreenToWorldPoint({position.x, position.y, 0}));
  return {local.x, local.y};
}

}  // namespace

int UIMath::RepeatIndex(int value, int max) {
  if (max < 1) return 0;
  const int rest = value % max;
  // The remainder keeps the sign of `value`: -1 with max 5 leaves -1, which becomes 4.
  return rest < 0 ? rest + max : rest;
}

float UIMath::WrapAngle(float angle) {
  if (!std::isfinite(angle)) return angle;
  const float rest = std::fmod(angle, 360.0f);
  // 190 becomes -170 and -190 becomes 170, while 180 and -180 both stay.
  return rest > 180 ? rest - 360 : rest < -180 ? rest + 360 : rest;
}

float UIMath::Wrap01(float value) {
  // The floor goes downwards for negatives too, so -0.25 becomes 0.75.
  return value - std::floor(value);
}

float UIMath::RotateTowards(float from, float to, float maxAngle) {
  const float turn = WrapAngle(to - from);
  // Turns the short way round: from 350 to 10 the turn is 20, and with maxAngle 5 the result is
  // 355. The result is not wrapped, so it can pass 360.
  return from + (std::abs(turn) > maxAngle ? (turn < 0 ? -maxAngle : maxAngle) : turn);
}

int UIMath::HexToDecimal(char16_t digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return digit >= 'a' && digit <= 'f' ? digit - 'a' + 10 : 15;
}

char16_t UIMath::DecimalToHexChar(int number) {
  return char16_t(number < 10 ? '0' + number : 'A' + std::min(number, 15) - 10);
}

String UIMath::DecimalToHex8(int number) {
  return fmt::format("{:02X}", number & 0xff);
}

String UIMath::DecimalToHex24(int number) {
  return fmt::format("{:06X}", number & 0xffffff);
}

String UIMath::DecimalToHex32(int number) {
  // The unsigned cast prints a negative number as its 32 bits, so -1 gives FFFFFFFF and not a
  // minus sign.
  return fmt::format("{:08X}", uint32_t(number));
}

int UIMath::ColorToInt(Color color) {
  // Channels are not clamped and must lie in 0 to 1, or their bits reach into the neighbouring
  // byte. The unsigned type lets red be shifted into the top bit.
  const auto byte = [](float channel) { return uint32_t(Math::RoundToInt(channel * 255)); };
  return int(byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a));
}

Color UIMath::HexToColor(uint32_t value) {
  const auto channel = [&](int shift) { return float(value >> shift & 0xff) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

String UIMath::IntToBinary(int value, int bits) {
  std::string text;
  text.reserve(CheckCount(std::max(bits, 0), sizeof(char16_t)));
  for (int i = bits; i > 0; --i) {
    // Value 5 with 10 bits gives "00 00000101". A count of 0 or less gives an empty text.
    if (i == 8 || i == 16 || i == 24) text += ' ';
    text += ShiftRight(value, i - 1) & 1 ? '1' : '0';
  }
  return text;
}

Rect UIMath::ConvertToTexCoords(Rect rect, int width, int height) {
  if (width == 0 || height == 0) return rect;
  // Flipping the vertical axis swaps its ends, so the new minimum comes from yMax: pixels 0 to 64
  // of a height of 256 become 0.75 to 1.
  return Rect::MinMaxRect(rect.xMin() / float(width), 1 - rect.yMax() / float(height),
                          rect.xMax() / float(width), 1 - rect.yMin() / float(height));
}

Rect UIMath::ConvertToPixels(Rect rect, int width, int height, bool round) {
  const Rect pixels =
      Rect::MinMaxRect(rect.xMin() * float(width), (1 - rect.yMax()) * float(height),
                       rect.xMax() * float(width), (1 - rect.yMin()) * float(height));
  return round ? MakePixelPerfect(pixels) : pixels;
}

Rect UIMath::MakePixelPerfect(Rect rect) {
  // Rounds the edges and not the size, so rectangles that share an edge still share it afterwards.
  return Rect::MinMaxRect(Math::Round(rect.xMin()), Math::Round(rect.yMin()),
                          Math::Round(rect.xMax()), Math::Round(rect.yMax()));
}

Rect UIMath::MakePixelPerfect(Rect rect, int width, int height) {
  return ConvertToTexCoords(ConvertToPixels(rect, width, height, true), width, height);
}

Vector2 UIMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
  Vector2 offset;
  for (int axis = 0; axis < 2; ++axis) {
    // The excess widens the area on both sides when the rectangle is the larger. Along one axis,
    // 90 to 110 in an area 0 to 100 has no excess and moves by -10; 20 to 140 has an excess of 20,
    // moves by -20 and then covers the area from 0 to 120.
    const float excess = std::max(0.0f, (maxRect - minRect)[axis] - (maxArea - minArea)[axis]);
    offset[axis] = std::max(0.0f, minArea[axis] - excess - minRect[axis]) -
                   std::max(0.0f, maxRect[axis] - (maxArea[axis] + excess));
  }
  return offset;
}

Vector3 UIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  return Dampen(velocity, strength, deltaTime);
}

Vector2 UIMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
  return Dampen(velocity, strength, deltaTime);
}

float UIMath::SpringLerp(float strength, float deltaTime) {
  return SpringLerp(0.0f, 1.0f, strength, deltaTime);
}

float UIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
  // Each step covers the same share of what is left, so frame length hardly matters: strength 10
  // over 0.1 s goes 1 - 0.99^100, about 0.63 of the way.
  for (int i = SpringSteps(deltaTime); i > 0; --i) from = Math::Lerp(from, to, 0.001f * strength);
  return from;
}

Vector2 UIMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
  return Vector2::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Vector3 UIMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
  return Vector3::Lerp(from, to, SpringLerp(strength, deltaTime));
}

Quaternion UIMath::SpringLerp(Quaternion from, Quaternion to, float strength, float deltaTime) {
  return Quaternion::Slerp(from, to, SpringLerp(strength, deltaTime));
}

float UIMath::DistanceToRectangle(const Array<Vector2>& screenPoints, Vector2 position) {
  bool inside = false;
  float distance = INFINITY;
  for (int i = 0; i < 4; ++i) {
    const Vector2 a = screenPoints[(i + 1) % 4];
    const Vector2 b = screenPoints[i];
    // Counts the edges crossed by a ray to the right; an odd number means inside. Comparing both
    // ends the same way counts a shared corner once and skips level edges, which would divide by
    // zero. The points must run in order around the shape.
    if ((a.y > position.y) != (b.y > position.y))
      inside ^= position.x < a.x + (b.x - a.x) * (position.y - a.y) / (b.y - a.y);
    distance = std::min(distance, DistanceToSegment(position, a, b));
  }
  return inside ? 0 : distance;
}

float UIMath::DistanceToRectangle(const Array<Vector3>& worldPoints, Vector2 position,
                                  const Ref<Camera>& camera) {
  const auto screenPoints = Array<Vector2>::OfLength(4);
  for (int i = 0; i < 4; ++i) {
    const Vector3 point = camera->WorldToScreenPoint(worldPoints[i]);
    screenPoints[i] = {point.x, point.y};
  }
  return DistanceToRectangle(screenPoints, position);
}

int UIMath::AdjustByDPI(float height) {
  const float dpi = Screen::dpi() == 0 ? kUsualDpi : Screen::dpi();
  // The cap leaves room for the next line, which adds 1 to odd results: 101 at 96 dpi becomes 102,
  // and 100 at 192 dpi becomes 50.
  const int adjusted = std::min(Math::RoundToInt(height * kUsualDpi / dpi), INT32_MAX - 1);
  return adjusted + (adjusted & 1);
}

Vector2 UIMath::ScreenToPixels(Vector2 position, const Ref<Transform>& relativeTo,
                               const Ref<Camera>& camera) {
  return ToLocal(position, *relativeTo, *relativeTo, camera);
}

Vector2 UIMath::ScreenToParentPixels(Vector2 position, const Ref<Transform>& relativeTo,
                                     const Ref<Camera>& camera) {
  const Ref<Transform> parent = relativeTo->parent();
  // An element without a parent is measured in its own space.
  return ToLocal(position, parent ? *parent : *relativeTo, *relativeTo, camera);
}

Vector3 UIMath::WorldToLocalPoint(Vector3 worldPosition, const Ref<Camera>& worldCamera,
                                  const Ref<Camera>& uiCamera, const Ref<Transform>& relativeTo) {
  // The viewport is the space both cameras have in common, so the point passes through it from one
  // to the other.
  const Vector3 point =
      uiCamera->ViewportToWorldPoint(worldCamera->WorldToViewportPoint(worldPosition));
  const Ref<Transform> parent = relativeTo ? relativeTo->parent() : nullptr;
  return parent ? parent->InverseTransformPoint(point) : point;
}

void UIMath::OverlayPosition(const Ref<Transform>& transform, Vector3 worldPosition,
                             const Ref<Camera>& worldCamera, const Ref<Camera>& uiCamera) {
  // The point is in the parent's space, or the world's if there is no parent, which is just what a
  // local position means.
  transform->setLocalPosition(WorldToLocalPoint(worldPosition, worldCamera, uiCamera, transform));
}

Bounds UIMath::BOUNDS(const Ref<Transform>& model) {
  const Vector3 home = model->localPosition();
  // The model really is moved for the measurement; the guard returns it however the function is
  // left.
  const ScopeExit moveBack([&] { model->setLocalPosition(home); });
  model->setPosition({});

  // Starts at a point among the renderers, as starting at the origin would stretch the box to
  // include it. Without renderers this is an empty box at the origin.
  Bounds bounds = {CENTER(model), {}};
  for (const Ref<Renderer>& renderer : model->GetComponentsInChildren<Renderer>())
    bounds.Encapsulate(renderer->bounds());
  for (Ref<Transform> level = model; level; level = level->parent()) {
    // Takes out the scale of the model and each ancestor, so none may be 0. A scale of 2 under a
    // parent of 0.5 cancels out. The centre stays as measured.
    for (int axis = 0; axis < 3; ++axis) bounds.extents[axis] /= level->localScale()[axis];
  }
  return bounds;
}

Vector3 UIMath::CENTER(const Ref<Transform>& model) {
  Vector3 sum;
  float count = 0;
  for (const Ref<Renderer>& renderer : model->GetComponentsInChildren<Renderer>()) {
    sum = sum + renderer->bounds().center;
    ++count;
  }
  return count == 0 ? sum : sum / count;
}

}  // namespace kr
