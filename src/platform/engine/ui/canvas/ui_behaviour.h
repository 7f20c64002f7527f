#pragma once

#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/ui/canvas/rect_transform.h"

namespace kr {

/// The base of the UI's components. Adding one gives its object a rect transform.
class UIBehaviour : public Extends<UIBehaviour, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareAbstractClass("Engine.UI.UIBehaviour", Module::EngineUI);

  bool IsActive() const { return isActiveAndEnabled(); }
  bool IsDestroyed() const { return isDestroyed(); }
  Ref<RectTransform> rectTransform() const { return RectTransform::Of(gameObject()); }

  /// Has the layout that its object takes part in run again.
  virtual void SetLayoutDirty();

  void OnAdded() override { rectTransform(); }

 protected:
  /// Assigns, and says whether that changed anything.
  template <class T>
  static bool Change(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
  }

  template <class T>
  void SetLayoutField(T& field, const T& value) {
    if (Change(field, value)) SetLayoutDirty();
  }
};

}  // namespace kr
