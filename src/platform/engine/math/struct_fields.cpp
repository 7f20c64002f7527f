/*
 * Defines the `Reflect` functions that the math structs declare in their own headers, pairing a
 * name with a pointer to each listed field. Keeping them together means those headers need only a
 * forward declaration of MemberTable. The functions share no state and do not call one another;
 * each writes only to the table it is given.
 */
#include "base/members.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/math/keyframe.h"
#include "platform/engine/math/matrix4x4.h"
#include "platform/engine/math/plane.h"
#include "platform/engine/math/rect.h"

namespace kr {

// The fields of the plain structs, by the names that authored content and scripts use.

void Vector2::Reflect(MemberTable& members) {
  // The name is a separate string from the member pointer, so renaming the C++ field leaves the
  // registered name alone, and changing the string breaks whatever looks the field up by it.
  members.Field<&Vector2::x>("x");
  members.Field<&Vector2::y>("y");
}

void Vector2Int::Reflect(MemberTable& members) {
  members.Field<&Vector2Int::x>("x");
  members.Field<&Vector2Int::y>("y");
}

void Vector3::Reflect(MemberTable& members) {
  members.Field<&Vector3::x>("x");
  members.Field<&Vector3::y>("y");
  members.Field<&Vector3::z>("z");
}

void Vector3Int::Reflect(MemberTable& members) {
  members.Field<&Vector3Int::x>("x");
  members.Field<&Vector3Int::y>("y");
  members.Field<&Vector3Int::z>("z");
}

void Vector4::Reflect(MemberTable& members) {
  members.Field<&Vector4::x>("x");
  members.Field<&Vector4::y>("y");
  members.Field<&Vector4::z>("z");
  members.Field<&Vector4::w>("w");
}

// These are the raw components, not Euler angles, and nothing here brings them to unit length.
void Quaternion::Reflect(MemberTable& members) {
  members.Field<&Quaternion::x>("x");
  members.Field<&Quaternion::y>("y");
  members.Field<&Quaternion::z>("z");
  members.Field<&Quaternion::w>("w");
}

void Color::Reflect(MemberTable& members) {
  members.Field<&Color::r>("r");
  members.Field<&Color::g>("g");
  members.Field<&Color::b>("b");
  members.Field<&Color::a>("a");
}

void Color32::Reflect(MemberTable& members) {
  members.Field<&Color32::r>("r");
  members.Field<&Color32::g>("g");
  members.Field<&Color32::b>("b");
  members.Field<&Color32::a>("a");
}

// Just the stored corner and size are listed. Edges such as `xMax` are computed by methods and
// have no field to point to.
void Rect::Reflect(MemberTable& members) {
  members.Field<&Rect::x>("x");
  members.Field<&Rect::y>("y");
  members.Field<&Rect::width>("width");
  members.Field<&Rect::height>("height");
}

void RectInt::Reflect(MemberTable& members) {
  members.Field<&RectInt::x>("x");
  members.Field<&RectInt::y>("y");
  members.Field<&RectInt::width>("width");
  members.Field<&RectInt::height>("height");
}

void Bounds::Reflect(MemberTable& members) {
  members.Field<&Bounds::center>("center");
  members.Field<&Bounds::extents>("extents");
}

// Both fields are Vector3, whose own components are registered above. The direction is exposed at
// whatever length it has.
void Ray::Reflect(MemberTable& members) {
  members.Field<&Ray::origin>("origin");
  members.Field<&Ray::direction>("direction");
}

// The distance is the signed offset in the plane equation: a normal of (0, 1, 0) with distance -2
// is the plane y = 2.
void Plane::Reflect(MemberTable& members) {
  members.Field<&Plane::normal>("normal");
  members.Field<&Plane::distance>("distance");
}

// The first digit runs fastest: m00, m10, m20, m30, then m01. With sixteen names so alike, check
// that each string matches its pointer, because a swapped pair would still compile.
void Matrix4x4::Reflect(MemberTable& members) {
  members.Field<&Matrix4x4::m00>("m00");
  members.Field<&Matrix4x4::m10>("m10");
  members.Field<&Matrix4x4::m20>("m20");
  members.Field<&Matrix4x4::m30>("m30");
  members.Field<&Matrix4x4::m01>("m01");
  members.Field<&Matrix4x4::m11>("m11");
  members.Field<&Matrix4x4::m21>("m21");
  members.Field<&Matrix4x4::m31>("m31");
  members.Field<&Matrix4x4::m02>("m02");
  members.Field<&Matrix4x4::m12>("m12");
  members.Field<&Matrix4x4::m22>("m22");
  members.Field<&Matrix4x4::m32>("m32");
  members.Field<&Matrix4x4::m03>("m03");
  members.Field<&Matrix4x4::m13>("m13");
  members.Field<&Matrix4x4::m23>("m23");
  members.Field<&Matrix4x4::m33>("m33");
}

// The tangents and weights are registered separately for the incoming and outgoing sides, so one
// side can be set without the other.
void Keyframe::Reflect(MemberTable& members) {
  members.Field<&Keyframe::time>("time");
  members.Field<&Keyframe::value>("value");
  members.Field<&Keyframe::inTangent>("inTangent");
  members.Field<&Keyframe::outTangent>("outTangent");
  members.Field<&Keyframe::weightedMode>("weightedMode");
  members.Field<&Keyframe::inWeight>("inWeight");
  members.Field<&Keyframe::outWeight>("outWeight");
}

// Colour and alpha keys are separate structs, each with its own time, so the two kinds need not
// sit at the same times.
void GradientColorKey::Reflect(MemberTable& members) {
  members.Field<&GradientColorKey::color>("color");
  members.Field<&GradientColorKey::time>("time");
}

void GradientAlphaKey::Reflect(MemberTable& members) {
  members.Field<&GradientAlphaKey::alpha>("alpha");
  members.Field<&GradientAlphaKey::time>("time");
}

}  // namespace kr
