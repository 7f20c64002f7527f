// Strings, exceptions and boxed values.

#include <array>
#include <cstring>

#include "platform/glue/invoke.h"
#include "platform/glue/runtime.h"
#include "platform/glue/text.h"

namespace kr::glue {
namespace {

/// Null unless the object is a boxed value.
void* ValueIn(ScriptPtr obj) {
  auto* boxed = As<MonoObject>(obj);
  if (!boxed || !mono_class_is_valuetype(mono_object_get_class(boxed))) return nullptr;
  return mono_object_unbox(boxed);
}

template <class T>
T Unbox(ScriptPtr boxed) {
  T value{};
  if (const void* raw = ValueIn(boxed)) std::memcpy(&value, raw, sizeof value);
  return value;
}

template <class T>
ScriptPtr Box(MonoClass* valueClass, T value) {
  if (!currentDomain) return nullptr;
  return ToScript(mono_value_box(currentDomain->get(), valueClass, &value));
}

}  // namespace

char* GetStringFromMonoString(ScriptPtr value) {
  return ToUtf8(As<MonoString>(value));
}

ScriptPtr GetMonoStringFromString(const char* value) {
  if (!currentDomain) return nullptr;
  // The collector sees the new string only on a thread that it knows.
  if (!OnDomainThread()) AttachThisThread();
  return ToScript(FromUtf8(currentDomain->get(), value));
}

ScriptPtr CreateMonoException(const char* assemblyName, const char* nameSpace, const char* name,
                              const char* message, const char* stack) {
  if (!currentDomain) return nullptr;
  MonoClass* exceptionClass = currentDomain->FindClassIn(assemblyName, nameSpace, name);
  const std::array arguments{GetMonoStringFromString(message), GetMonoStringFromString(stack)};
  MonoMethod* constructor = FindOverload(exceptionClass, ".ctor", Receiver::Instance, arguments);
  if (!constructor) return nullptr;

  MonoObject* exception = mono_object_new(currentDomain->get(), exceptionClass);
  if (exception) InvokeBoxed(constructor, exception, arguments);
  return ToScript(exception);
}

char* GetPropertyFromMonoException(ScriptPtr value, const char* property) {
  if (!value || !property) return nullptr;
  auto* exception = As<MonoObject>(value);
  MonoMethod* getter = mono_class_get_method_from_name(mono_get_exception_class(), property, 0);
  if (!getter || !mono_object_isinst(exception, mono_get_exception_class())) return nullptr;

  MonoObject* text = Invoke(mono_object_get_virtual_method(exception, getter), exception, nullptr);
  if (!text || mono_object_get_class(text) != mono_get_string_class()) return nullptr;
  return ToUtf8(As<MonoString>(text));
}

void* GetValueTypeFromBoxedObject(ScriptPtr obj, int32_t size) {
  void* value = ValueIn(obj);
  if (!value || !HasHostSize(mono_object_get_class(As<MonoObject>(obj)), size)) return nullptr;
  return value;
}

ScriptPtr BoxValueTypeToMonoObject(ScriptPtr classPtr, const void* value, int32_t size) {
  auto* valueClass = As<MonoClass>(classPtr);
  if (!currentDomain || !valueClass || !value || !mono_class_is_valuetype(valueClass))
    return nullptr;
  if (!HasHostSize(valueClass, size)) return nullptr;
  return ToScript(mono_value_box(currentDomain->get(), valueClass, const_cast<void*>(value)));
}

char16_t GetCharFromBoxedObject(ScriptPtr obj) {
  return Unbox<char16_t>(obj);
}
int8_t GetI8FromBoxedObject(ScriptPtr obj) {
  return Unbox<int8_t>(obj);
}
uint8_t GetU8FromBoxedObject(ScriptPtr obj) {
  return Unbox<uint8_t>(obj);
}
int16_t GetI16FromBoxedObject(ScriptPtr obj) {
  return Unbox<int16_t>(obj);
}
uint16_t GetU16FromBoxedObject(ScriptPtr obj) {
  return Unbox<uint16_t>(obj);
}
int32_t GetI32FromBoxedObject(ScriptPtr obj) {
  return Unbox<int32_t>(obj);
}
uint32_t GetU32FromBoxedObject(ScriptPtr obj) {
  return Unbox<uint32_t>(obj);
}
int64_t GetI64FromBoxedObject(ScriptPtr obj) {
  return Unbox<int64_t>(obj);
}
uint64_t GetU64FromBoxedObject(ScriptPtr obj) {
  return Unbox<uint64_t>(obj);
}
float GetF32FromBoxedObject(ScriptPtr obj) {
  return Unbox<float>(obj);
}
double GetF64FromBoxedObject(ScriptPtr obj) {
  return Unbox<double>(obj);
}
intptr_t GetIntptrFromBoxedObject(ScriptPtr obj) {
  return Unbox<intptr_t>(obj);
}
uintptr_t GetUIntptrFromBoxedObject(ScriptPtr obj) {
  return Unbox<uintptr_t>(obj);
}
uint8_t GetBoolFromBoxedObject(ScriptPtr obj) {
  return Unbox<uint8_t>(obj);
}

ScriptPtr BoxCharToMonoObject(char16_t value) {
  return Box(mono_get_char_class(), value);
}
ScriptPtr BoxI8ToMonoObject(int8_t value) {
  return Box(mono_get_sbyte_class(), value);
}
ScriptPtr BoxU8ToMonoObject(uint8_t value) {
  return Box(mono_get_byte_class(), value);
}
ScriptPtr BoxI16ToMonoObject(int16_t value) {
  return Box(mono_get_int16_class(), value);
}
ScriptPtr BoxU16ToMonoObject(uint16_t value) {
  return Box(mono_get_uint16_class(), value);
}
ScriptPtr BoxI32ToMonoObject(int32_t value) {
  return Box(mono_get_int32_class(), value);
}
ScriptPtr BoxU32ToMonoObject(uint32_t value) {
  return Box(mono_get_uint32_class(), value);
}
ScriptPtr BoxI64ToMonoObject(int64_t value) {
  return Box(mono_get_int64_class(), value);
}
ScriptPtr BoxU64ToMonoObject(uint64_t value) {
  return Box(mono_get_uint64_class(), value);
}
ScriptPtr BoxF32ToMonoObject(float value) {
  return Box(mono_get_single_class(), value);
}
ScriptPtr BoxF64ToMonoObject(double value) {
  return Box(mono_get_double_class(), value);
}
ScriptPtr BoxIntptrToMonoObject(intptr_t value) {
  return Box(mono_get_intptr_class(), value);
}
ScriptPtr BoxUIntptrToMonoObject(uintptr_t value) {
  return Box(mono_get_uintptr_class(), value);
}
ScriptPtr BoxBoolToMonoObject(uint8_t value) {
  return Box(mono_get_boolean_class(), value);
}

}  // namespace kr::glue
