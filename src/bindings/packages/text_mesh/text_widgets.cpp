#include "bindings/engine/ui/event_family.h"
#include "bindings/engine/ui/repeated_members.h"
#include "bindings/library/list_family.h"
#include "platform/packages/text_mesh/components/dropdown.h"
#include "platform/packages/text_mesh/components/text_field.h"

namespace kr {
namespace {

using namespace text_mesh;

void Describe(Wrap<TextField>& w) {
  w.Method<&TextField::SetTextWithoutNotify>("SetTextWithoutNotify(text)");
  w.Method<&TextField::MoveToTextEnd>("MoveToTextEnd(extendSelection)");
  w.Method<&TextField::MoveToTextStart>("MoveToTextStart(extendSelection)");
  w.Method<&TextField::MoveToLineEnd>("MoveToLineEnd(extendSelection, ofWholeText)");
  w.Method<&TextField::MoveToLineStart>("MoveToLineStart(extendSelection, ofWholeText)");
  w.Method<&TextField::OnBeginDrag>("OnBeginDrag(eventData)");
  w.Method<&TextField::OnDrag>("OnDrag(eventData)");
  w.Method<&TextField::OnEndDrag>("OnEndDrag(eventData)");
  w.Method<&TextField::ProcessEvent>("ProcessEvent(guiEvent)");
  w.Method<&TextField::OnUpdateSelected>("OnUpdateSelected(eventData)");
  w.Method<&TextField::OnScroll>("OnScroll(eventData)");
  w.Method<&TextField::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&TextField::OnSubmit>("OnSubmit(eventData)");
  RepeatSelectable(w);
  w.Method<&TextField::UpdateLabel>("UpdateLabel");
  RepeatCanvasElement(w);
  w.Method<&TextField::Activate>("Activate");
  w.Method<&TextField::Activate>("OnControlClick");
  w.Method<&TextField::ReleaseSelection>("ReleaseSelection");
  w.Method<&TextField::Deactivate>("Deactivate(clearSelection)");
  RepeatLayoutInput(w);
  w.Method<&TextField::setPointSize>("SetPointSizeForAll(size)");
  w.Method<&TextField::setFont>("SetFontForAll(font)");

  w.Property<&TextField::text, &TextField::setText>("text");
  w.Property<&TextField::content, &TextField::setContent>("content");
  w.Property<&TextField::pointSize, &TextField::setPointSize>("pointSize");
  w.Property<&TextField::font, &TextField::setFont>("font");
  w.Property<&TextField::textPosition, &TextField::setTextPosition>("textPosition");
  w.Property<&TextField::textAnchor, &TextField::setTextAnchor>("textAnchor");
  w.Property<&TextField::textFocus, &TextField::setTextFocus>("textFocus");
  w.Property<&TextField::caretPosition, &TextField::setCaretPosition>("caretPosition");
  w.Property<&TextField::caretAnchor, &TextField::setCaretAnchor>("caretAnchor");
  w.Property<&TextField::caretFocus, &TextField::setCaretFocus>("caretFocus");
  w.Property<&TextField::isFocused>("isFocused");
  w.Property<&TextField::isMultiline>("isMultiline");
  w.Property<&TextField::wasCancelled>("wasCancelled");
  w.AutoProperty<&TextField::label>("label");
  w.AutoProperty<&TextField::placeholder>("placeholder");
  w.AutoProperty<&TextField::viewport>("viewport");
  w.AutoProperty<&TextField::scrollbar>("scrollbar");
  w.AutoProperty<&TextField::scrollSensitivity>("scrollSensitivity");
  w.AutoProperty<&TextField::lines>("lines");
  w.AutoProperty<&TextField::echo>("echo");
  w.AutoProperty<&TextField::keyboard>("keyboard");
  w.AutoProperty<&TextField::rule>("rule");
  w.AutoProperty<&TextField::validator>("validator");
  w.AutoProperty<&TextField::maskCharacter>("maskCharacter");
  w.AutoProperty<&TextField::characterLimit>("characterLimit");
  w.AutoProperty<&TextField::lineLimit>("lineLimit");
  w.AutoProperty<&TextField::readOnly>("readOnly");
  w.AutoProperty<&TextField::richText>("richText");
  w.AutoProperty<&TextField::editsMarkup>("editsMarkup");
  w.AutoProperty<&TextField::selectsAllOnFocus>("selectsAllOnFocus");
  w.AutoProperty<&TextField::resetsOnDeactivation>("resetsOnDeactivation");
  w.AutoProperty<&TextField::restoresOnEscape>("restoresOnEscape");
  w.AutoProperty<&TextField::hidesKeyboard>("hidesKeyboard");
  w.AutoProperty<&TextField::hidesKeyboardField>("hidesKeyboardField");
  w.AutoProperty<&TextField::caretBlinkRate>("caretBlinkRate");
  w.AutoProperty<&TextField::caretWidth>("caretWidth");
  w.AutoProperty<&TextField::hasOwnCaretColor>("hasOwnCaretColor");
  w.AutoProperty<&TextField::caretColor>("caretColor");
  w.AutoProperty<&TextField::selectionColor>("selectionColor");
  w.AutoProperty<&TextField::onValueChanged>("onValueChanged");
  w.AutoProperty<&TextField::onSubmit>("onSubmit");
  w.AutoProperty<&TextField::onEndEdit>("onEndEdit");
  w.AutoProperty<&TextField::onSelect>("onSelect");
  w.AutoProperty<&TextField::onDeselect>("onDeselect");
  w.AutoProperty<&TextField::onRangeSelected>("onRangeSelected");
  w.AutoProperty<&TextField::onRangeReleased>("onRangeReleased");
  w.AutoProperty<&TextField::onKeyboardChanged>("onKeyboardChanged");
  RepeatLayoutSizes(w);
}

void Describe(Wrap<Dropdown>& w) {
  w.Method<&Dropdown::SetValueWithoutNotify>("SetValueWithoutNotify(value)");
  w.Method<&Dropdown::RefreshCaption>("RefreshCaption");
  w.Method<&Dropdown::AddOptions<Ref<Dropdown::Option>>>("AddOptions(added)");
  w.Method<&Dropdown::AddOptions<String>>("AddOptions(added)");
  w.Method<&Dropdown::AddOptions<Ref<Sprite>>>("AddOptions(added)");
  w.Method<&Dropdown::ClearOptions>("ClearOptions");
  w.Method<&Dropdown::OnPointerClick>("OnPointerClick(eventData)");
  w.Method<&Dropdown::OnSubmit>("OnSubmit(eventData)");
  w.Method<&Dropdown::OnCancel>("OnCancel(eventData)");
  RepeatSelectable(w);
  w.Method<&Dropdown::Show>("Show");
  w.Method<&Dropdown::Hide>("Hide");
  w.AutoProperty<&Dropdown::listTemplate>("listTemplate");
  w.AutoProperty<&Dropdown::captionLabel>("captionLabel");
  w.AutoProperty<&Dropdown::captionImage>("captionImage");
  w.AutoProperty<&Dropdown::placeholder>("placeholder");
  w.AutoProperty<&Dropdown::itemLabel>("itemLabel");
  w.AutoProperty<&Dropdown::itemImage>("itemImage");
  w.AutoProperty<&Dropdown::onValueChanged>("onValueChanged");
  w.AutoProperty<&Dropdown::fadeDuration>("fadeDuration");
  w.Property<&Dropdown::options, &Dropdown::setOptions>("options");
  w.Property<&Dropdown::value, &Dropdown::setValue>("value");
  w.Property<&Dropdown::isExpanded>("isExpanded");
}

void Describe(Wrap<Dropdown::Option>& w) {
  w.Constructor<>();
  w.Constructor<const String&>("(text)");
  w.Constructor<const Ref<Sprite>&>("(image)");
  w.Constructor<const String&, const Ref<Sprite>&>("(text, image)");
  w.AutoProperty<&Dropdown::Option::text>("text");
  w.AutoProperty<&Dropdown::Option::image>("image");
}

}  // namespace

void AddTextWidgetRows(Rows& rows) {
  rows.Add<TextField>(Describe);
  AddDelegate<TextField::Validator>(rows, "(text, charIndex, addedChar)");
  AddStandaloneEvent<TextField::RangeEvent>(rows);
  AddDerivedEvent<TextField::ChangeEvent>(rows);
  AddDerivedEvent<TextField::SubmitEvent>(rows);
  AddDerivedEvent<TextField::FocusEvent>(rows);
  AddDerivedEvent<TextField::KeyboardEvent>(rows);

  rows.Add<Dropdown>(Describe);
  rows.Add<Dropdown::Option>(Describe);
  AddDerivedEvent<Dropdown::ValueEvent>(rows);
  AddList<Ref<Dropdown::Option>>(rows);
}

}  // namespace kr
