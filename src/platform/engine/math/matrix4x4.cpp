/*
 * Builds, reads and combines 4x4 matrices, handing the heavier arithmetic to glm. Matrices cross
 * over by copying their bits, which works because both sides store sixteen floats column by
 * column. `TRS` is the base of the placement builders, and its column layout is what `rotation`
 * and `lossyScale` read back. Perspective projections go through `Frustum`.
 */
#include "platform/engine/math/matrix4x4.h"

#include <bit>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/glm.hpp>

namespace kr {

namespace {

using M = Matrix4x4;

// Maps a row and column to the named member, since the cells are separate fields and lie in memory
// by column.
constexpr float M::*kCells[4][4] = {
    {&M::m00, &M::m01, &M::m02, &M::m03},
    {&M::m10, &M::m11, &M::m12, &M::m13},
    {&M::m20, &M::m21, &M::m22, &M::m23},
    {&M::m30, &M::m31, &M::m32, &M::m33},
};

// The order of the fields in `Matrix4x4` must stay by column, or this would silently transpose.
glm::mat4 ToGlm(const Matrix4x4& m) {
  return std::bit_cast<glm::mat4>(m);
}

Matrix4x4 FromGlm(const glm::mat4& m) {
  return std::bit_cast<Matrix4x4>(m);
}

}  // namespace

Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
  return TRS(offset, {}, Vector3::one());
}

Matrix4x4 Matrix4x4::Rotate(Quaternion rotation) {
  return TRS({}, rotation, Vector3::one());
}

// The first three columns are where the x, y and z axes end up, each stretched by its scale. With
// no rotation and an x scale of 2, the first is 2, 0, 0. The last column holds the position, with
// a w of 1.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
  return FromColumns(Vector4::From(rotation * Vector3::right() * scale.x),
                     Vector4::From(rotation * Vector3::up() * scale.y),
                     Vector4::From(rotation * Vector3::forward() * scale.z),
                     Vector4::From(position, 1));
}

Matrix4x4 Matrix4x4::LookAt(Vector3 from, Vector3 to, Vector3 up) {
  return TRS(from, Quaternion::LookRotation(to - from, up), Vector3::one());
}

Matrix4x4 Matrix4x4::FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3) {
  const Vector4 columns[] = {c0, c1, c2, c3};
  return std::bit_cast<Matrix4x4>(columns);
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
  return FromGlm(glm::orthoRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Frustum(float left, float right, float bottom, float top, float zNear,
                             float zFar) {
  return FromGlm(glm::frustumRH_NO(left, right, bottom, top, zNear, zFar));
}

Matrix4x4 Matrix4x4::Perspective(float fieldOfView, float aspect, float zNear, float zFar) {
  // Not glm::perspective, which asserts on an aspect that a script is free to pass.
  const float top = zNear * std::tan(fieldOfView * Math::kDegToRad / 2);
  // A field of view of 90 degrees with `zNear` 1 gives a top of 1, and an aspect of 2 then puts
  // the sides at -2 and 2.
  return Frustum(-top * aspect, top * aspect, -top, top, zNear, zFar);
}

float& Matrix4x4::operator()(int row, int column) {
  return this->*kCells[CheckIndex(row, 4)][CheckIndex(column, 4)];
}

float Matrix4x4::operator()(int row, int column) const {
  return this->*kCells[CheckIndex(row, 4)][CheckIndex(column, 4)];
}

Vector4 Matrix4x4::GetColumn(int column) const {
  const Matrix4x4& m = *this;
  return {m(0, column), m(1, column), m(2, column), m(3, column)};
}

Vector4 Matrix4x4::GetRow(int row) const {
  return transpose().GetColumn(row);
}

void Matrix4x4::SetColumn(int column, Vector4 values) {
  for (int row = 0; row < 4; ++row) (*this)(row, column) = values[row];
}

void Matrix4x4::SetRow(int row, Vector4 values) {
  for (int column = 0; column < 4; ++column) (*this)(row, column) = values[column];
}

// The test turns away determinants that are zero, subnormal, infinite or not a number. A uniform
// scale of 1e-13 therefore has no inverse here, as its determinant is about 1e-39.
Matrix4x4 Matrix4x4::inverse() const {
  return std::isnormal(determinant()) ? FromGlm(glm::inverse(ToGlm(*this))) : zero();
}

Matrix4x4 Matrix4x4::transpose() const {
  return FromGlm(glm::transpose(ToGlm(*this)));
}

float Matrix4x4::determinant() const {
  return glm::determinant(ToGlm(*this));
}

// Columns 2 and 1 are the forward and up axes as `TRS` lays them out. The x axis is not read, so a
// mirroring is left to `lossyScale`.
Quaternion Matrix4x4::rotation() const {
  return Quaternion::LookRotation(GetColumn(2).xyz(), GetColumn(1).xyz());
}

// A negative determinant means a mirroring, but not along which axis, so x takes the sign: a scale
// of 1, -2, 3 reads back as -1, 2, 3.
Vector3 Matrix4x4::lossyScale() const {
  return {GetColumn(0).xyz().magnitude() * Math::Sign(determinant()),
          GetColumn(1).xyz().magnitude(), GetColumn(2).xyz().magnitude()};
}

// A w of 0 has no finite point, so the result is zero instead of a division by 0.
Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
  const Vector4 result = *this * Vector4::From(point, 1);
  return result.w == 0 ? Vector3::zero() : result.xyz() / result.w;
}

// The right-hand matrix acts on a vector first.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& other) const {
  return FromGlm(ToGlm(*this) * ToGlm(other));
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
  return std::bit_cast<Vector4>(ToGlm(*this) * std::bit_cast<glm::vec4>(v));
}

}  // namespace kr
