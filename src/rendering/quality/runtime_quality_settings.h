#pragma once

#include "base/string.h"
#include "base/type_of.h"

namespace kr {

/// Reads and writes the fields of a quality level's pipeline asset by name. The asset is that of
/// the level at the first use, until `SyncCurrentSettingField` is called.
class RuntimeQualitySettings : public Extends<RuntimeQualitySettings> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Korvalith.RuntimeQualitySettings", Module::Framework);

  /// Throws if the current level has no asset.
  static void SyncCurrentSettingField();

  /// An unknown name does nothing; a value of the wrong type throws.
  static void SetPipelineAssetValue(const String& fieldName, const Ref<Object>& value);
  /// Null for an unknown name.
  static Ref<Object> GetPipelineAssetValue(const String& fieldName);
};

}  // namespace kr
