#pragma once

#include "base/service.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/scene/data_asset.h"

namespace kr {

/// A configuration of which a game has one: the built-in resource that is named like its type.
class KorSingletonCfgBase : public Extends<KorSingletonCfgBase, DataAsset> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Korvalith.Rendering.KorSingletonCfgBase", Module::Rendering);
  static void Reflect(MemberTable& members);
  static constexpr std::string_view kSaveDir = "Assets/Plugins/KorSettings";

  /// Null for what only an editor has, and for a missing asset: nothing is created at run time.
  template <class T>
  static Ref<T> LoadOrCreate(bool runtimeAsset) {
    return runtimeAsset ? BuiltInResources::Load<T>(TypeOf<T>().name()) : nullptr;
  }

  /// Where an editor keeps the asset.
  static std::string GetAssetPath(std::string_view fileName, bool runtimeAsset);

  bool runtimeCfg = false;

 protected:
  /// Loads it at the first call, and again while it is missing or destroyed.
  template <class T>
  static Ref<T> InstanceOf() {
    struct Loaded {
      Ref<T> asset;
    };
    Ref<T>& asset = Service<Loaded>().asset;
    if (!asset) asset = LoadOrCreate<T>(true);
    return asset;
  }
};

}  // namespace kr
