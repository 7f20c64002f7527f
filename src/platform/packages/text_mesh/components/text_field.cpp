/*
 * Turns keystrokes, pointer events and calls from scripts into edits of one text, and shows it
 * through a label that slides behind a viewport. An edit changes editor_ first; Commit then copies
 * it to text_, to the on-screen keyboard and to the listeners. LayOut feeds the label from
 * editor_, not from text_, so an edit can be measured before it is committed, and conversions
 * between text and caret positions rest on that layout. Drawing waits for Rebuild, which
 * LateUpdate requests: it lays out, scrolls and then places the caret, each step needing the one
 * before. Activate and Deactivate bracket an editing and ignore repeated calls.
 */
#include "platform/packages/text_mesh/components/text_field.h"

#include "base/members.h"
#include "platform/engine/input/input.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/rect_utility.h"
#include "platform/engine/ui/text/character_rules.h"
#include "platform/packages/text_mesh/components/text_utility.h"

namespace kr::text_mesh {
namespace {

// Allows one '@' at most. Insert passes the text without its selection, so typing '@' over a
// selected '@' is accepted.
bool FitsEmail(std::u16string_view text, char16_t typed) {
  if (typed == '@') return text.find('@') == text.npos;
  return IsAsciiAlphanumeric(typed) ||
         std::u16string_view(u".!#$%&'*+-/=?^_`{|}~").find(typed) != text.npos;
}

OnScreenKeyboard::Kind KeyboardFor(TextField::Keyboard keyboard) {
  using enum OnScreenKeyboard::Kind;
  // The number contents choose numbers, and decimals need their signs and points.
  constexpr OnScreenKeyboard::Kind kKinds[] = {Default, NumbersAndPunctuation, EmailAddress};
  // The table follows the order of Keyboard. A value outside it, even a negative one, becomes too
  // large an index and falls back to Default.
  const auto index = static_cast<size_t>(keyboard);
  return index < std::size(kKinds) ? kKinds[index] : Default;
}

/// The shift nearest to `shift` that brings the stretch from `low` to `high` into the window.
float ShiftInto(float shift, float low, float high, float windowLow, float windowHigh) {
  // With a window from 0 to 100 and a stretch from 120 to 121, a shift of 0 becomes -21, which
  // puts the high end on the edge. The low end is applied last, so it wins when the stretch is
  // larger than the window.
  return std::max(std::min(shift, windowHigh - high), windowLow - low);
}

}  // namespace

void TextField::Reflect(MemberTable& members) {
  // The validator and the state of the editing are not listed. A text written through this table
  // bypasses Commit; OnEnable hands it to the editor.
  members.Field<&TextField::text_>("text");
  members.Field<&TextField::content_>("content");
  members.Field<&TextField::label>("label");
  members.Field<&TextField::placeholder>("placeholder");
  members.Field<&TextField::viewport>("viewport");
  members.Field<&TextField::scrollbar>("scrollbar");
  members.Field<&TextField::scrollSensitivity>("scrollSensitivity");
  members.Field<&TextField::lines>("lines");
  members.Field<&TextField::echo>("echo");
  members.Field<&TextField::rule>("rule");
  members.Field<&TextField::maskCharacter>("maskCharacter");
  members.Field<&TextField::characterLimit>("characterLimit");
  members.Field<&TextField::lineLimit>("lineLimit");
  members.Field<&TextField::readOnly>("readOnly");
  members.Field<&TextField::richText>("richText");
  members.Field<&TextField::editsMarkup>("editsMarkup");
  members.Field<&TextField::selectsAllOnFocus>("selectsAllOnFocus");
  members.Field<&TextField::resetsOnDeactivation>("resetsOnDeactivation");
  members.Field<&TextField::restoresOnEscape>("restoresOnEscape");
  members.Field<&TextField::hidesKeyboard>("hidesKeyboard");
  members.Field<&TextField::caretBlinkRate>("caretBlinkRate");
  members.Field<&TextField::caretWidth>("caretWidth");
  members.Field<&TextField::hasOwnCaretColor>("hasOwnCaretColor");
  members.Field<&TextField::caretColor>("caretColor");
  members.Field<&TextField::selectionColor>("selectionColor");
  members.Field<&TextField::keyboard>("keyboard");
  members.Field<&TextField::hidesKeyboardField>("hidesKeyboardField");
  members.Field<&TextField::onValueChanged>("onValueChanged");
  members.Field<&TextField::onSubmit>("onSubmit");
  members.Field<&TextField::onEndEdit>("onEndEdit");
  members.Field<&TextField::onSelect>("onSelect");
  members.Field<&TextField::onDeselect>("onDeselect");
  members.Field<&TextField::onRangeSelected>("onRangeSelected");
  members.Field<&TextField::onRangeReleased>("onRangeReleased");
  members.Field<&TextField::onKeyboardChanged>("onKeyboardChanged");
}

void TextField::setContent(Content content) {
  struct Choice {
    Echo echo;
    Keyboard keyboard;
    Rule rule;
  };
  // The rows must keep the order of Content, whose value is the index.
  static constexpr Choice kChoices[] = {
      {Echo::Plain, Keyboard::Text, Rule::None},
      {Echo::Plain, Keyboard::Numbers, Rule::Integer},
      {Echo::Plain, Keyboard::Numbers, Rule::Decimal},
      {Echo::Plain, Keyboard::Text, Rule::Alphanumeric},
      {Echo::Plain, Keyboard::Email, Rule::Email},
      {Echo::Masked, Keyboard::Text, Rule::None},
      {Echo::Masked, Keyboard::Numbers, Rule::Digits},
  };
  const Choice& choice = kChoices[CheckIndex(static_cast<int>(content), std::size(kChoices))];
  content_ = content;
  echo = choice.echo;
  keyboard = choice.keyboard;
  rule = choice.rule;
  // Any leaves the choice of lines alone, though it still resets the echo, the keyboard and the
  // rule.
  if (content != Content::Any) lines = Lines::Single;
}

void TextField::setPointSize(float size) {
  // A placeholder that is some other graphic than a Label casts to null and is skipped.
  for (const Ref<Label>& each : {label, Cast<Label>(placeholder)}) {
    if (each) each->setFontSize(size);
  }
}

void TextField::setFont(const Ref<FontAsset>& font) {
  for (const Ref<Label>& each : {label, Cast<Label>(placeholder)}) {
    if (each) each->setFont(font);
  }
}

void TextField::setTextAnchor(int position) {
  // Moving the caret without extending carries the anchor along, so the focus is saved and then
  // put back by extending. With the anchor at 2 and the focus at 7, setting the anchor to 4
  // selects from 4 to 7.
  const int focus = editor_.caret();
  editor_.MoveCaret(position);
  setTextFocus(focus);
}

void TextField::MoveToLineStart(bool extendSelection, bool ofWholeText) {
  if (ofWholeText || !label) return MoveToTextStart(extendSelection);
  const float y = CaretRect().center().y;
  // Aims one unit to the left of all the text at the caret's height, so the search for the nearest
  // caret ends at the start of that laid-out line, even if it begins by wrapping.
  MoveCaretTo({label->TextBounds(/*visibleOnly=*/false).min().x - 1, y}, extendSelection);
}

void TextField::MoveToLineEnd(bool extendSelection, bool ofWholeText) {
  if (ofWholeText || !label) return MoveToTextEnd(extendSelection);
  const float y = CaretRect().center().y;
  MoveCaretTo({label->TextBounds(/*visibleOnly=*/false).max().x + 1, y}, extendSelection);
}

void TextField::Activate() {
  if (isFocused_ || !IsUsable()) return;
  // Set before Select below, because being selected calls OnSelect, which calls Activate again;
  // the check above then stops it.
  isFocused_ = true;
  wasCancelled_ = false;
  textBeforeEditing_ = text_;
  blinkStart_ = Time::unscaledTime();
  // No text position is -1, so the next Scroll brings the caret into view even if it has not
  // moved.
  followedCaret_ = -1;
  MoveToTextEnd(/*extendSelection=*/false);
  if (selectsAllOnFocus) editor_.SelectAll();
  if (!hidesKeyboard && !readOnly) {
    OnScreenKeyboard::hideInput() = hidesKeyboardField;
    session_ = OnScreenKeyboard::Open(text_, KeyboardOptions());
    RaiseEvent(onKeyboardChanged, OnScreenKeyboard::Status::Visible);
  }
  if (IsActive()) Select();
}

OnScreenKeyboard::Options TextField::KeyboardOptions() const {
  const auto shownPlaceholder = Cast<Label>(placeholder);
  return {.kind = KeyboardFor(keyboard),
          .multiline = lines == Lines::Many,
          .secure = echo == Echo::Masked,
          .placeholder = shownPlaceholder ? shownPlaceholder->text() : String(""),
          .characterLimit = characterLimit};
}

void TextField::Deactivate(bool clearSelection) {
  // Several paths can end the same editing, such as Enter followed by losing the selection. Only
  // the first gets past this line, so onEndEdit is raised once, with isFocused_ already false.
  if (!std::exchange(isFocused_, false)) return;
  if (clearSelection || resetsOnDeactivation) ReleaseSelection();
  if (resetsOnDeactivation) wantedScroll_ = {};
  if (caret_) caret_->Show({});
  // The session is taken out of the field first, so a listener no longer finds it there. Its
  // status is read after closing, to report how it ended.
  if (const Ref<OnScreenKeyboard> session = std::exchange(session_, nullptr)) {
    session->Close();
    RaiseEvent(onKeyboardChanged, session->status());
  }
  RaiseEvent(onEndEdit, text_);
}

void TextField::ProcessEvent(GuiEvent& event) {
  const Ref<Canvas> canvas = label ? label->canvas() : nullptr;
  if (!canvas || !event.isPointerDown()) return;
  // The event counts y downwards from the top, the screen upwards from the bottom: at a height of
  // 1080, 80 becomes 1000.
  const Vector3 position{event.position.x, Screen::height() - event.position.y, 0};
  const Ref<Camera> camera = canvas->isOverlay() ? nullptr : canvas->worldCamera();
  MoveCaretTo(TextUtility::ToLocal(*label, position, camera),
              event.kind == GuiEventKind::PointerHeld);
}

void TextField::Apply(const Keystroke& keystroke) {
  // Restarts the blinking, so the caret stays lit while keys keep coming.
  blinkStart_ = Time::unscaledTime();
  const KeyCode key = keystroke.key;
  // Enter ends the editing for WrappedUntilEnter as well as for Single; only Many takes it as a
  // line break.
  if (key == KeyCode::Escape || (key == KeyCode::Enter && lines != Lines::Many)) {
    Finish(key);
  } else if (!Navigate(keystroke) && !readOnly) {
    if (!Erase(key)) Insert(key == KeyCode::Enter ? u"\n" : keystroke.text);
    Commit(/*notify=*/true);
  }
}

void TextField::UpdateLabel() {
  if (placeholder) placeholder->setEnabled(text_.empty());
  LayOut();
}

void TextField::OnPointerDown(const Ref<PointerEventData>& event) {
  // Read before Activate can set isFocused_. The press that gives the focus must keep the
  // selection of the whole text, if that is wanted; later presses place the caret.
  const bool hadFocus = isFocused_;
  Super::OnPointerDown(event);
  if (!Accepts(event)) return;
  Activate();
  if (hadFocus || !selectsAllOnFocus) MoveCaretTo(*event, /*extendSelection=*/false);
}

void TextField::OnPointerClick(const Ref<PointerEventData>& event) {
  if (!Accepts(event)) return;
  Activate();
  if (event->clickCount > 1) editor_.SelectAll();
}

void TextField::OnDrag(const Ref<PointerEventData>& event) {
  if (isDragging_) MoveCaretTo(*event, /*extendSelection=*/true);
}

void TextField::OnScroll(const Ref<PointerEventData>& event) {
  // Changes only the wish; Scroll limits and applies it. At a sensitivity of 1 and a size of 20, a
  // delta of -1 adds 20, moving the label up.
  if (isMultiline()) wantedScroll_.y -= event->scrollDelta.y * scrollSensitivity * pointSize();
}

void TextField::OnSelect(const Ref<EventData>& event) {
  Super::OnSelect(event);
  RaiseEvent(onSelect, text_);
  Activate();
}

void TextField::OnDeselect(const Ref<EventData>& event) {
  Super::OnDeselect(event);
  // The editing ends first, so onEndEdit is heard before onDeselect.
  Deactivate();
  RaiseEvent(onDeselect, text_);
}

void TextField::OnUpdateSelected(const Ref<EventData>& event) {
  if (!isFocused_) return;
  event->Use();
  for (const Keystroke& keystroke : Input::keystrokes()) {
    // Checked for each keystroke, because Enter or Escape may end the editing midway; the rest are
    // then dropped.
    if (isFocused_) Apply(keystroke);
  }
}

void TextField::Rebuild(CanvasUpdateStage stage) {
  // The viewport's rectangle is needed for scrolling, so this waits until layout has settled it.
  if (stage != CanvasUpdateStage::AfterLayout || !IsActive()) return;
  UpdateLabel();
  if (label && viewport) Scroll();
  if (label && label->IsActive() && isFocused_) ShowCaret();
}

void TextField::OnEnable() {
  Super::OnEnable();
  // Without this the editor could start out empty beside a loaded text, and the first key typed
  // would replace that text on Commit.
  editor_.setText(text_.ToUtf16());
}

void TextField::OnDisable() {
  Super::OnDisable();
  Deactivate();
}

void TextField::LateUpdate() {
  Super::LateUpdate();
  if (!IsInteractable()) Deactivate();
  // The selection is compared here rather than at each change, so several moves between two calls
  // raise one event at most.
  AnnounceSelection();
  // Requested on every call, since the caret blinks and public fields such as echo or lines can
  // change without a setter.
  RequestRebuild();
}

void TextField::DropReferences() {
  validator = nullptr;
  caret_ = nullptr;
  Super::DropReferences();
}

void TextField::Set(const String& text, bool notify) {
  editor_.setText(LimitedTo(text.ToUtf16(), characterLimit));
  Commit(notify);
}

void TextField::Commit(bool notify) {
  // An unchanged text stops here, so keys that were refused and repeated settings raise no event.
  if (!Change(text_, String::FromUtf16(editor_.text()))) return;
  if (session_) session_->text = text_;
  if (IsActive()) SetLayoutDirty();
  if (notify) RaiseEvent(onValueChanged, text_);
}

void TextField::Finish(KeyCode key) {
  wasCancelled_ = key == KeyCode::Escape;
  if (!wasCancelled_) {
    RaiseEvent(onSubmit, text_);
  } else if (restoresOnEscape && isFocused_) {
    // Restored before Deactivate, so that onEndEdit carries the restored text. Listeners of
    // onValueChanged hear of the return too.
    setText(textBeforeEditing_);
  }
  Deactivate();
}

bool TextField::Navigate(const Keystroke& keystroke) {
  const KeyCode key = keystroke.key;
  const bool extend = keystroke.shift;
  if (key == KeyCode::Home) {
    MoveToLineStart(extend, keystroke.control);
  } else if (key == KeyCode::End) {
    MoveToLineEnd(extend, keystroke.control);
  } else if (label && (key == KeyCode::Up || key == KeyCode::Down)) {
    const Rect caret = CaretRect();
    // Aims one caret height above or below the caret's centre, which lands in the neighbouring
    // line; y grows upwards.
    MoveCaretTo(caret.center() + Vector2{0, key == KeyCode::Up ? caret.height : -caret.height},
                extend);
  } else if (label && (key == KeyCode::Left || key == KeyCode::Right) &&
             (extend || !editor_.hasSelection())) {
    // Steps by a shown character, so markup is crossed in one go. A plain arrow key with a
    // selection is left to the editor instead.
    editor_.MoveCaret(ToTextPosition(caretFocus() + (key == KeyCode::Left ? -1 : 1)), extend);
  } else {
    return editor_.ApplyMovement(keystroke);
  }
  return true;
}

// It takes whole characters as the label shows them, so that no tag is left half deleted.
bool TextField::Erase(KeyCode key) {
  if (key != KeyCode::Backspace && key != KeyCode::Delete) return false;
  if (label && !editor_.hasSelection()) {
    // Backspace takes the character before the caret, Delete the one after it: with the caret at
    // 3, characters 2 and 3.
    const int erased = caretFocus() - (key == KeyCode::Backspace ? 1 : 0);
    const Ref<TextInfo> info = LayOut();
    // At either end there is nothing to erase, but the key counts as handled; otherwise Apply
    // would pass it on to Insert.
    if (erased < 0 || erased >= std::ssize(info->usedCharacters())) return true;
    const PlacedCharacter& character = info->usedCharacters()[erased];
    // Selects the character's whole stretch of source, which may be several units long, for the
    // deletion below to remove.
    setTextPosition(character.sourceIndex);
    setTextFocus(character.sourceIndex + character.sourceLength);
  }
  return editor_.ApplyDeletion({key, {}, false, false});
}

void TextField::Insert(std::u16string typed) {
  // Keys without text and control characters end here, except a line break where many lines are
  // allowed.
  if (typed.empty() || (typed[0] < ' ' && !(typed[0] == '\n' && lines == Lines::Many))) return;
  if (session_ && !session_->Offers(typed)) return;
  // A copy without the selection shows what will surround the typed text. With a limit of 5 and
  // two of five units selected, 3 remain, so two more fit and three do not.
  TextEditor rest = editor_;
  rest.ReplaceSelection({});
  if (characterLimit > 0 && rest.length() + std::ssize(typed) > characterLimit) return;
  for (char16_t& unit : typed) {
    // A validator may substitute another character. A single refusal drops the whole insertion,
    // before the editor has been touched.
    unit = Validate(rest.text(), rest.caret(), unit);
    if (unit == 0) return;
  }
  const TextEditor before = editor_;
  editor_.ReplaceSelection(typed);
  // How many lines the text takes is known only once it is laid out, so it is inserted on trial.
  // The saved editor brings back the caret and the selection along with the text.
  if (lineLimit > 0 && LayOut()->lineCount > lineLimit) editor_ = before;
}

char16_t TextField::Validate(const std::u16string& text, int position, char16_t typed) const {
  if (validator) return validator(String::FromUtf16(text), position, typed);
  switch (rule) {
    case Rule::Digits:
      return IsAsciiDigit(typed) ? typed : 0;
    case Rule::Integer:
    case Rule::Decimal:
      return FitsNumber(text, position, typed, rule == Rule::Decimal) ? typed : 0;
    case Rule::Alphanumeric:
      return IsAsciiAlphanumeric(typed) ? typed : 0;
    case Rule::Email:
      return FitsEmail(text, typed) ? typed : 0;
    default:
      return typed;
  }
}

void TextField::MoveCaretTo(Vector2 localPoint, bool extendSelection) {
  editor_.MoveCaret(ToTextPosition(FindCaret(*LayOut(), localPoint)), extendSelection);
}

void TextField::MoveCaretTo(const PointerEventData& pointer, bool extendSelection) {
  if (!label) return;
  const Vector3 position{pointer.position.x, pointer.position.y, 0};
  MoveCaretTo(TextUtility::ToLocal(*label, position, pointer.pressCamera()), extendSelection);
}

void TextField::AnnounceSelection() {
  // Without a selection both ends count as 0, so moving a bare caret is no change. The anchor
  // comes first and may be the larger, when the selection was made backwards.
  const std::pair<int, int> now =
      editor_.hasSelection() ? std::pair(textAnchor(), textFocus()) : std::pair(0, 0);
  const std::pair<int, int> before = std::exchange(announced_, now);
  if (now == before) return;
  if (editor_.hasSelection()) {
    RaiseEvent(onRangeSelected, text_, now.first, now.second);
  } else {
    RaiseEvent(onRangeReleased, text_, before.first, before.second);
  }
}

Ref<TextInfo> TextField::LayOut() {
  const Ref<Label> shown = label;
  if (!shown) return New<TextInfo>();
  const bool isMasked = echo == Echo::Masked;
  shown->Set(&LabelSettings::wrap, isMultiline());
  // Markup is off for masked text, where a mask of '<' must not be read as a tag, and while the
  // markup itself is being edited.
  shown->Set(&LabelSettings::richText, richText && !isMasked && !(editsMarkup && isFocused_));
  // One mask character stands for each UTF-16 unit, so text positions are the same in the mask as
  // in the editor.
  shown->setText(String::FromUtf16(isMasked ? std::u16string(editor_.length(), maskCharacter)
                                            : editor_.text()));
  return shown->CurrentTextInfo();
}

int TextField::ToCaretPosition(int textPosition) {
  if (!label) return textPosition;
  const Ref<TextInfo> info = LayOut();
  // Counts the characters that begin before the position. In "a<b>b</b>" they begin at 0 and 4, so
  // positions 1 to 4 all give caret 1, and 5 gives caret 2.
  return static_cast<int>(std::ranges::count_if(
      info->usedCharacters(),
      [&](const PlacedCharacter& character) { return character.sourceIndex < textPosition; }));
}

int TextField::ToTextPosition(int caretPosition) {
  if (!label) return caretPosition;
  const Ref<TextInfo> info = LayOut();
  const std::span<const PlacedCharacter> characters = info->usedCharacters();
  // Past the last character comes the end of the text, behind any closing tags: in "a<b>b</b>"
  // caret 2 gives 9, while caret 1 gives 4.
  if (caretPosition >= std::ssize(characters)) return editor_.length();
  return caretPosition <= 0 ? 0 : characters[caretPosition].sourceIndex;
}

Rect TextField::CaretRect() {
  const int caret = caretFocus();
  // Relies on an empty range still giving one rectangle, whose height is kept and whose width is
  // replaced.
  Rect rect = MarksOf(*LayOut(), caret, caret).front();
  rect.width = static_cast<float>(caretWidth);
  return rect;
}

void TextField::Scroll() {
  const Ref<RectTransform> moved = label->rectTransform();
  // The viewport as the label would see it if it had not been moved.
  const Rect seen = RectUtility::BoundsIn(moved, viewport);
  const Rect window = Rect::From(seen.position() + scrolled_, seen.size());
  const Bounds text = label->TextBounds(/*visibleOnly=*/false);
  // How far the text reaches beyond the right and the bottom of the window, with room for a caret
  // after the last character; 0 where it fits.
  const Vector2 hidden =
      Vector2::Max({text.max().x + caretWidth - window.xMax(), window.yMin() - text.min().y}, {});

  // A value other than the one stored below means that something else moved the scrollbar. At 0.5
  // with 200 hidden, the label should be moved by 100.
  if (scrollbar && scrollbar->value() != scrollbarValue_)
    wantedScroll_.y = scrollbar->value() * hidden.y;
  // Follows the caret only when it has moved; otherwise the wheel and the scrollbar would be
  // undone by the next rebuild.
  if (isFocused_ && Change(followedCaret_, textFocus())) {
    const Rect caret = CaretRect();
    wantedScroll_ = {
        ShiftInto(wantedScroll_.x, caret.xMin(), caret.xMax(), window.xMin(), window.xMax()),
        ShiftInto(wantedScroll_.y, caret.yMin(), caret.yMax(), window.yMin(), window.yMax())};
  }
  // A negative x moves the label left, at most until the end of the text shows. A positive one is
  // allowed only as far as the text sticks out on the left.
  wantedScroll_.x =
      Math::Clamp(wantedScroll_.x, -hidden.x, std::max(window.xMin() - text.min().x, 0.f));
  wantedScroll_.y = isMultiline() ? Math::Clamp(wantedScroll_.y, 0.f, hidden.y) : 0;
  // Adds only the difference from the last move, so a position given to the label from elsewhere
  // is kept.
  moved->setAnchoredPosition(moved->anchoredPosition() + wantedScroll_ - scrolled_);
  scrolled_ = wantedScroll_;

  if (!scrollbar) return;
  // A window of 100 with 300 hidden gives a handle of 0.25.
  scrollbar->setSize(window.height / (window.height + hidden.y));
  scrollbar->SetValueWithoutNotify(hidden.y > 0 ? scrolled_.y / hidden.y : 0);
  // Read back rather than reused, so that a value adjusted by the scrollbar is not taken for a
  // move at the next rebuild.
  scrollbarValue_ = scrollbar->value();
}

void TextField::ShowCaret() {
  const Ref<CaretGraphic> caret = caret_ = CaretGraphic::Over(label->rectTransform());
  if (editor_.hasSelection()) {
    const int start = ToCaretPosition(editor_.selectionStart());
    const int end = ToCaretPosition(editor_.selectionEnd());
    caret->setColor(selectionColor);
    caret->Show(MarksOf(*LayOut(), start, end));
    return;
  }
  // Lit for the first half of each blink: at a rate of 1, for half a second in every second. A
  // rate of 0 keeps it lit.
  const bool isLit = Math::Repeat((Time::unscaledTime() - blinkStart_) * caretBlinkRate, 1) < 0.5f;
  caret->setColor(hasOwnCaretColor ? caretColor : label->color());
  caret->Show(isLit ? std::vector{CaretRect()} : std::vector<Rect>());
}

}  // namespace kr::text_mesh
