/*
 * Moves track entries through their lives and tells listeners about it. Update advances times and
 * hands over to queued entries; Apply poses the skeleton, then reports events, completions and
 * finished mixes. From a track's current entry, `next_` leads to the queued ones and `mixingFrom_`
 * to older ones still fading out. Operations append news to `pending_` and call Deliver last, when
 * the tracks are consistent again. `appliedTime_`, set during Apply, tells whether an entry has
 * ever shown.
 */
#include "platform/packages/skeletal/playback/animation_state.h"

#include "base/scope_exit.h"
#include "base/service.h"
#include "platform/engine/services/log.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

/// Listeners that keep answering one another would otherwise never let the frame go on.
constexpr int kLongestDelivery = 100'000;

struct EmptyAnimation {
  Ref<Animation> animation = New<Animation>("<empty>", NewListOf<ITimeline>(), 0.f);
};

}  // namespace

void AnimationState::Update(float deltaTime) {
  for (int track = 0; track < tracks->count(); ++track) {
    if (tracks[track]) Advance(track, deltaTime * timeScale);
  }
  Deliver();
}

void AnimationState::Advance(int track, float deltaTime) {
  const Ref<TrackEntry> current = tracks[track];
  if (current->delay > 0) {
    current->delay -= deltaTime;
    if (current->delay > 0) return;
    // What is left after the wait is played in the same step: a delay of 0.25 and a step of 0.5
    // leave 0.25.
    deltaTime = -std::exchange(current->delay, 0);
  }

  // The end must have been applied, not merely reached, or a long step could remove the track
  // before its last pose shows.
  const bool hasShownItsEnd = current->appliedTime_ >= current->trackEnd;
  if (hasShownItsEnd && !current->next_ && !current->mixingFrom_) return Remove(track);

  for (TrackEntry* entry = current.get(); entry; entry = entry->mixingFrom_.get()) {
    entry->trackTime += deltaTime * entry->timeScale;
    if (entry->mixingFrom_) entry->mixTime += deltaTime;
  }
  const bool nextIsDue = current->next_ && current->trackTime >= current->next_->delay;
  // Without the check on `appliedTime_`, one long step could pass over an entry that never showed.
  if (nextIsDue && current->appliedTime_) HandOver(track, *current);
}

void AnimationState::HandOver(int track, TrackEntry& current) {
  // Unlinked first, because MakeCurrent discards whatever is still queued behind the entry it
  // replaces.
  const Ref<TrackEntry> next = std::exchange(current.next_, nullptr);
  // The change cannot fall before the time last applied, since progress up to there is already
  // reported. Zeroing the delay lets Apply show the entry at once.
  const float dueTime = std::max(std::exchange(next->delay, 0), *current.appliedTime_);

  // The outgoing entry is heard up to the very moment of the change, which lies within this step.
  const float overshotTime = std::exchange(current.trackTime, dueTime);
  ReportProgress(current, Hearing::Last);
  current.trackTime = overshotTime;

  // Converts track time back to the state's time: 0.5 past due at a `timeScale` of 2 is 0.25 late,
  // which the next entry makes up at its own speed.
  const float lateness = current.timeScale > 0 ? (overshotTime - dueTime) / current.timeScale : 0;
  next->trackTime += lateness * next->timeScale;
  next->mixTime += lateness;
  MakeCurrent(track, next);
}

bool AnimationState::Apply(const Ref<Skeleton>& skeleton) {
  Required(skeleton, "skeleton");
  bool applied = false;
  mixer_.Begin();
  for (int track = 0; track < tracks->count(); ++track) {
    const Ref<TrackEntry> current = tracks[track];
    if (!current || current->delay > 0) continue;
    // The mixer goes first, since ReportTrack unlinks the older entries of a finished mix, and
    // they must take part once at full progress.
    mixer_.AddTrack(*current, *skeleton);
    ReportTrack(*current);
    applied = true;
  }
  Deliver();
  return applied;
}

void AnimationState::ReportTrack(TrackEntry& current) {
  for (TrackEntry* newer = &current; newer->mixingFrom_; newer = newer->mixingFrom_.get()) {
    TrackEntry& older = *newer->mixingFrom_;
    const float progress = newer->MixProgress();
    if (progress == 1) {
      // This pose has given back everything that the older entries keyed.
      EndChain(std::exchange(newer->mixingFrom_, nullptr));
      break;
    }
    // The older entry's threshold is held against the newer one's progress: with a threshold of
    // 0.5, its events are heard at 0.3 but no longer at 0.5.
    ReportProgress(older,
                   progress < older.eventThreshold ? Hearing::Full : Hearing::CompletionsOnly);
  }
  ReportProgress(current, Hearing::Full);
  // From here on the entry counts as shown, so it can be mixed from, handed over or removed at its
  // end.
  current.appliedTime_ = current.trackTime;
}

void AnimationState::ReportProgress(TrackEntry& entry, Hearing hearing) {
  const bool withEvents = hearing != Hearing::CompletionsOnly;
  const float completions = entry.Completions();
  float after = std::exchange(entry.animationLast, entry.animationTime());
  if (completions > std::exchange(entry.reportedCompletions_, completions)) {
    if (withEvents) ReportEvents(entry, after, entry.animationEnd);
    Post(&entry, &TrackListeners::completed);
    // An entry that is replaced just as it comes round does not begin the new loop.
    const bool stopsHere = hearing == Hearing::Last && entry.animationLast == entry.animationStart;
    if (!entry.loop || entry.span() <= 0 || stopsHere) return;
    // Makes the new loop heard from its very start: with a span from 0 to 1, going from 0.8 to 0.3
    // reports up to 1, completes, then reports up to 0.3.
    after = -Math::kInfinity;
  }
  if (withEvents) ReportEvents(entry, after, entry.animationLast);
}

void AnimationState::ReportEvents(TrackEntry& entry, float after, float until) {
  passedEvents_->Clear();
  for (const Ref<ITimeline>& timeline : entry.animation_->timelines->view()) {
    Timeline::Of(timeline).CollectEvents(after, until, *passedEvents_);
  }
  for (const Ref<KeyedEvent>& event : passedEvents_->view()) {
    // The lower bound may be minus infinity, so events before `animationStart` are dropped here.
    // The null news marks an event for Deliver.
    if (event->time() >= entry.animationStart) pending_.push_back({&entry, nullptr, event});
  }
}

void AnimationState::ClearTracks() {
  for (int track = 0; track < tracks->count(); ++track) Remove(track);
  tracks->Clear();
  Deliver();
}

void AnimationState::ClearTrack(int track) {
  if (CurrentEntry(track)) Remove(track);
  Deliver();
}

void AnimationState::Remove(int track) {
  const Ref<TrackEntry> current = tracks[track];
  if (!current) return;
  tracks->Set(track, nullptr);
  EndChain(current);
  DiscardQueue(*current);
}

void AnimationState::EndChain(Ref<TrackEntry> newest) {
  for (Ref<TrackEntry> entry = std::move(newest); entry;
       entry = std::exchange(entry->mixingFrom_, nullptr)) {
    entry->mixingTo_ = nullptr;
    Post(entry, &TrackListeners::ended);
    Post(entry, &TrackListeners::disposed);
  }
}

void AnimationState::DiscardQueue(TrackEntry& entry) {
  for (Ref<TrackEntry> queued = std::exchange(entry.next_, nullptr); queued;
       queued = std::exchange(queued->next_, nullptr)) {
    // Queued entries never started, so they are disposed without being ended.
    Post(queued, &TrackListeners::disposed);
  }
}

Ref<TrackEntry> AnimationState::Play(int track, const String& animationName, bool loop) {
  return Play(track, data_->AnimationNamed(animationName), loop);
}

Ref<TrackEntry> AnimationState::Play(int track, const Ref<Animation>& animation, bool loop) {
  Ref<TrackEntry> shown = CurrentEntry(track);
  // Matches MakeCurrent, which passes over an entry that never showed, so the mix duration belongs
  // to the pair that really mixes.
  if (shown && !shown->appliedTime_) shown = shown->mixingFrom_;
  const Ref<TrackEntry> entry = NewEntryAfter(shown, track, animation, loop);
  MakeCurrent(track, entry);
  Deliver();
  return entry;
}

Ref<TrackEntry> AnimationState::Queue(int track, const String& animationName, bool loop,
                                      float delay) {
  return Queue(track, data_->AnimationNamed(animationName), loop, delay);
}

Ref<TrackEntry> AnimationState::Queue(int track, const Ref<Animation>& animation, bool loop,
                                      float delay) {
  return Enqueue(NewEntryAfter(LastEntry(track), track, animation, loop), delay);
}

Ref<TrackEntry> AnimationState::PlayEmpty(int track, float mixDuration) {
  const Ref<TrackEntry> entry = NewEmptyEntry(track, mixDuration);
  MakeCurrent(track, entry);
  Deliver();
  return entry;
}

Ref<TrackEntry> AnimationState::QueueEmpty(int track, float mixDuration, float delay) {
  return Enqueue(NewEmptyEntry(track, mixDuration), delay);
}

void AnimationState::PlayEmptyOnAllTracks(float mixDuration) {
  for (int track = 0; track < tracks->count(); ++track) {
    if (tracks[track]) MakeCurrent(track, NewEmptyEntry(track, mixDuration));
  }
  Deliver();
}

Ref<TrackEntry> AnimationState::CurrentEntry(int track) const {
  CheckIndex(track, kTrackLimit);
  return track < tracks->count() ? tracks[track] : nullptr;
}

Ref<TrackEntry> AnimationState::LastEntry(int track) const {
  Ref<TrackEntry> last = CurrentEntry(track);
  while (last && last->next_) last = last->next_;
  return last;
}

Ref<TrackEntry> AnimationState::NewEmptyEntry(int track, float mixDuration) const {
  const Ref<TrackEntry> entry = New<TrackEntry>(track, Service<EmptyAnimation>().animation, false);
  entry->mixDuration = mixDuration;
  // Lets Advance remove the track once the fade is over and nothing is queued.
  entry->trackEnd = mixDuration;
  return entry;
}

Ref<TrackEntry> AnimationState::NewEntryAfter(const Ref<TrackEntry>& previous, int track,
                                              const Ref<Animation>& animation, bool loop) const {
  const Ref<TrackEntry> entry = New<TrackEntry>(track, animation, loop);
  if (previous) entry->mixDuration = data_->GetMixDuration(previous->animation_, animation);
  return entry;
}

Ref<TrackEntry> AnimationState::Enqueue(const Ref<TrackEntry>& entry, float delay) {
  const Ref<TrackEntry> last = LastEntry(entry->trackIndex_);
  // If the last entry next completes at 2 and the mix takes 0.5, a delay of 0 becomes 1.5 and one
  // of -0.25 becomes 1.25.
  if (last && delay <= 0) delay += last->NextCompletion() - entry->mixDuration;
  entry->delay = std::max(delay, 0.f);
  if (last) {
    last->next_ = entry;
  } else {
    // On an idle track the entry is current at once, but Apply skips it until Advance has counted
    // down any delay.
    MakeCurrent(entry->trackIndex_, entry);
    Deliver();
  }
  return entry;
}

void AnimationState::MakeCurrent(int track, const Ref<TrackEntry>& entry) {
  Ref<TrackEntry> previous = CurrentEntry(track);
  if (track >= tracks->count()) tracks->Resize(track + 1);
  tracks->Set(track, entry);

  if (previous) {
    Post(previous, &TrackListeners::interrupted);
    DiscardQueue(*previous);
  }
  if (previous && !previous->appliedTime_) {
    // It never showed, so the mix starts from what did.
    Ref<TrackEntry> shown = std::exchange(previous->mixingFrom_, nullptr);
    // Say A showed, then B and C are played before the next Apply: C mixes from A, and B is ended.
    // B is cut from A first, or EndChain would end A too.
    EndChain(std::exchange(previous, std::move(shown)));
  }
  if (previous) previous->mixingTo_ = entry;
  entry->mixingFrom_ = std::move(previous);
  Post(entry, &TrackListeners::started);
}

void AnimationState::Deliver() {
  // A call from within a listener returns here, and the loop already running delivers its news in
  // turn.
  if (delivering_ || pending_.empty()) return;
  // A listener may drop the last other reference. Declared before `done`, this outlives the reset
  // of `delivering_`.
  const Ref<AnimationState> keepAlive = this;
  delivering_ = true;
  const ScopeExit done([this] { delivering_ = false; });

  for (int delivered = 0; !pending_.empty(); ++delivered) {
    if (delivered == kLongestDelivery) {
      pending_.clear();
      throw InvalidOperationException("The animation's listeners keep setting each other off.");
    }
    // Taken out before the listeners run, since one of them may clear the queue.
    const auto [entry, news, event] = std::move(pending_.front());
    pending_.pop_front();
    for (const TrackListeners* audience : {&entry->listeners, &listeners}) {
      if (news) {
        RaiseGuarded(audience->*news, entry);
      } else {
        RaiseGuarded(audience->eventReached, entry, event);
      }
    }
    if (news == &TrackListeners::disposed) entry->listeners = {};
  }
}

void AnimationState::RemoveAllListeners() {
  listeners = {};
  // Entries already removed from their tracks may be reachable only through their waiting news.
  for (const Notification& notification : pending_) notification.entry->listeners = {};
  for (const Ref<TrackEntry>& current : tracks->ToArray()) {
    for (auto entry = current; entry; entry = entry->mixingFrom_) entry->listeners = {};
    for (auto entry = current; entry; entry = entry->next_) entry->listeners = {};
  }
}

String AnimationState::ToString() const {
  std::string names;
  for (const Ref<TrackEntry>& current : tracks->view()) {
    if (current) names += (names.empty() ? "" : ", ") + current->ToString().text();
  }
  return names.empty() ? "<none>" : names;
}

}  // namespace kr::skeletal
