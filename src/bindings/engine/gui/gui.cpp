#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/gui/gui_content.h"
#include "platform/engine/gui/gui_event.h"
#include "platform/engine/gui/gui_utility.h"

namespace kr {
namespace {

void Describe(Wrap<GuiEvent>& w) {
  w.Constructor<>();
  w.Property<&GuiEvent::current>("current");
  w.Property<&GuiEvent::isPointerDown>("isPointerDown");
  w.AutoProperty<&GuiEvent::kind>("kind");
  w.AutoProperty<&GuiEvent::position>("position");
  w.AutoProperty<&GuiEvent::scrollDelta>("scrollDelta");
}

void Describe(Wrap<GuiContent>& w) {
  w.Constructor<>();
  w.Constructor<const String&, const Ref<Texture>&>();
  w.Constructor<const String&>();
  w.Constructor<const Ref<Texture>&>();
  w.Constructor<const String&, const Ref<Texture>&, const String&>();
  w.AutoProperty<&GuiContent::text>("text");
  w.AutoProperty<&GuiContent::image>("image");
  w.AutoProperty<&GuiContent::tooltip>("tooltip");
}

void Describe(Wrap<GuiUtility>& w) {
  w.Static<&GuiUtility::ScreenToGuiPoint>("ScreenToGuiPoint");
  w.Static<&GuiUtility::GuiToScreenPoint>("GuiToScreenPoint");
  w.Static<&GuiUtility::GetStateObject>("GetStateObject");
  w.Static<&GuiUtility::FindStateObject>("FindStateObject");
}

}  // namespace

void AddGuiRows(Rows& rows) {
  rows.Add<GuiEvent>(Describe);
  rows.Add<GuiContent>(Describe);
  rows.Add<GuiUtility>(Describe);
}

}  // namespace kr
