#pragma once

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bridge/binding_registry.h"

namespace kr {

/// Keeps one host delegate for each script callback, so that what a script added to an event it
/// can also remove. Holds them weakly, and pins the script's side for as long as they live.
class KR_MonoDelegateManager {
 public:
  void Initialize(BindingRegistry::AdapterFactory factory, ScriptPtr adapterBaseClassPtr);

  /// `delegateClassPtr` is the script delegate's class, if the caller knows it. A script delegate
  /// that stands for a host delegate gives that one, whatever its type. One that does not fit the
  /// type throws `RefusedValue`, and so does one that would need a new host delegate while the
  /// scripts close. One made before is still given then, so that it can be removed.
  Ref<DelegateObject> GetHostDelegate(ScriptPtr delePtr, std::string_view hostTypeFullName,
                                      ScriptPtr delegateClassPtr);

  /// Ignored if a newer host delegate has taken over the entry.
  void FreeDelegate(const DelegateHash& hash, uint32_t guid);

  /// Before the domain unloads: host delegates that are still held do nothing from now on, and no
  /// new one is made, for it would outlive the domain. Those made before stay in the table, so
  /// that a script that runs during the unload still finds the one that it removes.
  void Close();
  /// Once the domain is gone.
  void Cleanup();

  /// Refuses a callback that a script hands over while the scripts close: logs that once a
  /// closing, and throws `RefusedValue`.
  [[noreturn]] void RefuseAsClosing();

  /// The number of script delegates that are pinned.
  int size() const { return static_cast<int>(infoMap_.size()); }

 private:
  struct KR_HostDelegateInfo {
    /// Whoever holds the adapter alone, through the delegate's target, can call it after the
    /// delegate has gone. Silences the earlier adapters too.
    void DisposeAdapter() const;
    /// Before a new host delegate takes over the entry for `scriptDelegate`: an adapter that
    /// forwards to that same script delegate stays pinned with it, and keeps working until the
    /// entry goes (a worker's call that waits for the frame holds one). Any other is silenced.
    void RetireAdapter(ScriptPtr scriptDelegate);

    WeakRef<DelegateObject> reference;
    WeakRef<Object> adapter;
    /// Adapters of the host delegates that this one took over from, which someone still held.
    std::vector<WeakRef<Object>> earlier;
    uint32_t guid = 0;
    uint64_t handlePair = 0;
  };
  struct Hasher {
    size_t operator()(const DelegateHash& hash) const;
  };
  struct PairHasher {
    size_t operator()(const std::pair<ScriptPtr, const Type*>& pair) const;
  };

  /// The invoker passes raw arguments, so a script delegate of another signature, or one whose
  /// values the scripts lay out otherwise, must never get them. A misfit is logged, once for each
  /// pair of classes: the host would otherwise just never call back.
  bool Fits(ScriptPtr delegate, ScriptPtr scriptClass, const Type& hostType);

  std::unordered_map<DelegateHash, KR_HostDelegateInfo, Hasher> infoMap_;
  /// Script delegate classes with the host delegate types that they were found not to fit.
  std::unordered_set<std::pair<ScriptPtr, const Type*>, PairHasher> misfits_;
  BindingRegistry::AdapterFactory factory_ = nullptr;
  ScriptPtr adapterBaseClass_ = nullptr;
  uint32_t lastGuid_ = 0;
  bool closing_ = false;
  bool refusalLogged_ = false;
};

}  // namespace kr
