/*
 * Turns a camera's settings into view, projection and culling matrices, converts points between
 * world, viewport and screen with them, and hands the drawing itself to the render loop. A matrix
 * set by hand is kept in an optional member and wins over the one derived from the transform and
 * the lens settings. Pixel sizes start from the target texture, or from the screen without one,
 * and flow through the pixel rectangle into the aspect and so into the projection. Drawing a cube
 * map or drawing with another shader changes the camera's own state for a while and puts it back
 * through a scope guard.
 */
#include "platform/engine/rendering/components/camera.h"

#include <algorithm>
#include <cmath>

#include "base/members.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/pipeline/render_loop.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/scene/enabled_list.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/screen.h"

namespace kr {

namespace {

/// The part of the sensor that the picture shows, in the sensor's unit.
Vector2 FittedGate(Vector2 sensor, GateFitParameters fit) {
  // A sensor without height has no aspect; 1 stands in to avoid dividing by zero.
  const float sensorAspect = sensor.y != 0 ? sensor.x / sensor.y : 1;
  GateFitMode mode = fit.mode;
  if (mode == GateFitMode::Fill || mode == GateFitMode::Overscan) {
    // Fill picks the fit that stays inside the sensor, Overscan the one that encloses it. For a 36
    // by 24 sensor and a picture aspect of 16:9, Fill becomes Horizontal and gives 36 by 20.25,
    // while Overscan becomes Vertical and gives about 42.7 by 24. For an aspect of 1 they swap: 24
    // by 24 and 36 by 36.
    const bool wider = fit.aspect > sensorAspect;
    mode = wider == (mode == GateFitMode::Fill) ? GateFitMode::Horizontal : GateFitMode::Vertical;
  }
  switch (mode) {
    case GateFitMode::Horizontal:
      return {sensor.x, sensor.x / fit.aspect};
    case GateFitMode::None:
      return sensor;
    default:
      return {sensor.y * fit.aspect, sensor.y};
  }
}

}  // namespace

// `CopySettingsFrom` walks this table too, so a field added here is also copied between cameras.
// State that is not listed, such as the matrices set by hand, has to be copied there explicitly.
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
  members.Field<&Camera::usePhysicalProperties>("usePhysicalProperties");
  members.Field<&Camera::sensorSize>("sensorSize");
  members.Field<&Camera::lensShift>("lensShift");
  members.Field<&Camera::gateFit>("gateFit");
  members.Field<&Camera::transparencySortMode>("transparencySortMode");
  members.Field<&Camera::transparencySortAxis>("transparencySortAxis");
  members.Field<&Camera::opaqueSortMode>("opaqueSortMode");
  members.Field<&Camera::forceIntoRenderTexture>("forceIntoRenderTexture");
  members.Field<&Camera::layerCullSpherical>("layerCullSpherical");
  members.Field<&Camera::allowDynamicResolution>("allowDynamicResolution");
  members.Field<&Camera::allowMsaa>("allowMsaa");
  members.Field<&Camera::useJitteredProjectionMatrixForTransparentRendering>(
      "useJitteredProjectionMatrixForTransparentRendering");
  members.Field<&Camera::stereoSeparation>("stereoSeparation");
  members.Field<&Camera::stereoConvergence>("stereoConvergence");
  members.Field<&Camera::stereoTargetEye>("stereoTargetEye");
}

// Takes the first match in the order of the enabled list, whatever the cameras' depths are; null
// if no enabled camera has the tag.
Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : EnabledList<Camera>::All()) {
    if (camera->sceneObject().tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::allCameras() {
  std::vector<Ref<Camera>> cameras = EnabledList<Camera>::All();
  // The sort works on a copy of the list and leaves cameras of equal depth in list order.
  // `std::weak_order` also gives NaN a fixed place, where a plain less-than would break the
  // ordering that the sort requires.
  std::ranges::stable_sort(cameras, [](const Ref<Camera>& left, const Ref<Camera>& right) {
    return std::is_lt(std::weak_order(left->depth, right->depth));
  });
  return cameras;
}

// Fills as much of the span as there are cameras for and leaves the rest untouched: 3 cameras and
// room for 5 return 3, room for 2 returns 2.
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
  return ShiftedLensProjection(focalLength, sensorSize, {}, nearPlane, farPlane, fit);
}

Matrix4x4 Camera::ShiftedLensProjection(float focalLength, Vector2 sensorSize, Vector2 lensShift,
                                        float nearPlane, float farPlane, GateFitParameters fit) {
  const Vector2 gate = FittedGate(sensorSize, fit);
  // By similar triangles, half the gate relates to the focal length as half the picture at the
  // near plane relates to the near distance. A 36 by 24 gate, a focal length of 50 and a near
  // plane at 0.3 give a scale of 0.003, so right is 0.108 and top 0.072.
  const float scale = nearPlane / (2 * focalLength);
  const float right = gate.x * scale;
  const float top = gate.y * scale;
  // The shift is a fraction of the whole sensor and not of the fitted gate. With the numbers
  // above, a shift of 0.5 moves the window by 0.108, which is half its width.
  const float shiftX = 2 * lensShift.x * sensorSize.x * scale;
  const float shiftY = 2 * lensShift.y * sensorSize.y * scale;
  return Matrix4x4::Frustum(-right + shiftX, right + shiftX, -top + shiftY, top + shiftY, nearPlane,
                            farPlane);
}

// The focal length comes out in the unit of the sensor size, and the angle belongs to the side
// that is passed in: 90 degrees over a side of 24 gives 12.
float Camera::FieldOfViewToFocalLength(float fieldOfView, float sensorSize) {
  return sensorSize / 2 / std::tan(fieldOfView * Math::kDegToRad / 2);
}

float Camera::FocalLengthToFieldOfView(float focalLength, float sensorSize) {
  return 2 * std::atan(sensorSize / (2 * focalLength)) * Math::kRadToDeg;
}

// Aspect scales the tangent of the half angle, not the angle: 90 degrees across at 16:9 is about
// 58.7 degrees high, not 50.6.
float Camera::HorizontalToVerticalFieldOfView(float horizontal, float aspect) {
  return 2 * std::atan(std::tan(horizontal * Math::kDegToRad / 2) / aspect) * Math::kRadToDeg;
}

float Camera::VerticalToHorizontalFieldOfView(float vertical, float aspect) {
  return 2 * std::atan(std::tan(vertical * Math::kDegToRad / 2) * aspect) * Math::kRadToDeg;
}

Rect Camera::pixelRect() const {
  const Vector2 size = targetSize();
  const auto inPixels = [&](Vector2 corner) {
    // Both corners are clamped before the size is taken, so a rectangle that sticks out is cut off
    // instead of moved. On a target 800 wide, x -0.5 with width 1 covers pixels 0 to 400.
    return Vector2{Math::Clamp01(corner.x) * size.x, Math::Clamp01(corner.y) * size.y};
  };
  return Rect::From(inPixels(rect.min()), inPixels(rect.max()) - inPixels(rect.min()));
}

// Stores the fractions unclamped; only reading through `pixelRect` cuts them to the target. They
// are fractions of the present target, so a later change of `targetTexture` changes the pixels
// they cover.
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
  // An aspect set by hand wins. Otherwise it follows the clamped pixel rectangle, with 1 for one
  // that has no height.
  return aspect_.value_or(pixels.height > 0 ? pixels.width / pixels.height : 1);
}

// The order decides: a matrix set by hand comes first, and the physical lens counts only for a
// perspective camera.
Matrix4x4 Camera::projectionMatrix() const {
  if (projection_) return *projection_;
  if (!orthographic && usePhysicalProperties) {
    return ShiftedLensProjection(focalLength(), sensorSize, lensShift, nearClipPlane, farClipPlane,
                                 {gateFit, aspect()});
  }
  if (!orthographic) {
    return Matrix4x4::Perspective(fieldOfView, aspect(), nearClipPlane, farClipPlane);
  }
  // The orthographic size is half the height of the view: size 5 at an aspect of 1.5 shows 15 by
  // 10 units.
  const float halfWidth = orthographicSize * aspect();
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClipPlane,
                          farClipPlane);
}

Matrix4x4 Camera::previousViewProjectionMatrix() const {
  // While no earlier matrix is held, the present one stands in, so a comparison of the two finds
  // no movement.
  return lastViewProjection_.value_or(projectionMatrix() * worldToCameraMatrix());
}

// The focal length is not stored but derived from the field of view and the sensor's height.
// Changing `sensorSize` therefore changes it, so set the sensor before calling `setFocalLength`.
float Camera::focalLength() const {
  return FieldOfViewToFocalLength(fieldOfView, sensorSize.y);
}

void Camera::setFocalLength(float length) {
  fieldOfView = FocalLengthToFieldOfView(length, sensorSize.y);
}

float Camera::GetGateFittedFieldOfView() const {
  if (!usePhysicalProperties) return fieldOfView;
  // The focal length belongs to the full sensor, the resulting angle to the visible part. With 60
  // degrees, a 36 by 24 sensor and a horizontal fit at 16:9, the gate is 20.25 high and the angle
  // about 52 degrees.
  return FocalLengthToFieldOfView(focalLength(), FittedGate(sensorSize, {gateFit, aspect()}).y);
}

Vector2 Camera::GetGateFittedLensShift() const {
  if (!usePhysicalProperties) return lensShift;
  const Vector2 gate = FittedGate(sensorSize, {gateFit, aspect()});
  // Turns a fraction of the sensor into a fraction of the gate: a vertical shift of 0.1 on a
  // height of 24 becomes about 0.119 on a gate 20.25 high.
  return {lensShift.x * sensorSize.x / gate.x, lensShift.y * sensorSize.y / gate.y};
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
  if (view_) return view_->inverse();
  // The transform looks along +z but view space looks along -z, hence the -1. The object's own
  // scale is left out, so scaling it does not distort the view.
  return Matrix4x4::TRS(transform()->position(), transform()->rotation(), {1, 1, -1});
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return view_ ? *view_ : cameraToWorldMatrix().inverse();
}

// A culling matrix set by hand changes what this returns without touching the view or the
// projection.
Matrix4x4 Camera::cullingMatrix() const {
  return culling_ ? *culling_ : projectionMatrix() * worldToCameraMatrix();
}

// The third row becomes the plane, scaled so that the far corner of the view volume that lies
// opposite the plane keeps its depth; that keeps as much depth precision as the new near plane
// allows.
Matrix4x4 Camera::CalculateObliqueMatrix(Vector4 clipPlane) const {
  // The plane is given in camera space, the space that the inverse projection leads back to.
  Matrix4x4 matrix = projectionMatrix();
  const auto sign = [](float value) { return value > 0 ? 1.f : value < 0 ? -1.f : 0.f; };
  const Vector4 corner = matrix.inverse() * Vector4{sign(clipPlane.x), sign(clipPlane.y), 1, 1};
  const float along = Vector4::Dot(clipPlane, corner);
  // A plane through that corner cannot be scaled to fit; the projection is returned unchanged
  // rather than divided by zero.
  if (along == 0) return matrix;
  const Vector4 scaled = clipPlane * (2 / along);
  // The near plane is where rows 2 and 3 add up to zero, so their sum has to be the scaled plane.
  // At the corner the plane gives 2 and row 3 gives 1, which leaves 1 for row 2: still the far
  // depth.
  matrix.SetRow(2, scaled - matrix.GetRow(3));
  return matrix;
}

std::vector<Vector3> Camera::CalculateFrustumCorners(Rect viewport, float distance) const {
  return CalculateFrustumCorners(viewport, distance, MonoOrStereoscopicEye::Mono);
}

Camera::Eye Camera::EyeOf(MonoOrStereoscopicEye eye) const {
  if (eye == MonoOrStereoscopicEye::Mono) {
    return {worldToCameraMatrix(), cameraToWorldMatrix(), projectionMatrix()};
  }
  // The comparison yields 0 or 1, which relies on Left being 0 and Right 1, as the array indices
  // do.
  const auto stereo = static_cast<StereoscopicEye>(eye == MonoOrStereoscopicEye::Right);
  const Matrix4x4 view = GetStereoViewMatrix(stereo);
  // Only an eye with a view of its own needs an inversion here; otherwise the camera's matrix is
  // used directly.
  const bool ownView = stereoViews_[static_cast<int>(stereo)].has_value();
  return {view, ownView ? view.inverse() : cameraToWorldMatrix(),
          GetStereoProjectionMatrix(stereo)};
}

Vector3 Camera::WorldToViewportPoint(Vector3 point, MonoOrStereoscopicEye eye) const {
  const Eye seenBy = EyeOf(eye);
  const Vector3 seen = seenBy.worldToCamera.MultiplyPoint3x4(point);
  const Vector4 clip = seenBy.projection * Vector4::From(seen, 1);
  // A point with w 0 has no place in the picture, and the zero vector is returned for it.
  if (clip.w == 0) return {};
  // Clip coordinates from -1 to 1 become 0 to 1. The z is the distance in front of the camera in
  // world units, not a depth value, and is negative for a point behind it.
  return {(clip.x / clip.w + 1) / 2, (clip.y / clip.w + 1) / 2, -seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point, MonoOrStereoscopicEye eye) const {
  const Eye seenBy = EyeOf(eye);
  return seenBy.cameraToWorld.MultiplyPoint3x4(ViewportToCameraPoint(point, seenBy.projection));
}

Vector3 Camera::ViewportToCameraPoint(Vector3 point, const Matrix4x4& projection) {
  // The depth is known, so only x and y need to be unprojected, which keeps their precision.
  const Vector4 onAxis = projection * Vector4{0, 0, -point.z, 1};
  // Solves the projection for x and y one at a time, which holds only if neither affects the
  // other's clip coordinate or w. Subtracting the axis point takes out an off-centre lens. At 90
  // degrees and aspect 1, viewport (1, 0.5) at distance 10 has w 10 and gives (10, 0, -10).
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

Vector3 Camera::WorldToScreenPoint(Vector3 point, MonoOrStereoscopicEye eye) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point, eye));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point, MonoOrStereoscopicEye eye) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point), eye);
}

// The incoming z is ignored. Going through a point on each clip plane serves both kinds of
// projection: the rays spread out in perspective and run parallel in an orthographic view. The ray
// starts on the near plane, not at the camera.
Ray Camera::ViewportPointToRay(Vector3 point, MonoOrStereoscopicEye eye) const {
  const Vector3 start = ViewportToWorldPoint({point.x, point.y, nearClipPlane}, eye);
  const Vector3 end = ViewportToWorldPoint({point.x, point.y, farClipPlane}, eye);
  return {start, (end - start).normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 point, MonoOrStereoscopicEye eye) const {
  return ViewportPointToRay(ScreenToViewportPoint(point), eye);
}

std::vector<Vector3> Camera::CalculateFrustumCorners(Rect viewport, float distance,
                                                     MonoOrStereoscopicEye eye) const {
  const Matrix4x4 projection = EyeOf(eye).projection;
  std::vector<Vector3> corners;
  // The corners run lower left, upper left, upper right, lower right; callers that index the
  // result depend on this order.
  for (Vector2 corner : {viewport.min(), Vector2{viewport.xMin(), viewport.yMax()}, viewport.max(),
                         Vector2{viewport.xMax(), viewport.yMin()}}) {
    const Vector3 seen = ViewportToCameraPoint({corner.x, corner.y, distance}, projection);
    // Flips z back, so the corners lie in front along +z, as in the transform's local space.
    corners.push_back({seen.x, seen.y, -seen.z});
  }
  return corners;
}

// An eye without a matrix of its own sees what the camera sees. An index other than 0 or 1 does
// not get past `CheckIndex`.
Matrix4x4 Camera::GetStereoViewMatrix(StereoscopicEye eye) const {
  return stereoViews_[CheckIndex(static_cast<int>(eye), 2)].value_or(worldToCameraMatrix());
}

Matrix4x4 Camera::GetStereoProjectionMatrix(StereoscopicEye eye) const {
  return stereoProjections_[CheckIndex(static_cast<int>(eye), 2)].value_or(projectionMatrix());
}

void Camera::SetStereoViewMatrix(StereoscopicEye eye, const Matrix4x4& matrix) {
  stereoViews_[CheckIndex(static_cast<int>(eye), 2)] = matrix;
}

void Camera::SetStereoProjectionMatrix(StereoscopicEye eye, const Matrix4x4& matrix) {
  stereoProjections_[CheckIndex(static_cast<int>(eye), 2)] = matrix;
}

// One culling serves both eyes when they look the same way and stand close together.
bool Camera::areStereoViewMatricesWithinSingleCullTolerance() const {
  constexpr float kTolerance = 1e-3f;
  const Matrix4x4 left = GetStereoViewMatrix(StereoscopicEye::Left);
  const Matrix4x4 right = GetStereoViewMatrix(StereoscopicEye::Right);
  for (int row = 0; row < 3; ++row) {
    const Vector4 difference = left.GetRow(row) - right.GetRow(row);
    // Compares only the rotation part of each row. The translation is left to the distance check
    // below, since two eyes are expected to stand apart.
    if (std::abs(difference.x) + std::abs(difference.y) + std::abs(difference.z) > kTolerance) {
      return false;
    }
  }
  // The eyes may be twice the set separation apart: 0.022 allows 0.045 with the tolerance. A
  // negative separation counts as 0.
  return Vector3::Distance(left.inverse().position(), right.inverse().position()) <=
         std::max(stereoSeparation, 0.f) * 2 + kTolerance;
}

std::vector<float> Camera::layerCullDistances() const {
  return {layerCullDistances_.begin(), layerCullDistances_.end()};
}

void Camera::setLayerCullDistances(std::span<const float> distances) {
  // Cleared first, so layers beyond a short list go back to 0 instead of keeping old distances;
  // surplus entries are dropped.
  layerCullDistances_ = {};
  std::copy_n(distances.begin(), std::min(distances.size(), layerCullDistances_.size()),
              layerCullDistances_.begin());
}

// Bit n of the mask selects face n, so a mask of 5 draws faces 0 and 2, and bits above the sixth
// are ignored. Returns false if the device cannot be had, before any state is changed.
bool Camera::RenderToCubemap(const Ref<CubeMap>& cubeMap, int faceMask) {
  RequireAlive();
  if (!cubeMap) throw ArgumentNullException("A cube map to draw into is needed.");
  if (!Guarded([] { Device::Get(); })) return false;
  const auto keptView = view_;
  const auto keptProjection = projection_;
  const Ref<RenderTexture> keptTarget = targetTexture;
  const Rect keptRect = rect;
  // `RenderCubeFace` overwrites these four members and leaves them so. The guard puts them back
  // even if a face throws. It holds references, so the kept copies must be declared before it to
  // outlive it.
  struct Restore {
    Camera& camera;
    const std::optional<Matrix4x4>& view;
    const std::optional<Matrix4x4>& projection;
    const Ref<RenderTexture>& target;
    const Rect& rect;
    ~Restore() {
      camera.view_ = view;
      camera.projection_ = projection;
      camera.targetTexture = target;
      camera.rect = rect;
    }
  } restore{*this, keptView, keptProjection, keptTarget, keptRect};

  bool drawn = true;
  for (int face = 0; face < 6; ++face) {
    // The call stands left of `&&` so that an earlier false result does not skip a later face.
    if ((faceMask & (1 << face)) != 0) drawn = RenderCubeFace(*cubeMap, face) && drawn;
  }
  cubeMap->Apply();
  return drawn;
}

bool Camera::RenderCubeFace(CubeMap& cubeMap, int face) {
  const int size = cubeMap.width();
  const auto& [forward, up] = kCubeFaceViews[face];
  const Vector3 place = transform()->position();
  // Six square views of 90 degrees around one point meet at their edges and cover every direction.
  // The camera's position is used, but not its rotation, so the faces stay aligned with the world.
  view_ = Matrix4x4::TRS(place, Quaternion::LookRotation(forward, up), {1, 1, -1}).inverse();
  projection_ = Matrix4x4::Perspective(90, 1, nearClipPlane, farClipPlane);
  const Ref<RenderTexture> picture = RenderTexture::GetTemporary(size, size, 24);
  targetTexture = picture;
  rect = {0, 0, 1, 1};
  // Gives the temporary texture back on every way out, after the pixels have been read.
  // `targetTexture` goes on naming it until the next face or the caller's guard replaces it.
  struct Release {
    const Ref<RenderTexture>& texture;
    ~Release() { RenderTexture::ReleaseTemporary(texture); }
  } release{picture};

  Render();
  const PixelImage pixels = picture->Read();
  const auto cubeFace = static_cast<CubeFace>(face);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x)
      cubeMap.SetPixel(cubeFace, x, y, pixels.Get(pixels.IndexOf(x, y)));
  }
  return true;
}

// Buffers for one event keep the order in which they were added, and one added twice is held
// twice.
void Camera::AddCommandBuffer(CameraBufferEvent event, const Ref<CommandBuffer>& buffer) {
  if (!buffer) throw ArgumentNullException("A command buffer is needed.");
  commandBuffers_[event].push_back(buffer);
}

void Camera::RemoveCommandBuffer(CameraBufferEvent event, const Ref<CommandBuffer>& buffer) {
  const auto found = commandBuffers_.find(event);
  if (found == commandBuffers_.end()) return;
  // Removes every occurrence of the buffer. A list left empty is dropped with its event.
  std::erase(found->second, buffer);
  if (found->second.empty()) commandBuffers_.erase(found);
}

void Camera::RemoveCommandBuffers(CameraBufferEvent event) {
  commandBuffers_.erase(event);
}

std::vector<Ref<CommandBuffer>> Camera::GetCommandBuffers(CameraBufferEvent event) const {
  const auto found = commandBuffers_.find(event);
  return found == commandBuffers_.end() ? std::vector<Ref<CommandBuffer>>() : found->second;
}

int Camera::commandBufferCount() const {
  size_t count = 0;
  for (const auto& [event, buffers] : commandBuffers_) count += buffers.size();
  return static_cast<int>(count);
}

// The target is a single texture, so only the colour buffer's texture is taken and the second
// argument has no effect.
void Camera::SetTargetBuffers(const RenderBuffer& color, const RenderBuffer&) {
  targetTexture = color.GetTexture();
}

Ref<RenderTexture> Camera::activeTexture() const {
  const RenderLoop& loop = Service<RenderLoop>();
  // While this camera is being drawn, the loop's output is the answer, which need not be
  // `targetTexture`.
  if (loop.currentCamera() == this) return loop.currentOutput();
  return targetTexture;
}

// Restores the lens, view and sorting defaults and drops the matrices set by hand. The target
// texture, the command buffers and the replacement shader stay as they are.
void Camera::Reset() {
  clearMode = CameraClearMode::SolidColor;
  backgroundColor = Color::black();
  cullingMask = -1;
  orthographic = false;
  orthographicSize = 5;
  fieldOfView = 60;
  nearClipPlane = 0.3f;
  farClipPlane = 1000;
  depth = 0;
  rect = {0, 0, 1, 1};
  usePhysicalProperties = false;
  sensorSize = {36, 24};
  lensShift = {};
  gateFit = GateFitMode::Horizontal;
  ResetTransparencySortSettings();
  opaqueSortMode = OpaqueSortMode::Default;
  forceIntoRenderTexture = false;
  layerCullSpherical = false;
  stereoSeparation = 0.022f;
  stereoConvergence = 10;
  aspect_.reset();
  projection_.reset();
  nonJittered_.reset();
  view_.reset();
  culling_.reset();
  ResetStereoViewMatrices();
  ResetStereoProjectionMatrices();
  layerCullDistances_ = {};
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
  // These are not in the member table and are copied by hand. The stereo matrices, command buffers
  // and replacement shader are not taken over.
  aspect_ = other->aspect_;
  projection_ = other->projection_;
  view_ = other->view_;
  culling_ = other->culling_;
  layerCullDistances_ = other->layerCullDistances_;
  sceneObject().setLayer(other->sceneObject().layer());
  transform()->SetPositionAndRotation(other->transform()->position(),
                                      other->transform()->rotation());
}

void Camera::Render() {
  RequireAlive();
  Service<RenderLoop>().RenderByHand(this);
}

void Camera::RenderWithShader(const Ref<Shader>& shader, const String& tag) {
  // Copies, because `SetReplacementShader` overwrites both members. Restoring them rather than
  // clearing them keeps a replacement that was already set.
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

// `main` and `allCameras` look only at this list, so they find a camera from here until
// `OnDisable`.
void Camera::OnEnable() {
  Service<RenderLoop>();
  EnabledList<Camera>::Add(this);
}

void Camera::OnDisable() {
  EnabledList<Camera>::Remove(this);
}

// The base of all pixel conversions: setting a target texture changes the pixel rectangle, and
// also the aspect unless one was set by hand.
Vector2 Camera::targetSize() const {
  if (targetTexture)
    return Vector2{static_cast<float>(targetTexture->width()),
                   static_cast<float>(targetTexture->height())};
  return Vector2{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

}  // namespace kr
