/*
 * Types into a text field through injected keys, the pointer, GUI events and direct calls, and
 * checks its text, selection, label and notices. The fixture's constructor builds the field and
 * clicks it, so each test starts in the middle of editing. Type and Tap send their keys and then
 * settle, so the expectations after them see the finished state. The label can differ from the
 * text, since it may be masked or cut to what fits.
 */
#include "platform/engine/ui/widgets/input_field.h"

#include <gmock/gmock.h>

#include "platform/engine/gui/gui_event.h"
#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/ui_test.h"

namespace kr {
namespace {

using enum KeyCode;

class InputFieldTest : public UITest {
 protected:
  InputFieldTest() {
    field->label = Add<Text>({0, 0, 100, 40}, field);
    field->placeholder = Add<Text>({0, 0, 100, 40}, field);
    // Notes the text each time the editing ends, whether by Enter, by Escape or by a click
    // elsewhere.
    field->onEndEdit->AddListener([this](const String& text) { submitted.push_back(text.text()); });
    Click({50, 20});
  }

  static void Type(std::string_view text) {
    InputInjector::TypeText(text);
    Settle();
  }

  static void Tap(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) InputInjector::TapKey(key);
    Settle();
  }

  // Member initialisers run before the constructor's body, so the field exists by the time the
  // body hangs the label and placeholder on it.
  Ref<InputField> field = Add<Image>({0, 0, 100, 40})->gameObject()->AddComponent<InputField>();
  std::vector<std::string> submitted;
};

TEST_F(InputFieldTest, KeysEditAndEndTheEditing) {
  EXPECT_TRUE(field->placeholder->enabled() && OnScreenKeyboard::isAnyVisible());
  Type("a😀cd");
  // Two steps left put the caret between the emoji and "c". Backspace then removes the whole
  // emoji, though it takes two UTF-16 units, and Delete removes the "c".
  Tap({Left, Left, Backspace, Delete});
  EXPECT_EQ(field->label->text(), "ad");
  EXPECT_FALSE(field->placeholder->enabled());

  InputInjector::PressKey(Shift);
  // The caret stands after "a", so Shift with Home selects that letter, and "ol" replaces it to
  // give "old".
  Tap({Home});
  InputInjector::ReleaseKey(Shift);
  Type("ol");
  Tap({Enter});
  Type("ignored");
  EXPECT_FALSE(field->isFocused() || OnScreenKeyboard::isAnyVisible());

  // The field is still selected after the editing ended, so Enter starts it again with the caret
  // at the end. Escape then brings back "old", which is also what the second notice carries.
  Tap({Enter});
  Type("er");
  EXPECT_EQ(field->text(), "older");
  Tap({Escape});
  EXPECT_THAT(submitted, testing::ElementsAre("old", "old"));
}

TEST_F(InputFieldTest, KeyEventsOfTheImmediateGuiEditLikeStruckKeys) {
  const auto send = [this](const char* key, GuiEventKind kind = GuiEventKind::KeyDown) {
    const Ref<GuiEvent> event = GuiEvent::KeyboardEvent(key);
    event->kind = kind;
    field->ProcessEvent(event);
    // The kind tells whether the field consumed the event: it turns to Used if so and otherwise
    // stays as it was sent.
    return event->kind;
  };
  EXPECT_EQ(send("a"), GuiEventKind::Used);
  // After "abc", one step left and a backspace remove the "b" and leave the caret at 1. Shift with
  // Home then keeps the anchor at 1 and takes the caret to 0.
  for (const char* key : {"b", "c", "left", "backspace", "#home"}) send(key);
  EXPECT_EQ(send("x", GuiEventKind::KeyUp), GuiEventKind::KeyUp);
  EXPECT_EQ(field->text(), "ac");
  EXPECT_EQ(field->selectionAnchor(), 1);
  EXPECT_EQ(field->caretPosition(), 0);

  send("return");
  EXPECT_FALSE(field->isFocused());
  EXPECT_THAT(submitted, testing::ElementsAre("ac"));
  // The editing is over, so the key is left for others and the text stays as it is.
  EXPECT_EQ(send("z"), GuiEventKind::KeyDown);
  EXPECT_EQ(field->text(), "ac");
}

TEST_F(InputFieldTest, AnEscapeIsToldApartAndTheEndsAreReachedByCall) {
  Type("abc");
  field->MoveTextStart(false);
  // Passing true extends the selection, so the anchor stays at 0 while the caret goes to the end.
  field->MoveTextEnd(true);
  EXPECT_EQ(field->selectionAnchor(), 0);
  EXPECT_EQ(field->caretPosition(), 3);
  field->content = InputField::Content::Password;
  field->asteriskChar = u'#';
  Settle();
  EXPECT_EQ(field->label->text(), "###");
  Tap({Enter});
  EXPECT_FALSE(field->wasCanceled());
  Click({50, 20});
  Type("d");
  Tap({Escape});
  EXPECT_TRUE(field->wasCanceled());
  EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndSelects) {
  Type("00000");
  StepSeconds(1);
  // The drag runs from after the first digit to after the third, so "x" replaces two of the five
  // zeros.
  Drag({10, 30}, {28, 30});
  Type("x");
  EXPECT_EQ(field->text(), "0x00");
  Click({300, 200});
  EXPECT_THAT(submitted, testing::ElementsAre("0x00"));
}

TEST_F(InputFieldTest, ContentLimitAndValidatorFilterWhatIsTyped) {
  using enum InputField::Content;
  for (const auto& [content, shown] : {std::pair{Integer, "-1253"},
                                       {Decimal, "-12.5"},
                                       {Alphanumeric, "1a253"},
                                       {Password, "*****"}}) {
    field->setText(nullptr);
    field->content = content;
    field->characterLimit = 5;
    Type("-1a2.5.-34");
    // As an integer, the input loses the letter, both points and the second minus, and the limit
    // of 5 cuts off the 4: "-1253". As a decimal it keeps one point and is full at "-12.5".
    EXPECT_EQ(field->label->text(), shown);
  }
  field->setText("");
  field->validator = [](const String&, int position, char16_t typed) -> char16_t {
    return typed == 'b' ? 0 : '0' + position;
  };
  Type("abc");
  // The "a" at position 0 becomes '0', the "b" is refused by the 0 returned for it, and the "c"
  // then arrives at position 1 and becomes '1'.
  EXPECT_EQ(field->text(), "01");
}

TEST_F(InputFieldTest, WhatTheKeyboardOfTheFieldsKindLacksIsNotTyped) {
  using enum InputField::KeyboardKind;
  for (const auto& [kind, shown] : {std::pair{Default, "a+1.\u00e9"},
                                    {Numbers, "a+1.\u00e9"},
                                    {Email, "a+1."},
                                    {Phone, "+1."}}) {
    // The keyboard takes its kind when the editing starts, so the field is closed before the
    // change and opened again after it.
    field->Deactivate();
    field->setText("");
    field->keyboardKind = kind;
    field->Activate();
    Type("a+1.\u00e9");
    EXPECT_EQ(field->label->text(), shown);
  }
}

TEST_F(InputFieldTest, TheKeyboardOpensWithTheFieldsSecrecyPlaceholderAndLimit) {
  field->Deactivate();
  Cast<Text>(field->placeholder)->setText("Name");
  field->content = InputField::Content::Password;
  field->characterLimit = 3;
  field->hideMobileInput = true;
  field->Activate();
  const Ref<OnScreenKeyboard> keyboard = field->keyboard();
  EXPECT_TRUE(keyboard->secure() && OnScreenKeyboard::hideInput());
  EXPECT_EQ(keyboard->placeholder(), "Name");
  Type("abcd");
  EXPECT_EQ(keyboard->text, "abc");
}

TEST_F(InputFieldTest, TheLabelShowsWhatFitsAroundTheCaret) {
  Type("0123456789012345678");
  // Eleven digits fit, and the caret at the end of the 19 makes the label show the last eleven.
  // Home brings the first eleven back.
  EXPECT_EQ(field->label->text(), "89012345678");
  Tap({Home});
  EXPECT_EQ(field->label->text(), "01234567890");

  field->multiline = true;
  field->setText("");
  Type("one\ntwo\nthree");
  EXPECT_EQ(field->label->text(), "two\nthree");
  // Two steps up lead from the end of "three" to the end of "one", where Enter breaks the line.
  // The label has room for two lines and now shows the first two.
  Tap({Up, Up, Enter});
  EXPECT_EQ(field->text(), "one\n\ntwo\nthree");
  EXPECT_EQ(field->label->text(), "one\n\n");
}

TEST_F(InputFieldTest, TheLineTypeSaysWhetherEnterEndsTheEditingOrBreaksTheLine) {
  std::vector<std::string> sent;
  field->onSubmit->AddListener([&](const String& text) { sent.push_back(text.text()); });
  field->setLineType(InputField::LineType::MultiLineNewline);
  Type("a");
  Tap({Enter});
  Type("b");
  EXPECT_EQ(field->text(), "a\nb");
  EXPECT_TRUE(field->isFocused());

  field->setLineType(InputField::LineType::MultiLineSubmit);
  EXPECT_TRUE(field->multiline);
  Tap({Enter});
  EXPECT_FALSE(field->isFocused());
  Click({50, 20});
  Tap({Escape});
  EXPECT_THAT(sent, testing::ElementsAre("a\nb"));
  // Enter and Escape both end the editing and are noted here, but of the two only Enter counts as
  // a submit.
  EXPECT_THAT(submitted, testing::ElementsAre("a\nb", "a\nb"));
  field->setLineType(InputField::LineType::SingleLine);
  EXPECT_FALSE(field->multiline);

  field->setLineType(InputField::LineType::MultiLineNewline);
  field->lineLimit = 2;
  Click({50, 20});
  // At the line limit, Enter does not break the line and ends the editing instead.
  Tap({Enter});
  EXPECT_EQ(field->text(), "a\nb") << "two lines already";
  EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TheCaretTakesItsOwnColourAndAWidthWithinBounds) {
  EXPECT_EQ(field->caretColor(), field->label->color());
  field->setCaretColor(Color::red());
  EXPECT_TRUE(field->customCaretColor);
  EXPECT_EQ(field->caretColor(), Color::red());
  field->setCaretWidth(1000);
  // Widths are held between 1 and 5.
  EXPECT_EQ(field->caretWidth(), 5);
  field->setCaretWidth(-3);
  EXPECT_EQ(field->caretWidth(), 1);
  field->setText("abc");
  field->setSelectionAnchor(1);
  EXPECT_EQ(field->selectionAnchor(), 1);
  EXPECT_TRUE(field->keyboard());
  field->ForceLabelUpdate();
  EXPECT_EQ(field->label->text(), "abc");
}

TEST_F(InputFieldTest, EscapeMayKeepTheTextAndSelectingNeedNotStartTheEditing) {
  field->restoresOnEscape = false;
  Type("ab");
  Tap({Escape});
  EXPECT_EQ(field->text(), "ab");
  EXPECT_FALSE(field->wasCanceled() || field->isFocused());

  field->inputKind = InputField::InputKind::Password;
  field->activatesOnSelect = false;
  const Ref<EventSystem> system = EventSystem::current();
  // Clearing the selection first makes the next call a real change, and it is also why the last
  // selected object is null afterwards.
  system->Select(nullptr);
  system->Select(field->gameObject());
  Settle();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(field->label->text(), "**");
  EXPECT_EQ(system->lastSelectedObject(), nullptr);
  field->Activate();
  EXPECT_TRUE(field->isFocused());
}

}  // namespace
}  // namespace kr
