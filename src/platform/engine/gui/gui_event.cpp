/*
 * Turns a frame's polled input into events for panels. A tracker builds the pointer's event once a
 * frame, counting clicks and movement across frames, and `current()` hands out copies of it unless
 * a script has set an event for that frame. Struck keys go a separate way: `PopEvent` takes them
 * one by one from a position that all callers share. These pieces of state live in services and
 * compare their frame number with the present one, so old state expires without a reset at the
 * frame's end.
 */
#include "platform/engine/gui/gui_event.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <string>
#include <tuple>
#include <utility>

#include "base/checks.h"
#include "base/service.h"
#include "platform/engine/gui/gui_utility.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keystroke.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

/// Presses closer together than this add to one click count.
constexpr float kMultiClickSeconds = 0.3f;

GuiEventKind KindOf(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) return GuiEventKind::PointerDown;
  const bool isOver = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
  return isOver ? GuiEventKind::PointerUp : GuiEventKind::PointerHeld;
}

/// The first button that did anything this frame, and what it did.
std::pair<GuiEventKind, int> MouseChange() {
  // Changes on any button come before held ones: a right press while the left is held gives
  // PointerDown with button 1.
  for (int button = 0; button < Input::kMouseButtonCount; ++button) {
    if (Input::WasMouseButtonPressed(button)) return {GuiEventKind::PointerDown, button};
    if (Input::WasMouseButtonReleased(button)) return {GuiEventKind::PointerUp, button};
  }
  for (int button = 0; button < Input::kMouseButtonCount; ++button) {
    if (Input::IsMouseButtonHeld(button)) return {GuiEventKind::PointerHeld, button};
  }
  return {Input::scrollDelta() != Vector2() ? GuiEventKind::ScrollWheel : GuiEventKind::Idle, 0};
}

GuiModifiers HeldModifiers() {
  int flags = 0;
  if (Input::IsKeyHeld(KeyCode::Shift)) flags |= static_cast<int>(GuiModifiers::Shift);
  if (Input::IsKeyHeld(KeyCode::Control)) flags |= static_cast<int>(GuiModifiers::Control);
  if (Input::IsKeyHeld(KeyCode::Alt)) flags |= static_cast<int>(GuiModifiers::Alt);
  return static_cast<GuiModifiers>(flags);
}

/// The pointer's event, made once a frame so that its movement and its clicks can be counted.
struct PointerTrack {
  Ref<GuiEvent> Now() {
    // Later calls in the frame must not build again: the delta would become zero and a press would
    // count twice.
    if (frame == Time::frameCount() && built) return built;
    frame = Time::frameCount();
    built = New<GuiEvent>();
    const bool touched = Input::touchCount() > 0;
    const Vector2 screen = touched ? Input::GetTouch(0).position : Input::mousePosition();
    if (touched) {
      built->kind = KindOf(Input::GetTouch(0));
      built->pointerKind = GuiPointerKind::Touch;
    } else {
      std::tie(built->kind, built->button) = MouseChange();
    }
    built->position = GuiUtility::ScreenToGuiPoint(screen);
    // The first event has no earlier position, and so reports no jump from the origin.
    built->delta = hasLast ? built->position - last : Vector2();
    last = built->position;
    hasLast = true;
    built->scrollDelta = Input::scrollDelta();
    built->modifiers = HeldModifiers();
    if (built->kind == GuiEventKind::PointerDown) {
      const float now = Time::unscaledTime();
      // Presses at 1.0, 1.2, 1.4 and 2.0 seconds count 1, 2, 3 and 1. `lastDown` starts at -1, so
      // a first press at time 0 still counts as 1.
      clicks = now - lastDown < kMultiClickSeconds ? clicks + 1 : 1;
      lastDown = now;
      built->clickCount = clicks;
    }
    return built;
  }

  int frame = -1;
  Ref<GuiEvent> built;
  Vector2 last;
  bool hasLast = false;
  float lastDown = -1;
  int clicks = 0;
};

/// An event that a script made current; it lasts for the frame in which it was set.
struct ChosenEvent {
  Ref<GuiEvent> event;
  int frame = -1;
};

/// How far the key events of this frame have been handed out.
struct KeyQueue {
  // Must run before `next` is read; without it, last frame's position would skip keys of this
  // frame.
  void Follow() {
    if (frame == Time::frameCount()) return;
    frame = Time::frameCount();
    next = 0;
  }
  int frame = -1;
  size_t next = 0;
};

struct NamedKey {
  std::string_view name;
  KeyCode key;
};

// Names are in lower case, because `KeyboardEvent` lowers its text before looking here.
constexpr std::array kNamedKeys = {
    NamedKey{"return", KeyCode::Enter},
    NamedKey{"enter", KeyCode::Enter},
    NamedKey{"escape", KeyCode::Escape},
    NamedKey{"backspace", KeyCode::Backspace},
    NamedKey{"delete", KeyCode::Delete},
    NamedKey{"tab", KeyCode::Tab},
    NamedKey{"space", KeyCode::Space},
    NamedKey{"up", KeyCode::Up},
    NamedKey{"down", KeyCode::Down},
    NamedKey{"left", KeyCode::Left},
    NamedKey{"right", KeyCode::Right},
    NamedKey{"home", KeyCode::Home},
    NamedKey{"end", KeyCode::End},
    NamedKey{"page up", KeyCode::PageUp},
    NamedKey{"page down", KeyCode::PageDown},
};

KeyCode KeyNamed(std::string_view name, bool& isFunctionKey) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == name) return named.key;
  }
  // Covers f1 to f12: "f12" reads 1, then 12, and gives the key 11 after F1, which needs F1 to F12
  // to be consecutive in `KeyCode`. "f13" gives none.
  if (name.size() >= 2 && name.size() <= 3 && name[0] == 'f') {
    int number = 0;
    for (const char digit : name.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(digit))) return KeyCode::None;
      number = number * 10 + (digit - '0');
    }
    constexpr int kFunctionKeys =
        static_cast<int>(KeyCode::F12) - static_cast<int>(KeyCode::F1) + 1;
    if (number < 1 || number > kFunctionKeys) return KeyCode::None;
    isFunctionKey = true;
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + number - 1);
  }
  return KeyCode::None;
}

}  // namespace

GuiEvent::GuiEvent(const Ref<GuiEvent>& other) {
  if (!other) ThrowArgumentNull("other");
  CopyFrom(*other);
}

// Works field by field, so a field added to the class must be added here too. `usedKind_` is
// copied so that `rawKind()` still works on a copy of a used event.
void GuiEvent::CopyFrom(const GuiEvent& other) {
  kind = other.kind;
  position = other.position;
  delta = other.delta;
  scrollDelta = other.scrollDelta;
  button = other.button;
  modifiers = other.modifiers;
  clickCount = other.clickCount;
  character = other.character;
  keyCode = other.keyCode;
  commandName = other.commandName;
  pointerKind = other.pointerKind;
  displayIndex = other.displayIndex;
  usedKind_ = other.usedKind_;
}

// A chosen event is returned itself, so a `Use()` on it is seen by whoever asks next this frame.
// Setting null lets the pointer's event through again.
Ref<GuiEvent> GuiEvent::current() {
  const ChosenEvent& chosen = Service<ChosenEvent>();
  if (chosen.event && chosen.frame == Time::frameCount()) return chosen.event;
  // A copy, so that what one panel changes the next does not see.
  return New<GuiEvent>(Service<PointerTrack>().Now());
}

void GuiEvent::setCurrent(const Ref<GuiEvent>& event) {
  Service<ChosenEvent>() = {event, Time::frameCount()};
}

bool GuiEvent::PopEvent(const Ref<GuiEvent>& into) {
  // Checked before the queue moves on, so a call that throws here loses no key.
  if (!into) ThrowArgumentNull("into");
  KeyQueue& queue = Service<KeyQueue>();
  queue.Follow();
  const std::span<const Keystroke> keystrokes = Input::keystrokes();
  if (queue.next >= keystrokes.size()) return false;
  const Ref<GuiEvent> event = FromKeystroke(keystrokes[queue.next++]);
  event->position = GuiUtility::ScreenToGuiPoint(Input::mousePosition());
  into->CopyFrom(*event);
  return true;
}

int GuiEvent::GetEventCount() {
  KeyQueue& queue = Service<KeyQueue>();
  queue.Follow();
  // The subtraction is unsigned, and `min` keeps it from wrapping below zero. With 3 keys struck
  // and 1 handed out, 2 are left.
  return static_cast<int>(Input::keystrokes().size() -
                          std::min(queue.next, Input::keystrokes().size()));
}

Ref<GuiEvent> GuiEvent::FromKeystroke(const Keystroke& keystroke) {
  const auto event = New<GuiEvent>();
  event->kind = GuiEventKind::KeyDown;
  event->keyCode = keystroke.key;
  event->character = keystroke.text.empty() ? char16_t{0} : keystroke.text.front();
  event->setShift(keystroke.shift);
  event->setControl(keystroke.control);
  event->setFunctionKey(keystroke.key >= KeyCode::F1 && keystroke.key <= KeyCode::F12);
  return event;
}

Ref<GuiEvent> GuiEvent::KeyboardEvent(const String& key) {
  const auto event = New<GuiEvent>();
  event->kind = GuiEventKind::KeyDown;
  std::string_view rest = key.text();
  // A prefix counts only with something after it, so a key name is left over. "^&f1" sets control
  // and alt and leaves "f1"; a lone "#" stays as a name that matches no key.
  for (; !rest.empty(); rest.remove_prefix(1)) {
    const char prefix = rest.front();
    if (prefix == '#' && rest.size() > 1) {
      event->setShift(true);
    } else if (prefix == '^' && rest.size() > 1) {
      event->setControl(true);
    } else if (prefix == '&' && rest.size() > 1) {
      event->setAlt(true);
    } else if (prefix == '%' && rest.size() > 1) {
      event->setCommand(true);
    } else {
      break;
    }
  }
  std::string name(rest);
  for (char& letter : name)
    letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    // The cast needs lower-case letters and digits to have their character's value in `KeyCode`.
    // The character comes from the text before lowering, so "#A" gives key 'a' and character 'A'.
    event->keyCode = static_cast<KeyCode>(name[0]);
    event->character = static_cast<char16_t>(rest[0]);
    return event;
  }
  bool isFunctionKey = false;
  event->keyCode = KeyNamed(name, isFunctionKey);
  event->setFunctionKey(isFunctionKey);
  if (event->keyCode == KeyCode::Space) event->character = u' ';
  return event;
}

bool GuiEvent::isMouse() const {
  // Looks at the kind before use, so an event stays a mouse event after `Use()`.
  switch (rawKind()) {
    case GuiEventKind::PointerDown:
    case GuiEventKind::PointerHeld:
    case GuiEventKind::PointerUp:
      return pointerKind == GuiPointerKind::Mouse;
    default:
      return false;
  }
}

void GuiEvent::Use() {
  // A second call would otherwise store Used as the earlier kind and lose the real one.
  if (kind == GuiEventKind::Used) return;
  usedKind_ = kind;
  kind = GuiEventKind::Used;
}

GuiEventKind GuiEvent::GetTypeForControl(int controlId) const {
  if (isKey()) return controlId == GuiUtility::keyboardControl() ? kind : GuiEventKind::Ignore;
  const int hot = GuiUtility::hotControl();
  const bool follows = kind == GuiEventKind::PointerHeld || kind == GuiEventKind::PointerUp;
  // With control 7 hot, a release reaches 7 as PointerUp and 3 as Ignore. New presses and
  // scrolling still reach both.
  if (hot != 0 && follows && controlId != hot) return GuiEventKind::Ignore;
  return kind;
}

bool GuiEvent::hasModifier(GuiModifiers modifier) const {
  // With several flags given, one held is enough; None gives false.
  return (static_cast<int>(modifiers) & static_cast<int>(modifier)) != 0;
}

void GuiEvent::setModifier(GuiModifiers modifier, bool held) {
  const int flags = static_cast<int>(modifiers);
  const int flag = static_cast<int>(modifier);
  // Shift and alt together are 5; releasing shift gives 5 & ~1 = 4.
  modifiers = static_cast<GuiModifiers>(held ? flags | flag : flags & ~flag);
}

String GuiEvent::ToString() const {
  // In the order of `GuiEventKind`, whose value is the index; a kind past the end prints as
  // Unknown.
  constexpr std::array kNames = {"Idle",  "PointerDown", "PointerHeld", "PointerUp", "KeyDown",
                                 "KeyUp", "ScrollWheel", "Used",        "Ignore"};
  const auto index = static_cast<size_t>(kind);
  const std::string_view name = index < kNames.size() ? kNames[index] : "Unknown";
  if (isKey()) {
    return String(fmt::format("{} key {} character {} modifiers {}", name,
                              static_cast<int>(keyCode), static_cast<int>(character),
                              static_cast<int>(modifiers)));
  }
  return String(fmt::format("{} at ({}, {}) button {} clicks {}", name, position.x, position.y,
                            button, clickCount));
}

}  // namespace kr
