#pragma once

#include <string>

#include "platform/engine/input/keystroke.h"

namespace kr {

/// Whether the unit at that position completes a character that began with the one before.
bool IsSecondOfPair(std::u16string_view text, int position);

/// The text cut to that many units without splitting a pair; 0 sets no limit.
std::u16string LimitedTo(std::u16string text, int limit);

/// A text with a caret and a selection, which lies between the caret and the anchor. Positions
/// count UTF-16 units and never split a pair.
class TextEditor {
 public:
  const std::u16string& text() const { return text_; }
  void setText(std::u16string text);
  int length() const { return static_cast<int>(text_.size()); }

  int caret() const { return caret_; }
  int anchor() const { return anchor_; }
  int selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  int selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool hasSelection() const { return caret_ != anchor_; }

  /// Unless it extends the selection, the anchor comes along.
  void MoveCaret(int position, bool extendSelection = false);
  void SelectAll();
  void ReplaceSelection(std::u16string_view replacement);

  /// Left, right, home, end and select-all. False for any other key.
  bool ApplyMovement(const Keystroke& keystroke);
  /// Backspace and delete. False for any other key.
  bool ApplyDeletion(const Keystroke& keystroke);

 private:
  /// The position one character further in a direction.
  int Step(int direction) const;

  std::u16string text_;
  int caret_ = 0;
  int anchor_ = 0;
};

}  // namespace kr
