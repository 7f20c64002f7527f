#pragma once

#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"

namespace kr {

/// A step that prepares a hierarchy for export, inactive objects included.
class BaseExportor {
 public:
  virtual ~BaseExportor() = default;

  /// Returns the exporter itself.
  virtual BaseExportor& Export(GameObject& root) = 0;
  virtual std::string LogProvider() const = 0;
  /// Logs the step's name and the time since the exporter was made.
  virtual void Print() const;

 private:
  double startTime_ = Time::realtime();
};

/// Takes the render panel away.
class GMExportor : public BaseExportor {
 public:
  BaseExportor& Export(GameObject& root) override;
  std::string LogProvider() const override { return "处理临时GM脚本"; }
};

/// Takes the mesh-painting components away.
class GrassExportor : public BaseExportor {
 public:
  BaseExportor& Export(GameObject& root) override;
  std::string LogProvider() const override { return "处理草"; }
};

/// Stores the scene's render settings on the root.
class RenderSettingsExportor : public BaseExportor {
 public:
  BaseExportor& Export(GameObject& root) override;
  std::string LogProvider() const override { return "存储场景RenderSettings配置"; }
};

/// Takes the wind waves' creators away, with the objects of their paths.
class WindWaveExportor : public BaseExportor {
 public:
  BaseExportor& Export(GameObject& root) override;
  std::string LogProvider() const override { return "处理浪"; }
};

}  // namespace kr
