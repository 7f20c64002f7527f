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
  /// Where events are posted, with its scheme. Nothing is sent while it is empty.
  String trackerHost = "";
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
  /// Of the origin addresses from which a project's name is taken when it has no code name.
  String sourceHostingDomain = "";
  Ref<EngineBIConfig> biConfig = New<EngineBIConfig>();
};

}  // namespace kr
