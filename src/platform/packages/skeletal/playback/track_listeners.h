#pragma once

#include "platform/packages/skeletal/animation/keyed_event.h"

namespace kr::skeletal {

class TrackEntry;

using TrackListener =
    NamedDelegate<"Skeletal.AnimationState+TrackListener", Module::Game, void(Ref<TrackEntry>)>;
using KeyedEventListener = NamedDelegate<"Skeletal.AnimationState+KeyedEventListener", Module::Game,
                                         void(Ref<TrackEntry>, Ref<KeyedEvent>)>;

/// Those who hear what happens to one track entry, or to every entry of an animation state.
struct TrackListeners {
  /// The entry has become its track's current one.
  TrackListener started;
  /// Another entry has taken its place; it may still be mixing out.
  TrackListener interrupted;
  /// It will not be applied again.
  TrackListener ended;
  /// The last that is heard of it, also if it never started.
  TrackListener disposed;
  /// It has reached the end of its animation, or of one more loop.
  TrackListener completed;
  KeyedEventListener eventReached;
};

}  // namespace kr::skeletal
