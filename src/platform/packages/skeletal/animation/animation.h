#pragma once

#include "platform/packages/skeletal/animation/timeline.h"

namespace kr::skeletal {

/// A named set of timelines.
class Animation : public Extends<Animation, NamedItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.Animation", Module::Game);

  Animation(String name, const ListOf<ITimeline>& keyed, float seconds)
      : Extends(std::move(name)), timelines(Required(keyed, "timelines")), duration(seconds) {}

  /// Applies every timeline; with `loop`, both times wrap around the duration first.
  void Apply(const Ref<Skeleton>& skeleton, float lastTime, float time, bool loop,
             const ListOf<KeyedEvent>& events, float alpha, MixBlend blend,
             MixDirection direction) const;

  ListOf<ITimeline> timelines;
  float duration;
};

}  // namespace kr::skeletal
