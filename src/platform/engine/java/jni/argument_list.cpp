/*
 * Converts a call's arguments once, on construction, into JNI values and a string with one kind
 * letter for each. Lookup and signature pass Java that string and an array of the references, so
 * the values' run-time types choose the overload. The scope is held by reference and must outlive
 * the list.
 */
#include "platform/engine/java/jni/argument_list.h"

#include "platform/engine/java/jni/conversion.h"

namespace kr::jni {

ArgumentList::ArgumentList(const Scope& scope, const JavaArguments& arguments) : scope_(scope) {
  for (const Ref<Object>& argument : arguments ? arguments : MakeJavaArguments(nullptr)) {
    kinds_ += KindOf(argument.get());
    values_.push_back(ToJava(scope, argument.get()));
  }
}

const Member& ArgumentList::FindMethod(jclass owner, const String& name, bool isStatic) const {
  if (name.isNull()) ThrowArgumentNull("methodName");
  const Runtime& runtime = scope_.runtime();
  const jobject found = scope_->CallStaticObjectMethod(runtime.membersClass, runtime.findMethod,
                                                       owner, scope_.NewString(name), isStatic,
                                                       scope_.NewString(kinds_), References());
  return Member::Of(scope_, scope_.Check(found));
}

const Member& ArgumentList::FindConstructor(jclass owner) const {
  // The JVM names constructors `<init>`, and they count as instance members here.
  return FindMethod(owner, "<init>", false);
}

String ArgumentList::Signature() const {
  const Runtime& runtime = scope_.runtime();
  return scope_.ReadString(scope_.Check(scope_->CallStaticObjectMethod(
      runtime.membersClass, runtime.signature, scope_.NewString(kinds_), References())));
}

jobjectArray ArgumentList::References() const {
  const auto count = static_cast<jsize>(values_.size());
  const jobjectArray references =
      scope_.Check(scope_->NewObjectArray(count, scope_.runtime().objectClass, nullptr));
  for (jsize i = 0; i < count; ++i) {
    // Primitives leave null in their place, so that indexes still match the letters: the arguments
    // 5 and "a" give "IL" and {null, "a"}.
    if (kinds_[i] == kReferenceKind) scope_->SetObjectArrayElement(references, i, values_[i].l);
  }
  return references;
}

}  // namespace kr::jni
