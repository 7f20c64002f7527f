#pragma once

// The C interface of libkr_mono_glue.so, which embeds the script runtime.
//
// Everything is called on the thread that called InitMono, except that any script thread may look
// up classes, read strings and add internal calls. Text crosses as UTF-8: arguments are
// copied, and results are the caller's to free(). Failure is a zero result. Script objects move,
// so a ScriptPtr to one is safe on the native stack or while it is pinned, and nowhere else.

#include <cstddef>
#include <cstdint>

namespace kr {

struct ScriptObject;
using ScriptPtr = ScriptObject*;

enum class MonoValueType : int32_t {
  Boolean = 1,
  Char,
  SByte,
  Byte,
  Short,
  UShort,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  String,
  Structure,
  Array,
  Class,
  AnyObject,
  Genericinst,
  SystemType,
  SystemException,
  Intptr,
  UIntptr,
  Delegate,
  Enum,
  Unknow,
};

enum class MonoGCHandleType : int32_t { Weak = 1, Force = 16, ALL = 17 };

/// What identifies a script delegate. The addresses hold for as long as it and its object are
/// pinned.
struct KR_MonoDelegateInfo {
  uint64_t hint = 0;  ///< A host handle when `fromMono` is 0.
  ScriptPtr bindObj = nullptr;
  ScriptPtr deleCls = nullptr;
  uint8_t fromMono = 0;  ///< 0 when the delegate stands for one of the host's.
};

namespace glue {

enum class LogLevel : int32_t { Log, Warnning, Error, Fatal };

/// The bytes stay the callback's; they are copied before it is called again. After each assembly
/// the callback is asked for "NAME.dll.mdb", its symbol file, which it may well not have.
using ImageLoadCallback = void* (*)(const char* assemblyName, const char* culture, uint32_t* size);
using LogCallback = void (*)(int32_t level, const char* message);
using GCCallback = void (*)(int32_t hostObjId);
/// After each assembly that the current domain loads, however the load was made. The runtime may
/// hold locks of its own then.
using AssemblyLoadCallback = void (*)();

/// Follows the last length given to NewMonoArrayFull, which is how it learns the rank.
inline constexpr size_t kEndOfLengths = SIZE_MAX;

#pragma GCC visibility push(default)
extern "C" {

// Runtime and domain.
void InitMono(const char* libPath, const char* etcPath, const char* configOverride,
              ImageLoadCallback imageLoadCallback, LogCallback logCallback, GCCallback gcCallback,
              AssemblyLoadCallback assemblyLoadCallback);
/// Waits until every thread that a call of the glue attached has ended.
void CleanupMono();
void CreateScriptDomain(const char* defaultAssembly);
void UnloadScriptDomain();
/// Reports the handles of collected proxies. Next to free when there was no collection.
void GC();
/// A path that ends in a parameter list as `GetInternalCallParameters` spells it,
/// "Namespace.Class::Call(int,Namespace.Point&)", binds only the externs that declare that list:
/// the glue refuses every other form of the call, and logs each such extern once per domain.
void AddMonoInternalCall(const char* callPath, const void* function);
/// Scripts that call this name (bare, or with a parameter list) from now on get an
/// InvalidOperationException, and nothing of the host runs. For a call whose values the scripts
/// lay out or pass otherwise than the host, who says so; the glue logs nothing of its own.
void RefuseMonoInternalCall(const char* callPath);
ScriptPtr LoadAssemblyByName(const char* assemblyName);

// Calls. An exception that the script throws is logged, and the result is 0.
ScriptPtr InvokeMonoStaticMethodNoArgs(const char* assemblyName, const char* nameSpace,
                                       const char* className, const char* methodName);
/// Values are passed boxed. The first overload that takes these arguments is called.
ScriptPtr InvokeMonoStaticMethod(const char* assemblyName, const char* nameSpace,
                                 const char* className, const char* methodName,
                                 const ScriptPtr* argumentArray, int32_t argumentCount);
ScriptPtr GetMethodThunk(const char* assemblyName, const char* nameSpace, const char* className,
                         const char* methodName, int32_t paramCount);
/// Each argument is a script object or the address of a raw value. A proxy is replaced by a view
/// where its class is not the parameter's. A value comes back boxed.
ScriptPtr InvokeMonoDelegate(ScriptPtr delegate, void** argumentArray);

// The identity and lifetime of delegates.
void QueryDelegateInfo(ScriptPtr delegate, ScriptPtr knownDelegateClass,
                       ScriptPtr adapterBaseClassPtr, KR_MonoDelegateInfo* delegateInfo);
uint64_t PinedMonoObjectPair(ScriptPtr obj1, ScriptPtr obj2);
/// Without `obj2`, the old pair's second object stays pinned.
uint64_t ReplacePinedMonoObjectPair(uint64_t oldPair, ScriptPtr obj1, ScriptPtr obj2);
/// A pair of an unloaded domain is ignored.
void FreePinedMonoObjectPair(uint64_t pair, ScriptPtr obj1, ScriptPtr obj2, ScriptPtr disposeThunk);

// Classes, type objects and names.
ScriptPtr GetMonoClassByName(const char* nameSpace, const char* className);
ScriptPtr GetMonoClassByTypeObj(ScriptPtr typeObj);
/// For an adapter class, this is the interface or delegate type that it adapts.
ScriptPtr GetMonoSystemTypeFromClassPtr(ScriptPtr classPtr);
char* GetMonoObjClassName(ScriptPtr obj);
char* GetFullNameByClassPtr(ScriptPtr classPtr);
char* GetHostTypeNameByClassPtr(ScriptPtr classPtr, ScriptPtr attributeClassPtr);
char* GetReflectionTypeHostFullName(ScriptPtr thunk, ScriptPtr classPtr);
/// For an array, the class written is that of its elements.
MonoValueType GetMonoValueType(ScriptPtr value, ScriptPtr* classPtrOut);
/// How the class `classPath` ("Namespace.Outer/Inner") of the assembly of `classPtr` declares its
/// internal calls: a line for each, with its method's name, a tab, a letter for each parameter,
/// 'v' by value, 'r' by reference or 'o' out, a tab, and the parameter list as the runtime spells
/// it when it binds the call ("int,Namespace.Point&"). Null where the assembly has no such class.
/// A class whose tables are damaged gives one line instead: "!" and what is wrong.
char* GetInternalCallParameters(ScriptPtr classPtr, const char* classPath);

// Proxies and host handles.
int32_t GetObjectHostHandleId(ScriptPtr value);
ScriptPtr CreateOrFindWeakRefMonoObj(ScriptPtr classPtr, int32_t hostObjId,
                                     ScriptPtr setHandleIdThunk);
uint8_t AddMonoObjGCHandle(ScriptPtr monoObj, int32_t hostObjId, uint8_t weak, uint8_t pinned);
/// `proxy` if it is an instance of the class, else the view of its object as one, else null.
ScriptPtr ViewMonoObjectAs(ScriptPtr proxy, ScriptPtr classPtr);
ScriptPtr GetMonoObjByHostId(int32_t hostObjId, MonoGCHandleType type);
ScriptPtr CreateArrayInstance(ScriptPtr instanceThunk, ScriptPtr elementType, int32_t handleId,
                              uint8_t blittable);

// Strings, exceptions and boxed values.
char* GetStringFromMonoString(ScriptPtr value);
ScriptPtr GetMonoStringFromString(const char* value);
ScriptPtr CreateMonoException(const char* assemblyName, const char* nameSpace, const char* name,
                              const char* message, const char* stack);
char* GetPropertyFromMonoException(ScriptPtr value, const char* property);
/// The raw value in a box, if it is a value of `size` bytes; null for a value of another size.
void* GetValueTypeFromBoxedObject(ScriptPtr obj, int32_t size);
/// A value of another size than that of `classPtr` gives null.
ScriptPtr BoxValueTypeToMonoObject(ScriptPtr classPtr, const void* value, int32_t size);

char16_t GetCharFromBoxedObject(ScriptPtr obj);
int8_t GetI8FromBoxedObject(ScriptPtr obj);
uint8_t GetU8FromBoxedObject(ScriptPtr obj);
int16_t GetI16FromBoxedObject(ScriptPtr obj);
uint16_t GetU16FromBoxedObject(ScriptPtr obj);
int32_t GetI32FromBoxedObject(ScriptPtr obj);
uint32_t GetU32FromBoxedObject(ScriptPtr obj);
int64_t GetI64FromBoxedObject(ScriptPtr obj);
uint64_t GetU64FromBoxedObject(ScriptPtr obj);
float GetF32FromBoxedObject(ScriptPtr obj);
double GetF64FromBoxedObject(ScriptPtr obj);
intptr_t GetIntptrFromBoxedObject(ScriptPtr obj);
uintptr_t GetUIntptrFromBoxedObject(ScriptPtr obj);
uint8_t GetBoolFromBoxedObject(ScriptPtr obj);

ScriptPtr BoxCharToMonoObject(char16_t value);
ScriptPtr BoxI8ToMonoObject(int8_t value);
ScriptPtr BoxU8ToMonoObject(uint8_t value);
ScriptPtr BoxI16ToMonoObject(int16_t value);
ScriptPtr BoxU16ToMonoObject(uint16_t value);
ScriptPtr BoxI32ToMonoObject(int32_t value);
ScriptPtr BoxU32ToMonoObject(uint32_t value);
ScriptPtr BoxI64ToMonoObject(int64_t value);
ScriptPtr BoxU64ToMonoObject(uint64_t value);
ScriptPtr BoxF32ToMonoObject(float value);
ScriptPtr BoxF64ToMonoObject(double value);
ScriptPtr BoxIntptrToMonoObject(intptr_t value);
ScriptPtr BoxUIntptrToMonoObject(uintptr_t value);
ScriptPtr BoxBoolToMonoObject(uint8_t value);

// Arrays. Indexes count through all dimensions, the last one fastest.
size_t GetMonoArrayLength(ScriptPtr array);
int32_t GetMonoArrayRank(ScriptPtr array);
ScriptPtr NewMonoArray(ScriptPtr elementClass, int64_t length);
ScriptPtr NewMonoArrayFull(ScriptPtr elementClass, const size_t* lengths,
                           const intptr_t* lowerBounds);
void CopyFromMonoArray(void* hostMemory, ScriptPtr array, size_t length, int32_t elementSize);
void CopyToMonoArray(const void* hostMemory, ScriptPtr array, size_t length, int32_t elementSize);
char* GetStringFromMonoArray(ScriptPtr array, int32_t index);
void SetStringToMonoArray(ScriptPtr array, int32_t index, const char* value);
ScriptPtr GetMonoObjectFromMonoArray(ScriptPtr array, int32_t index);
void SetMonoObjectToMonoArray(ScriptPtr array, int32_t index, ScriptPtr value);

int8_t GetI8FromMonoArray(ScriptPtr array, int32_t index);
int16_t GetI16FromMonoArray(ScriptPtr array, int32_t index);
int32_t GetI32FromMonoArray(ScriptPtr array, int32_t index);
int64_t GetI64FromMonoArray(ScriptPtr array, int32_t index);
float GetF32FromMonoArray(ScriptPtr array, int32_t index);
double GetF64FromMonoArray(ScriptPtr array, int32_t index);
intptr_t GetIntptrFromMonoArray(ScriptPtr array, int32_t index);
uintptr_t GetUIntptrFromMonoArray(ScriptPtr array, int32_t index);
uint8_t GetBoolFromMonoArray(ScriptPtr array, int32_t index);

void SetI8ToMonoArray(ScriptPtr array, int32_t index, int8_t value);
void SetI16ToMonoArray(ScriptPtr array, int32_t index, int16_t value);
void SetI32ToMonoArray(ScriptPtr array, int32_t index, int32_t value);
void SetI64ToMonoArray(ScriptPtr array, int32_t index, int64_t value);
void SetF32ToMonoArray(ScriptPtr array, int32_t index, float value);
void SetF64ToMonoArray(ScriptPtr array, int32_t index, double value);
void SetIntptrToMonoArray(ScriptPtr array, int32_t index, intptr_t value);
void SetUIntptrToMonoArray(ScriptPtr array, int32_t index, uintptr_t value);
void SetBoolToMonoArray(ScriptPtr array, int32_t index, uint8_t value);

}  // extern "C"
#pragma GCC visibility pop

}  // namespace glue
}  // namespace kr
