#include "platform/engine/gui/gui_utility.h"

#include <map>

#include "base/service.h"
#include "platform/engine/services/screen.h"

namespace kr {
namespace {

struct ControlStates {
  std::map<int, Ref<Object>> byId;
};

}  // namespace

Vector2 GuiUtility::ScreenToGuiPoint(Vector2 point) {
  return {point.x, Screen::height() - point.y};
}

Ref<Object> GuiUtility::GetStateObject(const Type& type, int controlId) {
  if (const Ref<Object> state = FindStateObject(type, controlId)) return state;
  const Ref<Object> state = type.CreateInstance();
  Service<ControlStates>().byId[controlId] = state;
  return state;
}

Ref<Object> GuiUtility::FindStateObject(const Type& type, int controlId) {
  const auto& states = Service<ControlStates>().byId;
  const auto found = states.find(controlId);
  const bool fits = found != states.end() && found->second && found->second->GetType().IsA(type);
  return fits ? found->second : nullptr;
}

}  // namespace kr
