/*
 * Advances a clip's time on each step of the shared update hub and hands the mesh filter the mesh
 * of the frame reached. The first step indexes the clips by name and selects the default one;
 * `Play` before that just changes the default. `Select` copies the clip's timing into `current_`,
 * whose speed points into `speeds_`, so a new factor acts on the running clip at once. Frame
 * meshes are built when first shown and stay on the frame.
 */
#include "framework/components/baked/baked_animation_player.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "base/members.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/services/log.h"

namespace kr {

void BakedAnimationPlayer::Reflect(MemberTable& members) {
  members.Field<&BakedAnimationPlayer::defaultClip>("defaultClip");
  members.Field<&BakedAnimationPlayer::clips>("clips");
  members.Field<&BakedAnimationPlayer::model>("model");
}

// Searches the array until the first step and the index after it, so clips put into `clips` later
// are not found.
Ref<BakedAnimationClip> BakedAnimationPlayer::GetClip(const String& clipName) const {
  if (clipsByName_) {
    const auto found = clipsByName_->find(std::string_view(clipName));
    return found != clipsByName_->end() ? found->second : nullptr;
  }
  if (!clips) return nullptr;
  for (const Ref<BakedAnimationClip>& clip : clips) {
    if (clip && std::string_view(clip->clipName) == std::string_view(clipName)) return clip;
  }
  return nullptr;
}

void BakedAnimationPlayer::SetRuntimeClipSpeed(const String& clipName, float factor) {
  const Ref<BakedAnimationClip> clip = GetClip(clipName);
  if (!clip) {
    Log::Warning("No baked clip is named \"{}\", so there is no speed to set", clipName.text());
    return;
  }
  // A clip with speed 2 and a factor of 0.5 plays at 1.
  speeds_[std::string(clipName)] = clip->speed * factor;
}

// Gives 1 for a clip that has been neither selected nor given a factor, whatever its own speed.
float BakedAnimationPlayer::GetRuntimeClipSpeed(const String& clipName) const {
  const auto found = speeds_.find(std::string_view(clipName));
  return found != speeds_.end() ? found->second : 1;
}

float BakedAnimationPlayer::GetRuntimeClipLength(const String& clipName) const {
  const Ref<BakedAnimationClip> clip = GetClip(clipName);
  return clip ? clip->length() / GetRuntimeClipSpeed(clipName) : 0;
}

void BakedAnimationPlayer::Play(const String& clipName, float time) {
  if (clipsByName_) {
    // The clip that plays already is not looked up again, but is read afresh like any other: a
    // script may have changed its timing, and a speed factor lasts only until the next play.
    const bool current =
        current_.clip && std::string_view(current_.clip->clipName) == std::string_view(clipName);
    const Ref<BakedAnimationClip> clip = current ? current_.clip : GetClip(clipName);
    Select(clip, clipName);
    // After an unknown name the time and the playing flag stay as they were.
    if (!current_.clip) return;
  } else {
    defaultClip = clipName;
  }
  time_ = time;
  playing_ = true;
}

void BakedAnimationPlayer::Stop() {
  // The frame on show stays; `Resume` starts from time 0.
  playing_ = false;
  time_ = 0;
}

void BakedAnimationPlayer::Awake() {
  setEnabled(true);
  hub_ = BakedAnimationUpdateFacade::Shared();
  hub_->updateEvent += stepListener();
}

void BakedAnimationPlayer::OnDestroy() {
  // The hub outlives single players and would otherwise go on calling this one. `hub_` is null if
  // `Awake` has not run.
  if (hub_) hub_->updateEvent -= stepListener();
}

void BakedAnimationPlayer::DropReferences() {
  hub_ = nullptr;
  clipsByName_.reset();
  current_ = {};
  filter_ = nullptr;
  shownFrame_ = nullptr;
  Super::DropReferences();
}

// Needs at least one frame, which `canShow` checks. With 8 frames at 10 fps, a time of 1.05 gives
// frame 10, which wraps to 2 in a loop and is held at 7 otherwise. With a negative speed, frame -3
// wraps to 5.
int BakedAnimationPlayer::Playback::FrameIndexAt(float time) const {
  const int frame = ToInt(time * fps);
  if (!loop) return std::clamp(frame, 0, frameCount() - 1);
  const int wrapped = frame % frameCount();
  return wrapped < 0 ? wrapped + frameCount() : wrapped;
}

void BakedAnimationPlayer::Step(float seconds) {
  if (isBeingDestroyed() || !enabled()) return;
  // All players share one call, which a broken asset must not end for the others.
  Guarded([&] { Advance(seconds); });
}

void BakedAnimationPlayer::Advance(float seconds) {
  if (!clipsByName_) Initialize();
  if (!playing_ || !canShow()) return;

  // `speed` is set whenever there is a clip, and `canShow` has just made sure of one.
  time_ += *current_.speed * seconds;
  const Ref<BakedFrameInfo> frame = current_.frames[current_.FrameIndexAt(time_)];
  if (frame.get() != shownFrame_.get()) Show(frame);
}

void BakedAnimationPlayer::Initialize() {
  // Set even without clips, so that this runs once and not at every step.
  clipsByName_.emplace();
  if (!clips || clips.length() == 0) return;

  if (defaultClip.empty() && clips[0]) defaultClip = clips[0]->clipName;
  for (const Ref<BakedAnimationClip>& clip : clips) {
    if (clip) clipsByName_->emplace(std::string_view(clip->clipName), clip);
  }
  // Leaves `time_` alone, so a start time given to an earlier `Play` still holds.
  Select(GetClip(defaultClip), defaultClip);
}

void BakedAnimationPlayer::Select(const Ref<BakedAnimationClip>& clip, std::string_view clipName) {
  current_ = {};
  if (!clip) return;

  // References into a map stay valid as other names are added, so `current_` can keep the address.
  float& speed = speeds_[std::string(clipName)];
  speed = clip->speed;
  current_ = {clip, clip->frames, clip->fps, clip->loop, &speed};
  // Shows something at once for the very first clip. Later clips appear with the next step.
  if (!filter_ && canShow()) Show(current_.frames[0]);
}

void BakedAnimationPlayer::Show(const Ref<BakedFrameInfo>& frame) {
  // Noted before the mesh is built, so a frame that fails is not tried again at every step.
  shownFrame_ = frame;
  // Players whose clips share a frame also share its mesh, built with the model of whichever
  // showed it first.
  if (!frame->mesh) {
    frame->mesh = model->BuildMesh(frame->vertices);
    BakedAnimationUpdateFacade::TrackMesh(frame->mesh);
  }
  if (!filter_) filter_ = GetComponent<MeshFilter>();
  filter_->setSharedMesh(frame->mesh);
}

}  // namespace kr
