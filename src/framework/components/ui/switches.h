#pragma once

#include "platform/engine/ui/canvas/graphic_raycaster.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/widgets/toggle.h"

namespace kr {

/// A tab that colours itself from its toggle and may show a count.
class TabComponent : public Extends<TabComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("TabComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  /// The badge shows while the count is positive, and stops at 99.
  void SetNewNum(int count);

  void Start() override;
  void OnDestroy() override;

  Ref<Toggle> toggle;
  Ref<Text> label;
  Ref<Image> icon;  ///< Optional.
  Color selectedColor = {69 / 255.0f, 69 / 255.0f, 69 / 255.0f, 1};
  Color unselectedColor = Color::white();
  Ref<Text> redLabel;  ///< The badge. Optional.

 private:
  void UpdateColors();

  UICallback<bool> onToggled_;
};

class CheckBox : public Extends<CheckBox, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("CheckBox", Module::Framework);
  static void Reflect(MemberTable& members);

  bool selected() const { return selected_; }
  void setSelected(bool selected);

  void Awake() override { selected_ = fg && fg->gameObject()->activeSelf(); }

  Ref<Image> fg;  ///< The check mark.

 private:
  bool selected_ = true;
};

/// Shows an object while a toggle is on, or with `invert` while it is off.
class ToggleVisibilityAssistant : public Extends<ToggleVisibilityAssistant, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ToggleVisibilityAssistant", Module::Framework);
  static void Reflect(MemberTable& members);

  void OnStateChange(const Ref<Toggle>& toggle);

  Ref<GameObject> target;
  bool invert = false;
};

/// A layer of the UI, which can be made deaf to the pointer without hiding it.
class OGUILayerComponent : public Extends<OGUILayerComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("OGUILayerComponent", Module::Framework);
  static void Reflect(MemberTable& members);

  int layer() const { return rect->gameObject()->layer(); }
  void setLayer(int layer) { rect->gameObject()->setLayer(layer); }
  bool interactive() const { return raycaster_ && raycaster_->enabled(); }
  void setInteractive(bool interactive);

  void Awake() override;

  Ref<RectTransform> rect;

 private:
  Ref<GraphicRaycaster> raycaster_;
};

}  // namespace kr
