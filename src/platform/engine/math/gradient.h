#pragma once

#include "base/array.h"
#include "platform/engine/math/color.h"

namespace kr {

/// A gradient's colour at a time from 0 to 1. Its alpha is not used.
struct GradientColorKey {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.GradientColorKey", Module::Engine);
  static void Reflect(MemberTable& members);

  Color color;
  float time = 0;

  bool operator==(const GradientColorKey&) const = default;
};

/// A gradient's alpha at a time from 0 to 1.
struct GradientAlphaKey {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.GradientAlphaKey", Module::Engine);
  static void Reflect(MemberTable& members);

  float alpha = 0;
  float time = 0;

  bool operator==(const GradientAlphaKey&) const = default;
};

enum class GradientMode {
  Blend,
  Fixed,  ///< Each key holds from the one before it up to its own time.
};

constexpr TypeDecl DeclareType(GradientMode) {
  return DeclareEnum("Engine.GradientMode", Module::Engine);
}

/// Colours and alphas over a time from 0 to 1. Opaque white until it is given keys.
class Gradient : public Extends<Gradient> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Gradient", Module::Engine);
  static void Reflect(MemberTable& members);

  Gradient();
  /// From one colour at 0 to another at 1.
  Gradient(Color from, Color to);

  Color Evaluate(float time) const;

  /// Keys go in and out as copies, and are kept in order of time.
  Array<GradientColorKey> colorKeys() const;
  void setColorKeys(const Array<GradientColorKey>& keys);
  Array<GradientAlphaKey> alphaKeys() const;
  void setAlphaKeys(const Array<GradientAlphaKey>& keys);
  void SetKeys(const Array<GradientColorKey>& colors, const Array<GradientAlphaKey>& alphas);

  /// Equal when the mode and every key are; another kind of object, or null, is never equal.
  bool Equals(const Object* other) const override;
  int GetHashCode() const override;

  GradientMode mode = GradientMode::Blend;

 private:
  Array<GradientColorKey> colorKeys_;
  Array<GradientAlphaKey> alphaKeys_;
};

}  // namespace kr
