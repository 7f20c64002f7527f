#pragma once

#include "bindings/wrap/rows.h"
#include "platform/engine/math/color.h"
#include "platform/packages/skeletal/geometry/affine.h"

// The runtime groups values into records where the scripts see them one by one.

namespace kr::skeletal {

template <class Member, class Owner>
Owner OwnerOf(Member Owner::*);

template <auto First, auto... Further>
auto& Nested(decltype(OwnerOf(First))& owner) {
  return ((owner.*First).*....*Further);
}

/// The variable that a chain of data members leads to.
template <auto... Path>
inline constexpr auto kNested = kMember<&Nested<Path...>>;

template <auto... Path, class T>
void DescribeTint(Wrap<T>& w) {
  w.AutoProperty("R", kNested<Path..., &Color::r>, 2991542275, 2262682712);
  w.AutoProperty("G", kNested<Path..., &Color::g>, 1709775356, 1876976324);
  w.AutoProperty("B", kNested<Path..., &Color::b>, 3220575755, 2987032775);
  w.AutoProperty("A", kNested<Path..., &Color::a>, 3784170562, 632530656);
}

/// A pose without its shear.
template <auto Pose, class T>
void DescribePlacement(Wrap<T>& w) {
  w.AutoProperty("X", kNested<Pose, &LocalPose::x>, 1625022961, 3774404899);
  w.AutoProperty("Y", kNested<Pose, &LocalPose::y>, 3535967071, 74268891);
  w.AutoProperty("Rotation", kNested<Pose, &LocalPose::rotation>, 3273185888, 63200508);
  w.AutoProperty("ScaleX", kNested<Pose, &LocalPose::scaleX>, 3019992502, 1761515038);
  w.AutoProperty("ScaleY", kNested<Pose, &LocalPose::scaleY>, 2129811441, 153097041);
}

template <class T>
void DescribeText(Wrap<T>& w) {
  w.Method("ToString", kMember<&T::ToString>);
}

/// The text and the name, which are the last method and the first property of most types.
template <class T>
void DescribeName(Wrap<T>& w) {
  DescribeText(w);
  w.Property("Name", kMember<&T::name>, 3288485388);
}

}  // namespace kr::skeletal
