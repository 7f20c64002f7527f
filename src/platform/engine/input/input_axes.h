#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/input/key_code.h"

namespace kr {

struct InputState;

/// The named buttons and axes that games read in place of keys: "Horizontal" and "Vertical" on
/// the arrows and WASD, "Fire1" to "Fire3" on the modifiers and mouse buttons, "Jump", "Submit"
/// and "Cancel", and "Mouse X", "Mouse Y" and "Mouse ScrollWheel". Key axes glide towards their
/// keys' value at a fixed speed, and jump to 0 when the direction reverses. Part of `InputState`.
class InputAxes {
 public:
  enum class Source { Keys, MouseX, MouseY, Scroll };

  struct Axis {
    std::string name;
    Source source = Source::Keys;
    std::vector<KeyCode> negative;
    std::vector<KeyCode> positive;
    int mouseButton = -1;
    float value = 0;
  };

  InputAxes();

  /// Throws an argument exception for a name that is no axis.
  float Value(const InputState& state, std::string_view name) const;
  float RawValue(const InputState& state, std::string_view name) const;
  bool IsHeld(const InputState& state, std::string_view name) const;
  bool WasPressed(const InputState& state, std::string_view name) const;
  bool WasReleased(const InputState& state, std::string_view name) const;

  /// Moves the key axes on by the frame's unscaled time.
  void Advance(const InputState& state, float seconds);
  void Reset();

 private:
  const Axis& Find(std::string_view name) const;
  float Raw(const InputState& state, const Axis& axis) const;

  std::vector<Axis> axes_;
};

}  // namespace kr
