#pragma once

#include "base/type_decl.h"
#include "platform/engine/math/rect.h"

namespace kr {

struct Resolution {
  static constexpr TypeDecl kType = DeclareBlittableStruct("Engine.Resolution", Module::Engine);

  int width = 0;
  int height = 0;
  int refreshRate = 0;
};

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

  static float dpi() { return 160; }
  static Rect safeArea();

  /// Seconds until the display would dim. Only stored, since there is no display.
  static int& sleepTimeout();
  /// Kept for the scripts: a desktop window has no full-screen mode or backlight to set.
  static bool& fullScreen();
  static float brightness();
  static void setBrightness(float brightness);
};

}  // namespace kr
