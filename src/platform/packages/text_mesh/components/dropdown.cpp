/*
 * Opens a list of options as a copy of a template and reports the one picked. Show builds a row
 * for each option, lays an unseen blocker beneath the list and leaves the fading to LateUpdate. A
 * row or the blocker calls Hide, which marks the list as closed; LateUpdate then fades it out and
 * destroys it. List and blocker are held weakly, so they may vanish before the dropdown lets go of
 * them.
 */
#include "platform/packages/text_mesh/components/dropdown.h"

#include "base/members.h"
#include "platform/engine/services/time.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/canvas/canvas_group.h"
#include "platform/engine/ui/canvas/graphic_raycaster.h"
#include "platform/engine/ui/canvas/hierarchy.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace kr::text_mesh {
namespace {

/// Over whatever else the canvases show.
constexpr int kListSortingOrder = 1 << 20;

void Present(const Ref<Dropdown::Option>& option, const Ref<Label>& label,
             const Ref<Image>& image) {
  if (label) label->setText(option ? option->text : "");
  if (image) {
    image->setSprite(option ? option->image : nullptr);
    image->setEnabled(image->sprite() != nullptr);
  }
}

void Raise(GameObject& object, int sortingOrder) {
  const Ref<Canvas> canvas = object.GetOrAddComponent<Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
  object.GetOrAddComponent<GraphicRaycaster>();
}

/// Changes its height and leaves its top edge where it is.
void SetHeight(RectTransform& rect, float height) {
  rect.setOffsetMin(rect.offsetMin() - Vector2{0, height - rect.size().y});
}

}  // namespace

void Dropdown::Option::Reflect(MemberTable& members) {
  members.Field<&Dropdown::Option::text>("text");
  members.Field<&Dropdown::Option::image>("image");
}

void Dropdown::Reflect(MemberTable& members) {
  members.Field<&Dropdown::value_>("value");
  members.Field<&Dropdown::options_>("options");
  members.Field<&Dropdown::listTemplate>("listTemplate");
  members.Field<&Dropdown::captionLabel>("captionLabel");
  members.Field<&Dropdown::captionImage>("captionImage");
  members.Field<&Dropdown::placeholder>("placeholder");
  members.Field<&Dropdown::itemLabel>("itemLabel");
  members.Field<&Dropdown::itemImage>("itemImage");
  members.Field<&Dropdown::fadeDuration>("fadeDuration");
  members.Field<&Dropdown::onValueChanged>("onValueChanged");
}

void Dropdown::setOptions(const ListRef<Ref<Option>>& options) {
  options_ = options ? options : New<List<Ref<Option>>>();
  RefreshCaption();
}

void Dropdown::ClearOptions() {
  options_->Clear();
  value_ = placeholder ? -1 : 0;
  RefreshCaption();
}

// The index is limited because the value may lie past the end of a shorter list: value 5 with 3
// options shows option 2. The value itself stays as it is.
void Dropdown::RefreshCaption() {
  const bool hasChoice = value_ >= 0 && !options_->empty();
  Present(hasChoice ? options_->Get(std::min(value_, options_->count() - 1)) : nullptr,
          captionLabel, captionImage);
  if (placeholder) placeholder->setEnabled(!hasChoice);
}

void Dropdown::Show() {
  if (isExpanded_ || !IsUsable()) return;
  const Ref<Canvas> canvas = FindWorkingAbove<Canvas>(gameObject());
  const Ref<Toggle> item =
      listTemplate ? listTemplate->GetComponentInChildren<Toggle>(true) : nullptr;
  // The toggle must lie below the template, since its parent becomes the container for the rows. A
  // dropdown inside its own template would be copied along with it.
  if (!canvas || !item || item->transform() == listTemplate ||
      transform()->IsChildOf(listTemplate)) {
    throw InvalidOperationException(
        "A dropdown needs a canvas, and a template with a toggle below it.");
  }

  // Clears away a list that is still fading out. This also resets isExpanded_, so it has to come
  // before that is set.
  DestroyList();
  // An inactive template gives an inactive copy, which stays hidden until its rows are complete.
  listTemplate->gameObject()->SetActive(false);
  const Ref<GameObject> list = Instantiate(listTemplate->gameObject(), listTemplate->parent());
  list_ = list;
  AddItems(list, item->gameObject());
  Raise(*list, kListSortingOrder);
  list->GetOrAddComponent<CanvasGroup>()->setAlpha(0);
  AddBlocker(canvas->rootCanvas()->transform());
  isExpanded_ = true;
  list->SetActive(true);
}

void Dropdown::Hide() {
  if (!std::exchange(isExpanded_, false)) return;
  Destroy(blocker_.Lock());
  // The list remains until it has faded, but must not take clicks meanwhile.
  if (const Ref<GameObject> list = list_.Lock())
    list->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
  if (IsActive()) Select();
}

void Dropdown::OnPointerClick(const Ref<PointerEventData>& event) {
  if (Accepts(event)) Show();
}

void Dropdown::OnDisable() {
  Super::OnDisable();
  DestroyList();
}

void Dropdown::LateUpdate() {
  Super::LateUpdate();
  const Ref<GameObject> list = list_.Lock();
  if (!list) return DestroyList();
  const Ref<CanvasGroup> group = list->GetOrAddComponent<CanvasGroup>();
  // With a duration of 0.15 and a frame of 0.03 seconds, alpha moves by 0.2. A duration of 0 makes
  // the whole change in one frame.
  const float step = fadeDuration > 0 ? Time::unscaledDeltaTime() / fadeDuration : 1;
  group->setAlpha(group->alpha() + (isExpanded_ ? step : -step));
  if (!isExpanded_ && group->alpha() <= 0) DestroyList();
}

void Dropdown::Set(int value, bool notify) {
  // Without options the upper bound would be -1, below a lower bound of 0, which std::clamp does
  // not allow. With 3 options, 7 becomes 2, and -5 becomes 0, or -1 if there is a placeholder.
  if (options_->empty()) return;
  if (!Change(value_, std::clamp(value, placeholder ? -1 : 0, options_->count() - 1))) return;
  RefreshCaption();
  if (notify) RaiseEvent(onValueChanged, value_);
}

void Dropdown::AddItems(const Ref<GameObject>& list, const Ref<GameObject>& item) {
  const Ref<GameObject> copied = list->GetComponentInChildren<Toggle>(true)->gameObject();
  const Ref<RectTransform> content = RectTransform::Of(copied->transform()->parent()->gameObject());
  const float height = RectTransform::Of(item)->size().y;
  DestroyImmediate(copied);

  const Array<Ref<Option>> options = options_->ToArray();
  SetHeight(*content, height * options.length());
  for (int index = 0; index < options.length(); ++index) {
    // Fills the template's own label and image, which the copy made next then carries along.
    Present(options[index], itemLabel, itemImage);
    const Ref<GameObject> row = Instantiate(item, Ref<Transform>(content));
    row->SetActive(true);
    RectTransform::Of(row)->PlaceOnAxis(1, height * index, height);
    const Ref<Toggle> toggle = row->GetComponent<Toggle>();
    toggle->SetIsOnWithoutNotify(index == value_);
    // The bool is ignored, so a click on the row already chosen closes the list too. Hiding comes
    // first, so that handlers of the change find the dropdown closed.
    toggle->onValueChanged->AddListener([owner = WeakRef<Dropdown>(this), index](bool) {
      const Ref<Dropdown> dropdown = owner.Lock();
      if (!dropdown) return;
      dropdown->Hide();
      dropdown->setValue(index);
    });
  }
  const Ref<RectTransform> frame = RectTransform::Of(list);
  // Shrinks for few rows but does not grow: a frame of 150 becomes 60 for three rows of 20, and
  // stays 150 for ten.
  SetHeight(*frame, std::min(frame->size().y, content->size().y));
}

void Dropdown::AddBlocker(const Ref<Transform>& canvas) {
  const Ref<RectTransform> cover = RectTransform::Create("Blocker", canvas);
  cover->FillParent();
  const Ref<GameObject> blocker = cover->gameObject();
  blocker_ = blocker;
  // One below the list, so that the rows stay in front of it.
  Raise(*blocker, kListSortingOrder - 1);
  blocker->AddComponent<Image>()->setColor(Color::clear());
  blocker->AddComponent<Button>()->onClick->AddListener([owner = WeakRef<Dropdown>(this)] {
    if (const Ref<Dropdown> dropdown = owner.Lock()) dropdown->Hide();
  });
}

void Dropdown::DestroyList() {
  isExpanded_ = false;
  Destroy(list_.Lock());
  Destroy(blocker_.Lock());
}

}  // namespace kr::text_mesh
