#pragma once

#include "base/type_of.h"
#include "platform/engine/math/int_range.h"
#include "platform/engine/math/rect.h"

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

  /// Which characters the keyboard offers; those that it lacks cannot be typed into it.
  enum class Kind {
    Default,
    Ascii,
    NumbersAndPunctuation,
    Url,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search,
    DecimalPad,
  };
  friend constexpr TypeDecl DeclareType(Kind) {
    return DeclareEnum("Engine.OnScreenKeyboard+Kind", Module::Engine);
  }

  struct Options {
    Kind kind = Kind::Default;
    bool multiline = false;
    /// Only kept: text is shown by whoever draws it.
    bool secure = false;
    String placeholder;
    int characterLimit = 0;
  };

  static Ref<OnScreenKeyboard> Open(String text, bool multiline);
  static Ref<OnScreenKeyboard> Open(String text, const Options& options);
  static bool isAnyVisible();
  /// The part of the screen that a shown keyboard covers: its lower third, else nothing.
  static Rect area();
  /// Whether the text field above the keyboard is left out. Only kept.
  static bool& hideInput();

  Status status() const { return status_; }
  bool done() const { return status_ == Status::Done; }
  bool wasCancelled() const { return status_ == Status::Cancelled; }
  bool multiline() const { return multiline_; }
  Kind kind() const { return options_.kind; }
  bool secure() const { return options_.secure; }
  const String& placeholder() const { return options_.placeholder; }

  /// In UTF-16 units. What is typed replaces the selection and leaves the caret after it; it
  /// starts, and stays after every edit from outside, at the end of the text.
  IntRange selection() const;
  void setSelection(IntRange selection);
  /// Showing it again makes it the keyboard that receives the keys.
  bool active() const { return status_ == Status::Visible; }
  void setActive(bool active);
  void Close();

  /// For the input service.
  void Receive(const Keystroke& keystroke);
  /// Whether its kind has the keys for all of a text; line breaks and emoji it always has.
  bool Offers(std::u16string_view typed) const;

  String text;
  /// In UTF-16 units; 0 for no limit.
  int characterLimit = 0;

 private:
  void Append(std::u16string_view typed);
  bool Has(char16_t unit) const;

  Status status_ = Status::LostFocus;
  bool multiline_ = false;
  Options options_;
  IntRange selection_;
  /// The text that the selection was made in; any other text puts the caret at its end.
  std::u16string selectedIn_;
};

}  // namespace kr
