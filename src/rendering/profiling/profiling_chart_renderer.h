#pragma once

#include <array>

#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "rendering/profiling/chart_config.h"

namespace kr {

/// Keeps the latest records of one measurement and their recent peak, and draws them as bars that
/// are coloured by level. Subclasses say what is recorded and lay out the texts.
class ProfilingChartRenderer : public Object {
 public:
  static constexpr int kMaxChartValuesLength = 128;
  static constexpr int kOnePeakValueRecordTimes = 10;
  static constexpr int kMaxRecordedPeakValueLength = 13;
  static constexpr int kChartAspect = 4;

  using Values = std::array<float, kMaxChartValuesLength>;

  struct Sizes {
    int fontSize;
    Vector2 chart;  ///< A negative width means the texture's own size.
  };

  ProfilingChartRenderer(String name, const Ref<CDChart>& config,
                         const Ref<CDChartAppearance>& appearance);

  static Sizes CalculateSizes(bool fixedFontSize, bool foldout);
  static std::string ConvertColor32ToRichtextColor(Color color);

  virtual void InitializeRenderer();
  virtual void UninitializeRenderer();
  /// Every frame.
  virtual void DoUpdateFrame() {}
  /// In the frames that make a record.
  virtual void DoRecord() = 0;
  /// `foldout` asks for the compact layout.
  virtual void DoGUI(bool fixedFontSize, bool foldout) = 0;

  void ClearChartValues() { records_ = {}; }
  void RecordChartValue(float value);
  void DoRender();
  void ChangeTargetWH(int width, int height);

  bool isSelfName(const String& name) const { return name == name_; }
  float maxRecordedPeakValue() const { return records_.peak; }
  /// The newest last, after zeros while there are too few.
  Values FillChartValues() const;

  Color GetLevelColor(float value) const;
  std::string GetLevelRichtextColorString(float value) const;

 protected:
  static constexpr Color kLowColor = {0, 1, 0, 1};
  static constexpr Color kMiddlingColor = {1, 1, 0, 1};
  static constexpr Color kHighColor = {1, 0.5f, 0, 1};
  static constexpr Color kVeryHighColor = {1, 0, 0, 1};

  /// The three numbers that a chart's texts show.
  struct Figures {
    float current;
    float peak;
    float historyPeak;
    int decimals;
  };

  const CDChart& levels() const { return *config_; }

  void ShowChart(const Sizes& sizes) const;
  void ShowRichLine(const std::string& title, const Figures& figures) const;
  void ShowFigures(const Figures& figures) const;

 private:
  struct Records {
    Values ring = {};
    int next = 0;
    std::array<float, kMaxRecordedPeakValueLength> blockPeaks = {};
    int block = 0;
    int recordsInBlock = 0;
    float peak = 0;
  };

  String name_;
  Ref<CDChart> config_;
  Ref<CDChartAppearance> appearance_;
  Records records_;
  Ref<RenderTexture> texture_;
  Ref<Material> material_;
};

}  // namespace kr
