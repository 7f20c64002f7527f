#pragma once

#include "platform/packages/tweening/tween.h"

namespace kr::tweening {

/// Tweens, pauses and callbacks on one timeline, which can be added to until it starts.
///
/// The sequence takes over the tweens that it is given: they follow its playhead and die with it.
/// Their delay and loops are read when they are added, and endless loops count as one.
/// Callbacks run when the playhead passes them on its way towards the end.
class TweenSequence final : public Extends<TweenSequence, Tween> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.TweenSequence", Module::Tweening);

  /// Use `Tweens::Sequence`, which also enters it into the update.
  explicit TweenSequence(Ease pace);
  ~TweenSequence() override;

  /// These throw for a tween that is this sequence or holds it.
  void Append(const Ref<Tween>& tween) { Insert(duration(), tween); }
  void Prepend(const Ref<Tween>& tween);
  /// Starts together with what was added last.
  void Join(const Ref<Tween>& tween) { Insert(lastInsertTime_, tween); }
  void Insert(float time, const Ref<Tween>& tween);

  void AppendInterval(float seconds);
  void PrependInterval(float seconds);

  void AppendCallback(const TweenCallback& callback) { InsertCallback(duration(), callback); }
  void PrependCallback(const TweenCallback& callback);
  void InsertCallback(float time, const TweenCallback& callback);

 private:
  /// A tween or a callback.
  struct Entry {
    float start = 0;
    float length = 0;
    Ref<Tween> tween;
    TweenCallback callback;
  };

  /// Sequences are walked by recursion, so their depth is limited.
  static constexpr int kDeepestNesting = 64;
  /// A time before every entry, also those at 0.
  static constexpr float kBeforeStart = -1;

  void Begin() override;
  void Show(Notify notify) override;
  void DropContent(bool announce) override;

  bool IsOpen() const;
  bool CanAdopt(const Ref<Tween>& tween) const;
  void Adopt(float time, const Ref<Tween>& tween);
  void Add(Entry entry);
  float TimeAt(float fraction) const;
  bool SweepTo(float time, Notify notify);
  static void MoveChild(const Entry& entry, float time, Notify notify);

  std::vector<Entry> entries_;
  float lastInsertTime_ = 0;
  float sweptTime_ = kBeforeStart;
  int height_ = 1;
};

}  // namespace kr::tweening
