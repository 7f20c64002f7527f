/*
 * Registers the fields of both usage-event settings classes by name; biConfig refers to an object
 * whose own fields are registered separately.
 */
#include "rendering/config/base_util_runtime_cfg.h"

#include "base/members.h"

namespace kr {

void EngineBIConfig::Reflect(MemberTable& members) {
  members.Field<&EngineBIConfig::onlyLoggingNotSend>("onlyLoggingNotSend");
  members.Field<&EngineBIConfig::trackerHost>("trackerHost");
}

void BaseUtilRuntimeCfg::Reflect(MemberTable& members) {
  members.Field<&BaseUtilRuntimeCfg::devCodeName>("devCodeName");
  members.Field<&BaseUtilRuntimeCfg::sourceHostingDomain>("sourceHostingDomain");
  members.Field<&BaseUtilRuntimeCfg::biConfig>("biConfig");
}

}  // namespace kr
