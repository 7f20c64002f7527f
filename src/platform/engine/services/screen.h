#pragma once

#include <vector>

#include "base/type_decl.h"
#include "platform/engine/math/rect.h"

namespace kr {

struct Resolution {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Resolution", Module::Engine);

  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

/// How the surface would sit on a display. Windowed is the only mode that is not full screen.
enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

constexpr TypeDecl DeclareType(FullScreenMode) {
  return DeclareEnum("Engine.FullScreenMode", Module::Engine);
}

/// Which way up the surface is. `AutoRotation` lets the surface's shape decide, among the
/// orientations that are allowed.
enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  AutoRotation,
};

constexpr TypeDecl DeclareType(ScreenOrientation) {
  return DeclareEnum("Engine.ScreenOrientation", Module::Engine);
}

/// The special values of `Screen::sleepTimeout`.
struct SleepTimeout {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.SleepTimeout", Module::Engine);

  static constexpr int kNever = -1;
  static constexpr int kSystemSetting = -2;
};

/// The surface that frames are drawn to. There is no window, so it has whatever size it is given.
struct Screen {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Screen", Module::Engine);

  static int width();
  static int height();
  static Resolution currentResolution();
  static void SetResolution(int width, int height);
  /// A refresh rate of 0 or less keeps the current one.
  static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
  /// The sizes that a display would offer, the current one among them, smallest first.
  static std::vector<Resolution> resolutions();

  /// A fixed orientation turns the surface to match: portrait ones make it taller than wide,
  /// landscape ones wider than tall.
  static ScreenOrientation orientation();
  static void setOrientation(ScreenOrientation orientation);
  /// Whether `AutoRotation` may choose the orientation; at least one stays allowed.
  static bool autorotates(ScreenOrientation orientation);
  static void setAutorotates(ScreenOrientation orientation, bool allowed);

  static FullScreenMode fullScreenMode();
  static void setFullScreenMode(FullScreenMode mode);

  static float dpi() { return 160; }
  static Rect safeArea();

  /// Seconds until the display would dim. Only stored, since there is no display.
  static int& sleepTimeout();
  /// Kept for the scripts: there is no window to make full screen, nor a backlight to set.
  static bool fullScreen();
  static void setFullScreen(bool fullScreen);
  static float brightness();
  static void setBrightness(float brightness);
};

}  // namespace kr
