// Script arrays. Every access checks the index and the element's size, and does nothing otherwise.

#include <cstring>
#include <limits>
#include <vector>

#include "platform/glue/runtime.h"
#include "platform/glue/text.h"
#include "platform/glue/views.h"

namespace kr::glue {
namespace {

// Also bounds how far NewMonoArrayFull reads a list of lengths that has no end mark.
constexpr size_t kMaxRank = 32;

MonoClass* ClassOf(ScriptPtr array) {
  return mono_object_get_class(As<MonoObject>(array));
}

// Needs a real array. Callers check the length first, which is 0 for null and for objects that are
// not arrays.
MonoClass* ElementClassOf(ScriptPtr array) {
  return mono_class_get_element_class(ClassOf(array));
}

/// The address of `count` raw values of `size` bytes, starting at `first`; null if there are none.
void* ValuesAt(ScriptPtr array, int64_t first, size_t count, int32_t size) {
  const size_t length = GetMonoArrayLength(array);
  // Subtracting avoids the overflow that first + count could have. With length 10 and count 4,
  // `first` may be 0 to 6; testing count > length beforehand keeps length - count from wrapping.
  if (first < 0 || count == 0 || count > length || static_cast<size_t>(first) > length - count)
    return nullptr;
  MonoClass* elementClass = ElementClassOf(array);
  // References are refused because copying them as raw bytes would bypass the collector's write
  // barrier. The size must match because it is also the stride used to find the element.
  if (!mono_class_is_valuetype(elementClass) || !HasHostSize(elementClass, size)) return nullptr;
  return mono_array_addr_with_size(As<MonoArray>(array), size, first);
}

// The counterpart of ValuesAt for elements that are references: gives the slot itself, or null for
// a bad index or an array of value types.
MonoObject** ReferenceAt(ScriptPtr array, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= GetMonoArrayLength(array)) return nullptr;
  if (mono_class_is_valuetype(ElementClassOf(array))) return nullptr;
  return As<MonoObject*>(mono_array_addr_with_size(As<MonoArray>(array), sizeof(void*), index));
}

// A failed check gives zero, which the caller cannot tell from a stored zero.
template <class T>
T Read(ScriptPtr array, int32_t index) {
  T value{};
  if (const void* element = ValuesAt(array, index, 1, sizeof value))
    std::memcpy(&value, element, sizeof value);
  return value;
}

// T comes from the argument, so the parameter type of each setter below decides how many bytes are
// checked and written.
template <class T>
void Write(ScriptPtr array, int32_t index, T value) {
  if (void* element = ValuesAt(array, index, 1, sizeof value))
    std::memcpy(element, &value, sizeof value);
}

}  // namespace

// Counts the elements over all dimensions, so a 2 by 3 array gives 6. The rank is tested first
// because only arrays have a length to read.
size_t GetMonoArrayLength(ScriptPtr array) {
  return GetMonoArrayRank(array) > 0 ? mono_array_length(As<MonoArray>(array)) : 0;
}

int32_t GetMonoArrayRank(ScriptPtr array) {
  return array ? mono_class_get_rank(ClassOf(array)) : 0;
}

ScriptPtr NewMonoArray(ScriptPtr elementClass, int64_t length) {
  if (!currentDomain || !elementClass) return nullptr;
  // Keeps every element within reach of the accessors' 32-bit indexes.
  if (length < 0 || length > std::numeric_limits<int32_t>::max()) return nullptr;
  return ToScript(mono_array_new(currentDomain->get(), As<MonoClass>(elementClass), length));
}

// Reads lengths until kEndOfLengths. When given, lowerBounds needs an entry for each length; when
// null, every dimension starts at 0. An empty list, or one of more than kMaxRank lengths, gives
// null.
ScriptPtr NewMonoArrayFull(ScriptPtr elementClass, const size_t* lengths,
                           const intptr_t* lowerBounds) {
  if (!currentDomain || !elementClass || !lengths) return nullptr;
  std::vector<uintptr_t> dimensions;
  std::vector<intptr_t> bounds;
  for (size_t i = 0; lengths[i] != kEndOfLengths; ++i) {
    if (i == kMaxRank) return nullptr;
    dimensions.push_back(lengths[i]);
    bounds.push_back(lowerBounds ? lowerBounds[i] : 0);
  }
  if (dimensions.empty()) return nullptr;

  // The runtime tells a plain one-dimensional array from one with explicit bounds. One dimension
  // starting at 0 must be the plain kind to be what scripts know as T[]; one starting at 5 needs
  // the bounded kind.
  const bool bounded = dimensions.size() > 1 || bounds.front() != 0;
  MonoClass* arrayClass =
      mono_bounded_array_class_get(As<MonoClass>(elementClass), dimensions.size(), bounded);
  return ToScript(
      mono_array_new_full(currentDomain->get(), arrayClass, dimensions.data(), bounds.data()));
}

// Counts `length` in elements and copies all or nothing: asking for 5 from an array of 3 leaves
// the host's memory untouched.
void CopyFromMonoArray(void* hostMemory, ScriptPtr array, size_t length, int32_t elementSize) {
  if (const void* values = ValuesAt(array, 0, length, elementSize))
    std::memcpy(hostMemory, values, length * elementSize);
}

void CopyToMonoArray(const void* hostMemory, ScriptPtr array, size_t length, int32_t elementSize) {
  if (void* values = ValuesAt(array, 0, length, elementSize))
    std::memcpy(values, hostMemory, length * elementSize);
}

char* GetStringFromMonoArray(ScriptPtr array, int32_t index) {
  auto* element = As<MonoObject>(GetMonoObjectFromMonoArray(array, index));
  // An array of objects can hold anything, so the class is checked before the cast to a string,
  // which checks nothing itself.
  if (!element || mono_object_get_class(element) != mono_get_string_class()) return nullptr;
  return ToUtf8(As<MonoString>(element));
}

void SetStringToMonoArray(ScriptPtr array, int32_t index, const char* value) {
  SetMonoObjectToMonoArray(array, index, GetMonoStringFromString(value));
}

ScriptPtr GetMonoObjectFromMonoArray(ScriptPtr array, int32_t index) {
  MonoObject** element = ReferenceAt(array, index);
  return element ? ToScript(*element) : nullptr;
}

void SetMonoObjectToMonoArray(ScriptPtr array, int32_t index, ScriptPtr value) {
  MonoObject** element = ReferenceAt(array, index);
  if (!element) return;
  // The store below does not check types, so the value is first matched to the array's element
  // class.
  MonoObject* fitting = ViewAs(As<MonoObject>(value), ElementClassOf(array));
  // The barrier tells the collector about the new reference; a plain assignment could let it miss
  // an object that only this array holds.
  mono_gc_wbarrier_set_arrayref(As<MonoArray>(array), element, fitting);
}

// In these getters only the size of the type reaches the check, not its kind, so reading a float
// element as a 32-bit integer gives its bits, not a converted number.
int8_t GetI8FromMonoArray(ScriptPtr array, int32_t index) {
  return Read<int8_t>(array, index);
}
int16_t GetI16FromMonoArray(ScriptPtr array, int32_t index) {
  return Read<int16_t>(array, index);
}
int32_t GetI32FromMonoArray(ScriptPtr array, int32_t index) {
  return Read<int32_t>(array, index);
}
int64_t GetI64FromMonoArray(ScriptPtr array, int32_t index) {
  return Read<int64_t>(array, index);
}
float GetF32FromMonoArray(ScriptPtr array, int32_t index) {
  return Read<float>(array, index);
}
double GetF64FromMonoArray(ScriptPtr array, int32_t index) {
  return Read<double>(array, index);
}
// As wide as the host's pointers, so 8 bytes in a 64-bit process.
intptr_t GetIntptrFromMonoArray(ScriptPtr array, int32_t index) {
  return Read<intptr_t>(array, index);
}
uintptr_t GetUIntptrFromMonoArray(ScriptPtr array, int32_t index) {
  return Read<uintptr_t>(array, index);
}
uint8_t GetBoolFromMonoArray(ScriptPtr array, int32_t index) {
  return Read<uint8_t>(array, index);
}

void SetI8ToMonoArray(ScriptPtr array, int32_t index, int8_t value) {
  Write(array, index, value);
}
void SetI16ToMonoArray(ScriptPtr array, int32_t index, int16_t value) {
  Write(array, index, value);
}
void SetI32ToMonoArray(ScriptPtr array, int32_t index, int32_t value) {
  Write(array, index, value);
}
void SetI64ToMonoArray(ScriptPtr array, int32_t index, int64_t value) {
  Write(array, index, value);
}
void SetF32ToMonoArray(ScriptPtr array, int32_t index, float value) {
  Write(array, index, value);
}
void SetF64ToMonoArray(ScriptPtr array, int32_t index, double value) {
  Write(array, index, value);
}
void SetIntptrToMonoArray(ScriptPtr array, int32_t index, intptr_t value) {
  Write(array, index, value);
}
void SetUIntptrToMonoArray(ScriptPtr array, int32_t index, uintptr_t value) {
  Write(array, index, value);
}
// Stores the byte as given, without reducing it to 0 or 1.
void SetBoolToMonoArray(ScriptPtr array, int32_t index, uint8_t value) {
  Write(array, index, value);
}

}  // namespace kr::glue
