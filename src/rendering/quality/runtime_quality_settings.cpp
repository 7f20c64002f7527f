/*
 * Remembers one pipeline asset in a service and uses reflection to find its fields by name,
 * fetching the asset when it is first needed.
 */
#include "rendering/quality/runtime_quality_settings.h"

#include "base/members.h"
#include "base/service.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"

namespace kr {

namespace {

struct RememberedAsset {
  Ref<PipelineAsset> asset;
};

PipelineAsset& Asset() {
  const Ref<PipelineAsset>& asset = Service<RememberedAsset>().asset;
  // `asset` refers to the service's own field, so it sees what the sync stores. The sync throws
  // rather than leave null, so the dereference below has an object.
  if (!asset) RuntimeQualitySettings::SyncCurrentSettingField();
  return *asset;
}

const FieldInfo* FieldNamed(const String& name) {
  return Asset().GetType().members().FindField(name.value());
}

}  // namespace

void RuntimeQualitySettings::SyncCurrentSettingField() {
  Ref<PipelineAsset>& asset = Service<RememberedAsset>().asset;
  // Stored before the check: after a throw the remembered asset is null, and the next access tries
  // again.
  asset = QualitySettings::pipeline();
  if (!asset) throw InvalidOperationException("The current quality level has no pipeline asset.");
}

void RuntimeQualitySettings::SetPipelineAssetValue(const String& fieldName,
                                                   const Ref<Object>& value) {
  if (const FieldInfo* field = FieldNamed(fieldName)) field->SetValue(&Asset(), value.get());
}

Ref<Object> RuntimeQualitySettings::GetPipelineAssetValue(const String& fieldName) {
  const FieldInfo* field = FieldNamed(fieldName);
  return field ? field->GetValue(&Asset()) : nullptr;
}

}  // namespace kr
