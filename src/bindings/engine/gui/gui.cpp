#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/gui/gui_content.h"
#include "platform/engine/gui/gui_event.h"
#include "platform/engine/gui/gui_utility.h"

namespace kr {
namespace {

void Describe(Wrap<GuiEvent>& w) {
  w.Constructor<>();
  w.Constructor<const Ref<GuiEvent>&>("(other)");
  w.Method<&GuiEvent::Use>("Use");
  w.Method<&GuiEvent::GetTypeForControl>("GetTypeForControl(controlId)");
  w.Method<&GuiEvent::ToString>("ToString");
  w.Static<&GuiEvent::PopEvent>("PopEvent(into)");
  w.Static<&GuiEvent::GetEventCount>("GetEventCount");
  w.Static<&GuiEvent::KeyboardEvent>("KeyboardEvent(key)");
  w.Property<&GuiEvent::current, &GuiEvent::setCurrent>("current");
  w.Property<&GuiEvent::isPointerDown>("isPointerDown");
  w.Property<&GuiEvent::isKey>("isKey");
  w.Property<&GuiEvent::isMouse>("isMouse");
  w.Property<&GuiEvent::isScrollWheel>("isScrollWheel");
  w.Property<&GuiEvent::rawKind>("rawKind");
  w.Property<&GuiEvent::shift, &GuiEvent::setShift>("shift");
  w.Property<&GuiEvent::control, &GuiEvent::setControl>("control");
  w.Property<&GuiEvent::alt, &GuiEvent::setAlt>("alt");
  w.Property<&GuiEvent::command, &GuiEvent::setCommand>("command");
  w.Property<&GuiEvent::capsLock, &GuiEvent::setCapsLock>("capsLock");
  w.Property<&GuiEvent::functionKey, &GuiEvent::setFunctionKey>("functionKey");
  w.Property<&GuiEvent::actionKey>("actionKey");
  w.AutoProperty<&GuiEvent::kind>("kind");
  w.AutoProperty<&GuiEvent::position>("position");
  w.AutoProperty<&GuiEvent::delta>("delta");
  w.AutoProperty<&GuiEvent::scrollDelta>("scrollDelta");
  w.AutoProperty<&GuiEvent::button>("button");
  w.AutoProperty<&GuiEvent::modifiers>("modifiers");
  w.AutoProperty<&GuiEvent::clickCount>("clickCount");
  w.AutoProperty<&GuiEvent::character>("character");
  w.AutoProperty<&GuiEvent::keyCode>("keyCode");
  w.AutoProperty<&GuiEvent::commandName>("commandName");
  w.AutoProperty<&GuiEvent::pointerKind>("pointerKind");
  w.AutoProperty<&GuiEvent::displayIndex>("displayIndex");
}

void Describe(Wrap<GuiContent>& w) {
  w.Constructor<>();
  w.Constructor<const String&, const Ref<Texture>&>("(text, image)");
  w.Constructor<const String&>("(text)");
  w.Constructor<const Ref<Texture>&>("(image)");
  w.Constructor<const String&, const Ref<Texture>&, const String&>("(text, image, tooltip)");
  w.Constructor<const String&, const String&>("(text, tooltip)");
  w.Constructor<const Ref<GuiContent>&>("(other)");
  w.Property<&GuiContent::none>("none");
  w.AutoProperty<&GuiContent::text>("text");
  w.AutoProperty<&GuiContent::image>("image");
  w.AutoProperty<&GuiContent::tooltip>("tooltip");
}

void Describe(Wrap<GuiUtility>& w) {
  w.Static<&GuiUtility::ScreenToGuiPoint>("ScreenToGuiPoint(point)");
  w.Static<&GuiUtility::GuiToScreenPoint>("GuiToScreenPoint(point)");
  w.Static<&GuiUtility::ScreenToGuiRect>("ScreenToGuiRect(rect)");
  w.Static<&GuiUtility::GuiToScreenRect>("GuiToScreenRect(rect)");
  w.Static<&GuiUtility::AlignRectToDevice>("AlignRectToDevice(rect)");
  w.Static<Overload<GuiFocus>(&GuiUtility::GetControlId)>("GetControlId(focus)");
  w.Static<Overload<int, GuiFocus>(&GuiUtility::GetControlId)>("GetControlId(hint, focus)");
  w.Static<Overload<int, GuiFocus, Rect>(&GuiUtility::GetControlId)>(
      "GetControlId(hint, focus, place)");
  w.Static<&GuiUtility::HasKeyFocus>("HasKeyFocus(controlId)");
  w.Static<&GuiUtility::ExitGui>("ExitGui");
  w.Static<&GuiUtility::GetStateObject>("GetStateObject(type, controlId)");
  w.Static<&GuiUtility::FindStateObject>("FindStateObject(type, controlId)");
  w.Property<&GuiUtility::hotControl, &GuiUtility::setHotControl>("hotControl");
  w.Property<&GuiUtility::keyboardControl, &GuiUtility::setKeyboardControl>("keyboardControl");
  w.Property<&GuiUtility::systemCopyBuffer, &GuiUtility::setSystemCopyBuffer>("systemCopyBuffer");
}

}  // namespace

void AddGuiRows(Rows& rows) {
  rows.Add<GuiEvent>(Describe);
  rows.Add<GuiContent>(Describe);
  rows.Add<GuiUtility>(Describe);
}

}  // namespace kr
