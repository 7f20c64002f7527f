#include "platform/engine/input/key_code.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/exception.h"

namespace kr {
namespace {

struct KeyName {
  std::string_view name;
  KeyCode key;
};

// Both sides of a modifier are one key here.
constexpr KeyName kNames[] = {
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"enter", KeyCode::Enter},
    {"return", KeyCode::Enter},
    {"escape", KeyCode::Escape},
    {"space", KeyCode::Space},
    {"delete", KeyCode::Delete},
    {"up", KeyCode::Up},
    {"down", KeyCode::Down},
    {"left", KeyCode::Left},
    {"right", KeyCode::Right},
    {"home", KeyCode::Home},
    {"end", KeyCode::End},
    {"page up", KeyCode::PageUp},
    {"page down", KeyCode::PageDown},
    {"shift", KeyCode::Shift},
    {"left shift", KeyCode::Shift},
    {"right shift", KeyCode::Shift},
    {"ctrl", KeyCode::Control},
    {"left ctrl", KeyCode::Control},
    {"right ctrl", KeyCode::Control},
    {"alt", KeyCode::Alt},
    {"left alt", KeyCode::Alt},
    {"right alt", KeyCode::Alt},
};

}  // namespace

KeyCode KeyFromName(std::string_view name) {
  std::string lower(name);
  std::ranges::transform(lower, lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  if (lower.size() == 1 &&
      ((lower[0] >= 'a' && lower[0] <= 'z') || (lower[0] >= '0' && lower[0] <= '9'))) {
    return static_cast<KeyCode>(lower[0]);
  }
  if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f') {
    const int number = std::atoi(lower.c_str() + 1);
    const bool digits =
        std::ranges::all_of(lower.substr(1), [](char c) { return c >= '0' && c <= '9'; });
    if (digits && number >= 1 && number <= 12) {
      return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
    }
  }
  for (const KeyName& entry : kNames) {
    if (entry.name == lower) return entry.key;
  }
  throw ArgumentException(fmt::format("No key is named '{}'.", name));
}

}  // namespace kr
