#include "platform/engine/services/screen.h"

#include <algorithm>

#include "base/exception.h"
#include "base/service.h"

namespace kr {
namespace {

constexpr int kLongestSide = 8192;

struct ScreenState {
  Resolution resolution = {960, 540, 60};
  int sleepTimeout = SleepTimeout::kSystemSetting;
  float brightness = 1;
  bool fullScreen = true;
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

bool& Screen::fullScreen() {
  return Service<ScreenState>().fullScreen;
}

float Screen::brightness() {
  return Service<ScreenState>().brightness;
}

void Screen::setBrightness(float brightness) {
  Service<ScreenState>().brightness = std::clamp(brightness, 0.0f, 1.0f);
}

Rect Screen::safeArea() {
  return {0, 0, static_cast<float>(width()), static_cast<float>(height())};
}

}  // namespace kr
