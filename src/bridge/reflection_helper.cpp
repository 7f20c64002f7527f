/*
 * Lets scripts call methods, use fields and create objects of host types through reflection. A
 * first call finds the member by name, puts it in the object pool and hands its handle back as an
 * id; later calls pass that id and skip the search. Both routes then meet in the same helpers,
 * which convert the receiver and arguments, run the member and convert the result.
 */
#include "bridge/reflection_helper.h"

#include "base/array.h"
#include "base/exception.h"
#include "base/members.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"

namespace kr {
namespace {

constexpr int32_t kNoMember = -1;
constexpr int32_t kByReference = 1;
constexpr int32_t kArrayOf = 2;

using Objects = std::vector<Ref<Object>>;

// The host types to look a method up by, and whether at least one parameter is by reference, so
// that the arguments must be copied back.
struct Signature {
  std::vector<const Type*> parameters;
  bool writeBack = false;
};

/// Nothing if a parameter has no host type.
std::optional<Signature> ReadSignature(ScriptPtr argTypes, ScriptPtr argModifiers) {
  const auto count = static_cast<int32_t>(KR_MonoDLL::GetMonoArrayLength(argTypes));
  // The loop reads both arrays with one index, so a shorter modifier array is refused before it
  // starts.
  if (KR_MonoDLL::GetMonoArrayLength(argModifiers) < static_cast<size_t>(count))
    throw ArgumentException("Each parameter type needs a modifier.");

  Signature signature;
  for (int32_t i = 0; i < count; ++i) {
    const Type* type =
        KR_MonoEnv::TryConvertToHostType(KR_MonoDLL::GetMonoObjectFromMonoArray(argTypes, i));
    if (!type) return std::nullopt;
    const int32_t modifier = KR_MonoDLL::GetI32FromMonoArray(argModifiers, i);
    // The array is made before the reference. With int32 and modifier 3, the type becomes an int32
    // array and then a reference to that array, which is what a by-reference array parameter
    // needs.
    if (modifier & kArrayOf) type = &type->MakeArrayType();
    if (modifier & kByReference) {
      type = &type->MakeByRefType();
      signature.writeBack = true;
    }
    signature.parameters.push_back(type);
  }
  return signature;
}

Objects ReadArguments(ScriptPtr args) {
  const Array<Ref<Object>> copy(Unchecked{},
                                KR_MonoHelper::CopyFromMonoArray(args, TypeOf<Object>()));
  // A null script array counts as no arguments.
  return copy ? copy.ToVector() : Objects();
}

/// The table's own box when the target is a struct's proxy, so that changes to it last.
Ref<Object> ReadReceiver(ScriptPtr target) {
  if (Object* object = KR_MonoHelper::GetHostObject(target)) return object;
  return KR_MonoHelper::ConvertValueToObject(target);
}

ScriptPtr DoInvokeImpl(ScriptPtr target, const MethodInfo& method, ScriptPtr args, bool writeBack) {
  Objects arguments = ReadArguments(args);
  const Ref<Object> receiver = ReadReceiver(target);
  // Receiver and arguments are converted before this guard, so it covers the host method alone.
  const Ref<Object> result = GuardedCall([&] { return method.Invoke(receiver.get(), arguments); });
  // The whole list goes back into the script's own array, not just the by-reference entries. The
  // test of args matters: given no target, the copy would build a new array that nobody receives.
  if (writeBack && args)
    KR_MonoHelper::CopyToBoxedMonoArray(&Array<Ref<Object>>::Of(arguments).untyped(), args);
  return KR_MonoHelper::GetMonoObjectPtr(result.get(), false);
}

ScriptPtr DoFieldOpImpl(ScriptPtr target, const FieldInfo& field, ScriptPtr scriptValue,
                        bool isSet) {
  const Ref<Object> receiver = ReadReceiver(target);
  if (!isSet) return KR_MonoHelper::GetMonoObjectPtr(field.GetValue(receiver.get()).get(), false);
  // A set gives null like a failure does, so the result says nothing about success.
  field.SetValue(receiver.get(), KR_MonoHelper::ConvertValueToObject(scriptValue).get());
  return nullptr;
}

// Picks a constructor by the argument values. With none that fits, an empty list still gets a
// default instance, while a list of one or more throws, as there is nothing to pass them to.
Ref<Object> Construct(const Type& type, Objects arguments) {
  if (const MethodInfo* constructor = type.members().FindConstructorFor(arguments))
    return constructor->Invoke(nullptr, arguments);
  Ref<Object> made = arguments.empty() ? type.CreateInstance() : nullptr;
  if (!made.get())
    throw MissingMethodException("No constructor of " + type.fullName() +
                                 " takes these arguments.");
  return made;
}

}  // namespace

std::vector<SupportCall> KR_MonoReflectionHelper::internalCalls() {
  // Scripts reach each function by this full name, so it must match the declaration on their side
  // exactly.
  const auto call = [](const char* name, auto* function) {
    return SupportCall{std::string("KR_Mono.NativeUtility::") + name,
                       reinterpret_cast<const void*>(function)};
  };
  return {call("InvokeImplNoCache", &InvokeImplNoCache), call("InvokeImpl", &InvokeImpl),
          call("CreateInstance", &CreateInstance), call("FieldOpImplNoCache", &FieldOpImplNoCache),
          call("FieldOpImpl", &FieldOpImpl)};
}

ScriptPtr KR_MonoReflectionHelper::InvokeImplNoCache(ScriptPtr target, ScriptPtr declaredType,
                                                     ScriptPtr methodNamePtr, ScriptPtr args,
                                                     ScriptPtr argTypes, ScriptPtr argModifiers,
                                                     int32_t* methodId) noexcept {
  *methodId = kNoMember;
  // The return type is spelled out because the body returns both nullptr and a ScriptPtr, from
  // which none could be deduced.
  return GuardedCall([&]() -> ScriptPtr {
    const String name = KR_MonoDLL::GetStringFromMonoString(methodNamePtr);
    const Type* type = KR_MonoEnv::TryConvertToHostType(declaredType);
    const auto signature = type ? ReadSignature(argTypes, argModifiers) : std::nullopt;
    const MethodInfo* method =
        signature ? type->members().FindMethod(name, signature->parameters) : nullptr;
    // Leaving here keeps the id at -1, so the caller can tell a missing method from one that
    // returned null.
    if (!method) return nullptr;
    *methodId = KR_MonoEnv::pool().FindOrAddObject(method);
    // The id is already written at this point, so it stays usable even if the call itself fails.
    return DoInvokeImpl(target, *method, args, signature->writeBack);
  });
}

// No modifiers arrive here, so the caller has to repeat whether arguments are written back.
ScriptPtr KR_MonoReflectionHelper::InvokeImpl(ScriptPtr target, ScriptPtr args, int32_t methodId,
                                              uint8_t writeBack) noexcept {
  return GuardedCall([&] {
    // An id of -1 becomes index 2147483647, far past the slots in use, and finds nothing.
    const auto* method = Cast<MethodInfo>(KR_MonoEnv::pool().Get(methodId));
    return method ? DoInvokeImpl(target, *method, args, writeBack == 1) : nullptr;
  });
}

ScriptPtr KR_MonoReflectionHelper::FieldOpImplNoCache(ScriptPtr target, ScriptPtr declaredType,
                                                      ScriptPtr fieldNamePtr, ScriptPtr value,
                                                      uint8_t isSetFlag,
                                                      int32_t* fieldId) noexcept {
  *fieldId = kNoMember;
  return GuardedCall([&]() -> ScriptPtr {
    const String name = KR_MonoDLL::GetStringFromMonoString(fieldNamePtr);
    const Type* type = KR_MonoEnv::TryConvertToHostType(declaredType);
    // Fields are found by name alone, with no signature to match.
    const FieldInfo* field = type ? type->members().FindField(name) : nullptr;
    if (!field) return nullptr;
    *fieldId = KR_MonoEnv::pool().FindOrAddObject(field);
    // Only a flag of exactly 1 writes; other values read the field and ignore the value passed in.
    return DoFieldOpImpl(target, *field, value, isSetFlag == 1);
  });
}

ScriptPtr KR_MonoReflectionHelper::FieldOpImpl(ScriptPtr target, ScriptPtr value, int32_t fieldId,
                                               uint8_t isSetFlag) noexcept {
  return GuardedCall([&] {
    const auto* field = Cast<FieldInfo>(KR_MonoEnv::pool().Get(fieldId));
    return field ? DoFieldOpImpl(target, *field, value, isSetFlag == 1) : nullptr;
  });
}

int32_t KR_MonoReflectionHelper::CreateInstance(ScriptPtr nativeSelf, ScriptPtr declaredType,
                                                ScriptPtr args) noexcept {
  return GuardedCall([&] {
    const Type* type = KR_MonoEnv::TryConvertToHostType(declaredType);
    // The object is fully constructed before it is bound, so a constructor that throws leaves
    // nativeSelf without a handle. An unknown type gives 0, the handle that means none.
    return type ? KR_MonoHelper::BindNewObject(nativeSelf,
                                               Construct(*type, ReadArguments(args)).get())
                : 0;
  });
}

}  // namespace kr
