#pragma once

#include <array>
#include <span>

#include "platform/engine/animation/animation_event.h"
#include "platform/engine/animation/motion.h"
#include "platform/engine/math/animation_curve.h"
#include "platform/engine/math/bounds.h"
#include "platform/engine/scene/transform.h"

namespace kr {

class Pose;

/// How a player's state mixes in: averaged with the others, or added to them as its change from
/// its first key; and on which transforms, each with or without what lies below it.
struct ClipMixing {
  bool additive = false;
  std::span<const std::pair<WeakRef<Transform>, bool>> only;
};

/// Curves over the properties of a hierarchy (see `Pose`), and events at chosen moments.
class AnimationClip : public Extends<AnimationClip, Motion> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.AnimationClip", Module::Engine);
  static void Reflect(MemberTable& members);

  /// Up to the last key or event, and at least `minimumLength`.
  float length() const override;
  bool isLooping() const override;

  /// `path` leads from the playing object to the one with the component. Null removes the curve.
  void SetCurve(const String& path, const Type& componentType, const String& property,
                const Ref<AnimationCurve>& curve);
  void ClearCurves() { tracks_->Clear(); }
  /// Without curves, so it poses nothing.
  bool empty() const { return tracks_->count() == 0; }
  /// Whether a curve moves or turns the playing object itself.
  bool hasRootCurves() const;

  void AddEvent(const Ref<AnimationEvent>& event);
  Array<Ref<AnimationEvent>> events() const;
  void setEvents(const Array<Ref<AnimationEvent>>& events);

  /// Poses the object as it is at that time.
  void Sample(const GameObject& object, float time) const;

  /// A new clip of the part from `from` to `to` seconds, which then starts at 0. With
  /// `loopFrame`, each curve also ends one frame later on its first value.
  Ref<AnimationClip> Excerpt(float from, float to, bool loopFrame) const;
  /// Turns each rotation key to the nearer of its two equal forms, so that no rotation between
  /// keys takes the long way round.
  void EnsureQuaternionContinuity();
  /// Whether curves move anything by a number that is not a transform's.
  bool hasFloatCurves() const;

  // For the players. Their times run on beyond the clip's length; `mode` folds them back into it.
  void AddTo(Pose& pose, const GameObject& object, float time, WrapMode mode, float weight,
             const ClipMixing& mixing = {}) const;
  /// Sends the events from `from` up to, but without, `to`. Playing backwards sends none.
  void SendEvents(const Ref<GameObject>& object, float from, float to, WrapMode mode,
                  const EventFiring& by = {}) const;

  float frameRate = 60;
  float minimumLength = 0;
  WrapMode wrapMode = WrapMode::Default;
  /// Kept for the scripts: either player plays any clip.
  bool legacy = false;
  /// Kept for the scripts: nothing culls by it.
  Bounds localBounds;

 private:
  struct Track {
    static constexpr TypeDecl kType =
        DeclareBoxedStruct("Engine.AnimationClip+Track", Module::Engine);
    static void Reflect(MemberTable& members);

    String path;
    String component;  ///< The full name of its type.
    String property;
    Ref<AnimationCurve> curve;
  };

  static void FlipToNearer(const std::array<Ref<AnimationCurve>, 4>& parts);
  static bool Covers(std::span<const std::pair<WeakRef<Transform>, bool>> only,
                     const Ref<Transform>& target);

  ListRef<Track> tracks_ = New<List<Track>>();
  ListRef<Ref<AnimationEvent>> events_ = New<List<Ref<AnimationEvent>>>();
};

}  // namespace kr
