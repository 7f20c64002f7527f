/*
 * Registers the fields of the volume effects under the names that content uses, and makes the
 * effect types known at start-up. Most effects are plain data; the few getters here turn stored
 * values that may be out of range or unset into usable ones.
 */
#include "platform/engine/rendering/volumes/volume_component.h"

#include "base/members.h"
#include "platform/engine/math/math.h"

namespace kr {

namespace {

template <class... Effects>
bool DefineTypes() {
  // The fold calls TypeOf for each effect from left to right and drops the results. The final true
  // gives the constant above namespace scope something to be initialised with, which is what makes
  // the calls run.
  return (TypeOf<Effects>(), ..., true);
}

// Content names these types, whether or not any code mentions them.
[[maybe_unused]] const bool kEffectsKnown =
    DefineTypes<Bloom, ChannelMixer, ChromaticAberration, ColorAdjustments, ColorCurves,
                ColorLookup, DepthOfField, FilmGrain, Grayscale, LensDistortion, LiftGammaGain,
                MotionBlur, PaniniProjection, ShadowsMidtonesHighlights, SplitToning, TiltShift,
                Tonemapping, Vignette, WhiteBalance>();

}  // namespace

void VolumeComponent::Reflect(MemberTable& members) {
  members.Field<&VolumeComponent::active>("active");
}

String VolumeComponent::name() const {
  // Asks the base class, since calling name() here would recurse without end.
  const String given = Super::name();
  return given.empty() ? String(GetType().name()) : given;
}

void Bloom::Reflect(MemberTable& members) {
  members.Field<&Bloom::threshold>("threshold");
  members.Field<&Bloom::intensity>("intensity");
  members.Field<&Bloom::scatter>("scatter");
  members.Field<&Bloom::tint>("tint");
}

void Vignette::Reflect(MemberTable& members) {
  members.Field<&Vignette::color>("color");
  members.Field<&Vignette::center>("center");
  members.Field<&Vignette::intensity>("intensity");
  members.Field<&Vignette::smoothness>("smoothness");
}

void Grayscale::Reflect(MemberTable& members) {
  // Stored as given, without clamping: after setWeight(3) the field holds 3, while weight()
  // returns 1.
  members.Field<&Grayscale::weight_>("weight");
}

float Grayscale::weight() const {
  return Math::Clamp01(weight_);
}

void TiltShift::Reflect(MemberTable& members) {
  members.Field<&TiltShift::radius>("radius");
  members.Field<&TiltShift::iterations>("iterations");
  members.Field<&TiltShift::blurStart>("blurStart");
  members.Field<&TiltShift::deferred>("deferred");
  members.Field<&TiltShift::debugMode>("debugMode");
  members.Field<&TiltShift::overridesDebugMode>("overridesDebugMode");
}

TiltShiftMode TiltShift::mode() const {
  // Checked before the cast, so 7 or -1 falls back to the mesh even when overridden. Scissor must
  // stay the last mode, without gaps before it; a mode added after it needs this bound moved.
  const bool known = debugMode >= 0 && debugMode <= static_cast<int>(TiltShiftMode::Scissor);
  return overridesDebugMode && known ? static_cast<TiltShiftMode>(debugMode) : TiltShiftMode::Mesh;
}

}  // namespace kr
