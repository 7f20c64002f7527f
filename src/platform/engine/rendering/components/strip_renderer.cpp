/*
 * Turns a row of world points, which a subclass gives through WorldPoints, into a flat band of
 * triangles. BuildMesh works out width, colour, texture coordinate and facing at each point,
 * gathers vertices and indices in a Shape, and then writes them to a mesh. AddDraws runs it for
 * the camera at hand into a mesh that the renderer keeps, BakeMesh into the caller's mesh. Both
 * turn away fewer than two points first, because the helpers count on at least one segment.
 */
#include "platform/engine/rendering/components/strip_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/transform.h"

namespace kr {

namespace {

// Limits the corner vertices as well as the cap vertices.
constexpr int kMostCapVertices = 90;

std::vector<Keyframe> KeysOf(const AnimationCurve& curve) {
  return {curve.view().begin(), curve.view().end()};
}

/// How far along the whole each point lies, from 0 to 1.
std::vector<float> Progress(std::span<const Vector3> points) {
  // Needs at least one point, since back() is read below. Points at x = 0, 1 and 4 first give the
  // distances 0, 1 and 4, then the shares 0, 0.25 and 1. If all points coincide, the shares are 0
  // instead of the result of a division by zero.
  std::vector<float> progress(points.size());
  for (size_t i = 1; i < points.size(); ++i) {
    progress[i] = progress[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  }
  const float length = progress.back();
  for (float& distance : progress) distance = length > 0 ? distance / length : 0;
  return progress;
}

}  // namespace

/// The band's vertices as they are built, with what lit materials need of each.
struct StripRenderer::Shape {
  struct Look {
    Color color;
    Vector2 uv;
    Vector3 normal;
    Vector4 tangent;
  };

  /// A half disc from `rim` through `outwards` to `rimEnd`, round `centre`. Reversed, it keeps
  /// the winding of the band at the start.
  void AddCap(Vector3 centre, Vector3 across, Vector3 outwards, float radius, int rim, int rimEnd,
              const Look& look, int steps, bool reversed) {
    // With 3 steps the angles are 45, 90, 135 and 180 degrees: three new rim points, and a fourth
    // triangle that closes on the existing `rimEnd`.
    const int middle = Add(centre, look);
    int previous = rim;
    for (int k = 1; k <= steps + 1; ++k) {
      const float angle = std::numbers::pi_v<float> * k / (steps + 1);
      // Angle 0 lies along `across` and 180 degrees against it, so `rim` must be the vertex on the
      // `across` side and `rimEnd` the one opposite.
      const Vector3 rimPoint =
          centre + (across * std::cos(angle) + outwards * std::sin(angle)) * radius;
      const int next = k > steps ? rimEnd : Add(rimPoint, look);
      for (int corner :
           reversed ? std::array{middle, next, previous} : std::array{middle, previous, next})
        indices.push_back(corner);
      previous = next;
    }
  }

  /// A fan round `centre` from `rim`, which lies along `from`, to `rimEnd`, along `to`, wound to
  /// face the same way as `facing`.
  void AddCorner(Vector3 centre, Vector3 from, Vector3 to, float radius, int rim, int rimEnd,
                 const Look& look, int steps, Vector3 facing) {
    const int middle = Add(centre, look);
    int previous = rim;
    for (int k = 1; k <= steps + 1; ++k) {
      const float share = static_cast<float>(k) / static_cast<float>(steps + 1);
      // Normalizing the blend puts each point back on the circle, though not at exactly equal
      // angles.
      const Vector3 direction = Vector3::Lerp(from, to, share).normalized();
      const int next = k > steps ? rimEnd : Add(centre + direction * radius, look);
      // A bend may turn either way, so the order of `from` and `to` does not settle the winding;
      // each triangle is tested by its own normal.
      const Vector3 normal = Vector3::Cross(positions[previous] - centre, positions[next] - centre);
      const bool turned = Vector3::Dot(normal, facing) < 0;
      for (int corner :
           turned ? std::array{middle, next, previous} : std::array{middle, previous, next})
        indices.push_back(corner);
      previous = next;
    }
  }

  // Appends to all five lists together, so that one index holds for each of them.
  int Add(Vector3 position, const Look& look) {
    positions.push_back(position);
    colors.push_back(look.color);
    uvs.push_back(look.uv);
    normals.push_back(look.normal);
    tangents.push_back(look.tangent);
    return static_cast<int>(positions.size()) - 1;
  }

  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<int> indices;
};

// A subclass calls this from its own Reflect, as the trail does. The names need not match the
// fields: capVertices_ goes by "numCapVertices".
void StripRenderer::ReflectStrip(MemberTable& members) {
  members.Field<&StripRenderer::startWidth>("startWidth");
  members.Field<&StripRenderer::endWidth>("endWidth");
  members.Field<&StripRenderer::widthMultiplier>("widthMultiplier");
  members.Field<&StripRenderer::startColor>("startColor");
  members.Field<&StripRenderer::endColor>("endColor");
  members.Field<&StripRenderer::alignment>("alignment");
  members.Field<&StripRenderer::textureMode>("textureMode");
  members.Field<&StripRenderer::textureScale>("textureScale");
  members.Field<&StripRenderer::generateLightingData>("generateLightingData");
  members.Field<&StripRenderer::shadowBias>("shadowBias");
  members.Field<&StripRenderer::maskInteraction>("maskInteraction");
  members.Field<&StripRenderer::widthCurve_>("widthCurve");
  members.Field<&StripRenderer::colorGradient_>("colorGradient");
  members.Field<&StripRenderer::capVertices_>("numCapVertices");
  members.Field<&StripRenderer::cornerVertices_>("numCornerVertices");
}

Ref<AnimationCurve> StripRenderer::widthCurve() const {
  if (!widthCurve_) return AnimationCurve::Linear(0, startWidth, 1, endWidth);
  return New<AnimationCurve>(KeysOf(*widthCurve_));
}

void StripRenderer::setWidthCurve(const Ref<AnimationCurve>& curve) {
  widthCurve_ = curve ? New<AnimationCurve>(KeysOf(*curve)) : nullptr;
}

Ref<Gradient> StripRenderer::colorGradient() const {
  // The mode is copied separately below, because SetKeys takes only the keys.
  const Ref<Gradient> copy = New<Gradient>(startColor, endColor);
  if (colorGradient_) {
    copy->SetKeys(colorGradient_->colorKeys(), colorGradient_->alphaKeys());
    copy->mode = colorGradient_->mode;
  }
  return copy;
}

void StripRenderer::setColorGradient(const Ref<Gradient>& gradient) {
  colorGradient_ = nullptr;
  if (!gradient) return;
  colorGradient_ = New<Gradient>();
  colorGradient_->SetKeys(gradient->colorKeys(), gradient->alphaKeys());
  colorGradient_->mode = gradient->mode;
}

void StripRenderer::setNumCapVertices(int count) {
  capVertices_ = std::clamp(count, 0, kMostCapVertices);
}

void StripRenderer::setNumCornerVertices(int count) {
  cornerVertices_ = std::clamp(count, 0, kMostCapVertices);
}

// A set curve replaces both widths, and the multiplier scales either. From 1 to 3 with a
// multiplier of 2, the width halfway is 4. The result can be negative, so whoever needs a radius
// takes its absolute value.
float StripRenderer::WidthAt(float progress) const {
  const float width =
      widthCurve_ ? widthCurve_->Evaluate(progress) : Math::Lerp(startWidth, endWidth, progress);
  return width * widthMultiplier;
}

Color StripRenderer::ColorAt(float progress) const {
  return colorGradient_ ? colorGradient_->Evaluate(progress)
                        : Color::Lerp(startColor, endColor, progress);
}

Bounds StripRenderer::ownBounds() const {
  const std::vector<Vector3> points = WorldPoints();
  if (points.empty()) return {transform()->position()};
  Bounds bounds = {points.front()};
  for (Vector3 point : points) bounds.Encapsulate(point);
  float widest = 0;
  // A curve may be widest anywhere, so the width is sampled at 17 places from 0 to 1. Half the
  // largest is added on every axis, because the band may lie across any direction: a width of 0.4
  // adds 0.2 on each side.
  for (int step = 0; step <= 16; ++step) widest = std::max(widest, std::abs(WidthAt(step / 16.f)));
  bounds.extents += Vector3::one() * widest / 2;
  return bounds;
}

void StripRenderer::AddDraws(DrawList& draws) {
  const std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return;
  // The mesh is kept between draws but filled anew each time, because the facing depends on the
  // camera. Its vertices are already in world space, hence the identity matrix.
  if (!mesh_) mesh_ = New<Mesh>();
  BuildMesh(points, draws.camera(), *mesh_);
  AddMeshDraws(draws, mesh_, Matrix4x4::identity());
}

void StripRenderer::BakeMesh(const Ref<Mesh>& mesh, const Ref<Camera>& camera, bool useTransform) {
  RequireAlive();
  mesh->RequireReadable();
  const std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return mesh->Clear();
  // The band is built in world space, where its points and the camera are; `useTransform` only
  // converts the finished vertices.
  BuildMesh(points, camera ? camera : Camera::main(), *mesh);
  if (!useTransform) return;
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  std::vector<Vector3> positions = mesh->vertices();
  for (Vector3& position : positions) position = toLocal.MultiplyPoint3x4(position);
  mesh->SetVertices(positions);
  if (!generateLightingData) return;
  std::vector<Vector3> normals = mesh->normals();
  for (Vector3& normal : normals) normal = toLocal.MultiplyVector(normal).normalized();
  mesh->SetNormals(normals);
}

void StripRenderer::DropReferences() {
  mesh_ = nullptr;
  Super::DropReferences();
}

// The direction from the viewer to the band, not normalized. An orthographic camera looks the same
// way everywhere, so its forward axis serves for every point; a perspective one needs a direction
// for each point.
Vector3 StripRenderer::Facing(const Ref<Camera>& camera, Vector3 point) const {
  if (alignment == LineAlignment::TransformZ) return transform()->forward();
  if (!camera) return Vector3::forward();
  const Ref<Transform> eye = camera->transform();
  return camera->orthographic ? eye->forward() : point - eye->position();
}

// For points at x = 0, 1 and 4 and a scale of 2, Tile gives 0, 2 and 8, RepeatPerSegment 0, 2 and
// 4, DistributePerSegment 0, 0.5 and 1, and Stretch 0, 0.25 and 1. The last two ignore the scale.
std::vector<float> StripRenderer::TextureU(std::span<const Vector3> points,
                                           std::span<const float> progress) const {
  std::vector<float> u(points.size());
  float distance = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    if (i > 0) distance += Vector3::Distance(points[i - 1], points[i]);
    switch (textureMode) {
      case LineTextureMode::Tile:
        u[i] = distance * textureScale.x;
        break;
      case LineTextureMode::DistributePerSegment:
        u[i] = static_cast<float>(i) / static_cast<float>(points.size() - 1);
        break;
      case LineTextureMode::RepeatPerSegment:
        u[i] = static_cast<float>(i) * textureScale.x;
        break;
      default:
        u[i] = progress[i];
    }
  }
  return u;
}

void StripRenderer::BuildMesh(std::span<const Vector3> points, const Ref<Camera>& camera,
                              Mesh& mesh) const {
  const std::vector<float> progress = Progress(points);
  const std::vector<float> u = TextureU(points, progress);
  const int last = static_cast<int>(points.size()) - 1;
  Shape shape;
  // Each point has a pair of vertices across the band, or two pairs where a corner is rounded:
  // one that ends the segment before it and one that starts the segment after it.
  std::vector<int> entering(points.size()), leaving(points.size());
  std::vector<Vector3> acrossAt(points.size());
  std::vector<Shape::Look> looks(points.size());
  for (int i = 0; i <= last; ++i) {
    const Vector3 facing = Facing(camera, points[i]);
    const float width = WidthAt(progress[i]);
    // At an inner point this runs from the previous point to the next, so that a shared pair lies
    // between the directions of both segments. At the ends the clamped indices leave the one
    // segment there is.
    const Vector3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
    // Caps and corners use this look with v at 0.5, the middle of the texture; the pairs take v =
    // 0 and 1 instead. The normal is negated because `facing` points away from the viewer.
    looks[i] = {ColorAt(progress[i]),
                {u[i], 0.5f},
                -facing.normalized(),
                Vector4::From(along.normalized(), 1)};
    const auto addPair = [&](Vector3 across, Vector3 direction) {
      // The index of the vertex on side 0. Side 1 follows directly, which the code below relies on
      // when it adds 1 or `outer`.
      const auto first = static_cast<int>(shape.positions.size());
      for (float side : {0.f, 1.f}) {
        shape.Add(points[i] + across * (side - 0.5f) * width,
                  {looks[i].color,
                   {u[i], side},
                   looks[i].normal,
                   Vector4::From(direction.normalized(), 1)});
      }
      return first;
    };
    acrossAt[i] = Vector3::Cross(facing, along).normalized();
    // The ends have a single segment and so nothing to round.
    if (cornerVertices_ == 0 || i == 0 || i == last) {
      entering[i] = leaving[i] = addPair(acrossAt[i], along);
      continue;
    }
    const Vector3 in = points[i] - points[i - 1], out = points[i + 1] - points[i];
    const Vector3 acrossIn = Vector3::Cross(facing, in).normalized();
    const Vector3 acrossOut = Vector3::Cross(facing, out).normalized();
    entering[i] = addPair(acrossIn, in);
    leaving[i] = addPair(acrossOut, out);
    // The outer side of the bend is rounded; the inner one overlaps itself.
    const int outer = Vector3::Dot(acrossIn, out) > 0 ? 0 : 1;
    // Makes the fan's directions point at the chosen vertices of the pairs, also when a negative
    // width has swapped their sides.
    const float sign = (outer == 1 ? 1.f : -1.f) * (width < 0 ? -1.f : 1.f);
    shape.AddCorner(points[i], acrossIn * sign, acrossOut * sign, std::abs(width) / 2,
                    entering[i] + outer, leaving[i] + outer, looks[i], cornerVertices_,
                    Vector3::Cross(acrossIn * (width < 0 ? -1.f : 1.f), in));
  }
  for (int i = 0; i < last; ++i) {
    // The same winding as a strip: each second triangle turned.
    const int a = leaving[i], b = entering[i + 1];
    // Pairs 0, 1 and 2, 3 give the triangles 0 1 2 and 2 1 3.
    for (int corner : {a, a + 1, b, b, a + 1, b + 1}) shape.indices.push_back(corner);
  }
  if (capVertices_ > 0) {
    const auto outwards = [&](int from, int to) {
      return (points[to] - points[from]).normalized();
    };
    // Runs from side 1 round to side 0. Outwards is against the band's direction here, so without
    // the reversal this cap would face the other way than the band.
    shape.AddCap(points[0], acrossAt[0], outwards(1, 0), std::abs(WidthAt(0)) / 2, leaving[0] + 1,
                 leaving[0], looks[0], capVertices_, true);
    shape.AddCap(points[last], acrossAt[last], outwards(last - 1, last), std::abs(WidthAt(1)) / 2,
                 entering[last] + 1, entering[last], looks[last], capVertices_, false);
  }

  // The mesh may still hold an earlier band, so it is emptied before it is filled.
  mesh.Clear(false);
  mesh.SetVertices(shape.positions);
  mesh.SetColors(shape.colors);
  mesh.SetUvs(0, shape.uvs);
  if (generateLightingData) {
    mesh.SetNormals(shape.normals);
    mesh.SetTangents(shape.tangents);
  }
  mesh.SetIndices(shape.indices, MeshTopology::Triangles, 0);
}

}  // namespace kr
