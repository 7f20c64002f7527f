#pragma once

#include "platform/engine/gui/gui.h"
#include "platform/engine/gui/gui_fonts.h"
#include "platform/engine/gui/gui_painter.h"

struct ImGuiContext;

namespace kr {

class ScriptedBehaviour;

/// Calls the behaviours' `OnGUI` once a frame and paints what they drew over the screen. A service
/// behind `Gui`. A frame in which nobody draws costs only those calls.
class GuiPass {
 public:
  GuiPass();
  GuiPass(const GuiPass&) = delete;
  GuiPass& operator=(const GuiPass&) = delete;
  ~GuiPass();

  void SetFontSize(int size);

  /// Moves to where the next control goes.
  void PlaceNext();
  /// Notes the control that has just been drawn.
  void Record(std::string_view text);
  int TakeControlId() { return ++lastControlId_; }
  /// Keeps the texture until it has been painted, and gives Dear ImGui's name for it.
  void* Keep(const Ref<Texture>& texture);

  void BeginGroup(bool isRow);
  void EndGroup();
  bool isInRow() const { return groups_.back().isRow; }

  const std::vector<Gui::Shown>& shown() const { return shown_; }

 private:
  struct Group {
    bool isRow = false;
    bool isEmpty = true;
  };

  void Run();
  void Visit(ScriptedBehaviour& behaviour);
  void BeginFrame();
  void EnsurePanel();

  ImGuiContext* context_;
  GuiFonts fonts_;
  GuiPainter painter_;
  bool frameBegun_ = false;
  int visitedId_ = 0;          ///< The behaviour whose `OnGUI` runs.
  std::vector<Group> groups_;  ///< Empty until that has opened its panel.
  float nextPanelY_ = 0;
  int lastControlId_ = 0;
  std::vector<Ref<Texture>> kept_;
  std::vector<Gui::Shown> shown_;
};

}  // namespace kr
