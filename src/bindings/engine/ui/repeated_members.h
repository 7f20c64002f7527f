#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "bindings/wrap/wrap.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/ui/graphics/maskable_graphic.h"
#include "platform/engine/ui/layout/layout_roles.h"
#include "platform/engine/ui/widgets/selectable.h"

// The members of the UI's interfaces, which every class that has them exposes again.

namespace kr {

template <class T>
void RepeatCanvasElement(Wrap<T>& w) {
  w.Method("Rebuild(stage)", [](T& self, CanvasUpdateStage stage) { self.Rebuild(stage); });
  w.Method("LayoutComplete", [](T& self) { self.LayoutComplete(); });
  w.Method("GraphicUpdateComplete", [](T& self) { self.GraphicUpdateComplete(); });
  w.Method("IsDestroyed", kMember<&UIBehaviour::IsDestroyed>);
}

template <class T>
void RepeatMaskableGraphic(Wrap<T>& w) {
  w.Method("GetModifiedMaterial(baseMaterial)", kMember<&MaskableGraphic::GetModifiedMaterial>);
  w.Method("RecalculateMasking", kMember<&MaskableGraphic::RecalculateMasking>);
  RepeatCanvasElement(w);
  w.Method("RecalculateClipping", kMember<&MaskableGraphic::RecalculateClipping>);
  w.Method("Cull(clipRect, validRect)", kMember<&MaskableGraphic::Cull>);
  w.Method("SetClipRect(clipRect, validRect)", kMember<&MaskableGraphic::SetClipRect>);
  w.Method("SetClipSoftness(softness)", kMember<&MaskableGraphic::SetClipSoftness>);
}

/// The selectable's handlers, but for those that the class overrides and so declares itself.
template <class T>
void RepeatSelectable(Wrap<T>& w, std::initializer_list<std::string_view> declared = {}) {
  const auto repeat = [&](Named<1> name, auto handler) {
    if (std::ranges::find(declared, name.name) == declared.end()) w.Method(name, handler);
  };
  repeat("OnPointerEnter(eventData)", kMember<&Selectable::OnPointerEnter>);
  repeat("OnSelect(eventData)", kMember<&Selectable::OnSelect>);
  repeat("OnPointerExit(eventData)", kMember<&Selectable::OnPointerExit>);
  repeat("OnDeselect(eventData)", kMember<&Selectable::OnDeselect>);
  repeat("OnPointerDown(eventData)", kMember<&Selectable::OnPointerDown>);
  repeat("OnPointerUp(eventData)", kMember<&Selectable::OnPointerUp>);
  repeat("OnMove(eventData)", kMember<&Selectable::OnMove>);
}

/// A layout element whose sizes are read-only.
template <class T>
void RepeatLayoutSizes(Wrap<T>& w) {
  w.Property("minWidth", [](const T& self) { return self.minWidth(); });
  w.Property("minHeight", [](const T& self) { return self.minHeight(); });
  w.Property("preferredWidth", [](const T& self) { return self.preferredWidth(); });
  w.Property("preferredHeight", [](const T& self) { return self.preferredHeight(); });
  w.Property("flexibleWidth", [](const T& self) { return self.flexibleWidth(); });
  w.Property("flexibleHeight", [](const T& self) { return self.flexibleHeight(); });
  w.Property("layoutPriority", [](const T& self) { return self.layoutPriority(); });
}

template <class T>
void RepeatLayoutInput(Wrap<T>& w) {
  w.Method("CalculateLayoutInputHorizontal",
           [](T& self) { self.CalculateLayoutInputHorizontal(); });
  w.Method("CalculateLayoutInputVertical", [](T& self) { self.CalculateLayoutInputVertical(); });
}

}  // namespace kr
