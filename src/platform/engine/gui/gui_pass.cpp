/*
 * Runs the behaviours' OnGUI and paints the result, opening everything as late as it can. Run
 * visits each behaviour; the first control it draws reaches EnsurePanel, which begins the Dear
 * ImGui frame if needed and opens a panel. Visit then closes that panel, and Run renders if a
 * frame was begun. A non-empty groups_ is the sign of an open panel.
 */
#include "platform/engine/gui/gui_pass.h"

#include <imgui.h>

#include <algorithm>

#include "base/service.h"
#include "platform/engine/gui/gui_event.h"
#include "platform/engine/gui/gui_utility.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/frame_lists.h"
#include "platform/engine/services/gui_area.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/time.h"

namespace kr {

GuiPass::GuiPass() : context_(ImGui::CreateContext()) {
  ImGui::GetIO().IniFilename = nullptr;
  // Lets Dear ImGui use vertex offsets in its commands, which the painter adds to the indices.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  Engine::AddFrameHook(FramePhase::Gui, [] { Service<GuiPass>().Run(); });
}

GuiPass::~GuiPass() {
  ImGui::DestroyContext(context_);
}

void GuiPass::SetFontSize(int size) {
  EnsurePanel();
  // Swaps the panel's one pushed font instead of stacking another, so the single PopFont in Visit
  // still balances.
  ImGui::PopFont();
  ImGui::PushFont(fonts_.OfSize(size));
}

void GuiPass::PlaceNext() {
  EnsurePanel();
  Group& group = groups_.back();
  // The exchange comes first so that it also marks the group as used. In a row the first control
  // stays put and later ones follow on the same line.
  if (!std::exchange(group.isEmpty, false) && group.isRow) ImGui::SameLine();
}

void GuiPass::Record(std::string_view text) {
  fonts_.Require(text);
  const ImVec2 size = ImGui::GetItemRectSize();
  // The item's largest y is its lower edge, so flipping it gives the bottom left corner: 40 on a
  // screen 600 high becomes 560.
  const Vector2 corner =
      GuiUtility::GuiToScreenPoint({ImGui::GetItemRectMin().x, ImGui::GetItemRectMax().y});
  shown_.push_back({std::string(text), {corner.x, corner.y, size.x, size.y}});
}

void* GuiPass::Keep(const Ref<Texture>& texture) {
  return kept_.emplace_back(texture).get();
}

void GuiPass::BeginGroup(bool isRow) {
  // Places the group as one control of its parent, so this must precede the push.
  PlaceNext();
  ImGui::BeginGroup();
  groups_.push_back({isRow});
}

void GuiPass::EndGroup() {
  groups_.pop_back();
  ImGui::EndGroup();
}

void GuiPass::Run() {
  shown_.clear();
  kept_.clear();
  nextPanelY_ = 0;
  FrameLists::Get().ForEachBehaviour([this](ScriptedBehaviour& each) {
    if (!GuiUtility::hasExited()) Visit(each);
  });
  // Without a NewFrame there is nothing to render.
  if (!std::exchange(frameBegun_, false)) return;
  ImGui::Render();
  painter_.Paint(*ImGui::GetDrawData());
}

void GuiPass::Visit(ScriptedBehaviour& behaviour) {
  visitedId_ = behaviour.instanceId();
  Guarded([&] { behaviour.OnGUI(); });
  visitedId_ = 0;
  if (groups_.empty()) return;

  groups_.clear();
  // The height belongs to the current window, so it is read before End.
  nextPanelY_ += ImGui::GetWindowHeight();
  ImGui::PopFont();
  ImGui::End();
}

void GuiPass::BeginFrame() {
  constexpr float kShortestFrame = 1e-4f;  // Dear ImGui insists that time passes.
  // Must precede NewFrame, as the atlas cannot change within a frame.
  fonts_.BakeIfOutdated();

  const Ref<GuiEvent> event = GuiEvent::current();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Screen::width(), Screen::height());
  io.DeltaTime = std::max(Time::unscaledDeltaTime(), kShortestFrame);
  io.MousePos = {event->position.x, event->position.y};
  io.MouseDown[0] = event->isPointerDown() && event->button == 0;
  io.MouseWheel = event->scrollDelta.y;
  ImGui::NewFrame();
  frameBegun_ = true;
}

void GuiPass::EnsurePanel() {
  if (!groups_.empty()) return;
  if (visitedId_ == 0) throw InvalidOperationException("Controls can only be drawn in OnGUI.");
  if (!frameBegun_) BeginFrame();

  constexpr float kBackgroundAlpha = 0.6f;
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  // With a height of 800, a panel due at 700 starts at 600 and may be 200 high.
  const float top = std::min(nextPanelY_, screen.y * 3 / 4);  // It must stay within reach.
  const Vector2 origin = GuiArea::origin();
  ImGui::SetNextWindowPos({origin.x, origin.y + top});
  ImGui::SetNextWindowSizeConstraints({0, 0}, {screen.x, screen.y - top});
  ImGui::SetNextWindowBgAlpha(kBackgroundAlpha);
  // The instance id as the name lets Dear ImGui recognise the panel from frame to frame.
  ImGui::Begin(std::to_string(visitedId_).c_str(), nullptr,
               ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PushFont(fonts_.OfSize(GuiFonts::kDefaultSize));
  groups_.emplace_back();
  lastControlId_ = 0;
}

}  // namespace kr
