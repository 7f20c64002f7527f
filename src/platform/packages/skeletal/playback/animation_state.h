#pragma once

#include <deque>

#include "platform/packages/skeletal/playback/animation_state_data.h"
#include "platform/packages/skeletal/playback/pose_mixer.h"

namespace kr::skeletal {

/// Plays, queues and mixes animations on numbered tracks; higher tracks lie over lower ones.
///
/// Listeners are called in order of occurrence, each entry's own before the state's, and only once
/// the operation that caused the news is over. So they may call anything here.
class AnimationState : public Extends<AnimationState> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.AnimationState", Module::Game);
  static constexpr int kTrackLimit = 4096;

  explicit AnimationState(const Ref<AnimationStateData>& data) { setData(data); }

  const Ref<AnimationStateData>& data() const { return data_; }
  void setData(const Ref<AnimationStateData>& data) { data_ = Required(data, "data"); }

  /// Moves time on, and starts the queued entries that are due.
  void Update(float deltaTime);
  /// Sets the skeleton's local pose and raises the events passed. True if any track was applied.
  bool Apply(const Ref<Skeleton>& skeleton);

  /// Both leave the skeleton as it was last posed.
  void ClearTracks();
  void ClearTrack(int track);

  /// Mixes from what the track plays to the animation, and discards what is queued.
  Ref<TrackEntry> Play(int track, const String& animationName, bool loop);
  Ref<TrackEntry> Play(int track, const Ref<Animation>& animation, bool loop);

  /// A positive `delay` counts from the start of the entry before. Any other is added to the time
  /// at which the mix must begin in order to end as that entry next completes.
  Ref<TrackEntry> Queue(int track, const String& animationName, bool loop, float delay);
  Ref<TrackEntry> Queue(int track, const Ref<Animation>& animation, bool loop, float delay);

  /// The empty animation keys nothing: mixing to it fades a track out, and from it, in.
  Ref<TrackEntry> PlayEmpty(int track, float mixDuration);
  Ref<TrackEntry> QueueEmpty(int track, float mixDuration, float delay);
  void PlayEmptyOnAllTracks(float mixDuration);

  Ref<TrackEntry> CurrentEntry(int track) const;

  /// From a listener, drops the news that is still waiting.
  void ClearPendingNotifications() { pending_.clear(); }
  /// Forgets the listeners of the state and of all its entries.
  void RemoveAllListeners();

  /// The names of the current animations.
  String ToString() const override;

  float timeScale = 1;
  /// The current entry of each track, or null.
  const ListOf<TrackEntry> tracks = NewListOf<TrackEntry>();
  TrackListeners listeners;

 private:
  using News = TrackListener TrackListeners::*;

  /// How much of what an entry has passed is reported. `Last` is everything, for the last time.
  enum class Hearing { Full, Last, CompletionsOnly };

  /// Either a piece of news or an event.
  struct Notification {
    Ref<TrackEntry> entry;
    News news;
    Ref<KeyedEvent> event;
  };

  Ref<TrackEntry> NewEmptyEntry(int track, float mixDuration) const;
  Ref<TrackEntry> NewEntryAfter(const Ref<TrackEntry>& previous, int track,
                                const Ref<Animation>& animation, bool loop) const;
  Ref<TrackEntry> LastEntry(int track) const;
  Ref<TrackEntry> Enqueue(const Ref<TrackEntry>& entry, float delay);
  void MakeCurrent(int track, const Ref<TrackEntry>& entry);

  void Advance(int track, float deltaTime);
  void HandOver(int track, TrackEntry& current);
  void ReportProgress(TrackEntry& entry, Hearing hearing);
  void ReportEvents(TrackEntry& entry, float after, float until);
  void ReportTrack(TrackEntry& current);

  void Remove(int track);
  void EndChain(Ref<TrackEntry> newest);
  void DiscardQueue(TrackEntry& entry);

  void Post(const Ref<TrackEntry>& entry, News news) { pending_.push_back({entry, news, nullptr}); }
  void Deliver();

  Ref<AnimationStateData> data_;
  PoseMixer mixer_;
  std::deque<Notification> pending_;
  bool delivering_ = false;
  const ListOf<KeyedEvent> passedEvents_ = NewListOf<KeyedEvent>();
};

}  // namespace kr::skeletal
