/*
 * Poses bones, slots, constraints and deformed vertices from curves of floats. A value timeline
 * first locates the live numbers and their setup values, then samples its curve and mixes each
 * channel into the pose. A deform timeline does the same with the vertex shifts of a slot, whose
 * setup value is zero. Before the first key the setup value takes the place of the sample, unless
 * the blend asks to leave the pose alone.
 */
#include "platform/packages/skeletal/animation/curve_timelines.h"

#include <array>
#include <cmath>

#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

/// One keyed number of a skeleton, with the value that it has in the setup pose.
struct Channel {
  // Points into the live pose, so writing through it poses the skeleton. Channels that a property
  // does not use stay null.
  float* value = nullptr;
  float setup = 0;
};

using Channels = std::array<Channel, 4>;

// Reads the same members from the live and the setup object, so both must have them. The order of
// the members is the order of the floats in a key.
template <class Values, class... Members>
Channels Pick(Values& current, const Values& setup, Members... members) {
  return {Channel{&(current.*members), setup.*members}...};
}

template <class... Members>
Channels OfBone(const Skeleton& skeleton, int index, Members... members) {
  Bone& bone = *skeleton.bones[index];
  return Pick(bone.local, bone.data()->setup, members...);
}

template <class Kind, class... Members>
Channels OfConstraint(const Ref<Kind>& constraint, Members... members) {
  return Pick(constraint->settings, constraint->data()->settings, members...);
}

// The number of members picked here must match ChannelsOf for the same property, because Pose
// visits as many channels as the curve has.
Channels Locate(const Skeleton& skeleton, KeyedProperty property, int index) {
  using enum KeyedProperty;
  switch (property) {
    case Rotation:
      return OfBone(skeleton, index, &LocalPose::rotation);
    case Position:
      return OfBone(skeleton, index, &LocalPose::x, &LocalPose::y);
    case Scale:
      return OfBone(skeleton, index, &LocalPose::scaleX, &LocalPose::scaleY);
    case Shear:
      return OfBone(skeleton, index, &LocalPose::shearX, &LocalPose::shearY);
    case Tint: {
      Slot& slot = *skeleton.slots[index];
      return Pick(slot.tint, slot.data()->tint, &Color::r, &Color::g, &Color::b, &Color::a);
    }
    case SecondColor: {
      Slot& slot = *skeleton.slots[index];
      return Pick(slot.secondColor, slot.data()->secondColor, &Color::r, &Color::g, &Color::b);
    }
    case IkMix:
      return OfConstraint(skeleton.ikConstraints[index], &IkSettings::mix);
    case TransformMixes:
      return OfConstraint(skeleton.transformConstraints[index], &TransformSettings::rotateMix,
                          &TransformSettings::translateMix, &TransformSettings::scaleMix,
                          &TransformSettings::shearMix);
    case PathPosition:
      return OfConstraint(skeleton.pathConstraints[index], &PathSettings::position);
    case PathSpacing:
      return OfConstraint(skeleton.pathConstraints[index], &PathSettings::spacing);
    // PathMixes lands here.
    default:
      return OfConstraint(skeleton.pathConstraints[index], &PathSettings::rotateMix,
                          &PathSettings::translateMix);
  }
}

// A curve without keys never begins, so it acts as if its first key were still to come.
bool HasEffect(const KeyCurve& keys, const Mixing& mixing) {
  return keys.HasBegun(mixing.time) || mixing.blend != MixBlend::OverCurrentOnceKeyed;
}

float Mixed(float current, float setup, float keyed, const Mixing& mixing) {
  // With setup 10, key 14, alpha 0.5 and a present value of 5, this gives 5 + 4 * 0.5 = 7.
  if (mixing.blend == MixBlend::Additive) return current + (keyed - setup) * mixing.alpha;
  // Returns the key itself, free of rounding, whatever the blend would have started from.
  if (mixing.alpha == 1) return keyed;
  const float from = mixing.blend == MixBlend::OverSetup ? setup : current;
  return Math::LerpUnclamped(from, keyed, mixing.alpha);
}

/// Takes the shorter way round, and stays on it when that grows to be the longer.
float MixedAngle(float current, float setup, float keyed, const Mixing& mixing) {
  // These cases neither read nor update the remembered turn.
  if (mixing.blend == MixBlend::Additive || mixing.alpha == 1) {
    return Mixed(current, setup, keyed, mixing);
  }
  const float from = mixing.blend == MixBlend::OverSetup ? setup : current;
  const float earlier = mixing.lastTurn && !std::isnan(*mixing.lastTurn) ? *mixing.lastTurn : 0;
  // Measures the new turn from the earlier one instead of from zero. After a turn of 170, a
  // difference of -170 is 20 further on, so the turn becomes 190 and does not jump back to -170.
  const float turn = earlier + Math::DeltaAngle(earlier, keyed - from);
  if (mixing.lastTurn) *mixing.lastTurn = turn;
  return from + turn * mixing.alpha;
}

}  // namespace

int ValueTimeline::ChannelsOf(KeyedProperty property) {
  using enum KeyedProperty;
  switch (property) {
    case Tint:
    case TransformMixes:
      return 4;
    case SecondColor:
      return 3;
    case Position:
    case Scale:
    case Shear:
    case PathMixes:
      return 2;
    default:
      return 1;
  }
}

// Writes straight into the skeleton and, for additive blending, builds on what is there, so
// applying it twice adds twice.
void ValueTimeline::Pose(Skeleton& skeleton, const Mixing& mixing) const {
  if (!HasEffect(keys, mixing)) return;
  const Channels channels = Locate(skeleton, property(), subject());
  const bool begun = keys.HasBegun(mixing.time);
  // The curve may only be sampled once it has begun. Until then this sample holds null pointers
  // and must not be indexed.
  const KeyCurve::Sample sample = begun ? keys.At(mixing.time) : KeyCurve::Sample();
  // Only rotations wrap around; the other properties mix as plain numbers.
  const auto mix = property() == KeyedProperty::Rotation ? MixedAngle : Mixed;
  for (int i = 0; i < keys.channels(); ++i) {
    const auto [value, setup] = channels[i];
    *value = mix(*value, setup, begun ? sample[i] : setup, mixing);
  }
}

void DeformTimeline::Pose(Skeleton& skeleton, const Mixing& mixing) const {
  const Slot& slot = *skeleton.slots[slotIndex_];
  const auto* shown = Cast<VertexAttachment>(slot.attachment().get());
  // A slot that shows something else, or nothing that takes this deform, keeps its shifts
  // untouched.
  if (!shown || !shown->TakesDeformOf(attachment_) || !HasEffect(keys, mixing)) return;

  // A different count means that the shifts belonged to other vertices, so they are discarded.
  // This must come before the span is taken, since resizing may move the storage.
  if (slot.deform->count() != keys.channels()) {
    slot.deform->Clear();
    slot.deform->Resize(keys.channels());
  }
  const std::span<float> shifts = slot.deform->items.span();
  const bool begun = keys.HasBegun(mixing.time);
  const KeyCurve::Sample sample = begun ? keys.At(mixing.time) : KeyCurve::Sample();
  for (int i = 0; i < keys.channels(); ++i) {
    // The keys are shifts from the undeformed shape, hence the setup value of 0.
    shifts[i] = Mixed(shifts[i], 0, begun ? sample[i] : 0, mixing);
  }
}

}  // namespace kr::skeletal
