#pragma once

#include "base/type_of.h"

namespace kr {

/// The steps of a rebuild, in order. Every rectangle has its final size before the first.
enum class CanvasUpdateStage { AfterLayout, Graphics, AfterGraphics };

constexpr TypeDecl DeclareType(CanvasUpdateStage) {
  return DeclareEnum("Engine.UI.CanvasUpdateStage", Module::EngineUI);
}

/// A component that puts off work until just before the frame is drawn.
class ICanvasElement : public Interface<ICanvasElement> {
 public:
  static constexpr TypeDecl kType = DeclareInterface("Engine.UI.ICanvasElement", Module::EngineUI);

  /// Has it called once for each stage, however often this is asked before then.
  void RequestRebuild();

  virtual void Rebuild(CanvasUpdateStage stage) = 0;
  /// Called after the first stage, and after the last.
  virtual void LayoutComplete() {}
  virtual void GraphicUpdateComplete() {}

 private:
  friend class CanvasUpdater;

  bool queued_ = false;
};

}  // namespace kr
