/*
 * Translates values between the host and JNI. Each conversion starts from a kind letter:
 * primitives are copied as bits, while references are told apart by their run-time type on the way
 * to Java, and by the wanted type or the object's own class on the way back. Arrays of primitives
 * are copied in one block. Arrays of references are visited one element at a time, each in a scope
 * of its own, and the conversion calls itself for what they hold.
 */
#include "platform/engine/java/jni/conversion.h"

#include "base/array.h"
#include "base/box.h"
#include "platform/engine/java/java_class.h"
#include "platform/engine/java/java_proxy.h"
#include "platform/engine/java/java_runnable.h"
#include "platform/engine/java/jni/callbacks.h"
#include "platform/engine/java/jni/raw_references.h"

namespace kr::jni {
namespace {

[[noreturn]] void ThrowUnconvertible(const Type& type) {
  throw ArgumentException("Java has no type for " + type.fullName() + ".");
}

std::span<std::byte> BytesOf(const ArrayObject& array) {
  // The length is in bytes, so three `int32_t` elements give a span of 12. The span points into
  // the array and is valid only as long as that lives.
  return {static_cast<std::byte*>(array.data()), array.length() * array.elementType().ops().size};
}

/// Runs `use` on the address of an array's elements, which must not call Java meanwhile.
template <class Use>
void WithElements(const Scope& scope, jarray array, jint releaseMode, Use use) {
  // Until the release, JNI forbids other JNI calls and long waits. `use` must not throw either, as
  // that would skip the release. The VM may give a copy, so the release mode matters: 0 writes it
  // back, `JNI_ABORT` drops it.
  void* elements = scope->GetPrimitiveArrayCritical(array, nullptr);
  if (!elements) scope.Check();
  use(static_cast<std::byte*>(elements));
  scope->ReleasePrimitiveArrayCritical(array, elements, releaseMode);
}

jclass ClassForElements(const Scope& scope, const Type& element) {
  const Runtime& runtime = scope.runtime();
  if (KindOf(element) != kReferenceKind) return runtime.PrimitiveClass(KindOf(element));
  if (&element == &TypeOf<String>()) return runtime.stringClass;
  // Only text and classes get a precise array class. Other references, such as `JavaObject` or
  // nested arrays, go into an `Object[]`.
  return &element == &TypeOf<JavaClass>() ? runtime.classClass : runtime.objectClass;
}

jobject ReferenceToJava(const Scope& scope, const Object* value, int depth);

jobject ArrayToJava(const Scope& scope, const ArrayObject& array, int depth) {
  // An array of objects can hold itself.
  constexpr int kMaxDepth = 32;
  // The outermost array has depth 0, so 33 nested levels pass and the next one throws. Without the
  // limit an array that holds itself would recurse until the stack ran out.
  if (array.rank() != 1 || depth > kMaxDepth) ThrowUnconvertible(array.GetType());

  const jarray copy = NewArray(scope, ClassForElements(scope, array.elementType()), array.length());
  if (KindOf(array.elementType()) != kReferenceKind) {
    WriteElements(scope, copy, 0, BytesOf(array));
    return copy;
  }
  for (int i = 0; i < array.length(); ++i) {
    // Frees the element's local references on every round, so that a long array does not fill up
    // the JNI reference table.
    const Scope element;
    const jobject value = ReferenceToJava(element, array.GetValue(i).get(), depth + 1);
    element->SetObjectArrayElement(static_cast<jobjectArray>(copy), i, value);
    // A failed store leaves a Java exception pending, under which most JNI calls are forbidden, so
    // it has to surface before the next element.
    element.Check();
  }
  return copy;
}

jobject ReferenceToJava(const Scope& scope, const Object* value, int depth) {
  if (!value) return nullptr;
  const Handle handle(value);
  if (const auto* text = TryUnbox<String>(handle)) return scope.NewString(*text);
  if (const auto* raw = TryUnbox<IntPtr>(handle)) return RawReferences::Get().Resolve(scope, *raw);
  // A reference of its own keeps the result valid in this scope even if the `JavaObject` goes
  // away.
  if (const auto* object = Cast<JavaObject>(value)) return scope->NewLocalRef(object->reference());
  // Makes a new Java object every time, also for a proxy that Java already holds.
  if (const auto proxy = Cast<JavaProxy>(handle)) return ImplementInterface(scope, proxy);
  if (const auto runnable = Cast<JavaRunnable>(handle)) return ImplementRunnable(scope, runnable);
  if (const auto* array = Cast<ArrayObject>(value)) return ArrayToJava(scope, *array, depth);
  ThrowUnconvertible(value->GetType());
}

Ref<Object> ArrayFromJava(const Scope& scope, jobject object, const Type& element) {
  // Compares only kinds. A `byte[]` thus serves both `int8_t` and `uint8_t`, and 'L' admits an
  // array of any objects, whose elements then go through their own conversion.
  const jarray array = RequireArray(scope, object, KindOf(element));
  const Ref<ArrayObject> copy = New<ArrayObject>(element, scope->GetArrayLength(array));
  if (KindOf(element) != kReferenceKind) {
    ReadElements(scope, array, 0, BytesOf(*copy));
    return copy;
  }
  for (int i = 0; i < copy->length(); ++i) {
    const Scope visit;
    const jobject value = visit->GetObjectArrayElement(static_cast<jobjectArray>(array), i);
    copy->SetValue(i, FromJava(visit, {.l = value}, element).get());
  }
  return copy;
}

Ref<Object> ReferenceFromJava(const Scope& scope, jobject object, const Type& type) {
  // Comes before the null test, so that a null reference still gives a boxed `IntPtr` instead of a
  // null object.
  if (&type == &TypeOf<IntPtr>()) return BoxValue(RawReferences::Get().AddLocal(scope, object));
  if (!object) return nullptr;
  if (&type == &TypeOf<String>()) return BoxValue(scope.ReadString(object));
  if (type.isArray()) return ArrayFromJava(scope, object, *type.elementType());
  if (!type.IsA(TypeOf<JavaObject>())) ThrowUnconvertible(type);

  const jclass classClass = scope.runtime().classClass;
  // Asking for a `JavaClass` refuses other objects, whereas asking for a `JavaObject` still gives
  // a `JavaClass` if the object is a class.
  if (&type == &TypeOf<JavaClass>()) scope.Require(object, classClass);
  if (scope->IsInstanceOf(object, classClass)) return New<JavaClass>(object);
  return New<JavaObject>(object);
}

}  // namespace

// Types are compared by address. Both `int8_t` and `uint8_t` are 'B', so the letter alone leads
// back only to `int8_t`. A type outside the table, such as `uint32_t`, counts as a reference here
// and is refused as unconvertible later.
char KindOf(const Type& type) {
  static const std::pair<const Type*, char> kPrimitives[] = {
      {&TypeOf<int32_t>(), 'I'},   {&TypeOf<bool>(), 'Z'},     {&TypeOf<float>(), 'F'},
      {&TypeOf<int64_t>(), 'J'},   {&TypeOf<double>(), 'D'},   {&TypeOf<int8_t>(), 'B'},
      {&TypeOf<uint8_t>(), 'B'},   {&TypeOf<char16_t>(), 'C'}, {&TypeOf<int16_t>(), 'S'},
      {&TypeOf<void>(), kVoidKind}};
  for (const auto& [primitive, kind] : kPrimitives) {
    if (primitive == &type) return kind;
  }
  return kReferenceKind;
}

const Type& TypeWithKind(char kind) {
  switch (kind) {
    case 'Z':
      return TypeOf<bool>();
    case 'B':
      return TypeOf<int8_t>();
    case 'C':
      return TypeOf<char16_t>();
    case 'S':
      return TypeOf<int16_t>();
    case 'I':
      return TypeOf<int32_t>();
    case 'J':
      return TypeOf<int64_t>();
    case 'F':
      return TypeOf<float>();
    case 'D':
      return TypeOf<double>();
    default:
      throw ArgumentException("No host primitive has the Java letter " + std::string(1, kind) +
                              ".");
  }
}

char KindOf(const Object* value) {
  return value ? KindOf(value->GetType()) : kReferenceKind;
}

char KindOf(const Scope& scope, jclass type) {
  const Runtime& runtime = scope.runtime();
  return static_cast<char>(
      scope.Check(scope->CallStaticCharMethod(runtime.membersClass, runtime.kindOf, type)));
}

jvalue ToJava(const Scope& scope, const Object* value) {
  if (KindOf(value) == kReferenceKind) return {.l = ReferenceToJava(scope, value, 0)};
  // All members of the union start at its first byte, so copying the value there fills the right
  // one: `true` sets `z` to 1 and leaves the other seven bytes zero. They must be zero because
  // `BoxForJava` passes on the whole `j`.
  jvalue primitive{.j = 0};
  std::memcpy(&primitive, Box::From(value)->data(), value->GetType().ops().size);
  return primitive;
}

Ref<Object> FromJava(const Scope& scope, jvalue value, const Type& type) {
  const char kind = KindOf(type);
  if (kind == kVoidKind) return nullptr;
  return kind == kReferenceKind ? ReferenceFromJava(scope, value.l, type) : type.Load(&value);
}

Ref<Object> ValueFromJava(const Scope& scope, jobject object) {
  const Runtime& runtime = scope.runtime();
  const char kind = runtime.BoxKind(scope.env(), object);
  if (kind != kReferenceKind) {
    // Java gives the bits of any box as one long, and the host type loads as many bytes as it
    // needs: an `Integer` has kind 'I', so four bytes become an `int32_t`.
    const jvalue bits{.j = scope.Check(scope->CallStaticLongMethod(runtime.membersClass,
                                                                   runtime.bitsOf, object))};
    return TypeWithKind(kind).Load(&bits);
  }
  if (object && scope->IsInstanceOf(object, runtime.stringClass)) {
    return BoxValue(scope.ReadString(object));
  }
  return ReferenceFromJava(scope, object, TypeOf<JavaObject>());
}

Ref<Object> ArrayValuesFromJava(const Scope& scope, jobject array) {
  const jclass elementClass = ElementClassOf(scope, array);
  const char kind = KindOf(scope, elementClass);
  if (kind != kReferenceKind) return ArrayFromJava(scope, array, TypeWithKind(kind));
  if (scope->IsSameObject(elementClass, scope.runtime().stringClass)) {
    return ArrayFromJava(scope, array, TypeOf<String>());
  }
  // The element class says too little here, so each element is judged by itself: an `Object[]` of
  // an `Integer` and a string becomes an array of an `int32_t` and text. The inner arrays of an
  // `int[][]` stay `JavaObject`s.
  const auto elements = static_cast<jobjectArray>(array);
  const Ref<ArrayObject> copy = New<ArrayObject>(TypeOf<Object>(), scope->GetArrayLength(elements));
  for (int i = 0; i < copy->length(); ++i) {
    const Scope visit;
    copy->SetValue(i, ValueFromJava(visit, visit->GetObjectArrayElement(elements, i)).get());
  }
  return copy;
}

// The value must be of a primitive kind. Its bits travel as a long, and the letter tells Java how
// to read them.
jobject BoxForJava(const Scope& scope, const Object& primitive) {
  const jvalue value = ToJava(scope, &primitive);
  const Runtime& runtime = scope.runtime();
  return scope.Check(scope->CallStaticObjectMethod(
      runtime.membersClass, runtime.box, static_cast<jchar>(KindOf(&primitive)), value.j));
}

jclass ElementClassOf(const Scope& scope, jobject array) {
  if (!array) ThrowNullReference();
  // `Class.getComponentType` gives null for a class that is no array.
  const jobject element = scope.Check(
      scope->CallObjectMethod(scope->GetObjectClass(array), scope.runtime().getComponentType));
  if (!element) throw InvalidCastException("The Java object is no array.");
  return static_cast<jclass>(element);
}

jarray RequireArray(const Scope& scope, jobject array, char kind) {
  if (KindOf(scope, ElementClassOf(scope, array)) != kind) {
    throw InvalidCastException("The Java array has elements of another type.");
  }
  return static_cast<jarray>(array);
}

// Going through Java serves primitives and objects alike, where JNI has a separate function for
// each primitive type.
jarray NewArray(const Scope& scope, jclass elementClass, int length) {
  const Runtime& runtime = scope.runtime();
  return static_cast<jarray>(scope.Check(
      scope->CallStaticObjectMethod(runtime.arrayClass, runtime.newArray, elementClass, length)));
}

// Offsets are in bytes, so index 3 of an `int[]` is `startByte` 12. The array's length is not
// checked: the caller must make sure that `startByte` plus the size of `bytes` stays within it.
// The same holds for `WriteElements`.
void ReadElements(const Scope& scope, jarray array, size_t startByte, std::span<std::byte> bytes) {
  if (bytes.empty()) return;
  WithElements(scope, array, JNI_ABORT, [&](const std::byte* elements) {
    std::memcpy(bytes.data(), elements + startByte, bytes.size());
  });
}

void WriteElements(const Scope& scope, jarray array, size_t startByte,
                   std::span<const std::byte> bytes) {
  if (bytes.empty()) return;
  // Mode 0 writes the elements back if the VM gave a copy; with `JNI_ABORT`, as for reading, the
  // change could be lost.
  WithElements(scope, array, 0, [&](std::byte* elements) {
    std::memcpy(elements + startByte, bytes.data(), bytes.size());
  });
}

}  // namespace kr::jni
