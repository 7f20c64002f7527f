/*
 * Finds the line, character, word or link at a point of a laid-out text, and turns character
 * positions into rectangles. The searches share `FindClosest`, which gets a function for the
 * distance; what does not count is infinitely far away and so never wins. A caret is found in two
 * steps, first the line and then the character on it.
 */
#include "platform/packages/text_mesh/layout/hit_testing.h"

#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {
namespace {

// Clamps the point into the rectangle and measures to the result. Inside, the distance is exactly
// 0, which `Reach::Under` tests for. With a rectangle from (0, 0) to (10, 10), the point (13, 14)
// is 5 away.
float DistanceTo(Rect rect, Vector2 point) {
  return (point - Vector2::Max(rect.min(), Vector2::Min(point, rect.max()))).magnitude();
}

/// Pages lie over one another, and only one of them shows.
bool IsOnShownPage(const TextInfo& info, int page) {
  return info.pageCount <= 1 || !info.label || page + 1 == info.label->settings().shownPage;
}

template <class T, class Measure>
int FindClosest(std::span<const T> candidates, Reach reach, const Measure& distanceTo) {
  int closest = -1;
  float least = Math::kInfinity;
  for (int i = 0; i < std::ssize(candidates); ++i) {
    const float distance = distanceTo(candidates[i]);
    // Among equals the first wins. Infinity is not less than infinity, so `closest` stays -1 when
    // no candidate counts.
    if (distance < least) {
      least = distance;
      closest = i;
    }
  }
  return reach == Reach::Nearest || least == 0 ? closest : -1;
}

float DistanceTo(const TextInfo& info, const PlacedCharacter& character, Vector2 point,
                 bool visibleOnly) {
  const bool counts = (character.isVisible || !visibleOnly) && IsOnShownPage(info, character.page);
  return counts ? DistanceTo(character.cell(), point) : Math::kInfinity;
}

// A run is as near as its nearest character, so a link that wraps is not hit in the empty space
// that one rectangle round all of it would take in.
template <class Run>
int FindRun(const TextInfo& info, std::span<const Run> runs, Vector2 point, Reach reach) {
  return FindClosest(runs, reach, [&](const Run& run) {
    float least = Math::kInfinity;
    for (const PlacedCharacter& character :
         info.CharactersIn(run.firstCharacter, run.characterCount)) {
      least = std::min(least, DistanceTo(info, character, point, /*visibleOnly=*/false));
    }
    return least;
  });
}

const LineInfo& LineAt(const TextInfo& info, int line) {
  return info.usedLines()[CheckIndex(line, info.usedLines().size())];
}

Rect CaretBefore(const TextInfo& info, int position) {
  const std::span<const PlacedCharacter> characters = info.usedCharacters();
  // A position past the last character has no cell; its caret stands at the right edge of the last
  // line.
  if (position < std::ssize(characters)) {
    const Rect cell = characters[position].cell();
    return {cell.x, cell.y, 0, cell.height};
  }
  const Extents last = LineAt(info, info.lineCount - 1).extents;
  return Rect::MinMaxRect(last.max.x, last.min.y, last.max.x, last.max.y);
}

}  // namespace

int FindLine(const TextInfo& info, Vector2 point, Reach reach) {
  return FindClosest(info.usedLines(), reach, [&](const LineInfo& line) {
    if (!IsOnShownPage(info, line.page)) return Math::kInfinity;
    // Only the height matters. For a line from 10 to 20, a point at 25 gives max(-15, 5, 0) = 5.
    return std::max({line.extents.min.y - point.y, point.y - line.extents.max.y, 0.f});
  });
}

int FindCharacter(const TextInfo& info, Vector2 point, Reach reach, bool visibleOnly) {
  return FindClosest(info.usedCharacters(), reach, [&](const PlacedCharacter& character) {
    return DistanceTo(info, character, point, visibleOnly);
  });
}

int FindCharacterOnLine(const TextInfo& info, Vector2 point, int line, bool visibleOnly) {
  const LineInfo& run = LineAt(info, line);
  const int found =
      FindClosest(info.CharactersIn(run.firstCharacter, run.characterCount), Reach::Nearest,
                  [&](const PlacedCharacter& character) {
                    // Moves the point onto the baseline, so its height above or below the line has
                    // no say.
                    return DistanceTo(info, character, {point.x, run.baseline}, visibleOnly);
                  });
  // The search counts from the start of the line: 2 on a line that begins at 10 becomes 12.
  return found < 0 ? found : run.firstCharacter + found;
}

int FindWord(const TextInfo& info, Vector2 point, Reach reach) {
  return FindRun(info, info.usedWords(), point, reach);
}

int FindLink(const TextInfo& info, Vector2 point, Reach reach) {
  return FindRun(info, info.usedLinks(), point, reach);
}

int FindCaretNeighbour(const TextInfo& info, Vector2 point, Out<CaretSide> side) {
  side = CaretSide::Before;
  const int line = FindLine(info, point, Reach::Nearest);
  if (line < 0) return 0;
  const int nearest = FindCharacterOnLine(info, point, line, /*visibleOnly=*/false);
  if (nearest < 0) return LineAt(info, line).firstCharacter;
  const PlacedCharacter& character = info.usedCharacters()[nearest];
  // The place after a line break belongs to the next line, so a caret beside one stays before it.
  if (character.character != '\n' && point.x > character.cell().center().x) side = CaretSide::After;
  return nearest;
}

int FindCaret(const TextInfo& info, Vector2 point) {
  CaretSide side;
  const int neighbour = FindCaretNeighbour(info, point, side);
  return side == CaretSide::After ? neighbour + 1 : neighbour;
}

std::vector<Rect> MarksOf(const TextInfo& info, int start, int end) {
  if (start == end) return {CaretBefore(info, std::max(start, 0))};
  std::vector<Rect> marks;
  int line = -1;
  for (const PlacedCharacter& character : info.CharactersIn(start, end - start)) {
    const Rect cell = character.cell();
    // `exchange` stores the new line and returns the former, so each change of line starts a
    // rectangle. The test for an empty list keeps `back()` valid whatever line the first character
    // carries.
    if (std::exchange(line, character.line) != character.line || marks.empty())
      marks.push_back(cell);
    const Vector2 min = Vector2::Min(marks.back().min(), cell.min());
    marks.back() = Rect::From(min, Vector2::Max(marks.back().max(), cell.max()) - min);
  }
  return marks;
}

}  // namespace kr::text_mesh
