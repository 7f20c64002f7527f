#pragma once

#include "base/delegate.h"
#include "platform/engine/services/ui_callback.h"

namespace kr {

/// What the process is started with.
struct ApplicationSettings {
  std::string packagePath;         ///< The application package: a folder that is only read.
  std::string persistentDataPath;  ///< The folder that outlives the process.
  bool isEditor = false;
  std::string version = "1.0";
  std::string identifier = "com.korvalith.game";
  std::string productName = "Korvalith";
  std::string companyName = "Korvalith";
};

/// What the application may ask the user to allow.
enum class UserAuthorization { Camera = 1, Microphone = 2 };

constexpr TypeDecl DeclareType(UserAuthorization) {
  return DeclareEnum("Engine.UserAuthorization", Module::Engine);
}

/// What the application runs on.
enum class Platform { Linux, Android };

constexpr TypeDecl DeclareType(Platform) {
  return DeclareEnum("Engine.Platform", Module::Engine);
}

/// How much of each frame may go to finishing background loads.
enum class LoadingPriority { Low, BelowNormal, Normal, High };

constexpr TypeDecl DeclareType(LoadingPriority) {
  return DeclareEnum("Engine.LoadingPriority", Module::Engine);
}

/// How the machine reaches the internet, as far as it can tell.
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalArea };

constexpr TypeDecl DeclareType(NetworkReachability) {
  return DeclareEnum("Engine.NetworkReachability", Module::Engine);
}

/// The user's language, from the locale of the process.
enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

constexpr TypeDecl DeclareType(SystemLanguage) {
  return DeclareEnum("Engine.SystemLanguage", Module::Engine);
}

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

  static const std::string& version();
  static const std::string& identifier();
  static const std::string& productName();
  static const std::string& companyName();
  static Platform platform() { return Platform::Linux; }
  /// A digest of the package's catalogue: it changes whenever the content does.
  static String buildId();

  static LoadingPriority backgroundLoadingPriority();
  static void setBackgroundLoadingPriority(LoadingPriority priority);
  /// The seconds of a frame that finishing background loads may take at this priority.
  static double backgroundLoadingBudget();

  /// Through a network interface that is up and has an address other than the loopback's.
  static NetworkReachability internetReachability();
  /// From LC_ALL, LC_MESSAGES or LANG, in that order.
  static SystemLanguage systemLanguage();

  /// The address that last opened the application, empty if none did.
  static String absoluteUrl();
  /// Hands a link to the application: it raises `deepLinkActivated` in the next frame.
  static void ActivateDeepLink(std::string_view url);

  /// Raises `lowMemory` when the memory left to the system has just run short. The engine calls it
  /// now and then; the answer for each reading is whether memory is short.
  static bool CheckMemory();
  static bool CheckMemory(int64_t availableBytes, int64_t totalBytes);

  /// Frames a second; 0 or less leaves them unpaced.
  /// Whether the frames go on while the application is in the background.
  static bool runInBackground();
  static void setRunInBackground(bool run);

  static int targetFrameRate();
  static void setTargetFrameRate(int rate);

  /// Asks the main loop to end after this frame, unless a `wantsToQuit` listener objects.
  static void Quit(int exitCode = 0);
  static bool quitRequested();
  /// What the process should end with, as the last agreed request to quit said.
  static int exitCode();

  /// Answers in the next frame, always that this machine has no such identifier.
  static void RequestAdvertisingId(const AdvertisingIdCallback& callback);

  static Events& events();
};

}  // namespace kr
