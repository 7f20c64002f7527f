#include "platform/engine/services/screen.h"

#include <algorithm>
#include <array>

#include "base/exception.h"
#include "base/service.h"

namespace kr {
namespace {

constexpr int kLongestSide = 8192;

constexpr int kHighestRefreshRate = 1000;

struct ScreenState {
  Resolution resolution = {960, 540, 60};
  int sleepTimeout = SleepTimeout::kSystemSetting;
  float brightness = 1;
  FullScreenMode mode = FullScreenMode::FullScreenWindow;
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  // Allowed under auto-rotation, by orientation from portrait on.
  std::array<bool, 4> autorotates = {true, true, true, true};
};

ScreenState& State() {
  return Service<ScreenState>();
}

size_t FixedIndex(ScreenOrientation orientation) {
  const int index = static_cast<int>(orientation) - static_cast<int>(ScreenOrientation::Portrait);
  if (index < 0 || index > 3) throw ArgumentOutOfRangeException("That is no fixed orientation.");
  return static_cast<size_t>(index);
}

bool IsPortrait(ScreenOrientation orientation) {
  return orientation == ScreenOrientation::Portrait ||
         orientation == ScreenOrientation::PortraitUpsideDown;
}

/// Swaps the sides when the surface's shape disagrees with the orientation.
void TurnTo(ScreenOrientation orientation) {
  Resolution& resolution = State().resolution;
  if (IsPortrait(orientation) == (resolution.width > resolution.height)) {
    std::swap(resolution.width, resolution.height);
  }
}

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
  if (State().orientation != ScreenOrientation::AutoRotation) TurnTo(State().orientation);
}

void Screen::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  if (refreshRate > kHighestRefreshRate) {
    throw ArgumentOutOfRangeException("The refresh rate is beyond any display's.");
  }
  setFullScreenMode(mode);
  SetResolution(width, height);
  if (refreshRate > 0) State().resolution.refreshRate = refreshRate;
}

std::vector<Resolution> Screen::resolutions() {
  const Resolution current = currentResolution();
  const bool portrait = current.height > current.width;
  std::vector<Resolution> sizes;
  for (const auto& [longer, shorter] :
       {std::pair{640, 360}, {960, 540}, {1280, 720}, {1920, 1080}, {2560, 1440}, {3840, 2160}}) {
    sizes.push_back(portrait ? Resolution{shorter, longer, current.refreshRate}
                             : Resolution{longer, shorter, current.refreshRate});
  }
  const auto area = [](const Resolution& r) { return int64_t{r.width} * r.height; };
  const auto same = [&](const Resolution& r) {
    return r.width == current.width && r.height == current.height;
  };
  if (std::ranges::none_of(sizes, same)) sizes.push_back(current);
  std::ranges::stable_sort(sizes, {}, area);
  return sizes;
}

ScreenOrientation Screen::orientation() {
  const ScreenOrientation set = State().orientation;
  if (set != ScreenOrientation::AutoRotation) return set;
  const bool portrait = height() > width();
  const auto allowed = [](ScreenOrientation each) { return State().autorotates[FixedIndex(each)]; };
  for (const ScreenOrientation each :
       {ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown,
        ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight}) {
    if (IsPortrait(each) == portrait && allowed(each)) return each;
  }
  return portrait ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

void Screen::setOrientation(ScreenOrientation orientation) {
  if (orientation != ScreenOrientation::AutoRotation) FixedIndex(orientation);
  State().orientation = orientation;
  if (orientation != ScreenOrientation::AutoRotation) TurnTo(orientation);
}

bool Screen::autorotates(ScreenOrientation orientation) {
  return State().autorotates[FixedIndex(orientation)];
}

void Screen::setAutorotates(ScreenOrientation orientation, bool allowed) {
  std::array<bool, 4> next = State().autorotates;
  next[FixedIndex(orientation)] = allowed;
  if (std::ranges::find(next, true) != next.end()) State().autorotates = next;
}

FullScreenMode Screen::fullScreenMode() {
  return State().mode;
}

void Screen::setFullScreenMode(FullScreenMode mode) {
  if (mode < FullScreenMode::ExclusiveFullScreen || mode > FullScreenMode::Windowed) {
    throw ArgumentOutOfRangeException("There is no such full-screen mode.");
  }
  State().mode = mode;
}

bool Screen::fullScreen() {
  return State().mode != FullScreenMode::Windowed;
}

void Screen::setFullScreen(bool fullScreen) {
  if (fullScreen != Screen::fullScreen()) {
    State().mode = fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
  }
}

int& Screen::sleepTimeout() {
  return Service<ScreenState>().sleepTimeout;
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
