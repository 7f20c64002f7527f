#pragma once

#include "base/type_decl.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/math/vector3.h"

namespace kr {

/// The engine's random numbers. The same seed gives the same sequence on every machine.
struct Random {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Random", Module::Engine);

  /// The generator's whole state, for replaying a sequence from the middle.
  struct State {
    static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Random+State", Module::Engine);

    uint64_t counter = 0;
  };

  static void Seed(int seed);
  static State state();
  static void setState(State state);

  /// From 0 to 1.
  static float value();
  static float Range(float min, float max);
  /// `max` itself is never drawn, unless it equals `min`.
  static int Range(int min, int max);

  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  /// A rotation drawn evenly from all rotations.
  static Quaternion rotationUniform();
  /// A colour whose hue, saturation, value and alpha are each drawn between their bounds, which
  /// are clamped to 0 and 1.
  static Color ColorHsv(float hueMin = 0, float hueMax = 1, float saturationMin = 0,
                        float saturationMax = 1, float valueMin = 0, float valueMax = 1,
                        float alphaMin = 1, float alphaMax = 1);
};

}  // namespace kr
