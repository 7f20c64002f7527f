#pragma once

#include <shared_mutex>
#include <span>

#include "bridge/binding_registry.h"
#include "bridge/lasting.h"
#include "bridge/object_pool.h"

namespace kr {

class KR_MonoDelegateManager;

/// The running script environment: one domain, with the objects, classes and delegates that it
/// shares with the host. `Init` may follow `Cleanup` any number of times.
///
/// Everything but `AsyncDisposeDelegate` and `HoldDomain` belongs to the thread that called `Init`.
class KR_MonoEnv {
 public:
  /// The bytes of an assembly, or null. They stay the callback's, and are copied at once.
  using ImageLoadCallback = void* (*)(const char* assemblyName, const char* culture,
                                      uint32_t* size);

  static constexpr int64_t kNoEnvironment = -1;

  /// Cleans up, then starts a new domain that holds the support assembly "KR_MonoLib".
  static void Init(const String& libPath, const String& etcPath, const String& configOverride,
                   ImageLoadCallback imageLoadCallback);

  /// Unloads the domain; with `quit`, stops the runtime for good. Throws an invalid-operation
  /// exception while `isScriptRunning`: wait until the script has returned.
  ///
  /// A quit waits for every host thread that is alive and has ever called a script, a parked pool
  /// worker among them: the runtime's clean-up waits for the threads attached to it, and a host
  /// thread stays attached until it ends, since only a thread can detach itself. So quit once the
  /// workers have ended, or leave the runtime to the process's end, as the host does.
  static void Cleanup(bool quit);

  /// Once a frame: frees the handles of collected proxies and unpins dropped delegates.
  static void Tick();

  static bool initialized();
  /// Whether a script frame is on the stack.
  static bool isScriptRunning();
  /// Differs from one `Init` to the next.
  static int64_t scriptEnvId();
  static ObjectPool& pool() { return pool_.value; }
  static KR_MonoDelegateManager& delegateManager();

  // These do nothing, and give null, unless initialized. A script's exception is logged.
  static void LoadAssembly(const String& assemblyName);
  static ScriptPtr InvokeMonoStaticMethodNoArgs(const String& assemblyName, const String& nameSpace,
                                                const String& className, const String& methodName);
  static ScriptPtr InvokeMonoStaticMethod(const String& assemblyName, const String& nameSpace,
                                          const String& className, const String& methodName,
                                          std::span<const Ref<Object>> args);

  /// The host delegate of the named type that stands for a script delegate; null if none can.
  static Ref<DelegateObject> GetDelegate(ScriptPtr delePtr, std::string_view hostFullName);
  /// The same, of the host type that the script delegate's class names.
  static Ref<DelegateObject> GetDelegate(ScriptPtr delePtr, ScriptPtr classPtr);
  /// For another thread's call into the scripts: the domain stays loaded, and the delegates that
  /// it reads stay valid, while the lock is held. It holds nothing while a domain closes, and the
  /// call is to answer zero then: `Cleanup` waits for the calls under way, and for no other.
  static std::shared_lock<std::shared_mutex> HoldDomain();
  /// Queues a release for the next tick, unless it is of an earlier environment. Any thread.
  static void AsyncDisposeDelegate(uint32_t guid, DelegateHash deleHash, int64_t envId);

  /// The handle's proxy, live or new. If there can be none, the handle is freed.
  static ScriptPtr CreateOrFindWeakRefMonoObj(ScriptPtr classPtr, int32_t handleId,
                                              bool isDelegate);
  static ScriptPtr CreateArrayInstance(ScriptPtr elementScriptSystemType, int32_t handleId,
                                       bool blittable);
  /// Calls a static method of the support class `NativeUtility`.
  static ScriptPtr InvokeSupportMethod(const char* methodName, std::span<const ScriptPtr> args);

  /// The script class that stands for `type`: its own, else that of `backupType` (the declared type
  /// of a value) if that is an interface or a static class, else that of its nearest base, else
  /// that of `backupType`, else, if allowed, `UnknownType`. Cached until an assembly is loaded.
  static bool TryGetScriptClsByHostType(const Type& type, const Type* backupType,
                                        ScriptPtr& scriptClass, bool fallback2UnknownClass);
  /// Logs an error if the class has no host type. `hostFullName` may be null.
  static const Type* TryGetHostTypeByClassPtr(ScriptPtr classPtr, const String& hostFullName = {});
  static String GetHostTypeNameByClassPtr(ScriptPtr classPtr);
  /// Whether some proxy of the type was made of an interface's class, though the type has a base
  /// class that scripts know: a later reference declared as that base may then need a view.
  static bool ProxiesMayLackTheirBase(const Type& type);
  static const Type* TryConvertToHostType(ScriptPtr scriptTypeObj);
  /// Whether the scripts' values of a blittable struct or an enumeration take as many bytes as the
  /// host's, so that they may cross through raw memory. Any other type does. The first no for a
  /// type is logged, and every answer holds for the environment.
  static bool HasHostSize(const Type& type);
  /// Logs, once for each type and environment, that a blittable value cannot cross to the scripts,
  /// for they have no class to box it into.
  static void ReportUnboxable(const Type& type);

 private:
  static inline constinit Lasting<ObjectPool> pool_;
};

}  // namespace kr
