#pragma once

#include "platform/engine/scene/data_asset.h"
#include "platform/packages/tweening/global_settings.h"

namespace kr::tweening {

enum class StorageLocation { Assets, Library };

constexpr TypeDecl DeclareType(StorageLocation) {
  return DeclareEnum("Tweening.Core.StorageLocation", Module::Tweening);
}

/// A game's authored tween settings. The one named `kName` among the built-in resources is read
/// once, when the library is first used; later changes to it do not reach the settings in force.
class SettingsAsset : public Extends<SettingsAsset, DataAsset> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tweening.Core.SettingsAsset", Module::Tweening);
  static void Reflect(MemberTable& members);
  static constexpr std::string_view kName = "TweenSettings";

  /// Which optional parts a setup tool has switched on.
  class ModuleSetup : public Extends<ModuleSetup> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("Tweening.Core.SettingsAsset+ModuleSetup", Module::Tweening);
    static void Reflect(MemberTable& members);

    bool showSetupPanel = false;
    bool audio = false;
    bool physics = false;
    bool physics2D = false;
    bool sprite = true;
    bool ui = false;
    bool textMesh = false;
    bool toolkit2D = false;
    bool audioAddOn = false;
    bool engineAddOn = false;
  };

  /// What safe mode does beyond logging.
  class SafeModeOptions : public Extends<SafeModeOptions> {
   public:
    static constexpr TypeDecl kType =
        DeclareClass("Tweening.Core.SettingsAsset+SafeModeOptions", Module::Tweening);
    static void Reflect(MemberTable& members);

    NestedFailure nestedFailure = NestedFailure::KeepSequence;
  };

  Switches switches;
  Ref<SafeModeOptions> safeModeOptions = New<SafeModeOptions>();
  RewindCallbackMode rewindCallbackMode = RewindCallbackMode::WhenMoved;

  // The rest is kept for authoring tools; the library does not read it.
  Ref<ModuleSetup> modules = New<ModuleSetup>();
  StorageLocation storageLocation = StorageLocation::Assets;
  bool showPreviewPanel = true;
  bool showPlayingTweens = false;
  bool showPausedTweens = false;
};

}  // namespace kr::tweening
