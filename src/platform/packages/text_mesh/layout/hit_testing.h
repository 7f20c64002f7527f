#pragma once

#include "platform/packages/text_mesh/layout/text_info.h"

namespace kr::text_mesh {

// Finds what lies at a point of a label's own space. Each gives an index into the text info, or -1.

/// Whether only what lies under the point counts, or else whatever is nearest.
enum class Reach { Under, Nearest };

enum class CaretSide { Before, After };
constexpr TypeDecl DeclareType(CaretSide) {
  return DeclareEnum("TextMesh.CaretSide", Module::TextMesh);
}

int FindLine(const TextInfo& info, Vector2 point, Reach reach);
int FindCharacter(const TextInfo& info, Vector2 point, Reach reach, bool visibleOnly);
int FindCharacterOnLine(const TextInfo& info, Vector2 point, int line, bool visibleOnly);
int FindWord(const TextInfo& info, Vector2 point, Reach reach);
int FindLink(const TextInfo& info, Vector2 point, Reach reach);

/// The character beside which a caret at that point stands; 0 in an empty text.
int FindCaretNeighbour(const TextInfo& info, Vector2 point, Out<CaretSide> side);
/// The number of characters before that caret.
int FindCaret(const TextInfo& info, Vector2 point);

/// A rectangle on each line for the characters from `start` to `end`, or a caret without width if
/// there are none.
std::vector<Rect> MarksOf(const TextInfo& info, int start, int end);

}  // namespace kr::text_mesh
