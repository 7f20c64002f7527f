#pragma once

#include <string>

#include "platform/engine/input/key_code.h"

namespace kr {

/// A key going down, or one typed character, with the modifiers that were held at that moment.
struct Keystroke {
  KeyCode key = KeyCode::None;
  /// One character, which may take two units; empty for a key.
  std::u16string text;
  bool shift = false;
  bool control = false;
};

}  // namespace kr
