/*
 * Describes to scripts the IK, transform and path constraints, each as a pair: the constraint
 * built for a skeleton and the data it is built from. Both halves keep their adjustable values in
 * a member named settings, so one helper template per kind serves both. DescribeConstraint and
 * DescribeConstraintData add the rows common to all three kinds, and the Describe overloads add
 * the rest. AddConstraintRows then registers the six types.
 */
#include "bindings/skeleton/nested_members.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

// T must offer Apply, Update, ToString and order. Order has no setter here, while the data types
// list the same label for reading and writing, so among these types scripts can change it only on
// the data.
template <class T>
void DescribeConstraint(Wrap<T>& w) {
  w.Method("Apply", kMember<&T::Apply>, 1529534838);
  w.Method("Update", kMember<&T::Update>, 3217757884);
  DescribeText(w);
  w.Property("Order", kMember<&T::order>, 2125192489);
}

template <class T>
void DescribeConstraintData(Wrap<T>& w) {
  // Because w depends on T, the template keyword is needed for the compiler to read the angle
  // bracket as a template argument list and not as a comparison.
  w.template Constructor<String>("(name)", 150661521);
  DescribeName(w);
  w.AutoProperty("Order", kMember<&T::order>, 2125192489, 4033924599);
}

// Works for the constraint and for its data: with IkConstraint, Mix leads to that object's
// settings.mix. The uniform flag is not among these rows, and the data type adds it separately.
template <class T>
void DescribeIkSettings(Wrap<T>& w) {
  using Settings = IkSettings;
  w.AutoProperty("Mix", kNested<&T::settings, &Settings::mix>, 2653370572, 280678720);
  w.AutoProperty("BendDirection", kNested<&T::settings, &Settings::bendDirection>, 1981644881,
                 3351074444);
  w.AutoProperty("Compress", kNested<&T::settings, &Settings::compress>, 3293723378, 675716153);
  w.AutoProperty("Stretch", kNested<&T::settings, &Settings::stretch>, 210132832, 338313);
}

// Settings defaults to the declared type of T::settings, so the same two rows serve transform and
// path constraints. For PathConstraint, TranslateMix is thus looked up in its path settings. Any
// type used here must have both rotateMix and translateMix.
template <class T, class Settings = decltype(T::settings)>
void DescribeMotionMixes(Wrap<T>& w) {
  w.AutoProperty("RotateMix", kNested<&T::settings, &Settings::rotateMix>, 2691628732, 2448194748);
  w.AutoProperty("TranslateMix", kNested<&T::settings, &Settings::translateMix>, 289777953,
                 3238501103);
}

// Adds the scale and shear mixes to the shared rotate and translate pair, which makes four mixes
// in all.
template <class T>
void DescribeTransformSettings(Wrap<T>& w) {
  using Settings = TransformSettings;
  DescribeMotionMixes(w);
  w.AutoProperty("ScaleMix", kNested<&T::settings, &Settings::scaleMix>, 591503436, 162598140);
  w.AutoProperty("ShearMix", kNested<&T::settings, &Settings::shearMix>, 1287604925, 3070770083);
}

template <class T>
void DescribePathSettings(Wrap<T>& w) {
  w.AutoProperty("Position", kNested<&T::settings, &PathSettings::position>, 706281062, 3558754478);
  w.AutoProperty("Spacing", kNested<&T::settings, &PathSettings::spacing>, 809696999, 1940625012);
  DescribeMotionMixes(w);
}

void Describe(Wrap<IkConstraint>& w) {
  using Moved = const Ref<Bone>&;
  w.Constructor<Ref<IkConstraintData>, Ref<Skeleton>>("(data, skeleton)", 3598973193);
  w.Constructor<Ref<IkConstraint>, Ref<Skeleton>>("(source, skeleton)", 3243858169);
  DescribeConstraint(w);
  // The two Solve forms differ in more than the number of bones: only the first takes compress and
  // uniform, and only the second takes a bend direction. The first has three bools in a row, so
  // the compiler can't notice if their names in the label fall out of step with the declaration.
  w.Static<Overload<Moved, float, float, bool, bool, bool, float>(&IkConstraint::Solve)>(
      "Solve(bone, targetX, targetY, compress, stretch, uniform, weight)", 199638602);
  w.Static<Overload<Moved, Moved, float, float, int, bool, float>(&IkConstraint::Solve)>(
      "Solve(parent, child, targetX, targetY, bendDirection, stretch, weight)", 2385807848);
  // Bones is registered without a setter and Target with one, so a script can assign a new target
  // but not a new value for Bones.
  w.Property<&IkConstraint::bones>("Bones", 2725818249);
  w.AutoProperty<&IkConstraint::target>("Target", 899755955, 1404225301);
  DescribeIkSettings(w);
  w.Property<&IkConstraint::data>("Data", 2116091232);
}

void Describe(Wrap<IkConstraintData>& w) {
  DescribeConstraintData(w);
  w.Property<&IkConstraintData::bones>("Bones", 3696859745);
  w.AutoProperty<&IkConstraintData::target>("Target", 1216553172, 1668124780);
  DescribeIkSettings(w);
  // Only the data lists this flag; IkConstraint has no such row, though its one-bone Solve takes a
  // uniform argument.
  w.AutoProperty<&IkConstraintData::uniform>("Uniform", 1650206046, 1042320601);
}

void Describe(Wrap<TransformConstraint>& w) {
  w.Constructor<Ref<TransformConstraintData>, Ref<Skeleton>>("(data, skeleton)", 2149102038);
  w.Constructor<Ref<TransformConstraint>, Ref<Skeleton>>("(source, skeleton)", 2419647910);
  DescribeConstraint(w);
  w.Property<&TransformConstraint::bones>("Bones", 2725818249);
  w.AutoProperty<&TransformConstraint::target>("Target", 899755955, 1404225301);
  DescribeTransformSettings(w);
  w.Property<&TransformConstraint::data>("Data", 83403701);
}

void Describe(Wrap<TransformConstraintData>& w) {
  using Data = TransformConstraintData;
  DescribeConstraintData(w);
  w.Property<&Data::bones>("Bones", 1225623731);
  w.AutoProperty<&Data::target>("Target", 1216553172, 1668124780);
  DescribeTransformSettings(w);
  // The offset is a LocalPose, but DescribePose would label its values without the prefix, so the
  // rows are written out. They cover six values; shearX has no row.
  w.AutoProperty("OffsetRotation", kNested<&Data::offset, &LocalPose::rotation>, 4067428164,
                 665607803);
  w.AutoProperty("OffsetX", kNested<&Data::offset, &LocalPose::x>, 3403918513, 1346460950);
  w.AutoProperty("OffsetY", kNested<&Data::offset, &LocalPose::y>, 3252579441, 612239188);
  w.AutoProperty("OffsetScaleX", kNested<&Data::offset, &LocalPose::scaleX>, 345958819, 2099464832);
  w.AutoProperty("OffsetScaleY", kNested<&Data::offset, &LocalPose::scaleY>, 377591847, 4276027853);
  w.AutoProperty("OffsetShearY", kNested<&Data::offset, &LocalPose::shearY>, 2780213524,
                 3960937597);
  w.AutoProperty<&Data::relative>("Relative", 585821791, 3448537226);
  w.AutoProperty<&Data::local>("Local", 2414596844, 4020442228);
}

void Describe(Wrap<PathConstraintData>& w) {
  DescribeConstraintData(w);
  w.Property<&PathConstraintData::bones>("Bones", 1225623731);
  // The numbers for Target differ from those on the IK and transform data, so a row can't be
  // copied between constraint kinds by its label alone. The same holds for Target on
  // PathConstraint.
  w.AutoProperty<&PathConstraintData::target>("Target", 1176608635, 2356077681);
  w.AutoProperty<&PathConstraintData::positionMode>("PositionMode", 162976609, 3077184740);
  w.AutoProperty<&PathConstraintData::spacingMode>("SpacingMode", 2263554394, 2822465320);
  w.AutoProperty<&PathConstraintData::rotateMode>("RotateMode", 3422633880, 4165937172);
  // The label and numbers match those on TransformConstraintData, but here the value is a direct
  // member and not part of an offset pose.
  w.AutoProperty<&PathConstraintData::offsetRotation>("OffsetRotation", 4067428164, 665607803);
  DescribePathSettings(w);
}

void Describe(Wrap<PathConstraint>& w) {
  w.Constructor<Ref<PathConstraintData>, Ref<Skeleton>>("(data, skeleton)", 3106830580);
  w.Constructor<Ref<PathConstraint>, Ref<Skeleton>>("(source, skeleton)", 4272064202);
  DescribeConstraint(w);
  DescribePathSettings(w);
  w.Property<&PathConstraint::bones>("Bones", 2725818249);
  w.AutoProperty<&PathConstraint::target>("Target", 2462336848, 1686819471);
  w.Property<&PathConstraint::data>("Data", 1424141717);
}

}  // namespace

// The Describe overloads sit in an unnamed namespace, so other source files can reach these tables
// only through this function.
void AddConstraintRows(Rows& rows) {
  rows.Add<IkConstraint>(Describe);
  rows.Add<IkConstraintData>(Describe);
  rows.Add<TransformConstraint>(Describe);
  rows.Add<TransformConstraintData>(Describe);
  rows.Add<PathConstraintData>(Describe);
  rows.Add<PathConstraint>(Describe);
}

}  // namespace kr::skeletal
