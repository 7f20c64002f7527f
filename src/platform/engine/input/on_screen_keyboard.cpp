#include "platform/engine/input/on_screen_keyboard.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/services/screen.h"

namespace kr {
namespace {

bool IsDigit(char16_t unit) {
  return unit >= u'0' && unit <= u'9';
}

bool IsLowSurrogate(char16_t unit) {
  return (unit & 0xFC00) == 0xDC00;
}

}  // namespace

Ref<OnScreenKeyboard> OnScreenKeyboard::Open(String text, const Options& options) {
  const Ref<OnScreenKeyboard> keyboard = Open(std::move(text), options.multiline);
  keyboard->options_ = options;
  keyboard->characterLimit = options.characterLimit;
  return keyboard;
}

Rect OnScreenKeyboard::area() {
  if (!isAnyVisible()) return {};
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()) / 3};
}

bool& OnScreenKeyboard::hideInput() {
  return Service<InputState>().hideKeyboardInput;
}

IntRange OnScreenKeyboard::selection() const {
  const std::u16string units = text.ToUtf16();
  if (units != selectedIn_) return {static_cast<int>(units.size()), 0};
  return selection_;
}

void OnScreenKeyboard::setSelection(IntRange selection) {
  std::u16string units = text.ToUtf16();
  const int length = static_cast<int>(units.size());
  const int start = std::clamp(selection.start, 0, length);
  selection_ = {start, std::clamp(selection.length, 0, length - start)};
  selectedIn_ = std::move(units);
}

bool OnScreenKeyboard::Has(char16_t unit) const {
  using enum Kind;
  switch (options_.kind) {
    case NumberPad:
      return IsDigit(unit);
    case DecimalPad:
      return IsDigit(unit) || unit == u'.' || unit == u',';
    case PhonePad:
      return IsDigit(unit) ||
             std::u16string_view(u"+*#()-. ").find(unit) != std::u16string_view::npos;
    case Ascii:
    case Url:
    case EmailAddress:
      return unit < 0x80;
    default:
      return true;
  }
}

Ref<OnScreenKeyboard> OnScreenKeyboard::Open(String text, bool multiline) {
  Ref<OnScreenKeyboard>& current = Service<InputState>().keyboard;
  if (current) current->Close();
  current = New<OnScreenKeyboard>();
  current->text = text.text();
  current->multiline_ = multiline;
  current->status_ = Status::Visible;
  return current;
}

bool OnScreenKeyboard::isAnyVisible() {
  const Ref<OnScreenKeyboard>& current = Service<InputState>().keyboard;
  return current && current->status_ == Status::Visible;
}

void OnScreenKeyboard::setActive(bool active) {
  if (!active) return Close();
  Ref<OnScreenKeyboard>& current = Service<InputState>().keyboard;
  if (current && current != this) current->Close();
  current = this;
  status_ = Status::Visible;
}

void OnScreenKeyboard::Close() {
  if (status_ == Status::Visible) status_ = Status::LostFocus;
}

void OnScreenKeyboard::Receive(const Keystroke& keystroke) {
  if (status_ != Status::Visible) return;
  if (keystroke.key == KeyCode::Escape) {
    status_ = Status::Cancelled;
  } else if (keystroke.key == KeyCode::Enter && !multiline_) {
    status_ = Status::Done;
  } else if (keystroke.key == KeyCode::Backspace) {
    IntRange removed = selection();
    std::u16string units = text.ToUtf16();
    if (removed.length == 0 && removed.start > 0) {
      removed = {removed.start - 1, 1};
      if (removed.start > 0 && IsLowSurrogate(units[removed.start]))
        removed = {removed.start - 1, 2};
    }
    units.erase(removed.start, removed.length);
    text = String::FromUtf16(units);
    setSelection({removed.start, 0});
  } else {
    Append(keystroke.key == KeyCode::Enter ? u"\n" : keystroke.text);
  }
}

bool OnScreenKeyboard::Offers(std::u16string_view typed) const {
  return std::ranges::all_of(typed, [&](char16_t unit) {
    return unit == u'\n' || (unit >= 0xD800 && unit < 0xE000) || Has(unit);
  });
}

void OnScreenKeyboard::Append(std::u16string_view typed) {
  if (typed.empty() || !Offers(typed)) return;
  const IntRange replaced = selection();
  std::u16string units = text.ToUtf16();
  units.replace(replaced.start, replaced.length, typed);
  if (characterLimit > 0 && std::ssize(units) > characterLimit) return;
  text = String::FromUtf16(units);
  setSelection({replaced.start + static_cast<int>(typed.size()), 0});
}

}  // namespace kr
