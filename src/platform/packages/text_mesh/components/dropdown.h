#pragma once

#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/widgets/selectable.h"
#include "platform/packages/text_mesh/components/label.h"

namespace kr::text_mesh {

/// One choice among options. It shows the chosen one, and when clicked a copy of its template, in
/// which the template's toggle is repeated for each option.
class Dropdown
    : public Extends<Dropdown, Selectable, IPointerClickHandler, ISubmitHandler, ICancelHandler> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TextMesh.Dropdown", Module::TextMesh);
  static void Reflect(MemberTable& members);

  using ValueEvent = NamedEvent<"TextMesh.Dropdown+ValueEvent", Module::TextMesh, UIEvent<int>>;

  class Option : public Extends<Option> {
   public:
    static constexpr TypeDecl kType = DeclareClass("TextMesh.Dropdown+Option", Module::TextMesh);
    static void Reflect(MemberTable& members);

    Option() = default;
    explicit Option(const String& text, const Ref<Sprite>& image = nullptr)
        : text(text), image(image) {}
    explicit Option(const Ref<Sprite>& image) : image(image) {}

    String text;
    Ref<Sprite> image;
  };

  /// Kept within the options. With a placeholder it may be -1, for no choice.
  int value() const { return value_; }
  void setValue(int value) { Set(value, /*notify=*/true); }
  void SetValueWithoutNotify(int value) { Set(value, /*notify=*/false); }

  ListRef<Ref<Option>> options() const { return options_; }
  void setOptions(const ListRef<Ref<Option>>& options);
  /// From options, texts or sprites.
  template <class T>
  void AddOptions(const ListRef<T>& added) {
    for (const T& item : added->ToArray()) {
      if constexpr (std::is_same_v<T, Ref<Option>>) {
        options_->Add(item);
      } else {
        options_->Add(New<Option>(item));
      }
    }
    RefreshCaption();
  }
  void ClearOptions();
  void RefreshCaption();

  bool isExpanded() const { return isExpanded_; }
  void Show();
  void Hide();

  void OnPointerClick(const Ref<PointerEventData>& event) override;
  void OnSubmit(const Ref<EventData>&) override { Show(); }
  void OnCancel(const Ref<EventData>&) override { Hide(); }

  /// Inactive, with a toggle somewhere below it.
  Ref<RectTransform> listTemplate;
  Ref<Label> captionLabel;
  Ref<Image> captionImage;
  Ref<Graphic> placeholder;
  /// Both lie on or below the template's toggle.
  Ref<Label> itemLabel;
  Ref<Image> itemImage;
  /// The real seconds in which the list comes and goes.
  float fadeDuration = 0.15f;
  Ref<ValueEvent> onValueChanged = New<ValueEvent>();

 protected:
  void Start() override { RefreshCaption(); }
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Set(int value, bool notify);
  void AddItems(const Ref<GameObject>& list, const Ref<GameObject>& item);
  /// Catches the clicks beside the list.
  void AddBlocker(const Ref<Transform>& canvas);
  void DestroyList();

  int value_ = 0;
  ListRef<Ref<Option>> options_ = New<List<Ref<Option>>>();
  bool isExpanded_ = false;
  WeakRef<GameObject> list_;
  WeakRef<GameObject> blocker_;
};

}  // namespace kr::text_mesh
