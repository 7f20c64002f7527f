#pragma once

#include "base/delegate.h"
#include "platform/engine/services/ui_callback.h"

namespace kr {

/// What the process is started with.
struct ApplicationSettings {
  std::string packagePath;         ///< The application package: a folder that is only read.
  std::string persistentDataPath;  ///< The folder that outlives the process.
  bool isEditor = false;
};

/// The running application: its folders, its state and the events about it.
struct Application {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Application", Module::Engine);

  using LowMemoryCallback =
      NamedDelegate<"Engine.Application+LowMemoryCallback", Module::Engine, void()>;

  /// Receives the identifier, whether tracking is allowed, and an error text.
  using AdvertisingIdCallback = NamedDelegate<"Engine.Application+AdvertisingIdCallback",
                                              Module::Engine, void(String, bool, String)>;

  struct Events {
    LowMemoryCallback lowMemory;
    UICallback<> beforeRender;
    Action<bool> focusChanged;
    Action<String> deepLinkActivated;
    Func<bool> wantsToQuit;
    Action<> quitting;
  };

  static void Configure(ApplicationSettings settings);

  /// The folders, without a closing slash.
  static const std::string& packagePath();
  static const std::string& persistentDataPath();
  static std::string temporaryCachePath();

  /// The folder above the running program's, where the build puts lib/, assemblies/ and share/.
  static std::string installPath();

  static bool isEditor();
  static void setEditor(bool isEditor);

  static bool isFocused();
  static void setFocused(bool focused);

  /// Frames a second; 0 or less leaves them unpaced.
  /// Whether the frames go on while the application is in the background.
  static bool runInBackground();
  static void setRunInBackground(bool run);

  static int targetFrameRate();
  static void setTargetFrameRate(int rate);

  /// Asks the main loop to end after this frame, unless a `wantsToQuit` listener objects.
  static void Quit();
  static bool quitRequested();

  /// Answers in the next frame, always that this machine has no such identifier.
  static void RequestAdvertisingId(const AdvertisingIdCallback& callback);

  static Events& events();
};

}  // namespace kr
