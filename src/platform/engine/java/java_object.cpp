/*
 * Keeps one Java object alive through a global reference and reaches its members by name. Calls
 * and field accesses take the same path: open a `jni::Scope`, find the member in the class from
 * `OwnerOf`, then apply it to the target from `TargetOf`. The handles for `JavaNative` are made on
 * first request and taken back by `Dispose`, after which `reference` throws.
 */
#include "platform/engine/java/java_object.h"

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/java/jni/argument_list.h"
#include "platform/engine/java/jni/raw_references.h"

namespace kr {
namespace {

using jni::RawReferences;

// Asked for at each use and not stored, because a `JNIEnv` belongs to one thread and these objects
// may be used on any.
JNIEnv& Environment() {
  return jni::Runtime::Get().Attach();
}

// `raw` is the cache: the first call registers the object, later ones return the same handle.
IntPtr Lend(IntPtr& raw, const jni::Scope& scope, jobject object) {
  if (raw == IntPtr{}) {
    raw = RawReferences::Get().Add(scope, object, RawReferences::Lifetime::Borrowed);
  }
  return raw;
}

void TakeBack(IntPtr& raw) {
  if (raw == IntPtr{}) return;
  // Uses the table only if it still exists, so a late destructor doesn't create it anew. `raw` is
  // cleared either way, which makes a second call do nothing.
  if (auto* references = ExistingService<RawReferences>()) references->Forget(raw);
  raw = {};
}

}  // namespace

JavaObject::JavaObject(const String& className, const JavaArguments& arguments) {
  const jni::Scope scope;
  jni::ArgumentList list(scope, arguments);
  Hold(list.FindConstructor(scope.FindClass(className.value())).Construct(scope, list.values()));
}

JavaObject::JavaObject(jobject reference) {
  Hold(reference);
}

JavaObject::~JavaObject() {
  Dispose();
}

void JavaObject::Dispose() {
  TakeBack(rawObject_);
  TakeBack(rawClass_);
  // The handles go first, so none is left naming a deleted reference. The exchange leaves null
  // behind, so the destructor can follow an explicit `Dispose` without deleting twice.
  if (reference_) Environment().DeleteGlobalRef(std::exchange(reference_, nullptr));
}

IntPtr JavaObject::GetRawObject() {
  return Lend(rawObject_, jni::Scope(), reference());
}

IntPtr JavaObject::GetRawClass() {
  const jni::Scope scope;
  return Lend(rawClass_, scope, StaticOwner());
}

String JavaObject::ToString() const {
  // Unlike the member calls this doesn't throw after disposal, but falls back to the base class's
  // text.
  return reference_ ? jni::Scope().Describe(reference_) : Super::ToString();
}

jobject JavaObject::reference() const {
  if (!reference_) throw InvalidOperationException("The Java object has been disposed.");
  return reference_;
}

void JavaObject::Hold(jobject reference) {
  // Overwrites `reference_` without releasing it, so call this only on an object that holds
  // nothing yet. The caller's own reference stays the caller's.
  reference_ = Environment().NewGlobalRef(reference);
}

jclass JavaObject::StaticOwner() const {
  return Environment().GetObjectClass(reference());
}

Ref<Object> JavaObject::Invoke(bool isStatic, const String& name, const JavaArguments& arguments,
                               const Type& result) const {
  const jni::Scope scope;
  jni::ArgumentList list(scope, arguments);
  const jni::Member& method = list.FindMethod(OwnerOf(isStatic), name, isStatic);
  return method.Call(scope, TargetOf(isStatic), isStatic, list.values(), result);
}

Ref<Object> JavaObject::Read(bool isStatic, const String& name, const Type& type) const {
  const jni::Scope scope;
  const jni::Member& field = jni::Member::FindField(scope, OwnerOf(isStatic), name, isStatic);
  return field.Read(scope, TargetOf(isStatic), isStatic, type);
}

void JavaObject::Write(bool isStatic, const String& name, const Ref<Object>& value) const {
  const jni::Scope scope;
  const jni::Member& field = jni::Member::FindField(scope, OwnerOf(isStatic), name, isStatic);
  field.Write(scope, TargetOf(isStatic), isStatic, value.get());
}

jclass JavaObject::OwnerOf(bool isStatic) const {
  // The qualified call bypasses the virtual one: a derived class may redirect static members to
  // another class, while instance members are still looked up in the held object's own class.
  return isStatic ? StaticOwner() : JavaObject::StaticOwner();
}

// For a static member the target is the class itself, from the same `StaticOwner` that the lookup
// used.
jobject JavaObject::TargetOf(bool isStatic) const {
  // A reference of the call's own, since a callback may dispose this object meanwhile.
  return isStatic ? StaticOwner() : Environment().NewLocalRef(reference());
}

}  // namespace kr
