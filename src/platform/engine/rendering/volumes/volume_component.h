#pragma once

#include "base/exception.h"
#include "platform/engine/scene/data_asset.h"

// The effects that a volume's profile can hold. They are stored, and not rendered.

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

using Bloom = PlainEffect<"Engine.Rendering.Bloom">;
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
using Vignette = PlainEffect<"Engine.Rendering.Vignette">;
using WhiteBalance = PlainEffect<"Engine.Rendering.WhiteBalance">;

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

class TiltShift : public Extends<TiltShift, VolumeComponent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.Rendering.TiltShift", Module::Engine);
  static void Reflect(MemberTable& members);

  float radius = 0;
  int iterations = 1;
  float blurStart = 0;
  bool deferred = false;
  int debugMode = 0;
  bool overridesDebugMode = false;
};

}  // namespace kr
