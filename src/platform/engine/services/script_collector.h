#pragma once

namespace kr {

/// How the code below the bridge asks the script runtime for a full collection. The host's own
/// objects go with their last reference, the scripts' only when their runtime collects. The bridge
/// installs the request when it starts a runtime; until then asking does nothing. Main thread only.
class ScriptCollector {
 public:
  using Request = void (*)();

  static void Install(Request request) { request_ = request; }
  static void CollectAll() {
    if (request_) request_();
  }

 private:
  static inline constinit Request request_ = nullptr;
};

}  // namespace kr
