#pragma once

#include <cstdint>

#include "platform/engine/math/vector4.h"

namespace kr {

/// A colour with channels from 0 to 1, or beyond for high dynamic range. A channel that is not
/// given is 0, alpha too.
struct Color {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Color", Module::Engine);
  static void Reflect(MemberTable& members);

  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  /// Those left out are 0. Not an aggregate, since clang 14 makes none from parentheses.
  constexpr Color(float r, float g = 0, float b = 0, float a = 0) : r(r), g(g), b(b), a(a) {}

  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 1, 0, 1}; }
  static constexpr Color cyan() { return {0, 1, 1, 1}; }
  static constexpr Color magenta() { return {1, 0, 1, 1}; }

  static constexpr Color From(Vector4 v) { return {v.x, v.y, v.z, v.w}; }
  constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  /// Alpha is the same in both spaces.
  Color linear() const;
  Color gamma() const;

  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return from + (to - from) * t;
  }
  static constexpr Color Lerp(Color from, Color to, float t) {
    return LerpUnclamped(from, to, Math::Clamp01(t));
  }

  friend constexpr Color operator+(Color x, Color y) { return From(x.ToVector4() + y.ToVector4()); }
  friend constexpr Color operator-(Color x, Color y) { return From(x.ToVector4() - y.ToVector4()); }
  friend constexpr Color operator*(Color x, Color y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  friend constexpr Color operator*(Color c, float factor) { return From(c.ToVector4() * factor); }
  friend constexpr Color operator*(float factor, Color c) { return c * factor; }
  friend constexpr Color operator/(Color c, float divisor) { return From(c.ToVector4() / divisor); }
  constexpr Color& operator+=(Color other) { return *this = *this + other; }
  constexpr Color& operator*=(Color other) { return *this = *this * other; }
  constexpr bool operator==(const Color&) const = default;
};

/// A colour with a byte to each channel.
struct Color32 {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Color32", Module::Engine);
  static void Reflect(MemberTable& members);

  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  /// Those left out are 0. Not an aggregate, since clang 14 makes none from parentheses.
  constexpr Color32(uint8_t r, uint8_t g = 0, uint8_t b = 0, uint8_t a = 0)
      : r(r), g(g), b(b), a(a) {}

  /// Clamps each channel and rounds it to the nearest byte.
  static constexpr Color32 From(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
  }
  constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

  constexpr bool operator==(const Color32&) const = default;

 private:
  static constexpr uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Math::Clamp01(channel) * 255 + 0.5f);
  }
};

}  // namespace kr
