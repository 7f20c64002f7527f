#include "bridge/array_wrap.h"

#include <unordered_map>

#include "base/exception.h"
#include "bridge/array_enumerator.h"
#include "bridge/array_slice.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "bridge/support_calls.h"
#include "bridge/type_extensions.h"

namespace kr {
namespace {

using Indexes = std::vector<int64_t>;

// The parameters of the calls below. Each is passed exactly as the one number or pointer in it,
// which its `PassedAs` names.

struct Self {
  using PassedAs = int32_t;

  ArrayObject* find() const {
    return static_cast<ArrayObject*>(KR_MonoEnv::pool().Get(handle, TypeOf<ArrayObject>()));
  }
  operator ArrayObject&() const {
    ArrayObject* array = find();
    if (!array) ThrowNullReference();
    return *array;
  }
  ArrayObject* operator->() const { return &static_cast<ArrayObject&>(*this); }

  int32_t handle;
};

struct Any {
  using PassedAs = ScriptPtr;

  ArrayObject* find() const { return Cast<ArrayObject>(KR_MonoHelper::GetHostObject(proxy)); }
  operator ArrayObject&() const {
    ArrayObject* array = find();
    if (!array) ThrowArgumentNull("array");
    return *array;
  }

  ScriptPtr proxy;
};

struct Value {
  using PassedAs = ScriptPtr;

  Ref<Object> operator*() const { return KR_MonoHelper::ConvertValueToObject(value); }
  ScriptPtr value;
};

struct Comparer {
  using PassedAs = ScriptPtr;

  operator Object*() const { return KR_MonoHelper::GetHostObject(proxy); }
  ScriptPtr proxy;
};

template <class Integer>
struct Numbers {
  using PassedAs = ScriptPtr;

  Indexes operator*() const {
    const Array<Integer> copy(Unchecked{},
                              KR_MonoHelper::CopyFromMonoArray(array, TypeOf<Integer>()));
    return Indexes(copy.span().begin(), copy.span().end());
  }
  ScriptPtr array;
};

/// A script's `out` slot: 0 unless the call succeeds, also when it is refused before it starts.
struct PinSlot {
  using PassedAs = uint64_t*;

  uint64_t& operator*() const { return *slot; }
  uint64_t* slot;
};

template <class Parameter>
void ClearOut(const Parameter&) {}
void ClearOut(const PinSlot& out) {
  if (out.slot) *out = 0;
}

/// Collects internal calls: each body is guarded, and methods are numbered in their order.
class CallList {
 public:
  template <class Body>
  void Fast(const std::string& name, Body) {
    Add<Body>("KR_Mono.BlittableArray`1::" + name, &Body::operator());
  }
  template <class Body>
  void Method(const std::string& key, Body) {
    Add<Body>("Host_System.Array::" + key + std::to_string(methodCount_++) + "_Impl",
              &Body::operator());
  }
  template <class Body>
  void Getter(const std::string& name, Body) {
    Add<Body>("Host_System.Array::G_" + name + "_Impl", &Body::operator());
  }

  std::vector<System_Array_Wrap::InternalCall> calls;

 private:
  template <class Body, class Result, class... Parameters>
  void Add(std::string name, Result (Body::*)(Parameters...) const) {
    const auto entry = +[](Parameters... arguments) {
      (ClearOut(arguments), ...);
      return GuardedCall([&] { return Body()(arguments...); });
    };
    calls.push_back({std::move(name), reinterpret_cast<const void*>(entry),
                     kNativeForms<Result, Parameters...>});
  }

  int methodCount_ = 0;
};

std::unordered_map<uint64_t, Ref<ArrayObject>>& Pins() {
  static Lasting<std::unordered_map<uint64_t, Ref<ArrayObject>>> pins;
  return pins.value;
}

ArrayObject* FindBlittable(Self self) {
  ArrayObject* array = self.find();
  return array && TypeExtensions::IsBlittable(array->elementType()) ? array : nullptr;
}

/// Null unless there is such an element, of raw bytes and of just that size. The scripts' array
/// refuses elements of another layout before it asks, so one of another size comes only through a
/// forged handle, and is logged each time.
void* RawElement(Self self, int index, int size) {
  const ArrayObject* array = FindBlittable(self);
  if (!array || index < 0 || index >= array->length()) return nullptr;
  const Type& element = array->elementType();
  if (element.ops().size == static_cast<size_t>(size)) return array->At(index);
  Log::Error("{} differs in size from the script's value", element.fullName());
  return nullptr;
}

ArraySlice Whole(ArrayObject& array) {
  return ArraySlice(array);
}

ScriptPtr Share(const Ref<Object>& object) {
  return KR_MonoHelper::GetMonoObjectPtr(object.get(), true);
}

ScriptPtr Create(ScriptPtr elementType, const Indexes& lengths, const Indexes& lowerBounds) {
  const Type* element = KR_MonoEnv::TryConvertToHostType(elementType);
  if (!element) ThrowArgumentNull("elementType");
  if (lowerBounds.size() != lengths.size())
    throw ArgumentException("Each length needs a lower bound.");
  std::vector<ArrayObject::Dimension> dimensions;
  for (size_t i = 0; i < lengths.size(); ++i)
    dimensions.push_back({lengths[i], static_cast<int>(lowerBounds[i])});
  return Share(New<ArrayObject>(*element, std::move(dimensions)));
}

ScriptPtr Create(ScriptPtr elementType, const Indexes& lengths) {
  return Create(elementType, lengths, Indexes(lengths.size()));
}

ScriptPtr Clone(ArrayObject& array) {
  std::vector<ArrayObject::Dimension> dimensions;
  for (int i = 0; i < array.rank(); ++i) dimensions.push_back(array.dimension(i));
  const Ref<ArrayObject> clone = New<ArrayObject>(array.elementType(), dimensions);
  ArraySlice(array).CopyTo(*clone, dimensions.front().lowerBound);
  return Share(clone);
}

ScriptPtr GetValue(const ArrayObject& array, std::span<const int64_t> indexes) {
  const Ref<Object> element = array.GetValue(array.PositionOf(indexes));
  if (!element.get()) return nullptr;
  return KR_MonoHelper::GetMonoObjectPtr(&element->GetType(), &array.elementType(), element.get(),
                                         true);
}

void SetValue(ArrayObject& array, Value value, std::span<const int64_t> indexes) {
  const Type& element = array.elementType();
  const Ref<Object> converted = KR_MonoHelper::ConvertValueFor(value.value, element);
  array.SetValue(array.PositionOf(indexes), converted.get());
}

void AddRawAccess(CallList& list) {
  list.Fast("M_SetValue_Fast", [](Self self, int index, const void* source, int size) {
    if (void* element = RawElement(self, index, size)) std::memcpy(element, source, size);
  });
  list.Fast("M_GetValue_Fast", [](Self self, int index, void* target, int size) {
    if (const void* element = RawElement(self, index, size)) std::memcpy(target, element, size);
  });
  list.Fast("M_PinAndGetArrayAddr", [](Self self, PinSlot pin) -> void* {
    static uint64_t lastPin = 0;
    ArrayObject* array = FindBlittable(self);
    *pin = array ? ++lastPin : 0;
    if (!array) return nullptr;
    Pins()[*pin] = array;  // Host arrays never move; they only have to stay alive.
    return array->data();
  });
  list.Fast("M_FreePinnedArray", [](uint64_t pin) { Pins().erase(pin); });
}

void AddCreation(CallList& list) {
  const std::string key = "F_CreateInstance";
  list.Method(key, [](ScriptPtr type, Numbers<int64_t> lengths) { return Create(type, *lengths); });
  list.Method(key, [](ScriptPtr type, int length) { return Create(type, {length}); });
  list.Method(key, [](ScriptPtr type, int i, int j) { return Create(type, {i, j}); });
  list.Method(key, [](ScriptPtr type, int i, int j, int k) { return Create(type, {i, j, k}); });
  list.Method(key, [](ScriptPtr type, Numbers<int> lengths) { return Create(type, *lengths); });
  list.Method(key, [](ScriptPtr type, Numbers<int> lengths, Numbers<int> lowerBounds) {
    return Create(type, *lengths, *lowerBounds);
  });
}

template <class Index>
constexpr auto kCopyFirst = [](Any source, Any target, Index length) {
  ArrayObject& to = target;
  ArraySlice::First(source, length).CopyTo(to, to.dimension(0).lowerBound);
};

template <class Index>
constexpr auto kCopyRange = [](Any source, Index from, Any target, Index to, Index length) {
  ArraySlice(source, from, length).CopyTo(target, to);
};

void AddCopying(CallList& list) {
  list.Method("F_Copy", kCopyFirst<int>);
  list.Method("F_Copy", kCopyRange<int>);
  list.Method("F_Copy", kCopyFirst<int64_t>);
  list.Method("F_Copy", kCopyRange<int64_t>);
  list.Method("F_ConstrainedCopy", kCopyRange<int>);
  list.Method("M_CopyTo", [](Self self, Any target, int to) { Whole(self).CopyTo(target, to); });
  list.Method("M_CopyTo",
              [](Self self, Any target, int64_t to) { Whole(self).CopyTo(target, to); });
  list.Method("M_Clone", [](Self self) { return Clone(self); });
}

void AddSearching(CallList& list) {
  list.Method("F_BinarySearch",
              [](Any array, Value value) { return Whole(array).BinarySearch(*value); });
  list.Method("F_BinarySearch", [](Any array, int index, int length, Value value) {
    return ArraySlice(array, index, length).BinarySearch(*value);
  });
  list.Method("F_BinarySearch", [](Any array, Value value, Comparer comparer) {
    return Whole(array).BinarySearch(*value, comparer);
  });
  list.Method("F_BinarySearch",
              [](Any array, int index, int length, Value value, Comparer comparer) {
                return ArraySlice(array, index, length).BinarySearch(*value, comparer);
              });
  list.Method("F_IndexOf", [](Any array, Value value) { return Whole(array).IndexOf(*value); });
  list.Method("F_IndexOf", [](Any array, Value value, int start) {
    return ArraySlice::From(array, start).IndexOf(*value);
  });
  list.Method("F_IndexOf", [](Any array, Value value, int start, int count) {
    return ArraySlice(array, start, count).IndexOf(*value);
  });
  list.Method("F_LastIndexOf",
              [](Any array, Value value) { return Whole(array).LastIndexOf(*value); });
  list.Method("F_LastIndexOf", [](Any array, Value value, int start) {
    return ArraySlice::UpTo(array, start).LastIndexOf(*value);
  });
  list.Method("F_LastIndexOf", [](Any array, Value value, int start, int count) {
    return ArraySlice::UpTo(array, start, count).LastIndexOf(*value);
  });
}

void AddRearranging(CallList& list) {
  list.Method("F_Reverse", [](Any array) { Whole(array).Reverse(); });
  list.Method("F_Reverse",
              [](Any array, int index, int length) { ArraySlice(array, index, length).Reverse(); });
  list.Method("F_Sort", [](Any array) { Whole(array).Sort(nullptr); });
  list.Method("F_Sort", [](Any array, int index, int length) {
    ArraySlice(array, index, length).Sort(nullptr);
  });
  list.Method("F_Sort", [](Any array, Comparer comparer) { Whole(array).Sort(nullptr, comparer); });
  list.Method("F_Sort", [](Any array, int index, int length, Comparer comparer) {
    ArraySlice(array, index, length).Sort(nullptr, comparer);
  });
  list.Method("F_Sort", [](Any keys, Any items) { Whole(keys).Sort(items.find()); });
  list.Method("F_Sort", [](Any keys, Any items, int index, int length) {
    ArraySlice(keys, index, length).Sort(items.find());
  });
  list.Method("F_Sort", [](Any keys, Any items, Comparer comparer) {
    Whole(keys).Sort(items.find(), comparer);
  });
  list.Method("F_Sort", [](Any keys, Any items, int index, int length, Comparer comparer) {
    ArraySlice(keys, index, length).Sort(items.find(), comparer);
  });
  list.Method("F_Clear",
              [](Any array, int index, int length) { ArraySlice(array, index, length).Clear(); });
  // Elements are initialised when their array is made, so only the receiver is left to check.
  list.Method("M_Initialize", [](Self self) { Whole(self); });
}

template <class... Index>
constexpr auto kGetValue =
    [](Self self, Index... indexes) { return GetValue(self, std::array{int64_t{indexes}...}); };

template <class... Index>
constexpr auto kSetValue = [](Self self, Value value, Index... indexes) {
  SetValue(self, value, std::array{int64_t{indexes}...});
};

template <class Index>
void AddReading(CallList& list) {
  list.Method("M_GetValue", kGetValue<Index>);
  list.Method("M_GetValue", kGetValue<Index, Index>);
  list.Method("M_GetValue", kGetValue<Index, Index, Index>);
  list.Method("M_GetValue",
              [](Self self, Numbers<Index> indexes) { return GetValue(self, *indexes); });
}

template <class Index>
void AddWriting(CallList& list) {
  list.Method("M_SetValue", kSetValue<Index>);
  list.Method("M_SetValue", kSetValue<Index, Index>);
  list.Method("M_SetValue", kSetValue<Index, Index, Index>);
  list.Method("M_SetValue", [](Self self, Value value, Numbers<Index> indexes) {
    SetValue(self, value, *indexes);
  });
}

void AddShape(CallList& list) {
  list.Method("M_GetLength", [](Self self, int dimension) {
    return static_cast<int>(self->dimension(dimension).length);
  });
  list.Method("M_GetLongLength",
              [](Self self, int dimension) { return self->dimension(dimension).length; });
  list.Method("M_GetLowerBound",
              [](Self self, int dimension) { return self->dimension(dimension).lowerBound; });
  list.Method("M_GetUpperBound", [](Self self, int dimension) {
    const auto [length, lowerBound] = self->dimension(dimension);
    return static_cast<int>(lowerBound + length - 1);
  });
  list.Method("M_GetEnumerator", [](Self self) { return Share(New<ArrayEnumerator>(self)); });

  list.Getter("Length", [](Self self) { return self->length(); });
  list.Getter("LongLength", [](Self self) { return int64_t{self->length()}; });
  list.Getter("Rank", [](Self self) { return self->rank(); });
  list.Getter("IsFixedSize", [](Self self) { return self.find() != nullptr; });
  list.Getter("IsReadOnly", [](Self) { return false; });
  list.Getter("IsSynchronized", [](Self) { return false; });
  list.Getter("SyncRoot", [](Self self) { return Share(self.find()); });
}

}  // namespace

const std::vector<System_Array_Wrap::InternalCall>& System_Array_Wrap::internalCalls() {
  // The order numbers the methods, so it is that of the support assembly's Array.cs.
  static const std::vector<InternalCall> calls = [] {
    CallList list;
    AddRawAccess(list);
    AddCreation(list);
    AddCopying(list);
    AddSearching(list);
    AddRearranging(list);
    AddReading<int>(list);
    AddReading<int64_t>(list);
    AddWriting<int>(list);
    AddWriting<int64_t>(list);
    AddShape(list);
    return std::move(list.calls);
  }();
  return calls;
}

void System_Array_Wrap::RegistInternalCalls(ScriptPtr /*classPtr*/) {
  // Bound as the support assembly declares them, whichever class of that name registers.
  std::vector<SupportCall> calls;
  for (const InternalCall& call : internalCalls()) calls.push_back({call.name, call.function});
  BindSupportCalls(calls);
}

void System_Array_Wrap::ReleasePins() {
  const auto released = std::exchange(Pins(), {});
}

}  // namespace kr
