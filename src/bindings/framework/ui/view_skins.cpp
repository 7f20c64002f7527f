#include "framework/components/ui/view_skins.h"
#include "bindings/library/list_family.h"

namespace kr {

namespace {

template <class Record, uint32_t ValueNumber>
void DescribeProperty(Wrap<Record>& w) {
  w.template Constructor<>();
  w.Field("propName", kMember<&Record::propName>);
  w.Field("propVal", kMember<&Record::propVal>, ValueNumber);
  w.Field("generateScript", kMember<&Record::generateScript>);
}

template <class Record, uint32_t ValueNumber = 0>
void AddProperty(Rows& rows) {
  rows.Add<Record>(DescribeProperty<Record, ValueNumber>);
  AddList<Ref<Record>>(rows);
}

void Describe(Wrap<ScriptViewSkin>& w) {
  w.Constructor<>();
  w.Method<&ScriptViewSkin::GetSingleProperty>("GetSingleProperty(propName, predicateIndex)",
                                               3472597315);
  w.Method<&ScriptViewSkin::GetMultipleProperty>(
      "GetMultipleProperty(propName, length, predicateIndex)", 1453021022);
  w.Field<&ScriptViewSkin::onClick>("onClick", 1262608160);
  w.Field<&ScriptViewSkin::onScroll>("onScroll", 4004515665);
  w.Field<&ScriptViewSkin::onDrag>("onDrag", 3102486106);
  w.Field<&ScriptViewSkin::onDragBegin>("onDragBegin", 3102486106);
  w.Field<&ScriptViewSkin::onDragEnd>("onDragEnd", 3102486106);
  w.Field<&ScriptViewSkin::messageDisabled>("messageDisabled");
  w.Field<&ScriptViewSkin::exportId>("exportId");
  w.Field<&ScriptViewSkin::exportPath>("exportPath");
  w.Field<&ScriptViewSkin::exportType>("exportType", 4128526101);
  w.Field<&ScriptViewSkin::singlePropList>("singlePropList", 144236646);
  w.Field<&ScriptViewSkin::multiplePropList>("multiplePropList", 371080397);
}

void Describe(Wrap<SkinPropertyBase>& w) {
  w.Constructor<>();
  w.Field<&SkinPropertyBase::propName>("propName");
}

void Describe(Wrap<AdvancedScriptViewSkin>& w) {
  using T = AdvancedScriptViewSkin;
  w.Constructor<>();
  w.Method<&T::GetSingleIntProperty>("GetSingleIntProperty(propName)", 2216397353);
  w.Method<&T::GetSingleFloatProperty>("GetSingleFloatProperty(propName)", 2337078640);
  w.Method<&T::GetSingleBoolProperty>("GetSingleBoolProperty(propName)", 3531112115);
  w.Method<&T::GetSingleStringProperty>("GetSingleStringProperty(propName)", 3796019679);
  w.Method<&T::GetSingleColorProperty>("GetSingleColorProperty(propName)", 4126617945);
  w.Field<&T::singleIntPropList>("singleIntPropList", 2153418164);
  w.Field<&T::singleFloatPropList>("singleFloatPropList", 524962237);
  w.Field<&T::singleBoolPropList>("singleBoolPropList", 3043223530);
  w.Field<&T::singleStringPropList>("singleStringPropList", 4282902877);
  w.Field<&T::singleColorPropList>("singleColorPropList", 4013990977);
}

}  // namespace

void AddViewSkinRows(Rows& rows) {
  rows.Add<ScriptViewSkin>(Describe);
  AddProperty<ScriptViewSkin::SkinSingleProperty, 3289027435>(rows);
  AddProperty<ScriptViewSkin::SkinMultipleProperty, 2500525576>(rows);
  rows.Add<SkinPropertyBase>(Describe);
  rows.Add<AdvancedScriptViewSkin>(Describe);
  AddProperty<AdvancedScriptViewSkin::SkinSingleIntProperty>(rows);
  AddProperty<AdvancedScriptViewSkin::SkinSingleFloatProperty>(rows);
  AddProperty<AdvancedScriptViewSkin::SkinSingleBoolProperty>(rows);
  AddProperty<AdvancedScriptViewSkin::SkinSingleStringProperty>(rows);
  AddProperty<AdvancedScriptViewSkin::SkinSingleColorProperty>(rows);
}

}  // namespace kr
