#include "bridge/delegate_adapter.h"

#include "bridge/mono_env.h"

namespace kr {

KR_MonoDelegateNativeAdapter::KR_MonoDelegateNativeAdapter(ScriptPtr monoObj, uint32_t guid,
                                                           DelegateHash deleHash)
    : guid_(guid),
      deleHash_(deleHash),
      monoObj_(monoObj),
      scriptEnvId_(KR_MonoEnv::scriptEnvId()) {}

KR_MonoDelegateNativeAdapter::~KR_MonoDelegateNativeAdapter() {
  if (target()) KR_MonoEnv::AsyncDisposeDelegate(guid_, deleHash_, scriptEnvId_);
}

}  // namespace kr
