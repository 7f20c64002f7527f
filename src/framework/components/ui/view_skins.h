#pragma once

#include "base/members.h"
#include "framework/components/ui/ui_event_listener.h"
#include "platform/engine/math/color.h"
#include "platform/engine/scene/data_asset.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// A named value that a skin carries.
template <FixedName Name, class V>
class SkinProperty : public Extends<SkinProperty<Name, V>> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, Module::Framework);

  static void Reflect(MemberTable& members) {
    members.Field<&SkinProperty::propName>("propName");
    members.Field<&SkinProperty::propVal>("propVal");
  }

  String propName;
  V propVal{};
  bool generateScript = true;  ///< For the scripts' tools; not saved or copied.
};

class SkinPropertyBase : public Extends<SkinPropertyBase, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("SkinPropertyBase", Module::Framework);
  static void Reflect(MemberTable& members);

  String propName;
};

/// Carries the named references that a template's author hands to the scripts' view code. The
/// first record of a name counts, unless the one at `predicateIndex` has the name.
class ScriptViewSkin : public Extends<ScriptViewSkin, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("ScriptViewSkin", Module::Framework);
  static void Reflect(MemberTable& members);

  enum class ExportType { Normal, Popup, ItemRenderer };
  friend constexpr TypeDecl DeclareType(ExportType) {
    return DeclareEnum("ScriptViewSkin+ExportType", Module::Framework);
  }

  using Objects = Array<Ref<EngineObject>>;
  using SkinSingleProperty = SkinProperty<"ScriptViewSkin+SkinSingleProperty", Ref<EngineObject>>;
  using SkinMultipleProperty = SkinProperty<"ScriptViewSkin+SkinMultipleProperty", Objects>;

  Ref<EngineObject> GetSingleProperty(const String& propName, int predicateIndex = -1) const;
  /// A hinted record without an array is passed over.
  Objects GetMultipleProperty(const String& propName, Out<int> length,
                              int predicateIndex = -1) const;

  using Data = const Ref<PointerEventData>&;
  void OnClick(const Ref<GameObject>& go) const { onClick.Raise(go); }
  void OnDrag(const Ref<GameObject>& go, Data data) const { onDrag.Raise(go, data); }
  void OnDragBegin(const Ref<GameObject>& go, Data data) const { onDragBegin.Raise(go, data); }
  void OnDragEnd(const Ref<GameObject>& go, Data data) const { onDragEnd.Raise(go, data); }

  UIEventListener::VoidDelegate onClick;
  UIEventListener::FloatDelegate onScroll;
  UIEventListener::PointerEventDataDelegate onDrag;
  UIEventListener::PointerEventDataDelegate onDragBegin;
  UIEventListener::PointerEventDataDelegate onDragEnd;
  // These four are for the scripts, and are not saved or copied.
  bool messageDisabled = false;
  String exportId;
  String exportPath;
  ExportType exportType = ExportType::Normal;
  ListRef<Ref<SkinSingleProperty>> singlePropList;
  ListRef<Ref<SkinMultipleProperty>> multiplePropList;

 protected:
  void DropReferences() override;
};

/// A skin with named values too. A missing one reads as -1, not-a-number, false, null or black.
class AdvancedScriptViewSkin : public Extends<AdvancedScriptViewSkin, ScriptViewSkin> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AdvancedScriptViewSkin", Module::Framework);
  static void Reflect(MemberTable& members);

  using SkinSingleIntProperty = SkinProperty<"AdvancedScriptViewSkin+SkinSingleIntProperty", int>;
  using SkinSingleFloatProperty =
      SkinProperty<"AdvancedScriptViewSkin+SkinSingleFloatProperty", float>;
  using SkinSingleBoolProperty =
      SkinProperty<"AdvancedScriptViewSkin+SkinSingleBoolProperty", bool>;
  using SkinSingleStringProperty =
      SkinProperty<"AdvancedScriptViewSkin+SkinSingleStringProperty", String>;
  using SkinSingleColorProperty =
      SkinProperty<"AdvancedScriptViewSkin+SkinSingleColorProperty", Color>;

  int GetSingleIntProperty(const String& propName) const;
  float GetSingleFloatProperty(const String& propName) const;
  bool GetSingleBoolProperty(const String& propName) const;
  String GetSingleStringProperty(const String& propName) const;
  Color GetSingleColorProperty(const String& propName) const;

  ListRef<Ref<SkinSingleIntProperty>> singleIntPropList;
  ListRef<Ref<SkinSingleFloatProperty>> singleFloatPropList;
  ListRef<Ref<SkinSingleBoolProperty>> singleBoolPropList;
  ListRef<Ref<SkinSingleStringProperty>> singleStringPropList;
  ListRef<Ref<SkinSingleColorProperty>> singleColorPropList;
};

}  // namespace kr
