/*
 * Keeps one caret graphic below a label and meshes its marks as plain rectangles.
 */
#include "platform/engine/ui/widgets/caret_graphic.h"

namespace kr {

Ref<CaretGraphic> CaretGraphic::Over(const Ref<RectTransform>& label) {
  Ref<CaretGraphic> caret = label->GetComponentInChildren<CaretGraphic>(true);
  if (!caret) {
    caret = RectTransform::Create("Caret", label)->gameObject()->AddComponent<CaretGraphic>();
    caret->setRaycastTarget(false);
  }
  // An equal pivot and size give both one local space, so marks need no conversion.
  caret->rectTransform()->setPivot(label->pivot());
  caret->rectTransform()->FillParent();
  return caret;
}

void CaretGraphic::FillMesh(VertexBuilder& mesh) {
  for (const Rect& mark : marks_) mesh.AddRect(mark, {0, 0, 1, 1}, Color32::From(color()));
}

}  // namespace kr
