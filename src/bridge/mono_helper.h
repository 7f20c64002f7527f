#pragma once

#include "base/box.h"
#include "bridge/script_ptr.h"

namespace kr {

class ArrayObject;
class Exception;

/// Carries values between the host and the scripts. Objects cross as proxies that hold a handle,
/// boxed structs as proxies of a copy, and strings, exceptions and blittable values as copies.
/// Null gives null in both directions, and so does a type that the other side lacks.
class KR_MonoHelper {
 public:
  // Handles. The objects returned are borrowed from the table, which holds them during a call.

  /// A new handle for a value type's box, the object's one handle otherwise.
  static int32_t FindOrAddHostObject(const Type& type, const Object* obj);
  static Object* GetHostObjectByHandleId(int32_t handle);
  static Object* GetHostObject(ScriptPtr scriptObj);
  /// Null unless the proxy's object is a `type`.
  static Object* GetHostObject(ScriptPtr scriptObj, const Type& type);
  static void ReplaceHostObject(const Object* hostObj, int32_t handleId);
  /// Makes `nativeSelf`, a script object under construction, the proxy of a new object. Returns the
  /// handle, or throws.
  static int32_t BindNewObject(ScriptPtr nativeSelf, const Object* obj);

  // Host to script. `type` is the object's own and `backupType` the declared one.

  /// The general conversion, for a value of any kind.
  static ScriptPtr GetMonoObjectPtr(const Type* type, const Type* backupType, const Object* obj,
                                    bool fallback2UnknownClass);
  static ScriptPtr GetMonoObjectPtr(const Object* obj, bool fallback2UnknownClass);
  /// The proxy of a class instance. A host delegate made for a script's gives that one back.
  static ScriptPtr GetClassMonoObjectPtrPtr(const Type* type, const Type* backupType,
                                            const Object* obj, bool fallback2UnknownClass);
  /// A new proxy for `box`, which bound members then change in place: nobody else may hold it.
  static ScriptPtr GetValueTypeMonoObjectPtr(const Type& type, const Object* box,
                                             const Type* backupType);
  template <class T>
  static ScriptPtr GetValueTypeMonoObjectPtr(const T& value, const Type* backupType = nullptr) {
    return GetValueTypeMonoObjectPtr(TypeOf<T>(), BoxValue(value).get(), backupType);
  }
  static ScriptPtr GetMonoStringPtr(const String& text);
  static ScriptPtr GetMonoSystemType(const Type* type, bool fallback2UnknownClass);

  // Script to host.

  /// The general conversion. A script array, and the box behind a struct's proxy, are copied.
  static Ref<Object> ConvertValueToObject(ScriptPtr val);
  /// The same, but a script delegate becomes a `wanted` if that is a delegate type.
  static Ref<Object> ConvertValueFor(ScriptPtr val, const Type& wanted);
  static Ref<Exception> GetExceptionFromMonoException(ScriptPtr val);

  /// Copies the value of `size` bytes in a script box. Zero for null, and for a value of another
  /// size, which the glue logs: a script built against another layout would give garbage.
  static void CopyOutOfBox(ScriptPtr boxed, void* variable, size_t size);
  /// The value in a script box that is known to hold a `T`; zero for null.
  template <class T>
  requires std::is_trivially_copyable_v<T>
  static T GetBlittableTypeUnboxValue(ScriptPtr result) {
    std::conditional_t<std::is_same_v<T, bool>, uint8_t, T> value{};
    CopyOutOfBox(result, &value, sizeof value);
    if constexpr (std::is_same_v<T, bool>) {
      return value == 1;
    } else {
      return value;
    }
  }

  /// The result of a static script method. Throws an invalid-cast exception if it is no `T`.
  template <class T>
  static T GetGenericReturn(ScriptPtr result) {
    const Ref<Object> value = ConvertValueFor(result, TypeOf<T>());
    return value.get() ? Unbox<T>(value) : T();
  }

  // Arrays by reference: the script gets a `HostArray<T>` over the same elements.

  /// `type` is the declared array type. `elementScriptSystemType` is looked up when null.
  static ScriptPtr GetArrayMonoObjectPtr(const Type* type, const ArrayObject* obj,
                                         ScriptPtr elementScriptSystemType = nullptr);

  // Arrays by value: the script has a `T[]` of its own. Each element crosses as its type demands.

  /// Null for an array of several dimensions, or of elements without a host type.
  static Ref<ArrayObject> ConvertValueToArray(ScriptPtr val, ScriptPtr elementClassPtr);
  /// Elements that are no `elementType` are left at their default.
  static Ref<ArrayObject> CopyFromMonoArray(ScriptPtr array, const Type& elementType);
  /// `elementType` is the declared one, which the array's own may derive from.
  static ScriptPtr CopyToMonoArray(const ArrayObject* array, const Type& elementType);
  /// Fills `result`, or a new array of objects if that is null.
  static ScriptPtr CopyToBoxedMonoArray(const ArrayObject* array, ScriptPtr result);
  static ScriptPtr CreateMultiRankArray(const ArrayObject& array, ScriptPtr elementScriptTypePtr);
};

}  // namespace kr
