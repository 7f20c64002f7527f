#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/glue/pinned_pairs.h"
#include "platform/glue/proxy_table.h"
#include "platform/glue/script_delegates.h"

namespace kr::glue {

/// One generation of script code: its assemblies, and all that the glue remembers of its objects.
/// Nothing cached here outlives it, so nothing stale can reach the next one.
class ScriptDomain {
 public:
  /// Creates the domain and makes it the calling thread's.
  explicit ScriptDomain(const char* name);

  /// No script frame may be on the stack.
  void Unload();

  /// Loads the assembly that defines the proxies' base class.
  void LoadSupportAssembly(const char* name);
  /// From the host, else from the class library. Logs a failure.
  MonoAssembly* Load(const char* name);
  /// Null if the host has no such image. Scripts' own threads come here too.
  MonoAssembly* LoadFromHost(const char* name, const char* culture);

  /// Any assembly that the domain has loaded, by whatever means; the runtime may hold its locks.
  void Loaded(MonoAssembly* assembly);

  /// In the images of the mirror classes that registered, then in the assemblies that the glue
  /// loaded first, then in those that the scripts loaded.
  MonoClass* FindClass(const char* nameSpace, const char* name);
  MonoClass* FindClassIn(const char* assemblyName, const char* nameSpace, const char* name);
  MonoObject* TypeObjectOf(MonoClass* scriptClass) const;

  /// Calls a static method of the support class MirrorTypes.
  MonoObject* AskMirrorTypes(const char* methodName, std::initializer_list<void*> arguments) const;

  MonoDomain* get() const { return domain_; }
  ProxyTable& proxies() { return proxies_; }
  PinnedPairs& pairs() { return pairs_; }
  ScriptDelegates& delegates() { return delegates_; }

 private:
  struct LoadedAssembly {
    std::string name;
    MonoAssembly* assembly;
  };
  struct ScriptLoaded {
    MonoAssembly* assembly;
    /// Also among the glue's own, and looked in with them.
    bool theGlues = false;
  };

  MonoClass* FindSupportClass(const char* name) const;
  MonoAssembly* FindLoaded(std::string_view name);
  MonoImage* OpenHostImage(const char* name, const char* culture);
  /// Where the host has a symbol file for the image, frames of its code name file and line.
  void OpenHostSymbols(MonoImage* image, const char* name, const char* culture);
  void Remember(const char* name, MonoAssembly* assembly);

  MonoDomain* domain_;
  MonoImage* supportImage_ = nullptr;
  std::recursive_mutex assembliesMutex_;
  std::vector<LoadedAssembly> assemblies_;
  /// Held around nothing but the list and the set: a load under the runtime's locks adds to them.
  std::mutex loadedMutex_;
  /// One assembly of each module, in the order of their first load.
  std::vector<ScriptLoaded> loaded_;
  std::unordered_set<std::string> modules_;
  ProxyTable proxies_;
  PinnedPairs pairs_;
  ScriptDelegates delegates_;
};

}  // namespace kr::glue
