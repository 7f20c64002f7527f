#include "platform/engine/rendering/components/camera.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/render_loop.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/screen.h"

namespace kr {

void Camera::Reflect(MemberTable& members) {
  members.Field<&Camera::clearMode>("clearMode");
  members.Field<&Camera::backgroundColor>("backgroundColor");
  members.Field<&Camera::cullingMask>("cullingMask");
  members.Field<&Camera::orthographic>("orthographic");
  members.Field<&Camera::orthographicSize>("orthographicSize");
  members.Field<&Camera::fieldOfView>("fieldOfView");
  members.Field<&Camera::nearClipPlane>("nearClipPlane");
  members.Field<&Camera::farClipPlane>("farClipPlane");
  members.Field<&Camera::depth>("depth");
  members.Field<&Camera::rect>("rect");
  members.Field<&Camera::targetTexture>("targetTexture");
  members.Field<&Camera::cameraType>("cameraType");
  members.Field<&Camera::depthTextureMode>("depthTextureMode");
  members.Field<&Camera::allowHdr>("allowHdr");
  members.Field<&Camera::eventMask>("eventMask");
  members.Field<&Camera::targetDisplay>("targetDisplay");
  members.Field<&Camera::useOcclusionCulling>("useOcclusionCulling");
}

Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : EnabledList<Camera>::All()) {
    if (camera->sceneObject().tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> cameras = EnabledList<Camera>::All();
  std::ranges::stable_sort(cameras, [](const Ref<Camera>& left, const Ref<Camera>& right) {
    return std::is_lt(std::weak_order(left->depth, right->depth));
  });
  return cameras;
}

int Camera::GetAllCameras(std::span<Ref<Camera>> cameras) {
  const std::vector<Ref<Camera>> all = allCameras();
  const size_t count = std::min(all.size(), cameras.size());
  std::copy_n(all.begin(), count, cameras.begin());
  return static_cast<int>(count);
}

Ref<Camera> Camera::current() {
  return Service<RenderLoop>().currentCamera();
}

Camera::Hooks& Camera::hooks() {
  return Service<Hooks>();
}

Matrix4x4 Camera::LensProjection(float focalLength, Vector2 sensorSize, float nearPlane,
                                 float farPlane, GateFitParameters fit) {
  const float height = fit.mode == GateFitMode::Vertical ? sensorSize.y : sensorSize.x / fit.aspect;
  const float top = nearPlane * height / (2 * focalLength);
  return Matrix4x4::Frustum(-top * fit.aspect, top * fit.aspect, -top, top, nearPlane, farPlane);
}

Rect Camera::pixelRect() const {
  const Vector2 size = targetSize();
  const auto inPixels = [&](Vector2 corner) {
    return Vector2{Math::Clamp01(corner.x) * size.x, Math::Clamp01(corner.y) * size.y};
  };
  return Rect::From(inPixels(rect.min()), inPixels(rect.max()) - inPixels(rect.min()));
}

void Camera::setPixelRect(Rect pixels) {
  const Vector2 size = targetSize();
  rect = {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

int Camera::pixelWidth() const {
  return ToPixels(pixelRect()).width;
}

int Camera::pixelHeight() const {
  return ToPixels(pixelRect()).height;
}

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  return aspect_.value_or(pixels.height > 0 ? pixels.width / pixels.height : 1);
}

Matrix4x4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  if (!orthographic) {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  }
  const float halfWidth = orthographicSize * aspect();
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  if (view_) return view_->inverse();
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), {1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return view_ ? *view_ : cameraToWorldMatrix().inverse();
}

Matrix4x4 Camera::cullingMatrix() const {
  return culling_ ? *culling_ : projectionMatrix() * worldToCameraMatrix();
}

// The third row becomes the plane, scaled so that the far corner of the view volume that lies
// opposite the plane keeps its depth; that keeps as much depth precision as the new near plane
// allows.
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
  Matrix4x4 matrix = projectionMatrix();
  const auto sign = [](float value) { return value > 0 ? 1.f : value < 0 ? -1.f : 0.f; };
  const Vector4 corner = matrix.inverse() * Vector4{sign(clipPlane.x), sign(clipPlane.y), 1, 1};
  const float along = Vector4::Dot(clipPlane, corner);
  if (along == 0) return matrix;
  const Vector4 scaled = clipPlane * (2 / along);
  matrix.SetRow(2, scaled - matrix.GetRow(3));
  return matrix;
}

std::vector<Vector3> Camera::CalculateFrustumCorners(Rect viewport, float distance) const {
  std::vector<Vector3> corners;
  for (Vector2 corner : {viewport.min(), Vector2{viewport.xMin(), viewport.yMax()}, viewport.max(),
                         Vector2{viewport.xMax(), viewport.yMin()}}) {
    const Vector3 seen = ViewportToCameraPoint({corner.x, corner.y, distance});
    corners.push_back({seen.x, seen.y, -seen.z});
  }
  return corners;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector3 seen = worldToCameraMatrix().MultiplyPoint3x4(point);
  const Vector4 clip = projectionMatrix() * Vector4::From(seen, 1);
  if (clip.w == 0) return {};
  return {(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCameraPoint(point));
}

Vector3 Camera::ViewportToCameraPoint(Vector3 point) const {
  // The depth is known, so only x and y need to be unprojected, which keeps their precision.
  const Matrix4x4 projection = projectionMatrix();
  const Vector4 onAxis = projection * Vector4{0, 0, -point.z, 1};
  return {((2 * point.x - 1) * onAxis.w - onAxis.x) / projection.m00,
          ((2 * point.y - 1) * onAxis.w - onAxis.y) / projection.m11, -point.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
  const Rect pixels = pixelRect();
  return {(point.x - pixels.x) / pixels.width, (point.y - pixels.y) / pixels.height, point.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
  const Rect pixels = pixelRect();
  return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Ray Camera::ViewportPointToRay(Vector3 point) const {
  const Vector3 start = ViewportToWorldPoint({point.x, point.y, nearClipPlane});
  const Vector3 end = ViewportToWorldPoint({point.x, point.y, farClipPlane});
  return {start, (end - start).normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 point) const {
  return ViewportPointToRay(ScreenToViewportPoint(point));
}

void Camera::SetReplacementShader(const Ref<Shader>& shader, const String& tag) {
  replacementShader_ = shader;
  replacementTag_ = tag;
}

void Camera::CopySettingsFrom(const Ref<Camera>& other) {
  MemberTable settings;
  Reflect(settings);
  for (const Ref<FieldInfo>& field : settings.fields()) {
    field->SetValue(this, field->GetValue(&*other).get());
  }
  aspect_ = other->aspect_;
  projection_ = other->projection_;
  view_ = other->view_;
  culling_ = other->culling_;
  sceneObject().setLayer(other->sceneObject().layer());
  transform()->SetPositionAndRotation(other->transform()->position(),
                                      other->transform()->rotation());
}

void Camera::Render() {
  RequireAlive();
  Service<RenderLoop>().RenderByHand(this);
}

void Camera::RenderWithShader(const Ref<Shader>& shader, const String& tag) {
  Ref<Shader> keptShader = replacementShader_;
  String keptTag = replacementTag_;
  SetReplacementShader(shader, tag);
  // The replacement comes back even if drawing throws.
  struct Restore {
    Camera* camera;
    Ref<Shader>& shader;
    String& tag;
    ~Restore() { camera->SetReplacementShader(shader, tag); }
  } restore{this, keptShader, keptTag};
  Render();
}

void Camera::OnEnable() {
  Service<RenderLoop>();
  EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
  EnabledList<Camera>::Remove(this);
}

Vector2 Camera::targetSize() const {
  if (targetTexture) return Vector2(targetTexture->width(), targetTexture->height());
  return Vector2(Screen::width(), Screen::height());
}

}  // namespace kr
