#include <fmt/core.h>

#include "bindings/wrap/rows.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/int_range.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/plane.h"
#include "platform/engine/math/rect.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/engine/services/screen.h"

namespace kr {

std::span<const EmbeddedFile> MathScripts();

namespace {

// The scripts do the plain arithmetic of these structs themselves, in the scripts folder; only
// what is long or delicate is a call.

/// `Math` as the scripts know it, under a name that leaves their language's own `Math` alone.
struct MathFunctions {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.MathFunctions", Module::Engine);

  uint8_t unused = 0;
};

void Describe(Wrap<MathFunctions>& w) {
  w.HiddenFields<&MathFunctions::unused>();
  w.Static<&Math::SmoothStep>("SmoothStep(a, b, t)");
  w.Static<&Math::MoveTowards>("MoveTowards(current, target, maxDelta)");
  w.Static<&Math::SmoothDamp>(
      "SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime)");
  w.Static<&Math::Repeat>("Repeat(value, length)");
  w.Static<&Math::PingPong>("PingPong(value, length)");
  w.Static<&Math::DeltaAngle>("DeltaAngle(from, to)");
  w.Static<&Math::Round>("Round(value)");
  w.Static<&Math::RoundToInt>("RoundToInt(value)");
  w.Static<&Math::FloorToInt>("FloorToInt(value)");
  w.Static<&Math::CeilToInt>("CeilToInt(value)");
  w.Static<&Math::Approximately>("Approximately(a, b)");
  w.Static<&Math::IsPowerOfTwo>("IsPowerOfTwo(value)");
  w.Static<&Math::NextPowerOfTwo>("NextPowerOfTwo(value)");
  w.Static<&Math::GammaToLinear>("GammaToLinear(value)");
  w.Static<&Math::LinearToGamma>("LinearToGamma(value)");
  w.Static<&Math::PerlinNoise>("PerlinNoise(x, y)");
}

void Describe(Wrap<Vector3>& w) {
  w.Field<&Vector3::x>("x");
  w.Field<&Vector3::y>("y");
  w.Field<&Vector3::z>("z");
  w.Static<&Vector3::Angle>("Angle(from, to)");
  w.Static<&Vector3::SignedAngle>("SignedAngle(from, to, axis)");
  w.Static<&Vector3::Project>("Project(v, onto)");
  w.Static<&Vector3::Slerp>("Slerp(a, b, t)");
  w.Static<&Vector3::Perpendicular>("Perpendicular(v)");
}

void Describe(Wrap<Quaternion>& w) {
  w.Field<&Quaternion::x>("x");
  w.Field<&Quaternion::y>("y");
  w.Field<&Quaternion::z>("z");
  w.Field<&Quaternion::w>("w");
  w.Static<Overload<Vector3>(&Quaternion::Euler)>("Euler(angles)");
  w.Static<&Quaternion::AngleAxis>("AngleAxis(angle, axis)");
  w.Static<&Quaternion::LookRotation>("LookRotation(forward, up)");
  w.Static<&Quaternion::FromToRotation>("FromToRotation(from, to)");
  w.Static<&Quaternion::Angle>("Angle(a, b)");
  w.Static<&Quaternion::Lerp>("Lerp(a, b, t)");
  w.Static<&Quaternion::Slerp>("Slerp(a, b, t)");
  w.Static<&Quaternion::SlerpUnclamped>("SlerpUnclamped(a, b, t)");
  w.Static<&Quaternion::RotateTowards>("RotateTowards(from, to, maxAngle)");
  w.Static<&Quaternion::LerpUnclamped>("LerpUnclamped(a, b, t)");
  w.Method("ToAngleAxis(angle, axis)", [](const Quaternion& self, Out<float> angle,
                                          Out<Vector3> axis) { self.ToAngleAxis(*angle, *axis); });
  w.Property("eulerAngles", kMember<&Quaternion::eulerAngles>,
             [](Quaternion& self, Vector3 angles) { self = Quaternion::Euler(angles); });
  w.Property<&Quaternion::normalized>("normalized");
}

void Describe(Wrap<Matrix4x4>& w) {
  w.Field<&Matrix4x4::m00>("m00");
  w.Field<&Matrix4x4::m10>("m10");
  w.Field<&Matrix4x4::m20>("m20");
  w.Field<&Matrix4x4::m30>("m30");
  w.Field<&Matrix4x4::m01>("m01");
  w.Field<&Matrix4x4::m11>("m11");
  w.Field<&Matrix4x4::m21>("m21");
  w.Field<&Matrix4x4::m31>("m31");
  w.Field<&Matrix4x4::m02>("m02");
  w.Field<&Matrix4x4::m12>("m12");
  w.Field<&Matrix4x4::m22>("m22");
  w.Field<&Matrix4x4::m32>("m32");
  w.Field<&Matrix4x4::m03>("m03");
  w.Field<&Matrix4x4::m13>("m13");
  w.Field<&Matrix4x4::m23>("m23");
  w.Field<&Matrix4x4::m33>("m33");
  w.Static<&Matrix4x4::Translate>("Translate(offset)");
  w.Static<&Matrix4x4::Rotate>("Rotate(rotation)");
  w.Static<&Matrix4x4::TRS>("TRS(position, rotation, scale)");
  w.Static<&Matrix4x4::LookAt>("LookAt(from, to, up)");
  w.Static<&Matrix4x4::Ortho>("Ortho(left, right, bottom, top, zNear, zFar)");
  w.Static<&Matrix4x4::Frustum>("Frustum(left, right, bottom, top, zNear, zFar)");
  w.Static<&Matrix4x4::Perspective>("Perspective(fieldOfView, aspect, zNear, zFar)");
  w.Static("Inverse(m)", [](const Matrix4x4& m) { return m.inverse(); });
  w.Static("Transpose(m)", [](const Matrix4x4& m) { return m.transpose(); });
  w.Static("Determinant(m)", [](const Matrix4x4& m) { return m.determinant(); });
  w.Method<&Matrix4x4::SetColumn>("SetColumn(column, values)");
  w.Method<&Matrix4x4::SetRow>("SetRow(row, values)");
  w.Method<&Matrix4x4::MultiplyPoint>("MultiplyPoint(point)");
  w.Property<&Matrix4x4::inverse>("inverse");
  w.Property<&Matrix4x4::transpose>("transpose");
  w.Property<&Matrix4x4::determinant>("determinant");
  w.Property<&Matrix4x4::isIdentity>("isIdentity");
  w.Property<&Matrix4x4::rotation>("rotation");
  w.Property<&Matrix4x4::lossyScale>("lossyScale");
}

void Describe(Wrap<Bounds>& w) {
  w.Field<&Bounds::center>("center");
  w.Field<&Bounds::extents>("extents");
  w.Method<Overload<Vector3>(&Bounds::Encapsulate)>("Encapsulate(point)");
  w.Method<Overload<const Bounds&>(&Bounds::Encapsulate)>("Encapsulate(other)");
  w.Method<&Bounds::Contains>("Contains(point)");
  w.Method<&Bounds::Intersects>("Intersects(other)");
  w.Method<&Bounds::IntersectRay>("IntersectRay(ray)");
  w.Method<&Bounds::ClosestPoint>("ClosestPoint(point)");
  w.Method<&Bounds::SqrDistance>("SqrDistance(point)");
}

void Describe(Wrap<Ray>& w) {
  w.Method<&Ray::GetPoint>("GetPoint(distance)");
  w.Method<&Ray::Equals>("Equals(other)");
  w.Method<&Ray::HashCode>("GetHashCode");
  w.AutoProperty<&Ray::origin>("origin");
  w.HiddenFields<&Ray::direction>();
  w.Property("direction", kMember<&Ray::direction>,
             [](Ray& self, Vector3 direction) { self.direction = direction.normalized(); });
}

void Describe(Wrap<LayerMask>& w) {
  w.Static<&LayerMask::NameToLayer>("NameToLayer(name)");
  w.Static<&LayerMask::LayerToName>("LayerToName(layer)");
  w.Static<&LayerMask::SetLayerName>("SetLayerName(layer, name)");
  w.Static<&LayerMask::GetMask>("GetMask(names)");
  w.Operator("op_Implicit(mask)", [](LayerMask mask) { return mask.value; });
  w.Operator("op_Implicit(bits)", [](int bits) { return LayerMask(bits); });
  w.AutoProperty<&LayerMask::value>("value");
}

void Describe(Wrap<IntRange>& w) {
  w.Field<&IntRange::start>("start");
  w.Field<&IntRange::length>("length");
  w.Property<&IntRange::end>("end");
}

void Describe(Wrap<Resolution>& w) {
  w.AutoProperty<&Resolution::width>("width");
  w.AutoProperty<&Resolution::height>("height");
  w.AutoProperty<&Resolution::refreshRate>("refreshRate");
  w.Method("ToString", [](const Resolution& self) {
    return fmt::format("{} x {} at {} Hz", self.width, self.height, self.refreshRate);
  });
}

}  // namespace

void AddMathStructRows(Rows& rows) {
  rows.AddScriptSources(MathScripts());
  rows.AddScriptValue<Color>();
  rows.AddScriptValue<Color32>();
  rows.AddScriptValue<Rect>();
  rows.AddScriptValue<RectInt>();
  rows.AddScriptValue<Plane>();
  rows.AddScriptValue<Vector2>();
  rows.AddScriptValue<Vector2Int>();
  rows.AddScriptValue<Vector3Int>();
  rows.AddScriptValue<Vector4>();

  rows.Add<MathFunctions>(Describe);
  rows.Add<Vector3>(Describe);
  rows.Add<Quaternion>(Describe);
  rows.Add<Matrix4x4>(Describe);
  rows.Add<Bounds>(Describe);
  rows.Add<Ray>(Describe);
  rows.Add<LayerMask>(Describe);
  rows.Add<IntRange>(Describe);
  rows.Add<Resolution>(Describe);
}

}  // namespace kr
