#pragma once

#include "base/type_of.h"

namespace kr {

struct Keystroke;

/// One session of text entry. While it is visible, what the user types lands in its text; Enter
/// ends it as done and Escape as cancelled. Opening another takes its focus away.
class OnScreenKeyboard : public Extends<OnScreenKeyboard> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.OnScreenKeyboard", Module::Engine);

  enum class Status { Visible, Done, Cancelled, LostFocus };
  friend constexpr TypeDecl DeclareType(Status) {
    return DeclareEnum("Engine.OnScreenKeyboard+Status", Module::Engine);
  }

  static Ref<OnScreenKeyboard> Open(String text, bool multiline);
  static bool isAnyVisible();

  Status status() const { return status_; }
  bool done() const { return status_ == Status::Done; }
  bool wasCancelled() const { return status_ == Status::Cancelled; }
  bool multiline() const { return multiline_; }
  /// Showing it again makes it the keyboard that receives the keys.
  bool active() const { return status_ == Status::Visible; }
  void setActive(bool active);
  void Close();

  /// For the input service.
  void Receive(const Keystroke& keystroke);

  String text;
  /// In UTF-16 units; 0 for no limit.
  int characterLimit = 0;

 private:
  void Append(std::u16string_view typed);

  Status status_ = Status::LostFocus;
  bool multiline_ = false;
};

}  // namespace kr
