#pragma once

#include "base/exception.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/vector2.h"
#include "platform/engine/scene/data_asset.h"

// The effects that a volume's profile can hold. Bloom, grayscale, tilt-shift and vignette are drawn
// by the post-processing pass; the others are stored, and not rendered.

namespace kr {

/// One effect. Until it is given a name it has its type's.
class VolumeComponent : public Extends<VolumeComponent, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Engine.Rendering.VolumeComponent", Module::Engine);
  static void Reflect(MemberTable& members);

  String name() const override;

  bool active = true;
};

/// An effect that has no parameters here.
template <FixedName Name>
class PlainEffect : public Extends<PlainEffect<Name>, VolumeComponent> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Engine);
};

using ChannelMixer = PlainEffect<"Engine.Rendering.ChannelMixer">;
using ChromaticAberration = PlainEffect<"Engine.Rendering.ChromaticAberration">;
using ColorAdjustments = PlainEffect<"Engine.Rendering.ColorAdjustments">;
using ColorCurves = PlainEffect<"Engine.Rendering.ColorCurves">;
using ColorLookup = PlainEffect<"Engine.Rendering.ColorLookup">;
using DepthOfField = PlainEffect<"Engine.Rendering.DepthOfField">;
using FilmGrain = PlainEffect<"Engine.Rendering.FilmGrain">;
using LensDistortion = PlainEffect<"Engine.Rendering.LensDistortion">;
using LiftGammaGain = PlainEffect<"Engine.Rendering.LiftGammaGain">;
using MotionBlur = PlainEffect<"Engine.Rendering.MotionBlur">;
using PaniniProjection = PlainEffect<"Engine.Rendering.PaniniProjection">;
using ShadowsMidtonesHighlights = PlainEffect<"Engine.Rendering.ShadowsMidtonesHighlights">;
using SplitToning = PlainEffect<"Engine.Rendering.SplitToning">;
using Tonemapping = PlainEffect<"Engine.Rendering.Tonemapping">;
using WhiteBalance = PlainEffect<"Engine.Rendering.WhiteBalance">;

/// Makes the bright parts of the picture glow into their surroundings.
class Bloom : public Extends<Bloom, VolumeComponent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.Bloom", Module::Engine);
  static void Reflect(MemberTable& members);

  /// How bright the brightest channel of a colour must be before it glows.
  float threshold = 0.9f;
  /// How much of the glow is added; 0 adds none.
  float intensity = 0;
  /// From 0 to 1: from a glow close around the bright parts to one that spreads wide.
  float scatter = 0.7f;
  Color tint = Color::white();
};

/// Shades the picture towards a colour away from a centre.
class Vignette : public Extends<Vignette, VolumeComponent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.Vignette", Module::Engine);
  static void Reflect(MemberTable& members);

  Color color = Color::black();
  /// From 0 to 1 across the picture.
  Vector2 center = {0.5f, 0.5f};
  /// From 0 to 1: how much of its colour the shading takes in the picture's corners, where it is
  /// deepest; 0 shades nothing.
  float intensity = 0;
  /// From 0.01 to 1: how far inwards of the middles of the nearer edges the shading sets in, in
  /// halves of the picture's shorter side.
  float smoothness = 0.2f;
};

/// Blends the picture towards its brightness.
class Grayscale : public Extends<Grayscale, VolumeComponent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.Grayscale", Module::Engine);
  static void Reflect(MemberTable& members);

  /// From 0 to 1.
  float weight() const;
  void setWeight(float weight) { weight_ = weight; }

 private:
  float weight_ = 0;
};

/// How the tilt-shift keeps its blending to the blurred bands: all three draw the same picture.
enum class TiltShiftMode { Mesh = 0, Viewport = 1, Scissor = 2 };

/// Blurs the top and bottom of the picture and leaves a band across its middle sharp, as a lens
/// that is tilted against the film does.
class TiltShift : public Extends<TiltShift, VolumeComponent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.TiltShift", Module::Engine);
  static void Reflect(MemberTable& members);

  /// The mode that draws: `debugMode` once it is overridden, else the mesh. An unknown number
  /// also draws with the mesh.
  TiltShiftMode mode() const;

  /// Of the blur, in pixels of the camera's picture; 0 blurs nothing.
  float radius = 0;
  /// How often the blur runs, each time softer; at most 8 count.
  int iterations = 1;
  /// From 0 to 1: how far from the middle line, in halves of the picture's height, the blur
  /// begins. It grows to the full blur at the top and bottom edges.
  float blurStart = 0;
  /// Blurs the finished picture, after the other effects, rather than the scene before them.
  bool deferred = false;
  /// A `TiltShiftMode`, which counts only once `overridesDebugMode` is set.
  int debugMode = 0;
  bool overridesDebugMode = false;
};

}  // namespace kr
