/*
 * Lists Skeleton and SkeletonData for the script bindings. Two Describe overloads name the
 * members, and AddSkeletonRows registers both classes. The classes offer similar lookups by name,
 * but their rows are separate and differ in labels, in some numbers and in which properties have a
 * setter. A change to one list does not carry over to the other.
 */
#include "bindings/skeleton/nested_members.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

// Nearly every row carries numbers beside its label. A Property row has one and an AutoProperty
// row has two, so turning one kind into the other changes how many numbers the row needs.
void Describe(Wrap<Skeleton>& w) {
  w.Constructor<Ref<SkeletonData>>("(data)", 2849854537);
  w.Method<&Skeleton::RebuildUpdateOrder>("RebuildUpdateOrder", 41327664);
  // The empty Overload selects the form without parameters, and the next row selects the form that
  // takes a parent bone. Without Overload the address would be ambiguous.
  w.Method<Overload<>(&Skeleton::RecomputeWorldTransform)>("RecomputeWorldTransform", 788567821);
  w.Method<Overload<const Ref<Bone>&>(&Skeleton::RecomputeWorldTransform)>(
      "RecomputeWorldTransform(parent)", 140127719);
  w.Method<&Skeleton::ResetToSetup>("ResetToSetup", 312674758);
  w.Method<&Skeleton::ResetBonesToSetup>("ResetBonesToSetup", 130210800);
  w.Method<&Skeleton::ResetSlotsToSetup>("ResetSlotsToSetup", 807326133);
  w.Method<&Skeleton::FindBone>("FindBone(name)", 1892188495);
  // IndexOfBone and IndexOfSlot carry the same numbers here as in SkeletonData, while FindBone,
  // FindSlot and the constraint lookups carry different ones. A matching method name is therefore
  // no ground for copying a number between the two lists.
  w.Method<&Skeleton::IndexOfBone>("IndexOfBone(name)", 3335388389);
  w.Method<&Skeleton::FindSlot>("FindSlot(name)", 30631283);
  w.Method<&Skeleton::IndexOfSlot>("IndexOfSlot(name)", 3324288880);
  // The two ChangeSkin forms differ only in the parameter type, a name or a Skin reference, so
  // Overload has to spell that type out.
  w.Method<Overload<const String&>(&Skeleton::ChangeSkin)>("ChangeSkin(skinName)", 715703694);
  w.Method<Overload<const Ref<Skin>&>(&Skeleton::ChangeSkin)>("ChangeSkin(newSkin)", 96162679);
  // The slot can be given by name or by index. Both forms take the attachment name second, which
  // leaves the first parameter type to tell them apart.
  w.Method<Overload<const String&, const String&>(&Skeleton::FindAttachment)>(
      "FindAttachment(slotName, name)", 3645046571);
  w.Method<Overload<int, const String&>(&Skeleton::FindAttachment)>(
      "FindAttachment(slotIndex, name)", 1816913057);
  w.Method<&Skeleton::ShowAttachment>("ShowAttachment(slotName, name)", 1709708905);
  w.Method<&Skeleton::FindIkConstraint>("FindIkConstraint(name)", 3099528872);
  w.Method<&Skeleton::FindTransformConstraint>("FindTransformConstraint(name)", 2419671411);
  w.Method<&Skeleton::FindPathConstraint>("FindPathConstraint(name)", 588092243);
  w.Method<&Skeleton::Update>("Update(deltaTime)", 727811306);
  w.Method<&Skeleton::ComputeBounds>("ComputeBounds(left, bottom, width, height, buffer)",
                                     1917610949);
  w.Property<&Skeleton::data>("Data", 2906496927);
  w.Property<&Skeleton::bones>("Bones", 2725818249);
  w.Property<&Skeleton::updateOrder>("UpdateOrder", 1003155186);
  w.Property<&Skeleton::slots>("Slots", 1461991662);
  w.Property<&Skeleton::drawOrder>("DrawOrder", 3437726235);
  w.Property<&Skeleton::ikConstraints>("IkConstraints", 146851671);
  w.Property<&Skeleton::pathConstraints>("PathConstraints", 1482631679);
  w.Property<&Skeleton::transformConstraints>("TransformConstraints", 181004352);
  // Binds the skin member directly, so this row does not route an assignment through either
  // ChangeSkin form above.
  w.AutoProperty<&Skeleton::skin>("Skin", 2360964397, 2725740585);
  // The tint has no row of its own here. DescribeTint receives the member as a template argument
  // and adds to the same Wrap, which keeps its place between Skin and Time.
  DescribeTint<&Skeleton::tint>(w);
  w.AutoProperty<&Skeleton::time>("Time", 555871294, 3725194491);
  w.AutoProperty<&Skeleton::x>("X", 1625022961, 3774404899);
  w.AutoProperty<&Skeleton::y>("Y", 3535967071, 74268891);
  w.AutoProperty<&Skeleton::scaleX>("ScaleX", 3019992502, 1761515038);
  w.AutoProperty<&Skeleton::scaleY>("ScaleY", 2129811441, 153097041);
  // A single member with no setter, like the lists above. Position, scale, time and skin are the
  // AutoProperty rows of this class.
  w.Property<&Skeleton::rootBone>("RootBone", 4142640101);
}

// Unlike Skeleton, which is built from a SkeletonData, this class is registered with a constructor
// that takes nothing. The AutoProperty rows below let its contents be described member by member.
void Describe(Wrap<SkeletonData>& w) {
  w.Constructor<>();
  w.Method<&SkeletonData::FindBone>("FindBone(wanted)", 2102604477);
  w.Method<&SkeletonData::IndexOfBone>("IndexOfBone(wanted)", 3335388389);
  w.Method<&SkeletonData::FindSlot>("FindSlot(wanted)", 1244661073);
  w.Method<&SkeletonData::IndexOfSlot>("IndexOfSlot(wanted)", 3324288880);
  w.Method<&SkeletonData::FindSkin>("FindSkin(wanted)", 62392867);
  w.Method<&SkeletonData::FindEvent>("FindEvent(wanted)", 3218627484);
  w.Method<&SkeletonData::FindAnimation>("FindAnimation(wanted)", 1718132568);
  w.Method<&SkeletonData::FindIkConstraint>("FindIkConstraint(wanted)", 1039494867);
  w.Method<&SkeletonData::FindTransformConstraint>("FindTransformConstraint(wanted)", 780734790);
  w.Method<&SkeletonData::FindPathConstraint>("FindPathConstraint(wanted)", 4259418523);
  w.Method<&SkeletonData::IndexOfPathConstraint>("IndexOfPathConstraint(wanted)", 3533548734);
  DescribeText(w);
  w.AutoProperty<&SkeletonData::name>("Name", 3288485388, 1754603092);
  // Bones and Slots name no setter, whereas Skins, Events, Animations and the constraint lists
  // below are AutoProperty rows.
  w.Property<&SkeletonData::bones>("Bones", 1225623731);
  w.Property<&SkeletonData::slots>("Slots", 2637662338);
  w.AutoProperty<&SkeletonData::skins>("Skins", 1131767910, 1060297886);
  w.AutoProperty<&SkeletonData::defaultSkin>("DefaultSkin", 3218957611, 3641779424);
  w.AutoProperty<&SkeletonData::events>("Events", 3668214663, 2183897127);
  w.AutoProperty<&SkeletonData::animations>("Animations", 1604765873, 329376604);
  w.AutoProperty<&SkeletonData::ikConstraints>("IkConstraints", 429111861, 1298451422);
  w.AutoProperty<&SkeletonData::transformConstraints>("TransformConstraints", 1480977209,
                                                      2143806486);
  w.AutoProperty<&SkeletonData::pathConstraints>("PathConstraints", 3183055894, 1240923741);
  w.AutoProperty<&SkeletonData::width>("Width", 1105940290, 3270704263);
  w.AutoProperty<&SkeletonData::height>("Height", 2765515850, 849435722);
  w.AutoProperty<&SkeletonData::version>("Version", 3727597136, 2064232450);
  w.AutoProperty<&SkeletonData::hash>("Hash", 3970406853, 233170331);
  w.AutoProperty<&SkeletonData::imagesPath>("ImagesPath", 1114535999, 1599313097);
  w.AutoProperty<&SkeletonData::audioPath>("AudioPath", 703321936, 3967684178);
  w.AutoProperty<&SkeletonData::framesPerSecond>("FramesPerSecond", 1328558302, 2385240818);
}

}  // namespace

// Lies outside the unnamed namespace so that other files can call it, while the Describe overloads
// stay local. The class given to Add picks the overload.
void AddSkeletonRows(Rows& rows) {
  rows.Add<Skeleton>(Describe);
  rows.Add<SkeletonData>(Describe);
}

}  // namespace kr::skeletal
