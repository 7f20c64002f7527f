#pragma once

#include <algorithm>

#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/ui/events/ui_event.h"
#include "platform/engine/ui/text/text_editor.h"
#include "platform/engine/ui/widgets/selectable.h"

namespace kr {

class CaretGraphic;
class GuiEvent;
class Text;
class TextGenerator;

/// A text that the user edits while it has the focus. Its label shows as much as fits around the
/// caret. Enter or a press elsewhere ends the editing; Escape ends it and undoes it.
class InputField : public Extends<InputField, Selectable, IPointerClickHandler, IDragHandler,
                                  IUpdateSelectedHandler, ISubmitHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.UI.InputField", Module::EngineUI);
  static void Reflect(MemberTable& members);

  using ChangeEvent =
      NamedEvent<"Engine.UI.InputField+ChangeEvent", Module::EngineUI, UIEvent<String>>;
  using SubmitEvent =
      NamedEvent<"Engine.UI.InputField+SubmitEvent", Module::EngineUI, UIEvent<String>>;
  /// Gets the text, a position in it and what was typed there; gives what to insert, or 0.
  using Validator = NamedDelegate<"Engine.UI.InputField+Validator", Module::EngineUI,
                                  char16_t(String, int, char16_t)>;

  /// What may be typed. A password takes anything and shows only stars.
  enum class Content { Any, Integer, Decimal, Alphanumeric, Password };
  friend constexpr TypeDecl DeclareType(Content) {
    return DeclareEnum("Engine.UI.InputField+Content", Module::EngineUI);
  }

  /// One line, where Enter ends the editing; or many, where Enter ends it or breaks the line.
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };
  friend constexpr TypeDecl DeclareType(LineType) {
    return DeclareEnum("Engine.UI.InputField+LineType", Module::EngineUI, 2);
  }

  /// The keys that the on-screen keyboard offers while it is edited; what it lacks is not typed.
  enum class KeyboardKind { Default, Numbers, Email, Url, Phone };
  friend constexpr TypeDecl DeclareType(KeyboardKind) {
    return DeclareEnum("Engine.UI.InputField+KeyboardKind", Module::EngineUI, 4);
  }

  /// Setting it is subject to the character limit alone.
  String text() const { return text_; }
  void setText(const String& text) { Set(text, /*notify=*/true); }
  void SetTextWithoutNotify(const String& text) { Set(text, /*notify=*/false); }

  int caretPosition() const { return editor_.caret(); }
  void setCaretPosition(int position) { editor_.MoveCaret(position); }
  /// The other end of the selection.
  int selectionAnchor() const { return editor_.anchor(); }
  void setSelectionAnchor(int anchor) { SelectRange(anchor, editor_.caret()); }
  void SelectRange(int anchor, int caret);
  /// Puts the caret before the first unit or after the last, selecting on the way if `shift`.
  void MoveTextStart(bool shift) { editor_.MoveCaret(0, shift); }
  void MoveTextEnd(bool shift) { editor_.MoveCaret(editor_.length(), shift); }
  /// Whether the last editing ended with the text put back as it was.
  bool wasCanceled() const { return wasCanceled_; }

  bool isFocused() const { return static_cast<bool>(keyboard_); }
  /// The keyboard of the editing in progress, or null.
  Ref<OnScreenKeyboard> keyboard() const { return keyboard_; }
  LineType lineType() const;
  void setLineType(LineType type);
  /// Shows the text and the caret as they are now, without waiting for the end of the frame.
  void ForceLabelUpdate();
  void Activate();
  void Deactivate() override;
  /// Applies a key event from the immediate-mode GUI as if the key had been struck, while the
  /// field is being edited, and marks the event used. Other events are left alone.
  void ProcessEvent(const Ref<GuiEvent>& event);

  void OnPointerDown(const Ref<PointerEventData>& event) override;
  void OnPointerClick(const Ref<PointerEventData>& event) override;
  void OnDrag(const Ref<PointerEventData>& event) override;
  void OnSelect(const Ref<EventData>& event) override;
  void OnDeselect(const Ref<EventData>& event) override;
  void OnUpdateSelected(const Ref<EventData>& event) override;
  void OnSubmit(const Ref<EventData>& event) override;

  Ref<Text> label;
  /// Enabled only while the text is empty.
  Ref<Graphic> placeholder;
  Content content = Content::Any;
  /// In UTF-16 units; 0 for no limit.
  int characterLimit = 0;
  bool multiline = false;
  /// For many lines: whether Enter ends the editing rather than breaking the line.
  bool enterEnds = false;
  /// For many lines: the most lines that may be typed; 0 for no limit. A line break beyond it
  /// ends the editing instead.
  int lineLimit = 0;
  bool readOnly = false;
  Color selectionColor{0.3f, 0.55f, 1, 0.4f};
  /// Blinks a second; 0 or less keeps the caret lit.
  float caretBlinkRate = 1;
  /// `Password` stars the text whatever the content; a phone's keyboard would also stop
  /// suggesting words.
  enum class InputKind { Standard, AutoCorrect, Password };
  friend constexpr TypeDecl DeclareType(InputKind) {
    return DeclareEnum("Engine.UI.InputField+InputKind", Module::EngineUI, 2);
  }
  InputKind inputKind = InputKind::Standard;
  /// Whether being selected, by the arrows or by a call, starts the editing.
  bool activatesOnSelect = true;
  /// Whether Escape puts back the text from before the editing.
  bool restoresOnEscape = true;
  /// What a password shows for each unit.
  char16_t asteriskChar = u'*';
  /// In units of the label; at least 1.
  int caretWidth() const { return caretWidth_; }
  void setCaretWidth(int width) { caretWidth_ = std::clamp(width, 1, kWidestCaret); }
  /// The caret takes the label's colour unless it has one of its own.
  Color caretColor() const;
  void setCaretColor(Color color);
  bool customCaretColor = false;
  KeyboardKind keyboardKind = KeyboardKind::Default;
  /// Opens the on-screen keyboard without the line of text above it.
  bool hideMobileInput = false;

  /// While it is set it takes the place of the content's own rule.
  Validator validator;
  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();
  /// Raised whenever the editing ends.
  Ref<SubmitEvent> onEndEdit = New<SubmitEvent>();
  /// Raised before the end of the editing only when Enter ended it.
  Ref<SubmitEvent> onSubmit = New<SubmitEvent>();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void DropReferences() override;

 private:
  void Set(const String& text, bool notify);
  bool isAtLineLimit() const;
  bool isStarred() const {
    return content == Content::Password || inputKind == InputKind::Password;
  }
  OnScreenKeyboard::Options KeyboardOptions() const;
  void Commit(bool notify);
  void Apply(const Keystroke& keystroke);
  void Insert(std::u16string typed);
  char16_t Validate(const std::u16string& text, int position, char16_t typed) const;
  void MoveCaretByLine(int direction, bool extendSelection);
  void MoveCaretTo(const PointerEventData& pointer, bool extendSelection);

  void ShowText();
  void ShowCaret();
  /// Its whole text as the label would lay it out, starred for a password.
  const TextGenerator& LayOut();
  std::u16string ShownText() const;
  /// Moves the first unit that shows so that the caret does too; gives the end of what fits.
  int ScrollToCaret();

  static constexpr int kWidestCaret = 5;

  String text_ = "";
  int caretWidth_ = 1;
  Color caretColor_{0.2f, 0.2f, 0.2f, 1};
  String textBeforeEditing_;
  TextEditor editor_;
  Ref<OnScreenKeyboard> keyboard_;
  Ref<TextGenerator> layout_;
  Ref<CaretGraphic> caret_;
  int firstShown_ = 0;
  float blinkStart_ = 0;
  bool wasCanceled_ = false;
};

}  // namespace kr
