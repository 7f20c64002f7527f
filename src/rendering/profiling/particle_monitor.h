#pragma once

#include "platform/engine/scene/game_object.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "rendering/profiling/chart_config.h"

namespace kr {

/// Counts the particle systems and their live particles at intervals.
class ParticleMonitor : public Extends<ParticleMonitor, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.ParticleMonitor", Module::Rendering);

  /// Finds or makes it, below `parent` unless that is null.
  static Ref<ParticleMonitor> GetMonitor(const Ref<Transform>& parent,
                                         const Ref<CDParticleMonitor>& config);
  void Dispose();

  int particleCount() const { return particleCount_; }
  int particlePeakValue() const { return peak_; }
  int particleSystemCountPlaying() const { return playing_; }
  int particleSystemCountNotPlaying() const { return notPlaying_; }
  /// Templates count as not playing.
  int particleSystemCountPrefab() const { return 0; }

  void Awake() override { KeepAcrossScenes(gameObject()); }
  void LateUpdate() override;

 private:
  void DoCount();

  Ref<CDParticleMonitor> config_;
  int particleCount_ = 0;
  int peak_ = 0;
  int playing_ = 0;
  int notPlaying_ = 0;
  float gatheredTime_ = 0;
};

}  // namespace kr
