/*
 * Registers the switches by name and fills the settings in force from the game's asset. The
 * constructor copies the asset's values over the defaults that the members are declared with, so
 * whatever the asset does not provide keeps its default.
 */
#include "platform/packages/tweening/global_settings.h"

#include "base/members.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/packages/tweening/settings_asset.h"

namespace kr::tweening {

// Covers the members of Switches; what GlobalSettings adds to them is not in this table. A new
// switch needs its own line here to be registered.
void Switches::Reflect(MemberTable& members) {
  members.Field<&Switches::safeMode>("safeMode");
  members.Field<&Switches::timeScale>("timeScale");
  members.Field<&Switches::useSmoothDeltaTime>("useSmoothDeltaTime");
  members.Field<&Switches::maxSmoothUnscaledTime>("maxSmoothUnscaledTime");
  members.Field<&Switches::showEditorReport>("showEditorReport");
  members.Field<&Switches::logBehaviour>("logBehaviour");
  members.Field<&Switches::drawGizmos>("drawGizmos");
  members.Field<&Switches::defaultRecyclable>("defaultRecyclable");
  members.Field<&Switches::defaultAutoPlay>("defaultAutoPlay");
  members.Field<&Switches::defaultUpdateType>("defaultUpdateType");
  members.Field<&Switches::defaultIgnoresTimeScale>("defaultIgnoresTimeScale");
  members.Field<&Switches::defaultEase>("defaultEase");
  members.Field<&Switches::defaultEaseOvershoot>("defaultEaseOvershoot");
  members.Field<&Switches::defaultEasePeriod>("defaultEasePeriod");
  members.Field<&Switches::defaultAutoKill>("defaultAutoKill");
  members.Field<&Switches::defaultLoopType>("defaultLoopType");
  members.Field<&Switches::debugMode>("debugMode");
  members.Field<&Switches::debugStoreTargetId>("debugStoreTargetId");
}

GlobalSettings::GlobalSettings() {
  const auto asset = BuiltInResources::Load<SettingsAsset>(SettingsAsset::kName);
  if (!asset) return;
  // Assigns the base part alone, so the log hook and the component reference are not touched.
  static_cast<Switches&>(*this) = asset->switches;
  // The asset may come without these options; a nested failure then keeps the sequence.
  if (asset->safeModeOptions) nestedFailure = asset->safeModeOptions->nestedFailure;
  rewindCallbackMode = asset->rewindCallbackMode;
}

}  // namespace kr::tweening
