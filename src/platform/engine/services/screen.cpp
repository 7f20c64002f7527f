#include "platform/engine/services/screen.h"

#include "base/exception.h"
#include "base/service.h"

namespace kr {
namespace {

constexpr int kLongestSide = 8192;

struct ScreenState {
  Resolution resolution = {960, 540, 60};
  int sleepTimeout = SleepTimeout::kSystemSetting;
};

}  // namespace

int Screen::width() {
  return currentResolution().width;
}

int Screen::height() {
  return currentResolution().height;
}

Resolution Screen::currentResolution() {
  return Service<ScreenState>().resolution;
}

void Screen::SetResolution(int width, int height) {
  if (width < 0 || height < 0 || width > kLongestSide || height > kLongestSide) {
    throw ArgumentOutOfRangeException("The screen cannot have that size.");
  }
  Resolution& resolution = Service<ScreenState>().resolution;
  resolution.width = width;
  resolution.height = height;
}

int& Screen::sleepTimeout() {
  return Service<ScreenState>().sleepTimeout;
}

Rect Screen::safeArea() {
  return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

}  // namespace kr
