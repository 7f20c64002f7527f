/*
 * Edits a UTF-16 text by caret and anchor. Key handlers turn a keystroke into MoveCaret or
 * ReplaceSelection and report whether the key was theirs; MoveCaret clamps positions and keeps
 * them out of surrogate pairs.
 */
#include "platform/engine/ui/text/text_editor.h"

#include <algorithm>

namespace kr {

bool IsSecondOfPair(std::u16string_view text, int position) {
  return position > 0 && position < std::ssize(text) && (text[position - 1] & 0xFC00) == 0xD800 &&
         (text[position] & 0xFC00) == 0xDC00;
}

// If the cut would split a pair, the whole pair goes: two letters and one emoji are 4 units, and a
// limit of 3 leaves 2.
std::u16string LimitedTo(std::u16string text, int limit) {
  if (limit > 0 && std::ssize(text) > limit)
    text.resize(limit - (IsSecondOfPair(text, limit) ? 1 : 0));
  return text;
}

void TextEditor::setText(std::u16string text) {
  text_ = std::move(text);
  // The old positions may lie beyond the new text; this clamps the caret and drops the selection.
  MoveCaret(caret_);
}

void TextEditor::MoveCaret(int position, bool extendSelection) {
  position = std::clamp(position, 0, length());
  caret_ = IsSecondOfPair(text_, position) ? position + 1 : position;
  if (!extendSelection) anchor_ = caret_;
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = length();
}

void TextEditor::ReplaceSelection(std::u16string_view replacement) {
  const int start = selectionStart();
  text_.replace(start, selectionEnd() - start, replacement);
  caret_ = anchor_ = start + static_cast<int>(replacement.size());
}

bool TextEditor::ApplyMovement(const Keystroke& keystroke) {
  const bool collapses = hasSelection() && !keystroke.shift;
  const std::u16string_view text = text_;
  switch (keystroke.key) {
    case KeyCode::Left:
      MoveCaret(collapses ? selectionStart() : Step(-1), keystroke.shift);
      return true;
    case KeyCode::Right:
      MoveCaret(collapses ? selectionEnd() : Step(1), keystroke.shift);
      return true;
    case KeyCode::Home:
      // Without a newline before the caret, rfind gives npos, and adding 1 wraps it to 0, the
      // start of the text.
      MoveCaret(static_cast<int>(text.substr(0, caret_).rfind('\n') + 1), keystroke.shift);
      return true;
    case KeyCode::End:
      MoveCaret(static_cast<int>(std::min(text.find('\n', caret_), text.size())), keystroke.shift);
      return true;
    case KeyCode::A:
      if (keystroke.control) SelectAll();
      return keystroke.control;
    default:
      return false;
  }
}

bool TextEditor::ApplyDeletion(const Keystroke& keystroke) {
  if (keystroke.key != KeyCode::Backspace && keystroke.key != KeyCode::Delete) return false;
  // Selects the neighbouring character so that both cases end in one replacement. At either end of
  // the text MoveCaret clamps, and nothing is removed.
  if (!hasSelection()) MoveCaret(Step(keystroke.key == KeyCode::Delete ? 1 : -1), true);
  ReplaceSelection({});
  return true;
}

int TextEditor::Step(int direction) const {
  return caret_ + (IsSecondOfPair(text_, caret_ + direction) ? 2 * direction : direction);
}

}  // namespace kr
