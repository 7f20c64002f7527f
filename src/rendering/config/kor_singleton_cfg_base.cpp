/*
 * Registers the shared field and builds the asset's path.
 */
#include "rendering/config/kor_singleton_cfg_base.h"

#include <fmt/core.h>

#include "base/members.h"

namespace kr {

void KorSingletonCfgBase::Reflect(MemberTable& members) {
  members.Field<&KorSingletonCfgBase::runtimeCfg>("runtimeCfg");
}

// For "Name" the path is Assets/Plugins/KorSettings/Resources/Name.asset, or has Editor in place
// of Resources when runtimeAsset is false.
std::string KorSingletonCfgBase::GetAssetPath(std::string_view fileName, bool runtimeAsset) {
  return fmt::format("{}/{}/{}.asset", kSaveDir, runtimeAsset ? "Resources" : "Editor", fileName);
}

}  // namespace kr
