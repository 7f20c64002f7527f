#include "platform/engine/gui/gui_utility.h"

#include <cmath>
#include <map>

#include "base/service.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

/// What the controls share; it outlives the frame, but the numbering starts again in each.
struct GuiControls {
  int Next() {
    if (frame != Time::frameCount()) {
      frame = Time::frameCount();
      lastId = 0;
    }
    return ++lastId;
  }

  std::map<int, Ref<Object>> states;
  int frame = -1;
  int lastId = 0;
  int hot = 0;
  int keyboard = 0;
  String copyBuffer = "";
  int exitFrame = -1;
};

GuiControls& Controls() {
  return Service<GuiControls>();
}

}  // namespace

Vector2 GuiUtility::ScreenToGuiPoint(Vector2 point) {
  return {point.x, Screen::height() - point.y};
}

Rect GuiUtility::ScreenToGuiRect(Rect rect) {
  return {rect.x, Screen::height() - rect.y - rect.height, rect.width, rect.height};
}

Rect GuiUtility::AlignRectToDevice(Rect rect) {
  const float left = std::floor(rect.xMin());
  const float bottom = std::floor(rect.yMin());
  return Rect::MinMaxRect(left, bottom, std::ceil(rect.xMax()), std::ceil(rect.yMax()));
}

int GuiUtility::GetControlId(GuiFocus /*focus*/) {
  return Controls().Next();
}

int GuiUtility::GetControlId(int hint, GuiFocus focus) {
  // The hint spreads the numbers of one kind of control away from those of another. Each hint
  // has room for this many controls in a frame before its numbers reach those of the next.
  constexpr int kControlsPerHint = 64;
  // Wraps the hints so that the largest number still fits an int.
  constexpr int kSpread = 1 << 20;
  const auto wrapped = static_cast<int>((static_cast<int64_t>(hint) % kSpread + kSpread) % kSpread);
  return wrapped * kControlsPerHint + GetControlId(focus);
}

int GuiUtility::GetControlId(int hint, GuiFocus focus, Rect /*place*/) {
  return GetControlId(hint, focus);
}

int GuiUtility::hotControl() {
  return Controls().hot;
}

void GuiUtility::setHotControl(int controlId) {
  Controls().hot = controlId;
}

int GuiUtility::keyboardControl() {
  return Controls().keyboard;
}

void GuiUtility::setKeyboardControl(int controlId) {
  Controls().keyboard = controlId;
}

void GuiUtility::ExitGui() {
  Controls().exitFrame = Time::frameCount();
}

bool GuiUtility::hasExited() {
  return Controls().exitFrame == Time::frameCount();
}

String GuiUtility::systemCopyBuffer() {
  return Controls().copyBuffer;
}

void GuiUtility::setSystemCopyBuffer(const String& text) {
  Controls().copyBuffer = String(text.text());
}

Ref<Object> GuiUtility::GetStateObject(const Type& type, int controlId) {
  if (const Ref<Object> state = FindStateObject(type, controlId)) return state;
  const Ref<Object> state = type.CreateInstance();
  Controls().states[controlId] = state;
  return state;
}

Ref<Object> GuiUtility::FindStateObject(const Type& type, int controlId) {
  const auto& states = Controls().states;
  const auto found = states.find(controlId);
  const bool fits = found != states.end() && found->second && found->second->GetType().IsA(type);
  return fits ? found->second : nullptr;
}

}  // namespace kr
