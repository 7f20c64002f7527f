/*
 * Lists the skeletal playback classes for the script bindings, giving native members the names and
 * labels that scripts see. A Describe overload per class fills the Wrap it receives with
 * constructors, methods, properties and events. AddPlaybackRows is the way in from outside: it
 * pairs a class with its Describe and then adds the two listener delegates. AnimationState and
 * TrackEntry share one template for their listener events, so a change there shows in both.
 */
#include "bindings/invokers/typed_invoker.h"
#include "bindings/skeleton/nested_members.h"
#include "platform/packages/skeletal/playback/animation_state.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

using ByName = const String&;
using ByObject = const Ref<Animation>&;

// Works for a class that has a member called listeners holding the TrackListeners events. kNested
// joins the outer member to the inner one, so a script sees Started or Ended directly on the state
// or entry and not on a listeners object in between.
template <class T>
void DescribeListeners(Wrap<T>& w) {
  w.Event("Started", kNested<&T::listeners, &TrackListeners::started>, 1843924234, 843729546);
  w.Event("Interrupted", kNested<&T::listeners, &TrackListeners::interrupted>);
  w.Event("Ended", kNested<&T::listeners, &TrackListeners::ended>);
  w.Event("Disposed", kNested<&T::listeners, &TrackListeners::disposed>);
  w.Event("Completed", kNested<&T::listeners, &TrackListeners::completed>);
  w.Event("EventReached", kNested<&T::listeners, &TrackListeners::eventReached>, 3757907201,
          4141400481);
}

void Describe(Wrap<AnimationState>& w) {
  w.Constructor<Ref<AnimationStateData>>("(data)", 3429523622);
  w.Method<&AnimationState::Update>("Update(deltaTime)", 727811306);
  w.Method<&AnimationState::Apply>("Apply(skeleton)");
  w.Method<&AnimationState::ClearTracks>("ClearTracks");
  w.Method<&AnimationState::ClearTrack>("ClearTrack(track)");
  // Play is overloaded, and the bare address of an overloaded function cannot be deduced as a
  // template argument. The parameter types given to Overload select one signature, so they have to
  // follow the declaration in AnimationState. ByName and ByObject keep the two forms apart.
  w.Method<Overload<int, ByName, bool>(&AnimationState::Play)>("Play(track, animationName, loop)",
                                                               1416350118);
  w.Method<Overload<int, ByObject, bool>(&AnimationState::Play)>("Play(track, animation, loop)",
                                                                 1773390444);
  // Queue takes the arguments of Play plus a trailing float for the delay, again once by name and
  // once by object.
  w.Method<Overload<int, ByName, bool, float>(&AnimationState::Queue)>(
      "Queue(track, animationName, loop, delay)", 466587436);
  w.Method<Overload<int, ByObject, bool, float>(&AnimationState::Queue)>(
      "Queue(track, animation, loop, delay)", 3462241366);
  w.Method<&AnimationState::PlayEmpty>("PlayEmpty(track, mixDuration)");
  w.Method<&AnimationState::QueueEmpty>("QueueEmpty(track, mixDuration, delay)");
  w.Method<&AnimationState::PlayEmptyOnAllTracks>("PlayEmptyOnAllTracks(mixDuration)");
  w.Method<&AnimationState::CurrentEntry>("CurrentEntry(track)");
  w.Method<&AnimationState::ClearPendingNotifications>("ClearPendingNotifications");
  DescribeText(w);
  w.AutoProperty<&AnimationState::timeScale>("TimeScale", 2007464018, 1144389130);
  // Data names a getter and a setter function. Tracks, below it, names no setter.
  w.Property<&AnimationState::data, &AnimationState::setData>("Data");
  w.Property<&AnimationState::tracks>("Tracks");
  DescribeListeners(w);
}

void Describe(Wrap<AnimationStateData>& w) {
  using Data = AnimationStateData;
  w.Constructor<Ref<SkeletonData>>("(skeletonData)", 2849854537);
  w.Method<Overload<ByName, ByName, float>(&Data::SetMixDuration)>(
      "SetMixDuration(from, to, duration)", 3324473952);
  // Both SetMixDuration rows carry the same label text; the parameter types in Overload are what
  // separate the form by name from the form by object.
  w.Method<Overload<ByObject, ByObject, float>(&Data::SetMixDuration)>(
      "SetMixDuration(from, to, duration)", 1815350820);
  w.Method<&Data::GetMixDuration>("GetMixDuration(from, to)");
  w.Property<&Data::skeletonData>("SkeletonData");
  w.AutoProperty<&Data::defaultMixDuration>("DefaultMixDuration");
}

void Describe(Wrap<TrackEntry>& w) {
  w.Constructor<>();
  w.Method<&TrackEntry::Reset>("Reset");
  w.Method<&TrackEntry::ResetRotationDirections>("ResetRotationDirections");
  DescribeText(w);
  w.Property<&TrackEntry::trackIndex>("TrackIndex");
  w.Property<&TrackEntry::animation>("Animation");
  w.AutoProperty<&TrackEntry::loop>("Loop");
  w.AutoProperty<&TrackEntry::delay>("Delay");
  w.AutoProperty<&TrackEntry::trackTime>("TrackTime");
  w.AutoProperty<&TrackEntry::trackEnd>("TrackEnd");
  w.AutoProperty<&TrackEntry::animationStart>("AnimationStart");
  w.AutoProperty<&TrackEntry::animationEnd>("AnimationEnd");
  w.AutoProperty<&TrackEntry::animationLast>("AnimationLast");
  // Registered as a Property with no setter, although its neighbours are AutoProperty rows.
  // TrackIndex, Animation, Next, IsComplete, MixingFrom and MixingTo are treated the same way.
  w.Property<&TrackEntry::animationTime>("AnimationTime");
  w.AutoProperty<&TrackEntry::timeScale>("TimeScale", 2007464018, 1144389130);
  w.AutoProperty<&TrackEntry::alpha>("Alpha");
  w.AutoProperty<&TrackEntry::eventThreshold>("EventThreshold");
  w.AutoProperty<&TrackEntry::attachmentThreshold>("AttachmentThreshold");
  w.AutoProperty<&TrackEntry::drawOrderThreshold>("DrawOrderThreshold");
  w.Property<&TrackEntry::next>("Next");
  w.Property<&TrackEntry::isComplete>("IsComplete");
  w.AutoProperty<&TrackEntry::mixTime>("MixTime");
  w.AutoProperty<&TrackEntry::mixDuration>("MixDuration");
  w.AutoProperty<&TrackEntry::mixBlend>("MixBlend");
  w.Property<&TrackEntry::mixingFrom>("MixingFrom");
  w.Property<&TrackEntry::mixingTo>("MixingTo");
  w.AutoProperty<&TrackEntry::holdPrevious>("HoldPrevious");
  DescribeListeners(w);
}

}  // namespace

// Add receives the whole overload set, and the class in angle brackets decides which Describe fits
// its Wrap. A new class therefore needs both an overload above and a row here.
void AddPlaybackRows(Rows& rows) {
  rows.Add<AnimationState>(Describe);
  rows.Add<AnimationStateData>(Describe);
  rows.Add<TrackEntry>(Describe);
  AddDelegate<TrackListener>(rows, "(trackEntry)", 2936511258);
  AddDelegate<KeyedEventListener>(rows, "(trackEntry, keyedEvent)", 3149430091);
}

}  // namespace kr::skeletal
