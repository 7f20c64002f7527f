#pragma once

#include <algorithm>

#include "platform/engine/gui/gui.h"
#include "platform/engine/input/input_injector.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {

/// Finds the controls of immediate-mode panels by the start of their text, and clicks them.
class PanelTest : public RenderTest {
 protected:
  void TearDown() override {
    RenderTest::TearDown();
    EXPECT_THAT(log.Failures(), testing::IsEmpty());
  }

  static std::vector<Gui::Shown> Controls(std::string_view start) {
    std::vector<Gui::Shown> found = Gui::shownControls();
    std::erase_if(found, [&](const Gui::Shown& each) { return !each.text.starts_with(start); });
    return found;
  }

  static void ClickAt(Vector2 point) {
    InputInjector::Click(point);
    Step(5);  // New controls need a frame for their glyphs, and one for the panel's size.
  }

  static void Click(std::string_view start) { ClickAt(Controls(start).at(0).area.center()); }
};

}  // namespace kr
