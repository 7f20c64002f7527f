/*
 * Registers the fields of the settings asset and of its two nested option classes by name, each
 * class filling its own member table.
 */
#include "platform/packages/tweening/settings_asset.h"

#include "base/members.h"

namespace kr::tweening {

// A field added to the class needs its own line here to enter the table. The name is a separate
// string, so renaming the C++ member does not change it. The options and modules are references to
// objects, whose own fields are listed by the functions below.
void SettingsAsset::Reflect(MemberTable& members) {
  members.Field<&SettingsAsset::switches>("switches");
  members.Field<&SettingsAsset::safeModeOptions>("safeModeOptions");
  members.Field<&SettingsAsset::modules>("modules");
  members.Field<&SettingsAsset::rewindCallbackMode>("rewindCallbackMode");
  members.Field<&SettingsAsset::storageLocation>("storageLocation");
  members.Field<&SettingsAsset::showPreviewPanel>("showPreviewPanel");
  members.Field<&SettingsAsset::showPlayingTweens>("showPlayingTweens");
  members.Field<&SettingsAsset::showPausedTweens>("showPausedTweens");
}

void SettingsAsset::ModuleSetup::Reflect(MemberTable& members) {
  members.Field<&ModuleSetup::showSetupPanel>("showSetupPanel");
  members.Field<&ModuleSetup::audio>("audio");
  members.Field<&ModuleSetup::physics>("physics");
  members.Field<&ModuleSetup::physics2D>("physics2D");
  members.Field<&ModuleSetup::sprite>("sprite");
  members.Field<&ModuleSetup::ui>("ui");
  members.Field<&ModuleSetup::textMesh>("textMesh");
  members.Field<&ModuleSetup::toolkit2D>("toolkit2D");
  members.Field<&ModuleSetup::audioAddOn>("audioAddOn");
  members.Field<&ModuleSetup::engineAddOn>("engineAddOn");
}

// Only the reaction to a nested failure is listed here; the switches are a field of the asset
// itself.
void SettingsAsset::SafeModeOptions::Reflect(MemberTable& members) {
  members.Field<&SafeModeOptions::nestedFailure>("nestedFailure");
}

}  // namespace kr::tweening
