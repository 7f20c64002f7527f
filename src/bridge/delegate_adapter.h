#pragma once

#include <atomic>

#include "base/type_of.h"
#include "bridge/delegate_hash.h"
#include "bridge/script_ptr.h"

namespace kr {

/// The target of every host delegate that forwards to a script delegate. That one stays pinned
/// until the adapter is dropped, on whichever thread, and the next tick has released it.
class KR_MonoDelegateNativeAdapter final : public Extends<KR_MonoDelegateNativeAdapter> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("KR_Mono.KR_MonoDelegateNativeAdapter", Module::Bridge);

  KR_MonoDelegateNativeAdapter(ScriptPtr monoObj, uint32_t guid, DelegateHash deleHash);
  ~KR_MonoDelegateNativeAdapter() override;

  /// The script delegate; null once its domain is gone. Another thread reads it only while it
  /// holds the domain (`KR_MonoEnv::HoldDomain`), so that the domain cannot go meanwhile.
  ScriptPtr target() const { return monoObj_.load(std::memory_order_relaxed); }

  /// From now on the host delegate does nothing, and nothing is left to release.
  void Dispose() { monoObj_ = nullptr; }

 private:
  uint32_t guid_;
  DelegateHash deleHash_;
  std::atomic<ScriptPtr> monoObj_;
  int64_t scriptEnvId_;
};

}  // namespace kr
