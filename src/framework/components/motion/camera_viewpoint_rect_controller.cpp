/*
 * Sets the main camera's pixel rectangle once, in Awake, from the screen size at that moment.
 */
#include "framework/components/motion/camera_viewpoint_rect_controller.h"

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/services/screen.h"

namespace kr {

void CameraViewpointRectController::Awake() {
  const auto width = static_cast<float>(Screen::width());
  const float bandHeight = width * 9 / 16;
  // On a screen of 1080 by 1920 the band is 607.5 high, with 656.25 left above and below.
  const float margin = (static_cast<float>(Screen::height()) - bandHeight) / 2;
  Camera::main()->setPixelRect({0, margin, width, bandHeight});
}

}  // namespace kr
