/*
 * Shakes a component that draws one label and compares where the label lands with its place at
 * rest. The label's offset must follow guiRect while the shake runs and vanish entirely after
 * Cancel.
 */
#include "platform/packages/camera_shake/camera_shake.h"

#include "platform/engine/gui/gui.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

class ShakenPanel : public CameraShake {
 public:
  void OnGUI() override {
    BeginGui();
    Gui::Label("a");
    EndGui();
  }
};

using CameraShakeTest = RenderTest;

TEST_F(CameraShakeTest, TheGuiMovesWithTheShakeAndComesBack) {
  Gui::Start();
  const auto panel = GameObject::Create()->AddComponent<ShakenPanel>();
  const auto labelX = [] { return Gui::shownControls().at(0).area.x; };
  Step(3);
  const float restX = labelX();

  panel->Shake();
  Step(2);
  // Without a real offset the next check would pass on a label that never moved.
  EXPECT_GT(std::abs(panel->guiRect.x), 3);
  EXPECT_NEAR(labelX(), restX + panel->guiRect.x, 1);

  panel->Cancel();
  Step();
  EXPECT_EQ(labelX(), restX);
}

}  // namespace
}  // namespace kr
