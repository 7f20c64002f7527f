#pragma once

#include "base/type.h"
#include "platform/engine/java/jni/scope.h"

// Host values to Java values and back. A value's kind is its Java type letter: one of "ZBCSIJFD"
// for the primitives, 'V' for none, and 'L' for every reference.

namespace kr::jni {

inline constexpr char kReferenceKind = 'L';
inline constexpr char kVoidKind = 'V';

char KindOf(const Type& type);
char KindOf(const Object* value);
char KindOf(const Scope& scope, jclass type);
/// The host's primitive of a Java type letter. Throws for 'L' and 'V'.
const Type& TypeWithKind(char kind);

/// By the value's run-time type. Strings and arrays are copied. Throws if Java has no such type.
jvalue ToJava(const Scope& scope, const Object* value);

/// `value` must be of the kind of `type`. Throws if it refers to an object of the wrong class.
Ref<Object> FromJava(const Scope& scope, jvalue value, const Type& type);

/// A Java object as the host's own value: a box as its primitive, a string as text, a class as a
/// `JavaClass`, and anything else as a `JavaObject`. Null stays null.
Ref<Object> ValueFromJava(const Scope& scope, jobject object);
/// A new host array: of the primitive for an array of one, of text for strings, and otherwise of
/// each element's value as `ValueFromJava` gives it. Throws for what is no array.
Ref<Object> ArrayValuesFromJava(const Scope& scope, jobject array);
/// The Java box of a primitive host value.
jobject BoxForJava(const Scope& scope, const Object& primitive);

/// The class of an array's elements. Throws for null and for what is no array.
jclass ElementClassOf(const Scope& scope, jobject array);
/// Throws unless `array` is an array whose elements are of that kind.
jarray RequireArray(const Scope& scope, jobject array, char kind);
jarray NewArray(const Scope& scope, jclass elementClass, int length);

/// Copies between the elements of an array of primitives, from `startByte` on, and `bytes`.
void ReadElements(const Scope& scope, jarray array, size_t startByte, std::span<std::byte> bytes);
void WriteElements(const Scope& scope, jarray array, size_t startByte,
                   std::span<const std::byte> bytes);

}  // namespace kr::jni
