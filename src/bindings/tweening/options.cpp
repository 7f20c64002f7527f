/*
 * Lists the option types of the tween plugins for the script bindings. The Describe overloads
 * register Reset and the fields of a type, and AddTweenOptionRows adds a row per type. Fields that
 * scripts should not see by name go through HiddenFields.
 */
#include "platform/packages/tweening/plugins/options.h"
#include "bindings/wrap/rows.h"
#include "platform/engine/scene/transform.h"

namespace kr::tweening {

namespace {

// Shared by the Reset rows of all ten option types, so a change here reaches every one of them.
constexpr uint32_t kResetNumber = 1687759815;
// Shared by the fields that select axes: axes in the two vector types and both locks in
// PathOptions. AnglesOptions also has axes, but hides it and passes no number.
constexpr uint32_t kAxesNumber = 1180404066;

void Describe(Wrap<ColorOptions>& w) {
  w.Method<&ColorOptions::Reset>("Reset", kResetNumber);
  w.Field<&ColorOptions::alphaOnly>("alphaOnly");
}

void Describe(Wrap<FloatOptions>& w) {
  w.Method<&FloatOptions::Reset>("Reset", kResetNumber);
  w.Field<&FloatOptions::snapping>("snapping");
}

void Describe(Wrap<NoOptions>& w) {
  w.Method<&NoOptions::Reset>("Reset", kResetNumber);
  // HiddenFields takes members without labels, so the field is made known to the Wrap but gets no
  // script name here.
  w.HiddenFields<&NoOptions::unused>();
}

// The widest of the option types. Only mode, orientation and the two axis locks carry numbers; the
// other fields are registered by label alone.
void Describe(Wrap<PathOptions>& w) {
  w.Method<&PathOptions::Reset>("Reset", kResetNumber);
  w.Field<&PathOptions::mode>("mode", 1635536419);
  w.Field<&PathOptions::orientation>("orientation", 2748790810);
  w.Field<&PathOptions::lockedPosition>("lockedPosition", kAxesNumber);
  w.Field<&PathOptions::lockedRotation>("lockedRotation", kAxesNumber);
  w.Field<&PathOptions::closed>("closed");
  w.Field<&PathOptions::lookAtPosition>("lookAtPosition");
  w.Field<&PathOptions::lookAtTransform>("lookAtTransform");
  w.Field<&PathOptions::lookAhead>("lookAhead");
  w.Field<&PathOptions::hasCustomForward>("hasCustomForward");
  w.Field<&PathOptions::forward>("forward");
  w.Field<&PathOptions::useLocalPosition>("useLocalPosition");
  w.Field<&PathOptions::parent>("parent");
  w.Field<&PathOptions::rigidBody>("rigidBody");
  w.Field<&PathOptions::stableZRotation>("stableZRotation");
}

void Describe(Wrap<AnglesOptions>& w) {
  w.Method<&AnglesOptions::Reset>("Reset", kResetNumber);
  // All three fields are hidden, which leaves Reset as the only named member of this type.
  w.HiddenFields<&AnglesOptions::mode, &AnglesOptions::axes, &AnglesOptions::up>();
}

void Describe(Wrap<RectOptions>& w) {
  w.Method<&RectOptions::Reset>("Reset", kResetNumber);
  w.Field<&RectOptions::snapping>("snapping");
}

void Describe(Wrap<StringOptions>& w) {
  w.Method<&StringOptions::Reset>("Reset", kResetNumber);
  w.Field<&StringOptions::richText>("richText");
  w.Field<&StringOptions::scrambleMode>("scrambleMode", 453757223);
  w.Field<&StringOptions::scrambleCharacters>("scrambleCharacters");
}

void Describe(Wrap<UnsignedOptions>& w) {
  w.Method<&UnsignedOptions::Reset>("Reset", kResetNumber);
  // An unsigned value cannot go below zero, so a change from 5 to 3 needs its direction kept apart
  // from its size.
  w.Field<&UnsignedOptions::negativeChange>("negativeChange");
}

void Describe(Wrap<VectorArrayOptions>& w) {
  w.Method<&VectorArrayOptions::Reset>("Reset", kResetNumber);
  w.Field<&VectorArrayOptions::axes>("axes", kAxesNumber);
  w.Field<&VectorArrayOptions::snapping>("snapping");
}

// Has the same rows as VectorArrayOptions, but the types are distinct and need separate overloads.
void Describe(Wrap<VectorOptions>& w) {
  w.Method<&VectorOptions::Reset>("Reset", kResetNumber);
  w.Field<&VectorOptions::axes>("axes", kAxesNumber);
  w.Field<&VectorOptions::snapping>("snapping");
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

// A row added here without a matching Describe overload does not compile.
void AddTweenOptionRows(Rows& rows) {
  using namespace tweening;
  rows.Add<ColorOptions>(Describe);
  rows.Add<FloatOptions>(Describe);
  rows.Add<NoOptions>(Describe);
  rows.Add<PathOptions>(Describe);
  rows.Add<AnglesOptions>(Describe);
  rows.Add<RectOptions>(Describe);
  rows.Add<StringOptions>(Describe);
  rows.Add<UnsignedOptions>(Describe);
  rows.Add<VectorArrayOptions>(Describe);
  rows.Add<VectorOptions>(Describe);
}

}  // namespace kr
