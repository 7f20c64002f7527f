#include "bridge/mono_helper.h"

#include "base/array.h"
#include "base/delegate.h"
#include "bridge/delegate_adapter.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/primitive_conversions.h"
#include "bridge/script_exception.h"
#include "bridge/type_extensions.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

/// Lends its missing script class to plain objects: the scripts' own `object` holds no handle.
class AnonymousObject : public Extends<AnonymousObject> {
 public:
  static constexpr TypeDecl kType = DeclareClass("KR_Mono.AnonymousObject", Module::Bridge);
};

ScriptPtr ScriptClassFor(const Type& type, const Type* backupType, bool fallBackToUnknown) {
  ScriptPtr scriptClass = nullptr;
  KR_MonoEnv::TryGetScriptClsByHostType(type, backupType, scriptClass, fallBackToUnknown);
  return scriptClass;
}

const Box& RequireBox(const Type& type, const Object& object) {
  if (&object.GetType() != &type) ThrowInvalidCast(object.GetType(), type);
  return static_cast<const Box&>(object);
}

ScriptPtr BoxBlittable(const Type& type, const void* value) {
  const Type& storage = type.isEnum() ? *type.underlyingType() : type;
  if (const auto* primitive = PrimitiveConversion::For(storage)) return primitive->box(value);
  ScriptPtr scriptClass = ScriptClassFor(type, nullptr, false);
  // Nothing of the scripts' could hold the value: the call that would hand it over fails, and
  // answers zero, with one line for the type in the environment.
  if (!scriptClass) {
    KR_MonoEnv::ReportUnboxable(type);
    throw RefusedValue();
  }
  ScriptPtr boxed = KR_MonoDLL::BoxValueTypeToMonoObject(scriptClass, value,
                                                         static_cast<int32_t>(type.ops().size));
  // A value that the scripts lay out otherwise crosses as null, and the line says why once.
  if (!boxed) KR_MonoEnv::HasHostSize(type);
  return boxed;
}

ScriptPtr CopyException(const Exception& exception) {
  return KR_MonoDLL::CreateMonoException("KR_MonoLib", "KR_Mono", "NativeException",
                                         exception.what(), exception.stackTrace().c_str());
}

ScriptPtr NewProxy(const Type& type, const Type* backupType, const Object& object,
                   bool fallBackToUnknown) {
  const bool isDelegate = type.kind() == TypeKind::Delegate;
  if (isDelegate) {
    const Object* target = static_cast<const DelegateObject&>(object).target();
    if (const auto* adapter = Cast<KR_MonoDelegateNativeAdapter>(target)) return adapter->target();
  }
  const Type& shown = &type == &TypeOf<Object>() ? TypeOf<AnonymousObject>() : type;
  ScriptPtr scriptClass = ScriptClassFor(shown, backupType, fallBackToUnknown);
  if (!scriptClass) return nullptr;
  return KR_MonoEnv::CreateOrFindWeakRefMonoObj(
      scriptClass, KR_MonoHelper::FindOrAddHostObject(type, &object), isDelegate);
}

/// Whether a reference is declared as a base class of the object's own, which its live proxy may
/// not be: that proxy's class can be an interface's, lent for the object's first crossing.
bool IsDeclaredAsBaseClass(const Type& type, const Type* declared) {
  if (!declared || declared == &type || declared == &TypeOf<Object>()) return false;
  const bool isClass =
      declared->kind() == TypeKind::Class || declared->kind() == TypeKind::AbstractClass;
  return isClass && KR_MonoEnv::ProxiesMayLackTheirBase(type);
}

/// The proxy, or the view of the same object that is an instance of the declared class.
ScriptPtr AsInstanceOf(ScriptPtr proxy, const Type& declared) {
  ScriptPtr wanted = ScriptClassFor(declared, nullptr, false);
  return wanted ? KR_MonoDLL::ViewMonoObjectAs(proxy, wanted) : nullptr;
}

/// Bound members change the table's boxes in place, so a box that leaves the table is a copy.
Ref<Object> ObjectBehind(ScriptPtr proxy) {
  Object* object = KR_MonoHelper::GetHostObject(proxy);
  const Box* box = Box::From(object);
  if (!box) return object;
  return New<Box>(box->GetType(), box->data());
}

Ref<Object> CopyScriptValue(ScriptPtr value, ScriptPtr scriptClass) {
  const Type* type = KR_MonoEnv::TryGetHostTypeByClassPtr(scriptClass);
  if (!type) {
    Log::Warning("Can't find host type of {}", KR_MonoDLL::GetMonoObjClassName(value).text());
    return nullptr;
  }
  if (!type->isEnum() && !TypeExtensions::IsBlittable(*type)) return ObjectBehind(value);
  const size_t size = type->ops().size;
  const void* raw = KR_MonoDLL::GetValueTypeFromBoxedObject(value, static_cast<int32_t>(size));
  // The call that would take it is refused: passed on as null, the value would be lost.
  if (!raw && !KR_MonoEnv::HasHostSize(*type)) throw RefusedValue();
  if (!raw) return nullptr;
  Ref<Box> box = New<Box>(*type);
  std::memcpy(box->data(), raw, size);
  return box;
}

}  // namespace

int32_t KR_MonoHelper::FindOrAddHostObject(const Type& type, const Object* obj) {
  ObjectPool& pool = KR_MonoEnv::pool();
  return type.isValueType() ? pool.AddBoxedValueType(obj) : pool.FindOrAddObject(obj);
}

Object* KR_MonoHelper::GetHostObjectByHandleId(int32_t handle) {
  return KR_MonoEnv::pool().Get(handle);
}

Object* KR_MonoHelper::GetHostObject(ScriptPtr scriptObj) {
  return KR_MonoEnv::pool().Get(KR_MonoDLL::GetObjectHostHandleId(scriptObj));
}

Object* KR_MonoHelper::GetHostObject(ScriptPtr scriptObj, const Type& type) {
  return KR_MonoEnv::pool().Get(KR_MonoDLL::GetObjectHostHandleId(scriptObj), type);
}

void KR_MonoHelper::ReplaceHostObject(const Object* hostObj, int32_t handleId) {
  KR_MonoEnv::pool().ReplaceValueType(handleId, hostObj);
}

int32_t KR_MonoHelper::BindNewObject(ScriptPtr nativeSelf, const Object* obj) {
  if (obj) {
    const bool isKnown = KR_MonoEnv::pool().Find(obj) != 0;
    const int32_t handle = FindOrAddHostObject(obj->GetType(), obj);
    if (KR_MonoDLL::AddMonoObjGCHandle(nativeSelf, handle, /*weak=*/true, /*pinned=*/false))
      return handle;
    if (!isKnown) KR_MonoEnv::pool().Remove(handle);
  }
  throw Exception("Add monoObject GCHandle failed.");
}

ScriptPtr KR_MonoHelper::GetMonoObjectPtr(const Type* type, const Type* backupType,
                                          const Object* obj, bool fallback2UnknownClass) {
  if (!type || !obj) return nullptr;
  if (type->kind() == TypeKind::String) {
    return &obj->GetType() == type
               ? GetMonoStringPtr(*static_cast<const String*>(Box::From(obj)->data()))
               : nullptr;
  }
  if (type->isValueType()) {
    const void* value = RequireBox(*type, *obj).data();
    if (type->isPrimitive() || type->isEnum() || TypeExtensions::IsBlittable(*type))
      return BoxBlittable(*type, value);
    return GetValueTypeMonoObjectPtr(*type, New<Box>(*type, value).get(), nullptr);
  }
  if (const auto* exception = Cast<Exception>(obj)) return CopyException(*exception);
  if (const auto* described = Cast<Type>(obj))
    return GetMonoSystemType(described, fallback2UnknownClass);
  return GetClassMonoObjectPtrPtr(type, backupType, obj, fallback2UnknownClass);
}

ScriptPtr KR_MonoHelper::GetMonoObjectPtr(const Object* obj, bool fallback2UnknownClass) {
  return obj ? GetMonoObjectPtr(&obj->GetType(), nullptr, obj, fallback2UnknownClass) : nullptr;
}

ScriptPtr KR_MonoHelper::GetClassMonoObjectPtrPtr(const Type* type, const Type* backupType,
                                                  const Object* obj, bool fallback2UnknownClass) {
  if (!type || !obj) return nullptr;
  if (const int32_t handle = KR_MonoEnv::pool().Find(obj)) {
    if (ScriptPtr live = KR_MonoDLL::GetMonoObjByHostId(handle, MonoGCHandleType::Weak))
      return IsDeclaredAsBaseClass(*type, backupType) ? AsInstanceOf(live, *backupType) : live;
  }
  if (type->isArray() && type->rank() == 1)
    return GetArrayMonoObjectPtr(type, Cast<ArrayObject>(obj));
  return NewProxy(*type, backupType, *obj, fallback2UnknownClass);
}

ScriptPtr KR_MonoHelper::GetValueTypeMonoObjectPtr(const Type& type, const Object* box,
                                                   const Type* backupType) {
  ScriptPtr scriptClass = box ? ScriptClassFor(type, backupType, true) : nullptr;
  if (!scriptClass) return nullptr;
  return KR_MonoEnv::CreateOrFindWeakRefMonoObj(scriptClass, FindOrAddHostObject(type, box), false);
}

ScriptPtr KR_MonoHelper::GetMonoStringPtr(const String& text) {
  return KR_MonoDLL::GetMonoStringFromString(text.c_str());
}

ScriptPtr KR_MonoHelper::GetMonoSystemType(const Type* type, bool fallback2UnknownClass) {
  if (!type) return nullptr;
  if (type->isArray() && type->rank() == 1) {
    const ScriptPtr element[] = {GetMonoSystemType(type->elementType(), fallback2UnknownClass)};
    return element[0] ? KR_MonoEnv::InvokeSupportMethod("HostArrayOf", element) : nullptr;
  }
  return KR_MonoDLL::GetMonoSystemTypeFromClassPtr(
      ScriptClassFor(*type, nullptr, fallback2UnknownClass));
}

Ref<Object> KR_MonoHelper::ConvertValueToObject(ScriptPtr val) {
  if (!val) return nullptr;
  ScriptPtr scriptClass = nullptr;
  const MonoValueType kind = KR_MonoDLL::GetMonoValueType(val, &scriptClass);
  switch (kind) {
    case MonoValueType::Class:
      return ObjectBehind(val);
    case MonoValueType::String:
      return BoxValue(KR_MonoDLL::GetStringFromMonoString(val));
    case MonoValueType::Structure:
    case MonoValueType::Enum:
      return CopyScriptValue(val, scriptClass);
    case MonoValueType::Array:
      return ConvertValueToArray(val, scriptClass);
    case MonoValueType::SystemType:
      return const_cast<Type*>(KR_MonoEnv::TryConvertToHostType(val));
    case MonoValueType::SystemException:
      return GetExceptionFromMonoException(val);
    case MonoValueType::Delegate:
      return KR_MonoEnv::GetDelegate(val, scriptClass);
    default:
      break;
  }
  const auto* primitive = PrimitiveConversion::For(kind);
  if (!primitive) return nullptr;
  Ref<Box> box = New<Box>(primitive->type());
  primitive->unbox(val, box->data());
  return box;
}

Ref<Exception> KR_MonoHelper::GetExceptionFromMonoException(ScriptPtr val) {
  if (!val) return nullptr;
  if (auto* original = Cast<Exception>(GetHostObject(val))) return original;
  const String message = KR_MonoDLL::GetMonoObjClassName(val) + ":" +
                         KR_MonoDLL::GetPropertyFromMonoException(val, "get_Message");
  return New<KR_MonoScriptException>(
      message.text(), KR_MonoDLL::GetPropertyFromMonoException(val, "get_StackTrace").text());
}

void KR_MonoHelper::CopyOutOfBox(ScriptPtr boxed, void* variable, size_t size) {
  const void* raw =
      boxed ? KR_MonoDLL::GetValueTypeFromBoxedObject(boxed, static_cast<int32_t>(size)) : nullptr;
  raw ? std::memcpy(variable, raw, size) : std::memset(variable, 0, size);
  // Only a delegate made past the checks of its signature gives such a value.
  if (!boxed || raw) return;
  ScriptPtr valueClass = nullptr;
  const MonoValueType kind = KR_MonoDLL::GetMonoValueType(boxed, &valueClass);
  const bool isValue = kind < MonoValueType::String || kind == MonoValueType::Structure ||
                       kind == MonoValueType::Enum || kind == MonoValueType::Intptr ||
                       kind == MonoValueType::UIntptr;
  if (isValue) {
    Log::Error("{} differs in size from the host's value",
               KR_MonoDLL::GetFullNameByClassPtr(valueClass).text());
  }
}

Ref<Object> KR_MonoHelper::ConvertValueFor(ScriptPtr val, const Type& wanted) {
  if (wanted.kind() == TypeKind::Delegate) return KR_MonoEnv::GetDelegate(val, wanted.fullName());
  return ConvertValueToObject(val);
}

}  // namespace kr
