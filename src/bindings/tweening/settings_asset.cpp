/*
 * Registers the tween settings asset and its two nested option types for scripts, giving each a
 * constructor and named fields. AddTweenSettingsAssetRows is the entry point: for each type it
 * passes a Describe function to Rows, and that function fills the Wrap it receives. Many settings
 * sit one level down, in the asset's switches member; they are reached through Switch and listed
 * as fields of the asset itself.
 */
#include "platform/packages/tweening/settings_asset.h"
#include "bindings/wrap/rows.h"

namespace kr::tweening {

namespace {

using ModuleSetup = SettingsAsset::ModuleSetup;
using SafeModeOptions = SettingsAsset::SafeModeOptions;

// Returns a reference into asset.switches, so a write through it lands in the asset and not in a
// copy. Each Field yields its own function, whose address can stand where a member pointer would.
template <auto Field>
auto& Switch(SettingsAsset& asset) {
  return asset.switches.*Field;
}

void Describe(Wrap<ModuleSetup>& w) {
  w.Constructor<>();
  w.Field<&ModuleSetup::showSetupPanel>("showSetupPanel");
  w.Field<&ModuleSetup::audio>("audio");
  w.Field<&ModuleSetup::physics>("physics");
  w.Field<&ModuleSetup::physics2D>("physics2D");
  w.Field<&ModuleSetup::sprite>("sprite");
  w.Field<&ModuleSetup::ui>("ui");
  w.Field<&ModuleSetup::textMesh>("textMesh");
  w.Field<&ModuleSetup::toolkit2D>("toolkit2D");
  w.Field<&ModuleSetup::audioAddOn>("audioAddOn");
  w.Field<&ModuleSetup::engineAddOn>("engineAddOn");
}

void Describe(Wrap<SafeModeOptions>& w) {
  w.Constructor<>();
  w.Field<&SafeModeOptions::nestedFailure>("nestedFailure");
}

// Direct members and Switch functions are mixed in one list. A setting that moves into or out of
// Switches must change its form here, while its quoted name can stay the same.
void Describe(Wrap<SettingsAsset>& w) {
  w.Constructor<>();
  w.Field<&Switch<&Switches::safeMode>>("safeMode");
  w.Field<&SettingsAsset::safeModeOptions>("safeModeOptions");
  w.Field<&Switch<&Switches::timeScale>>("timeScale");
  w.Field<&Switch<&Switches::useSmoothDeltaTime>>("useSmoothDeltaTime");
  w.Field<&Switch<&Switches::maxSmoothUnscaledTime>>("maxSmoothUnscaledTime");
  w.Field<&SettingsAsset::rewindCallbackMode>("rewindCallbackMode");
  w.Field<&Switch<&Switches::showEditorReport>>("showEditorReport");
  w.Field<&Switch<&Switches::logBehaviour>>("logBehaviour");
  w.Field<&Switch<&Switches::drawGizmos>>("drawGizmos");
  w.Field<&Switch<&Switches::defaultRecyclable>>("defaultRecyclable");
  w.Field<&Switch<&Switches::defaultAutoPlay>>("defaultAutoPlay");
  w.Field<&Switch<&Switches::defaultUpdateType>>("defaultUpdateType");
  w.Field<&Switch<&Switches::defaultIgnoresTimeScale>>("defaultIgnoresTimeScale");
  w.Field<&Switch<&Switches::defaultEase>>("defaultEase");
  w.Field<&Switch<&Switches::defaultEaseOvershoot>>("defaultEaseOvershoot");
  w.Field<&Switch<&Switches::defaultEasePeriod>>("defaultEasePeriod");
  w.Field<&Switch<&Switches::defaultAutoKill>>("defaultAutoKill");
  w.Field<&Switch<&Switches::defaultLoopType>>("defaultLoopType");
  w.Field<&Switch<&Switches::debugMode>>("debugMode");
  w.Field<&Switch<&Switches::debugStoreTargetId>>("debugStoreTargetId");
  w.Field<&SettingsAsset::showPreviewPanel>("showPreviewPanel");
  w.Field<&SettingsAsset::storageLocation>("storageLocation");
  w.Field<&SettingsAsset::modules>("modules");
  w.Field<&SettingsAsset::showPlayingTweens>("showPlayingTweens");
  w.Field<&SettingsAsset::showPausedTweens>("showPausedTweens");
}

}  // namespace
}  // namespace kr::tweening

namespace kr {

// Describe is overloaded, so the type given to Add decides which one is taken.
void AddTweenSettingsAssetRows(Rows& rows) {
  using namespace tweening;
  rows.Add<ModuleSetup>(Describe);
  rows.Add<SafeModeOptions>(Describe);
  rows.Add<SettingsAsset>(Describe);
}

}  // namespace kr
