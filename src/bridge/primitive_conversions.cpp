/*
 * Holds one constant table that pairs each primitive host type with its script kind and with the
 * functions that box and unbox it. Both lookups scan the table from the start and return a pointer
 * into it, which stays valid for the life of the program and must not be freed.
 */
#include "bridge/primitive_conversions.h"

#include "base/type_of.h"
#include "bridge/mono_dll.h"

namespace kr {
namespace {

using Dll = KR_MonoDLL;
using Kind = MonoValueType;

// The glue functions are template arguments, not captures, so the lambdas below convert to the
// plain function pointers that a row stores. Native is the type the unbox function returns, which
// may differ from T; values are cast to it before boxing and back to T after unboxing.
template <class T, auto& kBox, auto& kUnbox>
constexpr PrimitiveConversion Row(Kind kind) {
  using Native = decltype(kUnbox(nullptr));
  // The getter is stored, not the type it returns, which lets the table be a compile-time
  // constant. Both functions take untyped pointers, so the caller must pass the address of a real
  // T.
  return {
      &TypeOf<T>,
      kind,
      [](const void* value) { return kBox(static_cast<Native>(*static_cast<const T*>(value))); },
      [](ScriptPtr boxed, void* variable) {
        *static_cast<T*>(variable) = static_cast<T>(kUnbox(boxed));
      },
  };
}

constexpr PrimitiveConversion kConversions[] = {
    Row<char16_t, Dll::BoxCharToMonoObject, Dll::GetCharFromBoxedObject>(Kind::Char),
    Row<int8_t, Dll::BoxI8ToMonoObject, Dll::GetI8FromBoxedObject>(Kind::SByte),
    Row<uint8_t, Dll::BoxU8ToMonoObject, Dll::GetU8FromBoxedObject>(Kind::Byte),
    Row<int16_t, Dll::BoxI16ToMonoObject, Dll::GetI16FromBoxedObject>(Kind::Short),
    Row<uint16_t, Dll::BoxU16ToMonoObject, Dll::GetU16FromBoxedObject>(Kind::UShort),
    Row<int32_t, Dll::BoxI32ToMonoObject, Dll::GetI32FromBoxedObject>(Kind::Int32),
    Row<uint32_t, Dll::BoxU32ToMonoObject, Dll::GetU32FromBoxedObject>(Kind::UInt32),
    Row<int64_t, Dll::BoxI64ToMonoObject, Dll::GetI64FromBoxedObject>(Kind::Int64),
    Row<uint64_t, Dll::BoxU64ToMonoObject, Dll::GetU64FromBoxedObject>(Kind::UInt64),
    Row<float, Dll::BoxF32ToMonoObject, Dll::GetF32FromBoxedObject>(Kind::Float),
    Row<double, Dll::BoxF64ToMonoObject, Dll::GetF64FromBoxedObject>(Kind::Double),
    Row<bool, Dll::BoxBoolToMonoObject, Dll::GetBoolFromBoxedObject>(Kind::Boolean),
    Row<IntPtr, Dll::BoxIntptrToMonoObject, Dll::GetIntptrFromBoxedObject>(Kind::Intptr),
    Row<UIntPtr, Dll::BoxUIntptrToMonoObject, Dll::GetUIntptrFromBoxedObject>(Kind::UIntptr),
};

}  // namespace

const PrimitiveConversion* PrimitiveConversion::For(const Type& type) {
  for (const PrimitiveConversion& conversion : kConversions) {
    if (&conversion.type() == &type) return &conversion;
  }
  return nullptr;
}

const PrimitiveConversion* PrimitiveConversion::For(MonoValueType kind) {
  for (const PrimitiveConversion& conversion : kConversions) {
    if (conversion.kind == kind) return &conversion;
  }
  return nullptr;
}

}  // namespace kr
