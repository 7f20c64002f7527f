#include "rendering/config/base_util_runtime_cfg.h"

#include "base/members.h"

namespace kr {

void EngineBIConfig::Reflect(MemberTable& members) {
  members.Field<&EngineBIConfig::onlyLoggingNotSend>("onlyLoggingNotSend");
}

void BaseUtilRuntimeCfg::Reflect(MemberTable& members) {
  members.Field<&BaseUtilRuntimeCfg::devCodeName>("devCodeName");
  members.Field<&BaseUtilRuntimeCfg::biConfig>("biConfig");
}

}  // namespace kr
