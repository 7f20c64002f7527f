#pragma once

#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector4.h"

namespace kr {

/// A transformation of column vectors, stored column by column; `mRC` is row R of column C. The
/// default is all zeros. Projections look down negative z and give depths from -1 to 1.
struct Matrix4x4 {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Matrix4x4", Module::Engine);
  static void Reflect(MemberTable& members);

  float m00 = 0, m10 = 0, m20 = 0, m30 = 0;
  float m01 = 0, m11 = 0, m21 = 0, m31 = 0;
  float m02 = 0, m12 = 0, m22 = 0, m32 = 0;
  float m03 = 0, m13 = 0, m23 = 0, m33 = 0;

  static constexpr Matrix4x4 zero() { return {}; }
  static constexpr Matrix4x4 identity() { return Scale(Vector3::one()); }
  static constexpr Matrix4x4 Scale(Vector3 scale) {
    return {.m00 = scale.x, .m11 = scale.y, .m22 = scale.z, .m33 = 1};
  }
  static Matrix4x4 Translate(Vector3 offset);
  static Matrix4x4 Rotate(Quaternion rotation);
  /// Scales, then rotates, then moves.
  static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
  /// The placement of something at `from` that faces `to`.
  static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);
  static Matrix4x4 FromColumns(Vector4 c0, Vector4 c1, Vector4 c2, Vector4 c3);
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  static Matrix4x4 Frustum(float left, float right, float bottom, float top, float zNear,
                           float zFar);
  /// `fieldOfView` is vertical, in degrees.
  static Matrix4x4 Perspective(float fieldOfView, float aspect, float zNear, float zFar);

  /// The sixteen numbers, as a graphics API wants them.
  const float* data() const { return &m00; }
  /// These throw for an index outside 0 to 3.
  float& operator()(int row, int column);
  float operator()(int row, int column) const;
  Vector4 GetColumn(int column) const;
  Vector4 GetRow(int row) const;
  void SetColumn(int column, Vector4 values);
  void SetRow(int row, Vector4 values);

  /// All zeros if there is none.
  Matrix4x4 inverse() const;
  Matrix4x4 transpose() const;
  float determinant() const;
  constexpr bool isIdentity() const { return *this == identity(); }
  constexpr Vector3 position() const { return {m03, m13, m23}; }
  Quaternion rotation() const;
  /// The lengths of the axes; a mirroring shows as a negative x.
  Vector3 lossyScale() const;

  /// With the perspective division.
  Vector3 MultiplyPoint(Vector3 point) const;
  /// For a matrix that is no projection.
  constexpr Vector3 MultiplyPoint3x4(Vector3 point) const {
    return MultiplyVector(point) + position();
  }
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m00 * v.x + m01 * v.y + m02 * v.z, m10 * v.x + m11 * v.y + m12 * v.z,
            m20 * v.x + m21 * v.y + m22 * v.z};
  }

  Matrix4x4 operator*(const Matrix4x4& other) const;
  Vector4 operator*(Vector4 v) const;
  constexpr bool operator==(const Matrix4x4&) const = default;
};

}  // namespace kr
