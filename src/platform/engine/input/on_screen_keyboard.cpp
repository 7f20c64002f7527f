#include "platform/engine/input/on_screen_keyboard.h"

#include "base/service.h"
#include "platform/engine/input/input_state.h"

namespace kr {
namespace {

void RemoveLastCharacter(String& text) {
  std::string bytes = text.text();
  while (!bytes.empty() && (bytes.back() & 0xC0) == 0x80) bytes.pop_back();
  if (!bytes.empty()) bytes.pop_back();
  text = std::move(bytes);
}

}  // namespace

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
    RemoveLastCharacter(text);
  } else {
    Append(keystroke.key == KeyCode::Enter ? u"\n" : keystroke.text);
  }
}

void OnScreenKeyboard::Append(std::u16string_view typed) {
  const std::u16string longer = text.ToUtf16().append(typed);
  if (characterLimit <= 0 || std::ssize(longer) <= characterLimit) text = String::FromUtf16(longer);
}

}  // namespace kr
