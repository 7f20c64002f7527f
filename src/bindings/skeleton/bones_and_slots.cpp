/*
 * Builds the tables through which scripts reach bones, slots, their setup data and the
 * update-order interface. AddBoneAndSlotRows hands the overloaded Describe to Rows once per type,
 * and each overload fills the Wrap it is given with labels tied to runtime members. Values that
 * the runtime keeps in a nested record, such as a pose or a colour, are flattened into single
 * properties by helper templates. Bone and BoneData share the pose helper, Slot and SlotData the
 * colour helper, so a change to either helper reaches two types.
 */
#include "bindings/skeleton/nested_members.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

// Pose points to a LocalPose member of T, and each row follows it one step further: with
// &BoneData::setup, ShearX reaches setup.shearX. DescribePlacement adds the other five values,
// which makes seven properties in all. The labels have no prefix, so a type can take only one pose
// this way without repeating a label.
template <auto Pose, class T>
void DescribePose(Wrap<T>& w) {
  DescribePlacement<Pose>(w);
  w.AutoProperty("ShearX", kNested<Pose, &LocalPose::shearX>, 4172147383, 4030487980);
  w.AutoProperty("ShearY", kNested<Pose, &LocalPose::shearY>, 622903085, 1326233395);
}

// T must have Color members named tint and secondColor. The tint takes the plain R, G, B and A
// labels, so the second colour needs its prefix; its alpha gets no row.
template <class T>
void DescribeColors(Wrap<T>& w) {
  DescribeTint<&T::tint>(w);
  w.AutoProperty("SecondR", kNested<&T::secondColor, &Color::r>, 3959463242, 4090371118);
  w.AutoProperty("SecondG", kNested<&T::secondColor, &Color::g>, 3514657749, 2888497600);
  w.AutoProperty("SecondB", kNested<&T::secondColor, &Color::b>, 153807994, 3216941727);
}

void Describe(Wrap<IUpdateOrderItem>& w) {
  w.Method<&IUpdateOrderItem::Update>("Update", 3217757884);
}

void Describe(Wrap<Bone>& w) {
  w.Constructor<Ref<BoneData>, Ref<Skeleton>, Ref<Bone>>("(data, skeleton, parent)", 252157530);
  w.Method<&Bone::Update>("Update", 3217757884);
  // The function is overloaded, so its bare address would be ambiguous, and Overload names the
  // parameter list to pick. The empty list selects the form without arguments, and the seven
  // floats below select the form that takes a full set of pose values.
  w.Method<Overload<>(&Bone::RecomputeWorldTransform)>("RecomputeWorldTransform", 788567821);
  w.Method<Overload<float, float, float, float, float, float, float>(
      &Bone::RecomputeWorldTransform)>(
      "RecomputeWorldTransform(x, y, rotation, scaleX, scaleY, shearX, shearY)", 3584373343);
  w.Method<&Bone::ResetToSetup>("ResetToSetup", 312674758);
  w.Method<&Bone::PositionToLocal>("PositionToLocal(worldX, worldY, localX, localY)", 3790110519);
  w.Method<&Bone::PositionToWorld>("PositionToWorld(localX, localY, worldX, worldY)", 2699360262);
  w.Method<&Bone::RotationToLocal>("RotationToLocal(worldRotation)", 1840014548);
  w.Method<&Bone::RotationToWorld>("RotationToWorld(localRotation)", 1000415093);
  w.Method<&Bone::RotateInWorld>("RotateInWorld(degrees)", 3761793439);
  DescribeText(w);
  w.Property<&Bone::data>("Data", 67732674);
  w.Property<&Bone::skeleton>("Skeleton", 6776585);
  w.Property<&Bone::parent>("Parent", 1103798770);
  w.Property<&Bone::children>("Children", 3973854682);
  DescribePose<&Bone::local>(w);
  // DescribePose would give the applied pose the labels already taken by Bone::local, so its seven
  // values are spelled out with a prefix of their own.
  w.AutoProperty("AppliedRotation", kNested<&Bone::applied, &LocalPose::rotation>, 1934761333,
                 1044833816);
  w.AutoProperty("AppliedX", kNested<&Bone::applied, &LocalPose::x>, 3038063737, 922781644);
  w.AutoProperty("AppliedY", kNested<&Bone::applied, &LocalPose::y>, 1924957100, 799131102);
  w.AutoProperty("AppliedScaleX", kNested<&Bone::applied, &LocalPose::scaleX>, 535287244,
                 2838470798);
  w.AutoProperty("AppliedScaleY", kNested<&Bone::applied, &LocalPose::scaleY>, 2050727452,
                 404614951);
  w.AutoProperty("AppliedShearX", kNested<&Bone::applied, &LocalPose::shearX>, 2769182021,
                 3474470658);
  w.AutoProperty("AppliedShearY", kNested<&Bone::applied, &LocalPose::shearY>, 3793353586,
                 1113083289);
  // A lambda with a deduced return type returns by value, so scripts get a copy of the world
  // value, and no setter is registered. The kNested rows differ: they yield a reference to the
  // variable itself. A and B come from world() here, while on Slot and SlotData the same labels
  // are colour channels.
  w.Property(
      "A", [](Bone& bone) { return bone.world().a; }, 3784170562);
  w.Property(
      "B", [](Bone& bone) { return bone.world().b; }, 3220575755);
  w.Property(
      "C", [](Bone& bone) { return bone.world().c; }, 1916674956);
  w.Property(
      "D", [](Bone& bone) { return bone.world().d; }, 3050956620);
  w.Property(
      "WorldX", [](Bone& bone) { return bone.world().x; }, 1091038282);
  w.Property(
      "WorldY", [](Bone& bone) { return bone.world().y; }, 1329865993);
  w.Property<&Bone::worldRotationX>("WorldRotationX", 208282374);
  w.Property<&Bone::worldRotationY>("WorldRotationY", 2838872086);
  w.Property<&Bone::worldScaleX>("WorldScaleX", 4062191773);
  w.Property<&Bone::worldScaleY>("WorldScaleY", 1005722112);
  w.Property<&Bone::worldToLocalRotationX>("WorldToLocalRotationX", 4003279476);
  w.Property<&Bone::worldToLocalRotationY>("WorldToLocalRotationY", 3923146705);
  // Reads and writes name separate members, so an assignment from a script goes through setYDown.
  w.Field<&Bone::yDown, &Bone::setYDown>("yDown");
}

void Describe(Wrap<BoneData>& w) {
  w.Constructor<int, String, Ref<BoneData>>("(index, name, parent)", 747856148);
  DescribeText(w);
  w.Property<&BoneData::index>("Index", 2933649296);
  w.Property<&BoneData::name>("Name", 3288485388);
  w.Property<&BoneData::parent>("Parent", 1089586577);
  w.AutoProperty<&BoneData::length>("Length", 212669662, 3007637150);
  DescribePose<&BoneData::setup>(w);
  w.AutoProperty<&BoneData::transformMode>("TransformMode", 1090032238, 9511250);
}

void Describe(Wrap<Slot>& w) {
  w.Constructor<Ref<SlotData>, Ref<Bone>>("(data, bone)", 68217964);
  w.Constructor<Ref<Slot>, Ref<Bone>>("(source, bone)", 4206201473);
  w.Method<&Slot::ResetToSetup>("ResetToSetup", 312674758);
  DescribeText(w);
  w.Property<&Slot::data>("Data", 2571944535);
  w.Property<&Slot::bone>("Bone", 968570890);
  w.Property<&Slot::skeleton>("Skeleton", 6776585);
  DescribeColors(w);
  // Slot names a setter for this flag, while SlotData exposes its member with AutoProperty under
  // the same label and numbers. Turning this row into an AutoProperty would bypass
  // setHasSecondColor.
  w.Property<&Slot::hasSecondColor, &Slot::setHasSecondColor>("HasSecondColor", 2975714164,
                                                              1704183965);
  w.Property<&Slot::attachment, &Slot::setAttachment>("Attachment", 1670308305, 2771607096);
  w.Property<&Slot::attachmentTime, &Slot::setAttachmentTime>("AttachmentTime", 3340133185,
                                                              464702681);
  w.AutoProperty<&Slot::deform>("Deform", 4139816905, 3732971393);
}

void Describe(Wrap<SlotData>& w) {
  // The parameter types and the number equal those of the BoneData constructor. Only the last name
  // in the label differs, because the BoneData passed here is the slot's bone and not a parent.
  w.Constructor<int, String, Ref<BoneData>>("(index, name, bone)", 747856148);
  DescribeText(w);
  w.Property<&SlotData::index>("Index", 2933649296);
  w.Property<&SlotData::name>("Name", 3288485388);
  w.Property<&SlotData::bone>("Bone", 1762850879);
  DescribeColors(w);
  w.AutoProperty<&SlotData::hasSecondColor>("HasSecondColor", 2975714164, 1704183965);
  w.AutoProperty<&SlotData::attachmentName>("AttachmentName", 2057664177, 2550787290);
  w.AutoProperty<&SlotData::blendMode>("BlendMode", 552348765, 1553377180);
}

}  // namespace

// Add receives the whole overload set, and its type argument decides which Describe is taken. A
// new type needs both an overload above and a line here.
void AddBoneAndSlotRows(Rows& rows) {
  rows.Add<IUpdateOrderItem>(Describe);
  rows.Add<Bone>(Describe);
  rows.Add<BoneData>(Describe);
  rows.Add<Slot>(Describe);
  rows.Add<SlotData>(Describe);
}

}  // namespace kr::skeletal
