#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/scene/engine.h"
#include "platform/engine/services/clock.h"

namespace kr::fuzz {

/// One engine for the whole run, on empty folders of its own under the temporary folder, as a
/// game has one for its whole life.
inline void StartEngine() {
  static std::optional<Engine> engine;
  if (engine) return;
  const auto folder = [](const char* name) {
    std::string path = (std::filesystem::temp_directory_path() / name).string() + "-XXXXXX";
    return std::string(mkdtemp(path.data()));
  };
  engine.emplace(ApplicationSettings{folder("kr-fuzz-package"), folder("kr-fuzz-data")}, true);
}

/// Runs a frame, which sweeps up what was destroyed and rebuilds what was marked for it, as the
/// game's next frame would.
inline void NextFrame() {
  constexpr double kFrameSeconds = 1.0 / 64;
  Clock::Step(kFrameSeconds);
  Engine::RunFrame();
}

/// Takes settings from the front of the input; what is left is the text or the file.
class InputBytes {
 public:
  InputBytes(const uint8_t* data, size_t size)
      : bytes_(reinterpret_cast<const char*>(data), size) {}

  /// 0 once the input is used up.
  uint8_t Byte() {
    if (bytes_.empty()) return 0;
    const auto byte = static_cast<uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return byte;
  }
  bool Flag() { return Byte() & 1; }
  /// From `low` up, in steps of `step`.
  float Number(float low, float step) { return low + static_cast<float>(Byte()) * step; }

  std::string_view rest() const { return bytes_; }

 private:
  std::string_view bytes_;
};

}  // namespace kr::fuzz
