/*
 * Drives text fields and dropdowns with injected keys, text and clicks, and checks what they hold
 * and what they show. The fixture builds a field with its label, and a test focuses it by a click
 * or Activate before it types. Type and Tap settle after the input, so that the field has taken it
 * in before anything is compared.
 */
#include "base/service.h"
#include "platform/engine/input/input_state.h"
#include "platform/engine/ui/ui_test.h"
#include "platform/engine/ui/widgets/toggle.h"
#include "platform/packages/text_mesh/components/dropdown.h"
#include "platform/packages/text_mesh/components/text_field.h"
#include "platform/packages/text_mesh/components/ui_label.h"

namespace kr::text_mesh {
namespace {

class TextFieldTest : public UITest {
 protected:
  TextFieldTest() {
    field = Add<Image>({0, 0, 100, 30})->gameObject()->AddComponent<TextField>();
    field->label = Add<UILabel>({0, 0, 100, 30}, field);
    field->viewport = field->rectTransform();
    // Focus would otherwise select the existing text, and the first key would replace it.
    field->selectsAllOnFocus = false;
  }

  static void Type(const char* text) {
    InputInjector::TypeText(text);
    Settle();
  }

  static void Tap(KeyCode key) {
    InputInjector::TapKey(key);
    Settle();
  }

  Ref<TextField> field;
};

TEST_F(TextFieldTest, EachContentLetsItsOwnThrough) {
  using Content = TextField::Content;
  // Each content gets the same keys, "-1.a@ @2.". A decimal refuses the second point, an email
  // address the space and the second @, and a pin keeps its digits but shows stars.
  const std::tuple<Content, const char*, const char*> cases[] = {
      {Content::Integer, "-12", "-12"},
      {Content::Decimal, "-1.2", "-1.2"},
      {Content::Email, "-1.a@2.", "-1.a@2."},
      {Content::Pin, "12", "**"}};
  Click({50, 15});
  for (const auto& [content, text, shown] : cases) {
    field->setText("");
    field->setContent(content);
    Type("-1.a@ @2.");
    EXPECT_EQ(field->text().text(), text);
    EXPECT_EQ(field->label->text().text(), shown);
  }
}

TEST_F(TextFieldTest, TheKeyboardOpensAsTheFieldSaysAndWhatItLacksIsNotTyped) {
  const auto placeholder = Add<UILabel>({0, 0, 100, 30}, field);
  placeholder->setText("Mail");
  field->placeholder = placeholder;
  field->keyboard = TextField::Keyboard::Email;
  field->echo = TextField::Echo::Masked;
  field->characterLimit = 4;
  field->hidesKeyboardField = true;
  field->Activate();
  // The email keyboard has no accented letter, so that one is dropped and does not use up the
  // limit of 4; "e" is then one too many.
  Type("a\u00e9bcde");
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(field->label->text(), "****");

  const Ref<OnScreenKeyboard> opened = Service<InputState>().keyboard;
  EXPECT_TRUE(opened->secure() && OnScreenKeyboard::hideInput());
  EXPECT_EQ(opened->placeholder(), "Mail");
  EXPECT_EQ(opened->kind(), OnScreenKeyboard::Kind::EmailAddress);
}

TEST_F(TextFieldTest, TheCaretSkipsMarkupAndEscapeUndoes) {
  field->setText("a<b>bc</b>");
  field->Activate();
  // The caret counts shown characters, here 3, while textPosition counts the tags too: after Left
  // it is 4, just behind "a<b>".
  EXPECT_EQ(field->caretPosition(), 3);
  Tap(KeyCode::Backspace);
  EXPECT_EQ(field->text(), "a<b>b</b>");
  Tap(KeyCode::Left);
  EXPECT_EQ(field->textPosition(), 4);
  Tap(KeyCode::Escape);
  EXPECT_EQ(field->text(), "a<b>bc</b>");
  EXPECT_TRUE(field->wasCancelled() && !field->isFocused());
}

TEST_F(TextFieldTest, TheLabelMovesToKeepTheCaretInView) {
  Click({50, 15});
  Type("much too long for it");
  // The end of the text is kept one unit inside the field's right edge at 100.
  EXPECT_NEAR(ScreenRectOf(field->label).x + field->label->preferredWidth(), 99, 0.1);
  Tap(KeyCode::Home);
  EXPECT_NEAR(ScreenRectOf(field->label).x, 0, 0.1);
}

TEST_F(TextFieldTest, ALineLimitRefusesFurtherLines) {
  field->lines = TextField::Lines::Many;
  field->lineLimit = 2;
  Click({50, 15});
  for (const char* line : {"a", "b"}) {
    Type(line);
    Tap(KeyCode::Enter);
  }
  // The second Enter would begin a third line and is refused.
  EXPECT_EQ(field->text(), "a\nb");
  Tap(KeyCode::Up);
  EXPECT_EQ(field->textPosition(), 1);
}

using DropdownTest = UITest;

TEST_F(DropdownTest, AClickOnAnItemChoosesItAndOneBesideOnlyCloses) {
  const auto dropdown = Add<Image>({0, 270, 100, 30})->gameObject()->AddComponent<Dropdown>();
  dropdown->captionLabel = Add<UILabel>({0, 0, 100, 30}, dropdown);
  dropdown->listTemplate = AddRect({0, -200, 100, 200}, dropdown);
  dropdown->listTemplate->gameObject()->SetActive(false);
  dropdown->itemLabel =
      Add<UILabel>({0, 0, 100, 30}, Add<Toggle>({0, 0, 100, 30}, dropdown->listTemplate));
  dropdown->AddOptions(List<String>::Of({"one", "two", "three"}));

  // The list hangs below the dropdown from 270 down, with items 30 high, so 195 lies in the third,
  // from 180 to 210. The second click misses the list and leaves "three" chosen.
  for (const Vector2 target : {Vector2{50, 195}, Vector2{300, 50}}) {
    Click({50, 285});
    StepSeconds(0.2f);
    ASSERT_TRUE(dropdown->isExpanded());
    Click(target);
    StepSeconds(0.3f);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->captionLabel->text(), "three");
    // What remains is the caption and the template; the opened list is gone.
    EXPECT_EQ(dropdown->transform()->childCount(), 2);
  }
}

}  // namespace

}  // namespace kr::text_mesh
