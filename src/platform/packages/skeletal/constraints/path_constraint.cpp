/*
 * Spaces a chain of bones along the path that the target slot shows. Apply traces that path afresh
 * into path_, then walks the bones in list order with a running distance; StepAfter says how far a
 * bone advances it, and Place mixes the bone towards its spot. Both helpers read path_, so the
 * trace has to come first.
 */
#include "platform/packages/skeletal/constraints/path_constraint.h"

#include "platform/packages/skeletal/attachments/path_attachment.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

float WorldLength(const Bone& bone) {
  return bone.data()->length * bone.worldScaleX();
}

}  // namespace

PathConstraint::PathConstraint(const Ref<PathConstraintData>& data, const Ref<Skeleton>& skeleton)
    : Extends(data, skeleton), target(OwnSlot(data->target)), settings(data->settings) {
  AddOwnBones(data->bones);
}

// The settings are the source's present ones, not those of the setup.
PathConstraint::PathConstraint(const Ref<PathConstraint>& source, const Ref<Skeleton>& skeleton)
    : Extends(Required(source, "source")->data(), skeleton),
      target(source->target ? OwnSlot(source->target->data()) : nullptr),
      settings(source->settings) {
  AddOwnBones(source->bones);
}

Ref<Slot> PathConstraint::OwnSlot(const Ref<SlotData>& slot) const {
  return slot ? skeleton()->slots[slot->index()] : nullptr;
}

void PathConstraint::Apply() {
  const auto* shown = Cast<PathAttachment>(target->attachment().get());
  if (!shown) return;
  shown->CollectWorldVertices(*target, points_);
  path_.Trace(points_, shown->closed);

  const Ref<PathConstraintData> setup = data();
  float distance = settings.position;
  if (setup->positionMode == PositionMode::Percent) distance *= path_.length();
  for (const Ref<Bone>& bone : bones->view()) {
    // Measured before Place, which can rescale the bone. With spacing 5, a bone of world length 20
    // steps 25 in Length mode but 5 in Fixed.
    const float step = StepAfter(*bone, setup->spacingMode);
    Place(*bone, distance, step, *setup);
    distance += step;
  }
  skeleton()->SettleBones();
}

float PathConstraint::StepAfter(const Bone& bone, SpacingMode mode) const {
  if (mode == SpacingMode::Percent) return settings.spacing * path_.length();
  return settings.spacing + (mode == SpacingMode::Fixed ? 0 : WorldLength(bone));
}

void PathConstraint::Place(Bone& bone, float distance, float step,
                           const PathConstraintData& setup) const {
  const auto [point, tangent] = path_.PlaceAt(distance);
  const bool scales = setup.rotateMode == RotateMode::ChainWithScale;
  // A step of zero leaves no chord to aim along, so the tangent serves instead.
  const bool chains = (scales || setup.rotateMode == RotateMode::Chain) && step != 0;
  const Vector2 heading = chains ? path_.PlaceAt(distance + step).point - point : tangent;

  // Under a mirrored target the offset turns the other way.
  const float offset = setup.offsetRotation * Math::Sign(target->bone()->world().determinant());
  const float turn = Math::DeltaAngle(bone.worldRotationX(), AngleOf(heading) + offset);
  const Affine turned = bone.world().Turned(turn * settings.rotateMix);

  Vector2 xAxis = turned.xAxis();
  if (chains && scales && WorldLength(bone) > Math::kTolerance) {
    // The rotation mix governs the stretch too: a chord of 30 over a length of 20 gives 1.25 at
    // mix 0.5.
    xAxis *= Math::LerpUnclamped(1, heading.magnitude() / WorldLength(bone), settings.rotateMix);
  }
  const Vector2 origin = Vector2::LerpUnclamped(turned.origin(), point, settings.translateMix);
  bone.PlaceInWorld(Affine::FromAxes(xAxis, turned.yAxis(), origin));
}

}  // namespace kr::skeletal
