#pragma once

#include "platform/packages/skeletal/animation/keyed_event.h"

namespace kr::skeletal {

class Skeleton;

/// What a keyed value is mixed with when it counts for less than its whole.
enum class MixBlend {
  /// The setup value, whatever the pose was.
  OverSetup,
  /// The present pose. Before the first key, the setup value stands in for the key.
  OverCurrent,
  /// The present pose, which is left alone before the first key.
  OverCurrentOnceKeyed,
  /// The key's difference from the setup value is added to the present pose.
  Additive,
};

/// Attachments and the draw order cannot be mixed, so an animation on its way out lets go of them.
enum class MixDirection { In, Out };

constexpr TypeDecl DeclareType(MixBlend) {
  return DeclareEnum("Skeletal.MixBlend", Module::Game);
}
constexpr TypeDecl DeclareType(MixDirection) {
  return DeclareEnum("Skeletal.MixDirection", Module::Game);
}

/// The keys of one property of a skeleton.
class ITimeline : public Interface<ITimeline> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Skeletal.ITimeline", Module::Game);

  /// Poses the skeleton for `time`, and adds the events after `lastTime` to `events`, if given.
  virtual void Apply(const Ref<Skeleton>& skeleton, float lastTime, float time,
                     const ListOf<KeyedEvent>& events, float alpha, MixBlend blend,
                     MixDirection direction) = 0;

  /// The same for all timelines that set the same property.
  virtual int propertyId() const = 0;
};

/// What a timeline can key.
enum class KeyedProperty {
  Rotation,
  Position,
  Scale,
  Shear,
  Tint,
  SecondColor,
  IkMix,
  TransformMixes,
  PathPosition,
  PathSpacing,
  PathMixes,
  Deform,
  Attachment,
  DrawOrder,
  Events,
};

constexpr TypeDecl DeclareType(KeyedProperty) {
  return DeclareEnum("Skeletal.KeyedProperty", Module::Game);
}

/// How one timeline is to be applied.
struct Mixing {
  float time = 0;
  float alpha = 1;
  MixBlend blend = MixBlend::OverCurrent;
  MixDirection direction = MixDirection::In;
  /// If given, keeps a rotation going round the way it began; not-a-number until then.
  float* lastTurn = nullptr;
};

/// The base of all timelines.
class Timeline : public Extends<Timeline, Object, ITimeline> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Skeletal.Timeline", Module::Game);

  /// Throws for null. Far cheaper than reaching the interface.
  static const Timeline& Of(const Ref<ITimeline>& timeline);

  void Apply(const Ref<Skeleton>& skeleton, float lastTime, float time,
             const ListOf<KeyedEvent>& events, float alpha, MixBlend blend,
             MixDirection direction) final;
  int propertyId() const final;

  KeyedProperty property() const { return property_; }
  /// Whether its values can only be switched between, not mixed.
  bool isDiscrete() const { return property_ >= KeyedProperty::Attachment; }

  virtual void Pose(Skeleton& /*skeleton*/, const Mixing& /*mixing*/) const {}
  /// Adds the events later than `after` and no later than `until`.
  virtual void CollectEvents(float /*after*/, float /*until*/,
                             GrowableList<Ref<KeyedEvent>>& /*events*/) const {}

 protected:
  /// `subject` tells apart the bones, slots or constraints that have this property.
  Timeline(KeyedProperty property, int subject) : property_(property), subject_(subject) {}

  int subject() const { return subject_; }

 private:
  KeyedProperty property_;
  int subject_;
};

}  // namespace kr::skeletal
