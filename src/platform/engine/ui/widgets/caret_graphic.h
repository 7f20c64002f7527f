#pragma once

#include "platform/engine/ui/graphics/maskable_graphic.h"

namespace kr {

/// The caret or the selection of a text field: plain rectangles over its label.
class CaretGraphic : public Extends<CaretGraphic, MaskableGraphic> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.CaretGraphic", Module::EngineUI);

  /// The one below that label, made if need be. It shares the label's space.
  static Ref<CaretGraphic> Over(const Ref<RectTransform>& label);

  void Show(const std::vector<Rect>& marks) { SetMeshField(marks_, marks); }

 protected:
  void FillMesh(VertexBuilder& mesh) override;

 private:
  std::vector<Rect> marks_;
};

}  // namespace kr
