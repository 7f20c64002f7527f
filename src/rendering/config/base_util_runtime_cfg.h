#pragma once

#include "rendering/config/kor_singleton_cfg_base.h"

namespace kr {

/// How usage events are reported.
class EngineBIConfig : public Extends<EngineBIConfig> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.EngineBIConfig", Module::Rendering);
  static void Reflect(MemberTable& members);

  bool onlyLoggingNotSend = false;
};

/// The configuration of the tools' usage events.
class BaseUtilRuntimeCfg : public Extends<BaseUtilRuntimeCfg, KorSingletonCfgBase> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.BaseUtilRuntimeCfg", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Null if the game has none.
  static Ref<BaseUtilRuntimeCfg> instance() { return InstanceOf<BaseUtilRuntimeCfg>(); }

  String devCodeName = "";
  Ref<EngineBIConfig> biConfig = New<EngineBIConfig>();
};

}  // namespace kr
