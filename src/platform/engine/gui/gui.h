#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine/gui/gui_content.h"
#include "platform/engine/math/color.h"
#include "platform/engine/math/rect.h"

namespace kr {

/// The immediate-mode controls of debug panels, for a behaviour's `OnGUI`; elsewhere they throw.
/// They stack downwards unless a `GuiGroup` says otherwise. Each behaviour that draws gets a panel
/// of its own, below the one before. A size of 0 is the control's natural one.
struct Gui {
  /// A control of the last frame.
  struct Shown {
    std::string text;
    Rect area;  ///< On the screen, from the bottom left.
  };

  /// From now on `OnGUI` is called every frame. Harmless to repeat.
  static void Start();
  static const std::vector<Shown>& shownControls();

  /// In pixels, for the panel's following controls.
  static void SetFontSize(int size);

  static void Space(float pixels);
  static void Label(std::string_view text, Color color = Color::white(), float height = 0);
  static void Label(const GuiContent& content, Vector2 imageSize = {});
  /// Understands `<color=#rrggbbaa>` and `</color>`.
  static void RichLabel(std::string_view text);
  /// A framed text that cannot be edited.
  static void TextField(const std::string& text);

  /// True in the frame of the click.
  static bool Button(const std::string& text);

  // These return the value as the user has left it.
  static bool Toggle(bool value, const std::string& text);
  static float Slider(float value, float min, float max, float width);
  static int SelectionGrid(int selected, std::span<const char* const> texts);
};

/// Lays out the controls that are drawn while it exists, and counts as one control itself.
class GuiGroup {
 public:
  enum class Direction { Row, Column };

  explicit GuiGroup(Direction direction);
  /// A column in a frame, under a title.
  explicit GuiGroup(std::string_view boxTitle);
  GuiGroup(const GuiGroup&) = delete;
  GuiGroup& operator=(const GuiGroup&) = delete;
  ~GuiGroup();

 private:
  bool framed_ = false;
};

}  // namespace kr
