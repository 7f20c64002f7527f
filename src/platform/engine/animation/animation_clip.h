#pragma once

#include "platform/engine/animation/animation_event.h"
#include "platform/engine/animation/motion.h"
#include "platform/engine/math/animation_curve.h"

namespace kr {

class Pose;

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

  // For the players. Their times run on beyond the clip's length; `mode` folds them back into it.
  void AddTo(Pose& pose, const GameObject& object, float time, WrapMode mode, float weight) const;
  /// Sends the events from `from` up to, but without, `to`. Playing backwards sends none.
  void SendEvents(const Ref<GameObject>& object, float from, float to, WrapMode mode) const;

  float frameRate = 60;
  float minimumLength = 0;
  WrapMode wrapMode = WrapMode::Default;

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

  ListRef<Track> tracks_ = New<List<Track>>();
  ListRef<Ref<AnimationEvent>> events_ = New<List<Ref<AnimationEvent>>>();
};

}  // namespace kr
