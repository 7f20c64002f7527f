#pragma once

#include "platform/engine/gui/gui_event.h"
#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/ui/text/text_editor.h"
#include "platform/engine/ui/widgets/caret_graphic.h"
#include "platform/engine/ui/widgets/scrollbar.h"
#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {

/// A text that the user edits while it has the focus. Its label holds the whole text and is moved
/// about so that the caret stays within the viewport.
///
/// A text position counts the UTF-16 units of the text; a caret position counts the characters that
/// the label shows, without the markup.
class TextField
    : public Extends<TextField, Selectable, ICanvasElement, ILayoutElement, IPointerClickHandler,
                     IBeginDragHandler, IDragHandler, IEndDragHandler, IScrollHandler,
                     IUpdateSelectedHandler, ISubmitHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.TextField", Module::TextMesh);
  static void Reflect(MemberTable& members);

  using ChangeEvent =
      NamedEvent<"TextMesh.TextField+ChangeEvent", Module::TextMesh, UIEvent<String>>;
  using SubmitEvent =
      NamedEvent<"TextMesh.TextField+SubmitEvent", Module::TextMesh, UIEvent<String>>;
  using FocusEvent = NamedEvent<"TextMesh.TextField+FocusEvent", Module::TextMesh, UIEvent<String>>;
  /// With the text, and the text positions of the anchor and the caret.
  using RangeEvent =
      NamedEvent<"TextMesh.TextField+RangeEvent", Module::TextMesh, UIEvent<String, int, int>>;
  using KeyboardEvent = NamedEvent<"TextMesh.TextField+KeyboardEvent", Module::TextMesh,
                                   UIEvent<OnScreenKeyboard::Status>>;
  /// Gets the text, a position in it and what was typed there; gives what to insert, or 0.
  using Validator = NamedDelegate<"TextMesh.TextField+Validator", Module::TextMesh,
                                  char16_t(String, int, char16_t)>;

  /// A choice of the echo, the keyboard and the rule together.
  enum class Content { Any, Integer, Decimal, Alphanumeric, Email, Password, Pin };
  friend constexpr TypeDecl DeclareType(Content) {
    return DeclareEnum("TextMesh.TextField+Content", Module::TextMesh);
  }
  enum class Lines { Single, WrappedUntilEnter, Many };
  friend constexpr TypeDecl DeclareType(Lines) {
    return DeclareEnum("TextMesh.TextField+Lines", Module::TextMesh);
  }
  enum class Echo { Plain, Masked };
  friend constexpr TypeDecl DeclareType(Echo) {
    return DeclareEnum("TextMesh.TextField+Echo", Module::TextMesh);
  }
  /// The keys that the on-screen keyboard offers; what it lacks is not typed.
  enum class Keyboard { Text, Numbers, Email };
  friend constexpr TypeDecl DeclareType(Keyboard) {
    return DeclareEnum("TextMesh.TextField+Keyboard", Module::TextMesh);
  }
  enum class Rule { None, Digits, Integer, Decimal, Alphanumeric, Email };
  friend constexpr TypeDecl DeclareType(Rule) {
    return DeclareEnum("TextMesh.TextField+Rule", Module::TextMesh);
  }

  /// Setting it is subject to the character limit alone.
  String text() const { return text_; }
  void setText(const String& text) { Set(text, /*notify=*/true); }
  void SetTextWithoutNotify(const String& text) { Set(text, /*notify=*/false); }

  Content content() const { return content_; }
  void setContent(Content content);
  bool isMultiline() const { return lines != Lines::Single; }

  /// Those of the label. Setting them reaches the placeholder too.
  float pointSize() const { return label ? label->fontSize() : 0; }
  void setPointSize(float size);
  Ref<FontAsset> font() const { return label ? label->font() : nullptr; }
  void setFont(const Ref<FontAsset>& font);

  /// The selection lies between the anchor and the focus. Setting a position moves both.
  int textFocus() const { return editor_.caret(); }
  void setTextFocus(int position) { editor_.MoveCaret(position, /*extendSelection=*/true); }
  int textAnchor() const { return editor_.anchor(); }
  void setTextAnchor(int position);
  int textPosition() const { return textFocus(); }
  void setTextPosition(int position) { editor_.MoveCaret(position); }
  int caretFocus() { return ToCaretPosition(textFocus()); }
  void setCaretFocus(int position) { setTextFocus(ToTextPosition(position)); }
  int caretAnchor() { return ToCaretPosition(textAnchor()); }
  void setCaretAnchor(int position) { setTextAnchor(ToTextPosition(position)); }
  int caretPosition() { return caretFocus(); }
  void setCaretPosition(int position) { setTextPosition(ToTextPosition(position)); }

  void MoveToTextStart(bool extendSelection) { editor_.MoveCaret(0, extendSelection); }
  void MoveToTextEnd(bool extendSelection) { editor_.MoveCaret(editor_.length(), extendSelection); }
  /// Of the line as it is laid out, or of the whole text.
  void MoveToLineStart(bool extendSelection, bool ofWholeText);
  void MoveToLineEnd(bool extendSelection, bool ofWholeText);
  void ReleaseSelection() { editor_.MoveCaret(editor_.caret()); }

  bool isFocused() const { return isFocused_; }
  /// Whether Escape ended the last editing.
  bool wasCancelled() const { return wasCancelled_; }
  void Activate();
  void Deactivate(bool clearSelection = false);
  /// Takes the pointer of an immediate-mode panel: a press sets the caret, and holding selects.
  void ProcessEvent(GuiEvent& event);
  /// Brings the label and the placeholder up to date at once.
  void UpdateLabel();

  void OnPointerDown(const Ref<PointerEventData>& event) override;
  void OnPointerClick(const Ref<PointerEventData>& event) override;
  void OnBeginDrag(const Ref<PointerEventData>& event) override { isDragging_ = Accepts(event); }
  void OnDrag(const Ref<PointerEventData>& event) override;
  void OnEndDrag(const Ref<PointerEventData>&) override { isDragging_ = false; }
  void OnScroll(const Ref<PointerEventData>& event) override;
  void OnSelect(const Ref<EventData>& event) override;
  void OnDeselect(const Ref<EventData>& event) override;
  void OnUpdateSelected(const Ref<EventData>& event) override;
  void OnSubmit(const Ref<EventData>&) override { Activate(); }

  void Rebuild(CanvasUpdateStage stage) override;
  float preferredWidth() const override { return label ? label->preferredWidth() : 0; }
  float preferredHeight() const override { return label ? label->preferredHeight() : 0; }
  int layoutPriority() const override { return 1; }

  Ref<Label> label;
  /// Enabled only while the text is empty.
  Ref<Graphic> placeholder;
  /// Without one the label stays where it is.
  Ref<RectTransform> viewport;
  /// 0 at the top of the text.
  Ref<Scrollbar> scrollbar;
  /// Lines to a step of the wheel.
  float scrollSensitivity = 1;

  Lines lines = Lines::Single;
  Echo echo = Echo::Plain;
  Rule rule = Rule::None;
  /// While it is set it takes the place of the rule.
  Validator validator;
  char16_t maskCharacter = '*';
  /// In UTF-16 units, and in lines as they are laid out; 0 for no limit.
  int characterLimit = 0;
  int lineLimit = 0;
  bool readOnly = false;
  bool richText = true;
  /// Shows the markup itself while it has the focus.
  bool editsMarkup = false;
  bool selectsAllOnFocus = true;
  /// Scrolls back to the start when the editing ends.
  bool resetsOnDeactivation = true;
  bool restoresOnEscape = true;
  /// Edits without the on-screen keyboard.
  bool hidesKeyboard = false;
  Keyboard keyboard = Keyboard::Text;
  /// Opens the on-screen keyboard without the line of text above it.
  bool hidesKeyboardField = false;

  /// Blinks to a second.
  float caretBlinkRate = 1;
  int caretWidth = 1;
  /// Without this the caret has the label's colour.
  bool hasOwnCaretColor = false;
  Color caretColor = Color::black();
  Color selectionColor{0.3f, 0.55f, 1, 0.4f};

  Ref<ChangeEvent> onValueChanged = New<ChangeEvent>();
  /// Enter raises the first; every end of the editing raises the second.
  Ref<SubmitEvent> onSubmit = New<SubmitEvent>();
  Ref<SubmitEvent> onEndEdit = New<SubmitEvent>();
  Ref<FocusEvent> onSelect = New<FocusEvent>();
  Ref<FocusEvent> onDeselect = New<FocusEvent>();
  Ref<RangeEvent> onRangeSelected = New<RangeEvent>();
  Ref<RangeEvent> onRangeReleased = New<RangeEvent>();
  Ref<KeyboardEvent> onKeyboardChanged = New<KeyboardEvent>();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void DropReferences() override;

 private:
  void Set(const String& text, bool notify);
  OnScreenKeyboard::Options KeyboardOptions() const;
  void Commit(bool notify);
  void Apply(const Keystroke& keystroke);
  void Finish(KeyCode key);
  bool Navigate(const Keystroke& keystroke);
  bool Erase(KeyCode key);
  void Insert(std::u16string typed);
  char16_t Validate(const std::u16string& text, int position, char16_t typed) const;
  void MoveCaretTo(Vector2 localPoint, bool extendSelection);
  void MoveCaretTo(const PointerEventData& pointer, bool extendSelection);
  void AnnounceSelection();

  /// The label's text info for the text as it is now; an empty one without a label.
  Ref<TextInfo> LayOut();
  int ToCaretPosition(int textPosition);
  int ToTextPosition(int caretPosition);
  Rect CaretRect();
  void Scroll();
  void ShowCaret();

  String text_ = "";
  Content content_ = Content::Any;

  TextEditor editor_;
  String textBeforeEditing_;
  Ref<OnScreenKeyboard> session_;
  Ref<CaretGraphic> caret_;
  bool isFocused_ = false;
  bool wasCancelled_ = false;
  bool isDragging_ = false;
  float blinkStart_ = 0;
  /// The anchor and the caret that listeners last heard of.
  std::pair<int, int> announced_;
  /// How far the label is moved, and how far it should be.
  Vector2 scrolled_;
  Vector2 wantedScroll_;
  int followedCaret_ = -1;
  float scrollbarValue_ = 0;
};

}  // namespace kr::text_mesh
