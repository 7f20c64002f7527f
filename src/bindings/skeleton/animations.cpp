#include "bindings/skeleton/nested_members.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

template <class T>
void DescribeValues(Wrap<T>& w) {
  w.AutoProperty("IntValue", kNested<&T::payload, &EventPayload::intValue>, 884155034, 4162101834);
  w.AutoProperty("FloatValue", kNested<&T::payload, &EventPayload::floatValue>, 2095619680,
                 1308124384);
  w.AutoProperty("StringValue", kNested<&T::payload, &EventPayload::stringValue>, 2743228506,
                 1984470684);
}

template <class T>
void DescribeSound(Wrap<T>& w) {
  w.AutoProperty("Volume", kNested<&T::payload, &EventPayload::volume>, 3834770975, 9206585);
  w.AutoProperty("Balance", kNested<&T::payload, &EventPayload::balance>, 3938005390, 494309208);
}

void Describe(Wrap<EventData>& w) {
  w.Constructor<String>("(name)", 150661521);
  DescribeName(w);
  DescribeValues(w);
  w.AutoProperty<&EventData::audioPath>("AudioPath", 703321936, 3967684178);
  DescribeSound(w);
}

void Describe(Wrap<KeyedEvent>& w) {
  w.Constructor<float, Ref<EventData>>("(time, data)", 306411394);
  DescribeText(w);
  w.Property<&KeyedEvent::data>("Data");
  w.Property<&KeyedEvent::time>("Time", 555871294);
  DescribeValues(w);
  DescribeSound(w);
}

void Describe(Wrap<Animation>& w) {
  w.Constructor<String, ListOf<ITimeline>, float>("(name, keyed, seconds)", 2667659916);
  w.Method<&Animation::Apply>(
      "Apply(skeleton, lastTime, time, loop, events, alpha, blend, direction)", 3219768173);
  w.AutoProperty<&Animation::timelines>("Timelines", 4202133521, 602989303);
  w.AutoProperty<&Animation::duration>("Duration", 2136110532, 750290967);
  DescribeName(w);
}

void Describe(Wrap<ITimeline>& w) {
  w.Method<&ITimeline::Apply>("Apply(skeleton, lastTime, time, events, alpha, blend, direction)",
                              332848036);
  w.Property<&ITimeline::propertyId>("PropertyId", 327231288);
}

}  // namespace

void AddSkeletalAnimationRows(Rows& rows) {
  rows.Add<EventData>(Describe);
  rows.Add<KeyedEvent>(Describe);
  rows.Add<Animation>(Describe);
  rows.Add<ITimeline>(Describe);
}

}  // namespace kr::skeletal
