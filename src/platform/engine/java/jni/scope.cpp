#include "platform/engine/java/jni/scope.h"

#include <algorithm>

#include "platform/engine/java/java_exception.h"
#include "platform/engine/java/java_object.h"

namespace kr::jni {

Scope::Scope() : runtime_(Runtime::Get()), env_(runtime_.Attach()) {
  constexpr jint kUsualReferenceCount = 32;
  if (env_.PushLocalFrame(kUsualReferenceCount) != JNI_OK) {
    env_.ExceptionClear();
    throw OutOfMemoryException("The Java virtual machine has no room for more references.");
  }
}

Scope::~Scope() {
  if (!hasLeft_) env_.PopLocalFrame(nullptr);
}

jobject Scope::Leave(jobject result) {
  hasLeft_ = true;
  return env_.PopLocalFrame(result);
}

void Scope::Check() const {
  if (!env_.ExceptionCheck()) return;
  const jthrowable thrown = env_.ExceptionOccurred();
  env_.ExceptionClear();
  throw JavaException(Describe(thrown), New<JavaObject>(thrown));
}

jclass Scope::FindClass(std::string name) const {
  std::replace(name.begin(), name.end(), '.', '/');
  return Check(env_.FindClass(name.c_str()));
}

void Scope::Require(jobject object, jclass type) const {
  if (!object) ThrowNullReference();
  if (env_.IsInstanceOf(object, type)) return;
  throw InvalidCastException("The Java object is of " +
                             Describe(env_.GetObjectClass(object)).text() + ", not of " +
                             Describe(type).text() + ".");
}

jstring Scope::NewString(const String& text) const {
  if (text.isNull()) return nullptr;
  const std::u16string units = text.ToUtf16();
  return Check(env_.NewString(reinterpret_cast<const jchar*>(units.data()),
                              static_cast<jsize>(units.size())));
}

String Scope::ReadString(jobject text) const {
  if (!text) return nullptr;
  Require(text, runtime_.stringClass);
  const auto string = static_cast<jstring>(text);
  const jsize length = env_.GetStringLength(string);
  std::u16string units(length, u'\0');
  env_.GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
  return String::FromUtf16(units);
}

String Scope::Describe(jobject object) const {
  const jobject text = env_.CallObjectMethod(object, runtime_.toString);
  if (!env_.ExceptionCheck()) return ReadString(text);
  env_.ExceptionClear();
  return "a Java object that cannot describe itself";
}

}  // namespace kr::jni
