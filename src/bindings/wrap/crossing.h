#pragma once

#include "base/array.h"
#include "bridge/script_ptr.h"

// The conversions behind the binding templates. They work on `Type`s and are compiled once, which
// keeps each of the many thousand entry functions small.

namespace kr::crossing {

/// `site` stands for the call that failed; see `LogFailedCall`.
void LogCurrentFailure(const void* site = nullptr) noexcept;

/// The object behind a handle, borrowed; null unless it is a `type`.
Object* Receiver(int32_t handle, const Type& type);
Object* HandleTarget(int32_t handle);
Object* ProxyTarget(ScriptPtr proxy);
/// The value in a box. Throws a null-reference or an invalid-cast exception.
void* BoxContents(Object* box, const Type& type);

/// Makes the script object under construction the proxy of `object`, and returns its handle.
int32_t BindNew(ScriptPtr nativeSelf, const Handle& object);

String StringIn(ScriptPtr text);
ScriptPtr StringOut(const String& text);

/// A reference of any kind. One of another type comes in as null; a destroyed one goes out so.
Handle ReferenceIn(ScriptPtr value, const Type& declared);
ScriptPtr ReferenceOut(const Object* value, const Type& declared);

/// Refuses a callback whose script has gone, which only a script that is closing can hand over.
void RefuseEnded(const Handle& callback);

ScriptPtr BoxedStructOut(const void* value, const Type& type);
void BoxedEnumIn(ScriptPtr boxed, const Type& type, void* value);
ScriptPtr BoxedEnumOut(const void* value, const Type& type);

Handle CopyArrayIn(ScriptPtr array, const Type& element);
ScriptPtr CopyArrayOut(const Handle& array, const Type& element);

}  // namespace kr::crossing
