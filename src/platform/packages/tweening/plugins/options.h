#pragma once

#include "base/array.h"
#include "platform/engine/math/quaternion.h"

namespace kr {
class Transform;
}

namespace kr::tweening {

/// A set of axes; the bits can be combined.
enum class AxisConstraint { None = 0, X = 1, Y = 2, Z = 4, W = 8 };

constexpr TypeDecl DeclareType(AxisConstraint) {
  return DeclareEnum("Tweening.AxisConstraint", Module::Tweening);
}

/// Whether the set has the axis of that index.
constexpr bool Includes(AxisConstraint axes, int axis) {
  return static_cast<int>(axes) >> axis & 1;
}

enum class RotateMode {
  Shortest,  ///< Each angle takes the shorter way round.
  Full,      ///< Each angle goes to exactly its end value, through whole turns if need be.
  AddWorld,  ///< The angles are a turn about the world's axes, added to the start.
  AddLocal,  ///< The angles are a turn about the object's own axes, added to the start.
};

constexpr TypeDecl DeclareType(RotateMode) {
  return DeclareEnum("Tweening.RotateMode", Module::Tweening);
}

/// What stands in for the characters that have not been typed yet.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

constexpr TypeDecl DeclareType(ScrambleMode) {
  return DeclareEnum("Tweening.ScrambleMode", Module::Tweening);
}

/// How something that moves along a path is turned to face a point.
enum class PathMode {
  Full3D,      ///< The forward axis faces the point.
  TopDown2D,   ///< The right axis faces it, turning about z.
  SideView2D,  ///< The same, but mirrored instead of upside down when facing left.
  Ignore,
};

constexpr TypeDecl DeclareType(PathMode) {
  return DeclareEnum("Tweening.PathMode", Module::Tweening);
}

/// What something that moves along a path faces.
enum class Orientation { None, ToPosition, ToTransform, AlongPath };

constexpr TypeDecl DeclareType(Orientation) {
  return DeclareEnum("Tweening.Orientation", Module::Tweening);
}

/// For plugins with nothing to tune.
struct NoOptions {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Tweening.Options.NoOptions", Module::Tweening);

  void Reset() { *this = {}; }

  uint8_t unused = 0;
};

/// For floats.
struct FloatOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.FloatOptions", Module::Tweening);

  void Reset() { *this = {}; }

  /// Rounds to whole numbers.
  bool snapping = false;
};

/// For unsigned integers.
struct UnsignedOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.UnsignedOptions", Module::Tweening);

  void Reset() { *this = {}; }

  /// The change value is to be subtracted.
  bool negativeChange = false;
};

/// For colours.
struct ColorOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.ColorOptions", Module::Tweening);

  void Reset() { *this = {}; }

  bool alphaOnly = false;
};

/// For rectangles.
struct RectOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.RectOptions", Module::Tweening);

  void Reset() { *this = {}; }

  /// Rounds to whole numbers.
  bool snapping = false;
};

/// For vectors. If axes are given, the others are left to whoever else moves them.
struct VectorOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.VectorOptions", Module::Tweening);

  void Reset() { *this = {}; }

  AxisConstraint axes = AxisConstraint::None;
  /// Rounds to whole numbers.
  bool snapping = false;
};

/// For a vector that visits several values in turn.
struct VectorArrayOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.VectorArrayOptions", Module::Tweening);

  void Reset() { *this = {}; }

  AxisConstraint axes = AxisConstraint::None;
  /// Rounds to whole numbers.
  bool snapping = false;
  /// How long the way to each value takes, relative to the others. Null for all alike.
  Array<float> durations;
};

/// For a rotation that is driven by Euler angles.
struct AnglesOptions {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Tweening.Options.AnglesOptions", Module::Tweening);

  void Reset() { *this = {}; }

  RotateMode mode = RotateMode::Shortest;
  /// For `StartupMode::LookAt`: the axes to turn about, if not all, and which way is up.
  AxisConstraint axes = AxisConstraint::None;
  Vector3 up = Vector3::up();
};

/// For text.
struct StringOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.StringOptions", Module::Tweening);

  void Reset() { *this = {}; }

  /// Tags in angle brackets take no time and are never cut.
  bool richText = false;
  ScrambleMode scrambleMode = ScrambleMode::None;
  Array<char16_t> scrambleCharacters;
};

/// For movement along a path.
struct PathOptions {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("Tweening.Options.PathOptions", Module::Tweening);

  void Reset() { *this = {}; }

  PathMode mode = PathMode::Full3D;
  Orientation orientation = Orientation::None;
  AxisConstraint lockedPosition = AxisConstraint::None;
  AxisConstraint lockedRotation = AxisConstraint::None;
  /// Returns to the start at the end.
  bool closed = false;
  Vector3 lookAtPosition;
  Ref<Transform> lookAtTransform;
  /// The point ahead to face, as a fraction of the path.
  float lookAhead = 0;
  bool hasCustomForward = false;
  /// Turns the mover's own front onto the axis that faces the point.
  Quaternion forward;
  /// The path lies in the space of `parent`.
  bool useLocalPosition = false;
  Ref<Transform> parent;
  /// The rotation goes to `ExternalCommand::orientOnPath` instead of to the transform.
  bool rigidBody = false;
  /// The mover's up follows along, so it does not flip where the path goes vertical.
  bool stableZRotation = false;
};

}  // namespace kr::tweening
