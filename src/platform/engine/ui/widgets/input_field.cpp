/*
 * Edits a text by keystrokes and pointer and shows the stretch of it around the caret. `editor_`
 * holds the working text and selection in UTF-16 units, and `Commit` passes a change on to
 * `text_`, the on-screen keyboard and the listeners. Editing lasts while `keyboard_` is set, and
 * its keystrokes go through `Apply`. At the end of a frame `ShowText` measures the whole text and
 * sets `firstShown_`; `ShowCaret` must follow, as it subtracts that from its positions.
 */
#include "platform/engine/ui/widgets/input_field.h"

#include <algorithm>

#include "base/members.h"
#include "platform/engine/gui/gui_event.h"
#include "platform/engine/input/input.h"
#include "platform/engine/input/keystroke.h"
#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/text/character_rules.h"
#include "platform/engine/ui/widgets/caret_graphic.h"

namespace kr {
namespace {

/// A rectangle on each line for the units from `start` to `end`, or a caret if there are none.
std::vector<Rect> MarksOf(const TextGenerator& layout, int start, int end, int caretWidth) {
  // The last entry is the place behind the text, where a caret may stand; the clamps also cut off
  // what is scrolled out of the label.
  const std::vector<UICharacterInfo>& characters = layout.characters();
  start = std::clamp(start, 0, layout.characterCount() - 1);
  end = std::clamp(end, start, layout.characterCount() - 1);
  const float height = layout.lines().front().height;

  std::vector<Rect> marks;
  for (int at = start; at < std::max(end, start + 1); ++at) {
    const auto [top, width] = characters[at];
    // A unit at another height begins a new rectangle, others widen the last: three units 8 wide
    // on one line make one of 24.
    if (marks.empty() || marks.back().y != top.y - height) {
      marks.push_back({top.x, top.y - height, 0, height});
    }
    marks.back().width += start == end ? static_cast<float>(caretWidth) : width;
  }
  return marks;
}

OnScreenKeyboard::Kind KeyboardFor(InputField::KeyboardKind kind) {
  using enum OnScreenKeyboard::Kind;
  // Numbers come with their signs and points, which decimal contents need.
  constexpr OnScreenKeyboard::Kind kKinds[] = {Default, NumbersAndPunctuation, EmailAddress, Url,
                                               PhonePad};
  const auto index = static_cast<size_t>(kind);
  return index < std::size(kKinds) ? kKinds[index] : Default;
}

}  // namespace

void InputField::Reflect(MemberTable& members) {
  members.Field<&InputField::text_>("text");
  members.Field<&InputField::label>("label");
  members.Field<&InputField::placeholder>("placeholder");
  members.Field<&InputField::content>("content");
  members.Field<&InputField::characterLimit>("characterLimit");
  members.Field<&InputField::multiline>("multiline");
  members.Field<&InputField::readOnly>("readOnly");
  members.Field<&InputField::selectionColor>("selectionColor");
  members.Field<&InputField::caretBlinkRate>("caretBlinkRate");
  members.Field<&InputField::asteriskChar>("asteriskChar");
  members.Field<&InputField::onValueChanged>("onValueChanged");
  members.Field<&InputField::onEndEdit>("onEndEdit");
  members.Field<&InputField::onSubmit>("onSubmit");
  members.Field<&InputField::enterEnds>("enterEnds");
  members.Field<&InputField::lineLimit>("lineLimit");
  members.Field<&InputField::inputKind>("inputKind");
  members.Field<&InputField::activatesOnSelect>("activatesOnSelect");
  members.Field<&InputField::restoresOnEscape>("restoresOnEscape");
  members.Field<&InputField::caretWidth_>("caretWidth");
  members.Field<&InputField::caretColor_>("caretColor");
  members.Field<&InputField::customCaretColor>("customCaretColor");
  members.Field<&InputField::keyboardKind>("keyboardKind");
  members.Field<&InputField::hideMobileInput>("hideMobileInput");
}

void InputField::SelectRange(int anchor, int caret) {
  // This sets both ends; the second move must extend, or the anchor would follow the caret.
  editor_.MoveCaret(anchor);
  editor_.MoveCaret(caret, /*extendSelection=*/true);
}

InputField::LineType InputField::lineType() const {
  if (!multiline) return LineType::SingleLine;
  return enterEnds ? LineType::MultiLineSubmit : LineType::MultiLineNewline;
}

void InputField::setLineType(LineType type) {
  multiline = type != LineType::SingleLine;
  enterEnds = type == LineType::MultiLineSubmit;
}

Color InputField::caretColor() const {
  if (customCaretColor || !label) return caretColor_;
  return label->color();
}

void InputField::setCaretColor(Color color) {
  caretColor_ = color;
  customCaretColor = true;
}

bool InputField::isAtLineLimit() const {
  if (lineLimit <= 0) return false;
  // Lines are one more than breaks: at a limit of 3, two breaks give 2 + 1 >= 3.
  return std::ranges::count(editor_.text(), u'\n') + 1 >= lineLimit;
}

void InputField::ForceLabelUpdate() {
  ShowText();
  ShowCaret();
}

void InputField::Activate() {
  if (isFocused() || !IsUsable()) return;
  OnScreenKeyboard::hideInput() = hideMobileInput;
  // Must precede `Select()`: it makes `isFocused()` true, so an `Activate` called from `OnSelect`
  // returns at once.
  keyboard_ = OnScreenKeyboard::Open(text_, KeyboardOptions());
  textBeforeEditing_ = text_;
  wasCanceled_ = false;
  blinkStart_ = Time::unscaledTime();
  editor_.MoveCaret(editor_.length());
  Select();
}

OnScreenKeyboard::Options InputField::KeyboardOptions() const {
  const auto shownPlaceholder = Cast<Text>(placeholder);
  return {.kind = KeyboardFor(keyboardKind),
          .multiline = multiline,
          .secure = isStarred(),
          .placeholder = shownPlaceholder ? shownPlaceholder->text() : String(""),
          .characterLimit = characterLimit};
}

void InputField::Deactivate() {
  if (!isFocused()) return;
  // Cleared first, so a listener that calls `Deactivate` again returns at once and `onEndEdit` is
  // raised once for each editing.
  std::exchange(keyboard_, nullptr)->Close();
  ShowCaret();
  RaiseEvent(onEndEdit, text_);
}

void InputField::ProcessEvent(const Ref<GuiEvent>& event) {
  if (!isFocused() || event->kind != GuiEventKind::KeyDown) return;
  Keystroke keystroke{
      .key = event->keyCode, .shift = event->shift(), .control = event->actionKey()};
  if (event->character != 0) keystroke.text.push_back(event->character);
  event->Use();
  Apply(keystroke);
}

void InputField::OnPointerDown(const Ref<PointerEventData>& event) {
  Super::OnPointerDown(event);
  if (!Accepts(event)) return;
  Activate();
  // Comes after `Activate`, which puts the caret at the end.
  MoveCaretTo(*event, /*extendSelection=*/false);
}

void InputField::OnPointerClick(const Ref<PointerEventData>& event) {
  if (Accepts(event) && event->clickCount > 1) editor_.SelectAll();
}

void InputField::OnDrag(const Ref<PointerEventData>& event) {
  if (Accepts(event)) MoveCaretTo(*event, /*extendSelection=*/true);
}

void InputField::OnSelect(const Ref<EventData>& event) {
  Super::OnSelect(event);
  if (activatesOnSelect) Activate();
}

void InputField::OnDeselect(const Ref<EventData>& event) {
  Super::OnDeselect(event);
  Deactivate();
}

void InputField::OnUpdateSelected(const Ref<EventData>& event) {
  if (!isFocused()) return;
  event->Use();
  for (const Keystroke& keystroke : Input::keystrokes()) {
    // Enter or Escape may have ended the editing earlier in this loop; the keystrokes behind it
    // are dropped.
    if (isFocused()) Apply(keystroke);
  }
}

void InputField::OnSubmit(const Ref<EventData>&) {
  Activate();
}

void InputField::OnEnable() {
  Super::OnEnable();
  editor_.setText(text_.ToUtf16());
  ShowText();
}

void InputField::OnDisable() {
  Super::OnDisable();
  Deactivate();
}

void InputField::LateUpdate() {
  Super::LateUpdate();
  if (!IsInteractable()) Deactivate();
  ShowText();
  ShowCaret();
}

void InputField::DropReferences() {
  validator = nullptr;
  Super::DropReferences();
}

void InputField::Set(const String& text, bool notify) {
  editor_.setText(LimitedTo(text.ToUtf16(), characterLimit));
  Commit(notify);
}

void InputField::Commit(bool notify) {
  // `text_` and the keyboard are updated before the event, so listeners read the new text; setting
  // the same text again raises nothing.
  const bool changed = Change(text_, String::FromUtf16(editor_.text()));
  if (keyboard_) keyboard_->text = text_;
  if (changed && notify) RaiseEvent(onValueChanged, text_);
}

void InputField::Apply(const Keystroke& keystroke) {
  blinkStart_ = Time::unscaledTime();
  const KeyCode key = keystroke.key;
  if (key == KeyCode::Escape && restoresOnEscape) {
    setText(textBeforeEditing_);
    // Set before `Deactivate`, so that listeners of `onEndEdit` can already read it.
    wasCanceled_ = true;
  }
  const bool submits = key == KeyCode::Enter && (!multiline || enterEnds || isAtLineLimit());
  if (submits) RaiseEvent(onSubmit, text_);
  if (key == KeyCode::Escape || submits) {
    Deactivate();
  } else if (key == KeyCode::Up || key == KeyCode::Down) {
    MoveCaretByLine(key == KeyCode::Up ? -1 : 1, keystroke.shift);
  } else if (!editor_.ApplyMovement(keystroke) && !readOnly) {
    // Movement was tried before `readOnly` was looked at, so a read-only text can still be walked
    // through and selected. If `Insert` refuses, `Commit` finds no change.
    if (!editor_.ApplyDeletion(keystroke)) Insert(key == KeyCode::Enter ? u"\n" : keystroke.text);
    Commit(/*notify=*/true);
  }
}

void InputField::Insert(std::u16string typed) {
  if (typed.empty() || (typed[0] < ' ' && !(typed[0] == '\n' && multiline))) return;
  if (keyboard_ && !keyboard_->Offers(typed)) return;
  // The checks run on a copy without the selection: they see the text that the typing goes into,
  // and a refusal leaves the editor and its selection untouched.
  TextEditor edited = editor_;
  edited.ReplaceSelection({});
  // The run is taken whole or not at all. At a limit of 10, a text of 9 units refuses a surrogate
  // pair, as 9 + 2 > 10; one of 10 with 3 selected takes it, as 7 + 2 fits.
  if (characterLimit > 0 && edited.length() + std::ssize(typed) > characterLimit) return;
  for (char16_t& unit : typed) {
    unit = Validate(edited.text(), edited.caret(), unit);
    if (unit == 0) return;
  }
  editor_.ReplaceSelection(typed);
}

char16_t InputField::Validate(const std::u16string& text, int position, char16_t typed) const {
  if (validator) return validator(String::FromUtf16(text), position, typed);
  if (content == Content::Integer || content == Content::Decimal) {
    return FitsNumber(text, position, typed, content == Content::Decimal) ? typed : 0;
  }
  return content != Content::Alphanumeric || IsAsciiAlphanumeric(typed) ? typed : 0;
}

void InputField::MoveCaretByLine(int direction, bool extendSelection) {
  if (!label) return;
  const TextGenerator& layout = LayOut();
  // A line past either end stands for that end of the text: Up on the first gives -1 and position
  // 0, Down on the last of 3 gives 3 and the length.
  const int line = layout.LineOf(editor_.caret()) + direction;
  int position = line < 0 ? 0 : editor_.length();
  if (line >= 0 && line < layout.lineCount()) {
    // This layout covers the whole text, so the caret indexes it without `firstShown_`, even when
    // it stands behind the last unit.
    const float x = layout.characters()[editor_.caret()].position.x;
    position = layout.CharacterAt({x, layout.lines()[line].top});
  }
  editor_.MoveCaret(position, extendSelection);
}

void InputField::MoveCaretTo(const PointerEventData& pointer, bool extendSelection) {
  Vector2 local;
  if (label && RectUtility::ScreenToLocalPoint(label->rectTransform(), pointer.position,
                                               pointer.pressCamera(), local)) {
    // The label's generator knows only the shown part, so its answer counts from `firstShown_`.
    editor_.MoveCaret(firstShown_ + label->generator()->CharacterAt(local), extendSelection);
  }
}

void InputField::ShowText() {
  if (placeholder) placeholder->setEnabled(text_.empty());
  if (!label) return;
  // Must precede `ScrollToCaret`, whose layout takes its settings from the label.
  label->setWrap(multiline);
  const int end = ScrollToCaret();
  label->setText(String::FromUtf16(ShownText().substr(firstShown_, end - firstShown_)));
}

void InputField::ShowCaret() {
  if (!isFocused() || !label || !label->IsActive()) {
    if (caret_) caret_->Show({});
    return;
  }
  const bool selects = editor_.hasSelection();
  // At 2 blinks a second the period is 0.5 s, and the caret is lit for the first 0.25 s of it. A
  // selection does not blink.
  const float period = caretBlinkRate > 0 ? 1 / caretBlinkRate : 0;
  const bool lit =
      period <= 0 || Math::Repeat(Time::unscaledTime() - blinkStart_, period) < period / 2;
  caret_ = CaretGraphic::Over(label->rectTransform());
  caret_->setColor(selects ? selectionColor : caretColor());
  caret_->Show(selects || lit ? MarksOf(*label->generator(), editor_.selectionStart() - firstShown_,
                                        editor_.selectionEnd() - firstShown_, caretWidth_)
                              : std::vector<Rect>());
}

const TextGenerator& InputField::LayOut() {
  if (!layout_) layout_ = New<TextGenerator>();
  TextSettings settings = label->GetGenerationSettings(label->rect().size());
  // Scrolling and moving by line need positions below the area too. `Generate` skips the work
  // while text and settings stay the same, so repeated calls in a frame cost little.
  settings.truncate = false;
  layout_->Generate(String::FromUtf16(ShownText()), settings);
  return *layout_;
}

std::u16string InputField::ShownText() const {
  // One star for each unit keeps caret and selection positions the same in both texts.
  return isStarred() ? std::u16string(editor_.length(), asteriskChar) : editor_.text();
}

int InputField::ScrollToCaret() {
  const TextGenerator& layout = LayOut();
  // Without focus the text shows from its start. With it, a caret before the window pulls the
  // window back, which also keeps `firstShown_` inside a text that got shorter.
  const int caret = isFocused() ? editor_.caret() : 0;
  firstShown_ = std::min(firstShown_, caret);

  if (multiline) {
    const std::vector<UILineInfo>& lines = layout.lines();
    const auto fits = [&](int first, int last) {
      return lines[first].top - lines[last].top + lines[last].height <= label->rect().height;
    };
    int first = layout.LineOf(firstShown_);
    int last = layout.LineOf(caret);
    while (first < last && !fits(first, last)) ++first;
    while (last + 1 < layout.lineCount() && fits(first, last + 1)) ++last;
    firstShown_ = lines[first].firstCharacter;
    return last + 1 < layout.lineCount() ? lines[last + 1].firstCharacter : editor_.length();
  }

  const auto fits = [&, width = label->rect().width](int first, int end) {
    return layout.characters()[end].position.x - layout.characters()[first].position.x <= width;
  };
  // Units leave on the left until the caret fits, join on the right, then join on the left if room
  // remains, as after a deletion. With units 10 wide in a label 50 wide, a caret at 8 moves the
  // start from 0 to 3, since 80 - 30 = 50.
  int end = caret;
  while (firstShown_ < end && !fits(firstShown_, end)) ++firstShown_;
  while (end < editor_.length() && fits(firstShown_, end + 1)) ++end;
  while (firstShown_ > 0 && fits(firstShown_ - 1, end)) --firstShown_;
  // The window must not begin with the second half of a surrogate pair, so it gives up that unit.
  if (firstShown_ < end && IsSecondOfPair(editor_.text(), firstShown_)) ++firstShown_;
  return end;
}

}  // namespace kr
