/*
 * Looks up values by name in the record lists of a skin. A caller may pass the index where it
 * expects the record: Hinted accepts it only if the name there matches, and otherwise ValueOf
 * searches from the start. The typed getters of the advanced skin take no index and differ only in
 * list and fallback value.
 */
#include "framework/components/ui/view_skins.h"

#include <cmath>

#include "base/members.h"
namespace kr {

namespace {

/// The record at `index` if it has that name, else null.
template <class Record>
Ref<Record> Hinted(const ListRef<Ref<Record>>& records, const String& name, int index) {
  // Covers a null list and the default index of -1, so a wrong hint costs only the search.
  const bool fits = records && index >= 0 && index < records->count();
  return fits && records->Get(index)->propName == name ? records->Get(index) : nullptr;
}

// A linear search, so the first of several records with one name wins. Without a given fallback, a
// missing name yields the type's empty value.
template <class Record, class V = decltype(Record::propVal)>
V ValueOf(const ListRef<Ref<Record>>& records, const String& name, V missing = {}) {
  if (!records) return missing;
  for (const Ref<Record>& record : *records) {
    if (record->propName == name) return record->propVal;
  }
  return missing;
}

}  // namespace

void SkinPropertyBase::Reflect(MemberTable& members) {
  members.Field<&SkinPropertyBase::propName>("propName");
}

void ScriptViewSkin::Reflect(MemberTable& members) {
  members.Field<&ScriptViewSkin::singlePropList>("singlePropList");
  members.Field<&ScriptViewSkin::multiplePropList>("multiplePropList");
}

Ref<EngineObject> ScriptViewSkin::GetSingleProperty(const String& propName,
                                                    int predicateIndex) const {
  const auto hinted = Hinted(singlePropList, propName, predicateIndex);
  // A matching record is final even if its value is null, unlike in GetMultipleProperty.
  return hinted ? hinted->propVal : ValueOf(singlePropList, propName);
}

ScriptViewSkin::Objects ScriptViewSkin::GetMultipleProperty(const String& propName, Out<int> length,
                                                            int predicateIndex) const {
  const auto hinted = Hinted(multiplePropList, propName, predicateIndex);
  const Objects objects =
      hinted && hinted->propVal ? hinted->propVal : ValueOf(multiplePropList, propName);
  // The length is written on each call, 0 for a missing array, so the caller need not set it
  // beforehand.
  length = objects ? objects.length() : 0;
  return objects;
}

void ScriptViewSkin::DropReferences() {
  Super::DropReferences();
  // Clears the listeners, which may hold on to other objects; the property lists are not touched
  // here.
  onClick = nullptr;
  onScroll = nullptr;
  onDrag = onDragBegin = onDragEnd = nullptr;
}

void AdvancedScriptViewSkin::Reflect(MemberTable& members) {
  members.Field<&AdvancedScriptViewSkin::singleIntPropList>("singleIntPropList");
  members.Field<&AdvancedScriptViewSkin::singleFloatPropList>("singleFloatPropList");
  members.Field<&AdvancedScriptViewSkin::singleBoolPropList>("singleBoolPropList");
  members.Field<&AdvancedScriptViewSkin::singleStringPropList>("singleStringPropList");
  members.Field<&AdvancedScriptViewSkin::singleColorPropList>("singleColorPropList");
}

int AdvancedScriptViewSkin::GetSingleIntProperty(const String& propName) const {
  // A stored -1 cannot be told from a missing name.
  return ValueOf(singleIntPropList, propName, -1);
}

float AdvancedScriptViewSkin::GetSingleFloatProperty(const String& propName) const {
  // Not-a-number is unequal even to itself, so callers must test for it with std::isnan and not
  // with ==.
  return ValueOf(singleFloatPropList, propName, NAN);
}

bool AdvancedScriptViewSkin::GetSingleBoolProperty(const String& propName) const {
  return ValueOf(singleBoolPropList, propName);
}

String AdvancedScriptViewSkin::GetSingleStringProperty(const String& propName) const {
  return ValueOf(singleStringPropList, propName);
}

Color AdvancedScriptViewSkin::GetSingleColorProperty(const String& propName) const {
  // Black is passed explicitly, so the fallback does not depend on what an empty Color holds.
  return ValueOf(singleColorPropList, propName, Color::black());
}

}  // namespace kr
