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

constexpr int kMostCapVertices = 90;

std::vector<Keyframe> KeysOf(const AnimationCurve& curve) {
  return {curve.view().begin(), curve.view().end()};
}

/// How far along the whole each point lies, from 0 to 1.
std::vector<float> Progress(std::span<const Vector3> points) {
  std::vector<float> progress(points.size());
  for (size_t i = 1; i < points.size(); ++i) {
    progress[i] = progress[i - 1] + Vector3::Distance(points[i - 1], points[i]);
  }
  const float length = progress.back();
  for (float& distance : progress) distance = length > 0 ? distance / length : 0;
  return progress;
}

}  // namespace

/// The band's vertices as they are built.
struct StripRenderer::Shape {
  /// A half disc from `rim` through `outwards` to `rimEnd`, round `centre`. Reversed, it keeps
  /// the winding of the band at the start.
  void AddCap(Vector3 centre, Vector3 across, Vector3 outwards, float radius, int rim, int rimEnd,
              Color color, Vector2 uv, int steps, bool reversed) {
    const int middle = Add(centre, color, uv);
    int previous = rim;
    for (int k = 1; k <= steps + 1; ++k) {
      const float angle = std::numbers::pi_v<float> * k / (steps + 1);
      const int next =
          k > steps ? rimEnd
                    : Add(centre + (across * std::cos(angle) + outwards * std::sin(angle)) * radius,
                          color, uv);
      for (int corner :
           reversed ? std::array{middle, next, previous} : std::array{middle, previous, next})
        indices.push_back(corner);
      previous = next;
    }
  }

  int Add(Vector3 position, Color color, Vector2 uv) {
    positions.push_back(position);
    colors.push_back(color);
    uvs.push_back(uv);
    return static_cast<int>(positions.size()) - 1;
  }

  std::vector<Vector3> positions;
  std::vector<Color> colors;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
};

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
  for (int step = 0; step <= 16; ++step) widest = std::max(widest, std::abs(WidthAt(step / 16.f)));
  bounds.extents += Vector3::one() * widest / 2;
  return bounds;
}

void StripRenderer::AddDraws(DrawList& draws) {
  const std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return;
  if (!mesh_) mesh_ = New<Mesh>();
  BuildMesh(points, draws.camera(), *mesh_);
  AddMeshDraws(draws, mesh_, Matrix4x4::identity());
}

void StripRenderer::BakeMesh(const Ref<Mesh>& mesh, const Ref<Camera>& camera, bool useTransform) {
  RequireAlive();
  mesh->RequireReadable();
  const std::vector<Vector3> points = WorldPoints();
  if (points.size() < 2) return mesh->Clear();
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

Vector3 StripRenderer::Facing(const Ref<Camera>& camera, Vector3 point) const {
  if (alignment == LineAlignment::TransformZ) return transform()->forward();
  if (!camera) return Vector3::forward();
  const Ref<Transform> eye = camera->transform();
  return camera->orthographic ? eye->forward() : point - eye->position();
}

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
  std::vector<Vector3> normals;
  std::vector<Vector4> tangents;
  std::vector<Vector3> acrossAt(points.size());
  for (int i = 0; i <= last; ++i) {
    const Vector3 along = points[std::min(i + 1, last)] - points[std::max(i - 1, 0)];
    const Vector3 facing = Facing(camera, points[i]);
    acrossAt[i] = Vector3::Cross(facing, along).normalized();
    const float width = WidthAt(progress[i]);
    for (float side : {0.f, 1.f}) {
      shape.Add(points[i] + acrossAt[i] * (side - 0.5f) * width, ColorAt(progress[i]),
                {u[i], side});
      normals.push_back(-facing.normalized());
      tangents.push_back(Vector4::From(along.normalized(), 1));
    }
    if (i == last) continue;
    // The same winding as a strip: each second triangle turned.
    for (int corner : {0, 1, 2, 2, 1, 3}) shape.indices.push_back(2 * i + corner);
  }
  if (capVertices_ > 0) {
    const auto outwards = [&](int from, int to) {
      return (points[to] - points[from]).normalized();
    };
    shape.AddCap(points[0], acrossAt[0], outwards(1, 0), std::abs(WidthAt(0)) / 2, 1, 0, ColorAt(0),
                 {u[0], 0.5f}, capVertices_, true);
    shape.AddCap(points[last], acrossAt[last], outwards(last - 1, last), std::abs(WidthAt(1)) / 2,
                 2 * last + 1, 2 * last, ColorAt(1), {u[last], 0.5f}, capVertices_, false);
  }

  mesh.Clear(false);
  mesh.SetVertices(shape.positions);
  mesh.SetColors(shape.colors);
  mesh.SetUvs(0, shape.uvs);
  if (generateLightingData) {
    normals.resize(shape.positions.size(), normals.empty() ? Vector3::back() : normals.front());
    tangents.resize(shape.positions.size(), tangents.front());
    mesh.SetNormals(normals);
    mesh.SetTangents(tangents);
  }
  mesh.SetIndices(shape.indices, MeshTopology::Triangles, 0);
}

}  // namespace kr
