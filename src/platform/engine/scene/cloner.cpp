/*
 * Copies an asset, or a whole hierarchy of scene objects, with copies_ as the shared map from each
 * original to its copy. For a hierarchy, CopyStructure first makes the objects and components and
 * enters them in the map; only then does CopyState fill in fields, so a reference to a part later
 * in the tree already finds its copy. CopyFields and CopyValue call each other to walk nested
 * values, and the map ends cycles and keeps a value that two fields share a single one in the
 * copy.
 */
#include "platform/engine/scene/cloner.h"

#include "base/list.h"
#include "base/members.h"
#include "platform/engine/scene/serialization_hooks.h"

namespace kr {
namespace {

Ref<Object> Key(const Object& object) {
  return const_cast<Object*>(&object);
}

// Creates by the runtime type, not by T, so a derived component keeps its class.
template <class T>
Ref<T> MakeBlank(const T& original) {
  const Ref<T> blank = Cast<T>(original.GetType().CreateInstance());
  if (!blank) throw NotSupportedException("A " + original.GetType().name() + " cannot be copied.");
  return blank;
}

}  // namespace

Ref<EngineObject> Cloner::CopyAsset(const EngineObject& original) {
  if (Cast<Component>(&original)) {
    throw InvalidOperationException("A component without a scene object cannot be copied.");
  }
  const Ref<EngineObject> copy = MakeBlank(original);
  // Entered before the fields are copied, so that an asset that refers to itself gets the copy.
  copies_[Key(original)] = copy;
  CopyState(*copy, original);
  copy->setName(original.name() + "(Clone)");
  return copy;
}

Ref<GameObject> Cloner::CopyHierarchy(const GameObject& original) {
  const Ref<GameObject> root = CopyStructure(original, nullptr);
  for (const auto& [copy, source] : components_) CopyState(*copy, *source);
  return root;
}

Ref<EngineObject> Cloner::CopyOf(const EngineObject& original) const {
  return Cast<EngineObject>(copies_.at(Key(original)));
}

Ref<GameObject> Cloner::CopyStructure(const GameObject& original, const Ref<Transform>& parent) {
  // The transform comes with the new object, so its type is given here; the loop below only maps
  // it and attaches no second one.
  const Ref<GameObject> copy = GameObject::Create(original.name(), original.transform()->GetType());
  copies_[Key(original)] = copy;
  copy->setLayer(original.layer());
  copy->setTag(original.tag());
  copy->setStatic(original.isStatic());
  copy->SetActive(original.activeSelf());
  copy->transform()->SetParent(parent, false);

  for (const Ref<Component>& source : original.components()) {
    const bool isTransform = source == original.transform();
    const Ref<Component> component =
        isTransform ? Ref<Component>(copy->transform()) : MakeBlank(*source);
    if (!isTransform) copy->Attach(component);
    copies_[source] = component;
    components_.emplace_back(component, source);
  }
  for (const Ref<Transform>& child : original.transform()->children()) {
    CopyStructure(*child->gameObject(), copy->transform());
  }
  return copy;
}

void Cloner::CopyState(EngineObject& copy, const EngineObject& original) {
  CopyFields(copy, original);
  copy.CopyFrom(original);
}

void Cloner::CopyFields(Object& copy, const Object& original) {
  const MemberTable& members = original.GetType().members();
  for (const Ref<FieldInfo>& field : members.fields()) {
    if (field->isStatic()) continue;
    field->SetValue(&copy, CopyValue(field->GetValue(const_cast<Object*>(&original))).get());
  }
  if (!Box::From(&original)) {
    for (const MemberTable::Copier copier : members.copiers()) copier(copy, original);
  }
}

Ref<Object> Cloner::CopyValue(const Ref<Object>& value) {
  if (!value) return value;
  if (Box::From(value.get())) {
    CopyFields(*value, *value);  // The box is a copy already; only its references may change.
    return value;
  }
  // Comes before the EngineObject test: a reference into the copied hierarchy is redirected here,
  // while one to another engine object falls through and stays shared.
  if (const auto known = copies_.find(value); known != copies_.end()) return known->second;
  if (Cast<EngineObject>(value)) return value;
  if (const auto array = Cast<ArrayObject>(value)) return CopyArray(*array);

  const auto list = Cast<UntypedList>(value);
  const MemberTable& members = value->GetType().members();
  // A value that is no list and whose type has neither fields nor copiers is shared, as is one for
  // which CreateInstance gives null.
  const bool isRecord = !members.fields().empty() || !members.copiers().empty();
  const Ref<Object> copy = list || isRecord ? value->GetType().CreateInstance() : nullptr;
  if (!copy) return value;

  // Entered before its contents: if a record's field leads back to the record, the inner CopyValue
  // finds this copy and returns it, and the recursion ends.
  copies_[value] = copy;
  const auto hooks = Cast<ISerializationHooks>(value);
  if (hooks) hooks->OnBeforeSerialize();
  CopyFields(*copy, *value);
  if (hooks) Cast<ISerializationHooks>(copy)->OnAfterDeserialize();
  if (list) {
    const Ref<ArrayObject> items = list->ToUntypedArray();
    UntypedList& listCopy = *Cast<UntypedList>(copy);
    for (int i = 0; i < items->length(); ++i)
      listCopy.AddUntyped(CopyValue(items->GetValue(i)).get());
  }
  return copy;
}

Ref<Object> Cloner::CopyArray(const ArrayObject& original) {
  std::vector<ArrayObject::Dimension> dimensions;
  for (int i = 0; i < original.rank(); ++i) dimensions.push_back(original.dimension(i));
  const Ref<ArrayObject> copy = New<ArrayObject>(original.elementType(), std::move(dimensions));
  // Mapped before its items, since an array of objects may contain itself.
  copies_[Key(original)] = copy;
  for (int i = 0; i < original.length(); ++i) {
    copy->SetValue(i, CopyValue(original.GetValue(i)).get());
  }
  return copy;
}

}  // namespace kr
