#pragma once

#include "platform/engine/scene/serialization_hooks.h"
#include "rendering/quality/quality_level.h"

namespace kr {

/// Something that is on at some quality levels and off at the others.
class QualitySettingBase : public Extends<QualitySettingBase, Object, ISerializationHooks> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Korvalith.Rendering.QualitySettingBase", Module::Rendering);
  static void Reflect(MemberTable& members);

  /// Whether it is on at that level.
  bool operator[](EnQualityLevel level) const;

  virtual bool showDescription() const { return false; }
  void OnBeforeSerialize() override {}
  void OnAfterDeserialize() override {}

  virtual void OnEnable() { OnSwitch(); }
  virtual void OnDisable() {}
  /// Switches to the level that is in effect.
  virtual void OnSwitch();
  virtual void Switch(EnQualityLevel /*level*/) {}

  String description;
  QualityLevelFlags flags = {};
};

/// A setting that a switcher can carry.
class QualitySettingGroup : public Extends<QualitySettingGroup, QualitySettingBase> {
 public:
  static constexpr TypeDecl kType =
      DeclareAbstractClass("Korvalith.Rendering.QualitySettingGroup", Module::Rendering);
};

/// Holds the place of a setting for the renderer features of a type. It switches nothing.
template <class Feature>
class RenderFeatureQualitySetting
    : public Extends<RenderFeatureQualitySetting<Feature>, QualitySettingBase> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.Rendering.RenderFeatureQualitySetting", Module::Rendering);
};

}  // namespace kr
