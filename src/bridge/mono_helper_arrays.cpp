// The array half of KR_MonoHelper.

#include "base/array.h"
#include "base/exception.h"
#include "base/scope_exit.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "bridge/type_extensions.h"

namespace kr {
namespace {

/// Characters count too: both sides keep them as 16-bit units.
bool CopiesAsBlock(const Type& element) {
  // TypeOf gives one object per type, so comparing addresses is enough to recognise a type.
  return TypeExtensions::IsBlittable(element) || &element == &TypeOf<char16_t>();
}

int32_t SizeOf(const Type& element) {
  return static_cast<int32_t>(element.ops().size);
}

/// A script array of the same shape, with default elements.
ScriptPtr NewScriptArray(const ArrayObject& array, const Type& elementType) {
  ScriptPtr elementClass =
      KR_MonoDLL::GetMonoClassByTypeObj(KR_MonoHelper::GetMonoSystemType(&elementType, false));
  if (array.rank() > 1) return KR_MonoHelper::CreateMultiRankArray(array, elementClass);
  return KR_MonoDLL::NewMonoArray(elementClass, array.length());
}

// Walks the elements by one flat index, whatever the rank. Each is wrapped by its run-time type,
// with the declared type passed along as the backup; a null element has no type to ask, so null
// goes through for both type and object.
void CopyObjectsTo(const ArrayObject& array, const Type& declared, ScriptPtr result) {
  for (int i = 0; i < array.length(); ++i) {
    const Ref<Object> element = array.GetValue(i);
    const Type* type = element.get() ? &element->GetType() : nullptr;
    KR_MonoDLL::SetMonoObjectToMonoArray(
        result, i, KR_MonoHelper::GetMonoObjectPtr(type, &declared, element.get(), false));
  }
}

}  // namespace

ScriptPtr KR_MonoHelper::GetArrayMonoObjectPtr(const Type* type, const ArrayObject* obj,
                                               ScriptPtr elementScriptSystemType) {
  if (!type || !obj) return nullptr;
  // Even an array declared as just an array gets its full class: the proxy may be handed out again.
  if (!type->isArray() || type->rank() > 1)
    return GetClassMonoObjectPtrPtr(&obj->GetType(), nullptr, obj, false);

  // A pool entry can outlast its proxy, so a known handle alone is not enough: the weak lookup
  // must still find a script object before it is reused.
  const int32_t known = KR_MonoEnv::pool().Find(obj);
  if (ScriptPtr live =
          known ? KR_MonoDLL::GetMonoObjByHostId(known, MonoGCHandleType::Weak) : nullptr)
    return live;

  const Type& element = *type->elementType();
  if (!elementScriptSystemType) elementScriptSystemType = GetMonoSystemType(&element, false);
  if (!elementScriptSystemType) return nullptr;
  // The handle comes first because the proxy is created around it. If no proxy comes back, the
  // entry is taken out again, or the pool would keep the array alive with nothing in script to
  // release it.
  const int32_t handle = FindOrAddHostObject(*type, obj);
  ScriptPtr proxy = KR_MonoEnv::CreateArrayInstance(elementScriptSystemType, handle,
                                                    TypeExtensions::IsBlittable(element));
  if (!proxy) KR_MonoEnv::pool().Remove(handle);
  return proxy;
}

Ref<ArrayObject> KR_MonoHelper::ConvertValueToArray(ScriptPtr val, ScriptPtr elementClassPtr) {
  if (KR_MonoDLL::GetMonoArrayRank(val) != 1) return nullptr;
  const Type* elementType = KR_MonoEnv::TryGetHostTypeByClassPtr(elementClassPtr);
  return elementType ? CopyFromMonoArray(val, *elementType) : nullptr;
}

Ref<ArrayObject> KR_MonoHelper::CopyFromMonoArray(ScriptPtr array, const Type& elementType) {
  if (!array) return nullptr;
  // A script array can contain itself.
  constexpr int kMaxDepth = 64;
  static int depth = 0;
  const ScopeExit leave = [] { --depth; };
  // The scope guard is set up before the increment, so the throw at level 65 is also counted back
  // and the next outermost call starts from 0 again.
  if (++depth > kMaxDepth) throw ArgumentException("The script's arrays are nested too deeply.");

  Ref<ArrayObject> copy =
      New<ArrayObject>(elementType, static_cast<int64_t>(KR_MonoDLL::GetMonoArrayLength(array)));
  if (CopiesAsBlock(elementType)) {
    // The glue copies nothing of another size, and the call that would take it is refused.
    if (!KR_MonoEnv::HasHostSize(elementType)) throw RefusedValue();
    KR_MonoDLL::CopyFromMonoArray(copy->data(), array, copy->length(), SizeOf(elementType));
    return copy;
  }
  for (int i = 0; i < copy->length(); ++i) {
    // Script booleans are read one by one and compared with 0, because a C++ bool may hold only 0
    // or 1. The other direction can copy a block, as host values already obey that.
    if (&elementType == &TypeOf<bool>()) {
      *static_cast<bool*>(copy->At(i)) = KR_MonoDLL::GetBoolFromMonoArray(array, i) != 0;
      continue;
    }
    const Ref<Object> element =
        ConvertValueFor(KR_MonoDLL::GetMonoObjectFromMonoArray(array, i), elementType);
    // A null element, or one that does not convert to the element type, is skipped and leaves its
    // slot as the new array had it.
    if (element.get() && element->GetType().IsA(elementType)) copy->SetValue(i, element.get());
  }
  return copy;
}

ScriptPtr KR_MonoHelper::CopyToMonoArray(const ArrayObject* array, const Type& elementType) {
  ScriptPtr result = array ? NewScriptArray(*array, elementType) : nullptr;
  if (!result) return nullptr;
  const Type& stored = array->elementType();
  // A block copy needs the same element type on both sides. Three char16_t values wanted as
  // char16_t cross in one call with length 3 and size 2; wanted as Object, they are boxed in three
  // separate steps.
  if (&stored == &elementType && (CopiesAsBlock(stored) || &stored == &TypeOf<bool>())) {
    if (!KR_MonoEnv::HasHostSize(stored)) return nullptr;
    KR_MonoDLL::CopyToMonoArray(array->data(), result, array->length(), SizeOf(stored));
  } else {
    CopyObjectsTo(*array, elementType, result);
  }
  return result;
}

// Fills an existing script array in place, so that its holder sees the new elements; the caller
// supplies one with at least as many slots as the host array. Without a target it makes a new
// object array, and a null host array gives null.
ScriptPtr KR_MonoHelper::CopyToBoxedMonoArray(const ArrayObject* array, ScriptPtr result) {
  if (!array || !result) return CopyToMonoArray(array, TypeOf<Object>());
  CopyObjectsTo(*array, TypeOf<Object>(), result);
  return result;
}

ScriptPtr KR_MonoHelper::CreateMultiRankArray(const ArrayObject& array,
                                              ScriptPtr elementScriptTypePtr) {
  std::vector<size_t> lengths;
  std::vector<intptr_t> lowerBounds;
  for (int i = 0; i < array.rank(); ++i) {
    lengths.push_back(array.dimension(i).length);
    lowerBounds.push_back(array.dimension(i).lowerBound);
  }
  // Only the lengths carry an end mark; the bounds are read in step with them. A 2 by 3 array with
  // bounds of 0 gives the lengths 2, 3, end and the bounds 0, 0.
  lengths.push_back(glue::kEndOfLengths);
  return KR_MonoDLL::NewMonoArrayFull(elementScriptTypePtr, lengths.data(), lowerBounds.data());
}

}  // namespace kr
