/*
 * Holds the settings that the charts and the particle monitor read: level thresholds, opacities, a
 * record per camera and a sampling interval. Each class registers its members under text names in
 * Reflect, and its initialisers give the values of a freshly made record. The renderers and the
 * monitor keep references to these records and read them at each use, so a changed value takes
 * effect without setting anything up again.
 */
#pragma once

#include "base/members.h"

namespace kr {

/// Where a chart's levels begin, in its own unit.
class CDChart : public Extends<CDChart> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Korvalith.PerfTools.CDChart", Module::Rendering);
  static void Reflect(MemberTable& members) {
    members.Field<&CDChart::middlingValue>("middlingValue");
    members.Field<&CDChart::highValue>("highValue");
    members.Field<&CDChart::veryHighValue>("veryHighValue");
  }

  CDChart() = default;
  // The order of the thresholds is not checked here. A value equal to a threshold already has that
  // level: with 200, 400 and 600, a value of 400 is high and 399 is middling.
  CDChart(float middling, float high, float veryHigh)
      : middlingValue(middling), highValue(high), veryHighValue(veryHigh) {}

  float middlingValue = 3;
  float highValue = 9;
  float veryHighValue = 9;
};

/// How opaque every chart is.
class CDChartAppearance : public Extends<CDChartAppearance> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.CDChartAppearance", Module::Rendering);
  static void Reflect(MemberTable& members) {
    // The material property that DoRender sets has the same spelling.
    members.Field<&CDChartAppearance::backroungTransparent>("backroungTransparent");
    members.Field<&CDChartAppearance::chartTransparent>("chartTransparent");
  }

  float backroungTransparent = 0.25f;
  float chartTransparent = 1;
};

/// The settings of a camera's chart.
class CDOverdrawChart : public Extends<CDOverdrawChart> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.CDOverdrawChart", Module::Rendering);
  static void Reflect(MemberTable& members) {
    members.Field<&CDOverdrawChart::cameraName>("cameraName");
    members.Field<&CDOverdrawChart::chart>("chart");
    members.Field<&CDOverdrawChart::veryHighFrameCountThresholdOverdraw>(
        "veryHighFrameCountThresholdOverdraw");
  }

  String cameraName = "";
  // Made anew for each record, so changing one camera's levels leaves the others alone.
  Ref<CDChart> chart = New<CDChart>();
  int veryHighFrameCountThresholdOverdraw = 30;
};

/// The particle monitor's settings.
class CDParticleMonitor : public Extends<CDParticleMonitor> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.PerfTools.CDParticleMonitor", Module::Rendering);
  static void Reflect(MemberTable& members) {
    members.Field<&CDParticleMonitor::sampleInterval>("sampleInterval");
  }

  static constexpr float kDefaultInterval = 0.5f;
  float sampleInterval = kDefaultInterval;
};

}  // namespace kr
