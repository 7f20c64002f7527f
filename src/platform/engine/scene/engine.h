#pragma once

#include <functional>

#include "platform/engine/services/application.h"

namespace kr {

/// The points of a frame at which the engine's other parts take their turn, in order.
enum class FramePhase {
  BeginFrame,  ///< Finished loads and requests report here.
  FixedStep,   ///< In each fixed step, after the behaviours' fixed updates, before their routines.
  Input,
  Update,  ///< After the behaviours' updates, before their routines.
  Animation,
  LateUpdate,  ///< After the behaviours' late updates.
  PreRender,   ///< Deferred destructions are done by now.
  Render,
  Gui,
  EndOfFrame,  ///< After the routines that waited for the frame's end.
};

/// The running engine; at most one exists at a time. Its end destroys every engine object and
/// every service, so the next one starts afresh.
class Engine {
 public:
  explicit Engine(ApplicationSettings settings = {}, bool steppedClock = false);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// Runs the hook in that phase of every frame from now on, after those added earlier.
  /// What it throws is logged.
  static void AddFrameHook(FramePhase phase, std::function<void()> hook);
  /// Runs the hook once, inside `Start`.
  static void BeforeFirstScene(std::function<void()> hook);

  /// Runs the start-up hooks and loads scene 0.
  static void Start();
  static void RunFrame();

  static void SetFocus(bool focused);
  static void SetPaused(bool paused);
  /// Tells the behaviours and listeners that the application ends, once, and saves the preferences.
  static void Quit();
};

}  // namespace kr
