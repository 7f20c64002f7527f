#pragma once

#include <string_view>

#include "base/type_decl.h"

namespace kr {

/// A key of the keyboard. Those that stand for a character have its code.
// clang-format off
enum class KeyCode {
  None = 0,
  Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32,
  Digit0 = 48, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  A = 97, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Delete = 127,
  Up, Down, Left, Right, Home, End, PageUp, PageDown,
  Shift, Control, Alt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

constexpr TypeDecl DeclareType(KeyCode) {
  return DeclareEnum("Engine.KeyCode", Module::Engine, static_cast<int>(KeyCode::F12));
}

/// The key of a name such as "a", "7", "space", "left shift" or "page up", in any case. Throws an
/// argument exception for a name that no key has.
KeyCode KeyFromName(std::string_view name);

}  // namespace kr
