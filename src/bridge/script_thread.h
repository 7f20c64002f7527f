#pragma once

namespace kr {

/// The thread that started the scripts. The object table is not locked, so calls from the scripts'
/// own threads, and host objects that the host's workers would hand to script delegates, must stop
/// at this test.
class ScriptThread {
 public:
  static void Adopt() { isCurrent_ = true; }
  static bool isCurrent() { return isCurrent_; }

  /// Throws an invalid-operation exception on any other thread.
  static void Require() {
    if (!isCurrent_) [[unlikely]]
      ThrowWrongThread();
  }

 private:
  [[noreturn]] static void ThrowWrongThread();

  static inline constinit thread_local bool isCurrent_ = false;
};

/// Marks a call into script code for as long as it lasts, on this thread. The domain cannot be
/// unloaded under one.
class ScriptFrame {
 public:
  /// Throws if script and host have called each other too deeply: the runtime survives a stack
  /// overflow in its own code, but not in ours.
  ScriptFrame() {
    if (depth_ == kMaxDepth) [[unlikely]]
      ThrowTooDeep();
    ++depth_;
  }
  ScriptFrame(const ScriptFrame&) = delete;
  ScriptFrame& operator=(const ScriptFrame&) = delete;
  ~ScriptFrame() { --depth_; }

  static bool isOnStack() { return depth_ > 0; }

 private:
  static constexpr int kMaxDepth = 256;

  [[noreturn]] static void ThrowTooDeep();

  static inline constinit thread_local int depth_ = 0;
};

}  // namespace kr
