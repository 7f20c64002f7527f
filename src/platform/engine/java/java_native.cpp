#include "platform/engine/java/java_native.h"

#include "platform/engine/java/java_exception.h"
#include "platform/engine/java/java_object.h"
#include "platform/engine/java/java_vm.h"
#include "platform/engine/java/jni/conversion.h"
#include "platform/engine/java/jni/member.h"
#include "platform/engine/java/jni/raw_references.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

using jni::Member;
using jni::RawReferences;
using Lifetime = RawReferences::Lifetime;

/// A visit to Java that deals in raw references.
class RawScope : public jni::Scope {
 public:
  jobject Object(IntPtr raw) const { return references().Resolve(*this, raw); }
  jclass Class(IntPtr raw) const { return references().ResolveClass(*this, raw); }
  IntPtr Local(jobject object) const { return references().AddLocal(*this, Check(object)); }

  jobject Existing(IntPtr raw) const {
    const jobject object = Object(raw);
    if (!object) ThrowNullReference();
    return object;
  }

  /// The native interface crashes on a class such as `int.class` where it expects one of objects.
  jclass ObjectClass(IntPtr raw) const {
    const jclass type = Class(raw);
    if (KindOf(*this, type) != jni::kReferenceKind) throw ArgumentException("That is no class.");
    return type;
  }

  static RawReferences& references() { return RawReferences::Get(); }
};

/// Runs one function of the interface, and keeps what Java throws for `ExceptionOccurred`.
template <class Body>
auto Visit(Body body) {
  try {
    return body(RawScope());
  } catch (const JavaException& failure) {
    RawScope::references().pendingException = failure.throwable();
    throw;
  }
}

const Member& MemberWithId(IntPtr id) {
  return Member::WithId(static_cast<intptr_t>(id));
}

IntPtr NewReference(IntPtr object, Lifetime lifetime) {
  const RawScope scope;
  return scope.references().Add(scope, scope.Object(object), lifetime);
}

template <auto Find, auto Reflect>
IntPtr FindMember(IntPtr type, const String& name, const String& signature, bool isStatic) {
  return Visit([&](const RawScope& scope) {
    JNIEnv& env = scope.env();
    const jclass owner = scope.ObjectClass(type);
    // A class's initialiser can be found under this name, but has no reflected form.
    if (name == "<clinit>") throw ArgumentException("A class initialiser cannot be called.");
    const auto id =
        scope.Check((env.*Find)(owner, name.value().c_str(), signature.value().c_str()));
    return IntPtr{Member::Of(scope, scope.Check((env.*Reflect)(owner, id, isStatic))).id()};
  });
}

std::vector<jvalue> ArgumentsFor(const RawScope& scope, const Member& member,
                                 const JavaNative::Arguments& arguments) {
  std::vector<jvalue> values;
  if (!arguments) return values;
  const std::string& kinds = member.parameterKinds();
  for (const JavaValue& argument : arguments.span()) {
    const bool isReference =
        values.size() < kinds.size() && kinds[values.size()] == jni::kReferenceKind;
    values.push_back(isReference ? jvalue{.l = scope.Object(argument.Get<IntPtr>())}
                                 : jvalue{.j = argument.Get<jlong>()});
  }
  return values;
}

jarray ArrayWithElementAt(const RawScope& scope, IntPtr raw, int index, const Type& element) {
  const jarray array = RequireArray(scope, scope.Object(raw), jni::KindOf(element));
  CheckIndex(index, scope->GetArrayLength(array));
  return array;
}

}  // namespace

void JavaNative::AttachCurrentThread() {
  JavaVm::AttachCurrentThread();
}

int JavaNative::GetVersion() {
  return RawScope()->GetVersion();
}

IntPtr JavaNative::FindClass(const String& name) {
  return Visit([&](const RawScope& scope) { return scope.Local(scope.FindClass(name.value())); });
}

IntPtr JavaNative::GetSuperclass(IntPtr type) {
  const RawScope scope;
  return scope.Local(scope->GetSuperclass(scope.Class(type)));
}

bool JavaNative::IsAssignableFrom(IntPtr from, IntPtr to) {
  const RawScope scope;
  return scope->IsAssignableFrom(scope.Class(from), scope.Class(to));
}

IntPtr JavaNative::GetObjectClass(IntPtr object) {
  const RawScope scope;
  return scope.Local(scope->GetObjectClass(scope.Existing(object)));
}

bool JavaNative::IsInstanceOf(IntPtr object, IntPtr type) {
  const RawScope scope;
  return scope->IsInstanceOf(scope.Object(object), scope.Class(type));
}

bool JavaNative::IsSameObject(IntPtr first, IntPtr second) {
  const RawScope scope;
  return scope->IsSameObject(scope.Object(first), scope.Object(second));
}

void JavaNative::Throw(IntPtr throwable) {
  const RawScope scope;
  const jobject thrown = scope.Object(throwable);
  scope.Require(thrown, scope.runtime().throwableClass);
  scope.references().pendingException = New<JavaObject>(thrown);
}

void JavaNative::ThrowNew(IntPtr type, const String& message) {
  const IntPtr constructor = GetMethodID(type, "<init>", "(Ljava/lang/String;)V");
  Throw(NewObject(type, constructor, Arguments::Of({JavaValue::Of(NewString(message))})));
}

IntPtr JavaNative::ExceptionOccurred() {
  return Export(RawScope::references().pendingException);
}

bool JavaNative::ExceptionCheck() {
  return RawScope::references().pendingException != nullptr;
}

void JavaNative::ExceptionDescribe() {
  const auto thrown = Cast<JavaObject>(std::exchange(RawScope::references().pendingException, {}));
  if (thrown) Log::Exception(JavaException(thrown->ToString(), thrown));
}

void JavaNative::ExceptionClear() {
  RawScope::references().pendingException = nullptr;
}

void JavaNative::PushLocalFrame() {
  RawScope::references().PushFrame();
}

IntPtr JavaNative::PopLocalFrame(IntPtr result) {
  const RawScope scope;
  const jobject survivor = scope.Object(result);
  scope.references().PopFrame();
  return scope.Local(survivor);
}

IntPtr JavaNative::NewLocalRef(IntPtr object) {
  return NewReference(object, Lifetime::Local);
}

void JavaNative::DeleteLocalRef(IntPtr reference) {
  RawScope::references().Delete(reference, Lifetime::Local);
}

IntPtr JavaNative::NewGlobalRef(IntPtr object) {
  return NewReference(object, Lifetime::Global);
}

void JavaNative::DeleteGlobalRef(IntPtr reference) {
  RawScope::references().Delete(reference, Lifetime::Global);
}

IntPtr JavaNative::NewWeakGlobalRef(IntPtr object) {
  return NewReference(object, Lifetime::Weak);
}

void JavaNative::DeleteWeakGlobalRef(IntPtr reference) {
  RawScope::references().Delete(reference, Lifetime::Weak);
}

int JavaNative::GetObjectRefType(IntPtr reference) {
  const Lifetime* lifetime = RawScope::references().LifetimeOf(reference);
  if (!lifetime) return 0;
  switch (*lifetime) {
    case Lifetime::Local:
      return 1;
    case Lifetime::Weak:
      return 3;
    case Lifetime::Global:
    case Lifetime::Borrowed:
      return 2;
  }
  return 0;
}

void JavaNative::MonitorEnter(IntPtr object) {
  Visit([&](const RawScope& scope) { scope.Check(scope->MonitorEnter(scope.Existing(object))); });
}

void JavaNative::MonitorExit(IntPtr object) {
  Visit([&](const RawScope& scope) { scope.Check(scope->MonitorExit(scope.Existing(object))); });
}

IntPtr JavaNative::GetMethodID(IntPtr type, const String& name, const String& signature) {
  return FindMember<&JNIEnv::GetMethodID, &JNIEnv::ToReflectedMethod>(type, name, signature, false);
}

IntPtr JavaNative::GetStaticMethodID(IntPtr type, const String& name, const String& signature) {
  return FindMember<&JNIEnv::GetStaticMethodID, &JNIEnv::ToReflectedMethod>(type, name, signature,
                                                                            true);
}

IntPtr JavaNative::GetFieldID(IntPtr type, const String& name, const String& signature) {
  return FindMember<&JNIEnv::GetFieldID, &JNIEnv::ToReflectedField>(type, name, signature, false);
}

IntPtr JavaNative::GetStaticFieldID(IntPtr type, const String& name, const String& signature) {
  return FindMember<&JNIEnv::GetStaticFieldID, &JNIEnv::ToReflectedField>(type, name, signature,
                                                                          true);
}

IntPtr JavaNative::FromReflected(IntPtr member) {
  return Visit(
      [&](const RawScope& scope) { return IntPtr{Member::Of(scope, scope.Object(member)).id()}; });
}

IntPtr JavaNative::ToReflected(IntPtr id) {
  return RawScope().Local(MemberWithId(id).reflected());
}

IntPtr JavaNative::NewObject(IntPtr type, IntPtr constructor, const Arguments& arguments) {
  return Visit([&](const RawScope& scope) {
    const jclass expected = scope.Class(type);
    const Member& member = MemberWithId(constructor);
    std::vector<jvalue> values = ArgumentsFor(scope, member, arguments);
    const jobject object = member.Construct(scope, values);
    scope.Require(object, expected);
    return scope.Local(object);
  });
}

IntPtr JavaNative::NewString(const String& text) {
  return Export(BoxValue(text));
}

IntPtr JavaNative::NewStringFromChars(const Array<char16_t>& characters) {
  if (!characters) return {};
  return NewString(String::FromUtf16({characters.span().data(), characters.span().size()}));
}

String JavaNative::GetStringChars(IntPtr text) {
  return As<String>(Import(text, TypeOf<String>()));
}

int JavaNative::GetStringLength(IntPtr text) {
  const RawScope scope;
  const jobject string = scope.Object(text);
  scope.Require(string, scope.runtime().stringClass);
  return scope->GetStringLength(static_cast<jstring>(string));
}

IntPtr JavaNative::NewStringUTF(const String& text) {
  return NewString(text);
}

String JavaNative::GetStringUTFChars(IntPtr text) {
  return GetStringChars(text);
}

int JavaNative::GetStringUTFLength(IntPtr text) {
  const RawScope scope;
  const jobject string = scope.Object(text);
  scope.Require(string, scope.runtime().stringClass);
  return scope->GetStringUTFLength(static_cast<jstring>(string));
}

String JavaNative::GetStringUTFRegion(IntPtr text, int start, int length) {
  const RawScope scope;
  const jobject string = scope.Object(text);
  scope.Require(string, scope.runtime().stringClass);
  const int total = scope->GetStringLength(static_cast<jstring>(string));
  if (start < 0 || length < 0 || start > total - length) {
    throw ArgumentOutOfRangeException("The range runs outside the text.");
  }
  std::u16string units(static_cast<size_t>(length), u'\0');
  scope->GetStringRegion(static_cast<jstring>(string), start, length,
                         reinterpret_cast<jchar*>(units.data()));
  scope.Check();
  return String::FromUtf16(units);
}

int64_t JavaNative::GetDirectBufferCapacity(IntPtr buffer) {
  const RawScope scope;
  return scope->GetDirectBufferCapacity(scope.Existing(buffer));
}

int JavaNative::GetArrayLength(IntPtr array) {
  const RawScope scope;
  const jobject object = scope.Object(array);
  ElementClassOf(scope, object);
  return scope->GetArrayLength(static_cast<jarray>(object));
}

IntPtr JavaNative::NewObjectArray(int length, IntPtr elementClass, IntPtr initialElement) {
  return Visit([&](const RawScope& scope) {
    const jclass type = scope.ObjectClass(elementClass);
    const jobject initial = scope.Object(initialElement);
    if (initial) scope.Require(initial, type);
    return scope.Local(scope->NewObjectArray(length, type, initial));
  });
}

IntPtr JavaNative::ToObjectArray(const Array<IntPtr>& elements, IntPtr elementClass) {
  if (!elements) return {};
  const IntPtr array = NewObjectArray(elements.length(), elementClass, {});
  for (int i = 0; i < elements.length(); ++i) SetArrayElement(array, i, elements[i]);
  return array;
}

IntPtr JavaNative::Export(const Ref<Object>& value) {
  if (jni::KindOf(value.get()) != jni::kReferenceKind) {
    throw ArgumentException("A primitive value has no Java reference.");
  }
  return Visit([&](const RawScope& scope) { return scope.Local(ToJava(scope, value.get()).l); });
}

Ref<Object> JavaNative::Import(IntPtr object, const Type& type) {
  return Visit(
      [&](const RawScope& scope) { return FromJava(scope, {.l = scope.Object(object)}, type); });
}

Ref<Object> JavaNative::Call(bool isStatic, IntPtr target, IntPtr method,
                             const Arguments& arguments, const Type& result) {
  return Visit([&](const RawScope& scope) {
    const Member& member = MemberWithId(method);
    std::vector<jvalue> values = ArgumentsFor(scope, member, arguments);
    return member.Call(scope, scope.Object(target), isStatic, values, result);
  });
}

Ref<Object> JavaNative::Read(bool isStatic, IntPtr target, IntPtr field, const Type& type) {
  return Visit([&](const RawScope& scope) {
    return MemberWithId(field).Read(scope, scope.Object(target), isStatic, type);
  });
}

void JavaNative::Write(bool isStatic, IntPtr target, IntPtr field, const Ref<Object>& value) {
  Visit([&](const RawScope& scope) {
    MemberWithId(field).Write(scope, scope.Object(target), isStatic, value.get());
  });
}

IntPtr JavaNative::NewPrimitiveArray(const Type& element, int length) {
  return Visit([&](const RawScope& scope) {
    const jclass elementClass = scope.runtime().PrimitiveClass(jni::KindOf(element));
    return scope.Local(jni::NewArray(scope, elementClass, length));
  });
}

Ref<Object> JavaNative::ReadElement(IntPtr array, int index, const Type& element) {
  const RawScope scope;
  const jarray elements = ArrayWithElementAt(scope, array, index, element);
  jvalue value{.j = 0};
  if (jni::KindOf(element) == jni::kReferenceKind) {
    value.l = scope->GetObjectArrayElement(static_cast<jobjectArray>(elements), index);
  } else {
    const size_t size = element.ops().size;
    ReadElements(scope, elements, index * size, {reinterpret_cast<std::byte*>(&value), size});
  }
  return FromJava(scope, value, element);
}

void JavaNative::WriteElement(IntPtr array, int index, const Object& value) {
  Visit([&](const RawScope& scope) {
    const jarray elements = ArrayWithElementAt(scope, array, index, value.GetType());
    const jvalue converted = ToJava(scope, &value);
    if (jni::KindOf(&value) == jni::kReferenceKind) {
      scope->SetObjectArrayElement(static_cast<jobjectArray>(elements), index, converted.l);
      scope.Check();
    } else {
      const size_t size = value.GetType().ops().size;
      WriteElements(scope, elements, index * size,
                    {reinterpret_cast<const std::byte*>(&converted), size});
    }
  });
}

}  // namespace kr
