#include "bindings/library/list_family.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/update/resource_update_manager.h"
#include "framework/core/web/www_request.h"

namespace kr {

void AddDownloadInstanceRows(Rows& rows) {
  AddList<Ref<AssetNode>>(rows);
  AddList<Ref<IFormSection>>(rows);
  AddDelegate<AssetConfigSerializer::ConfigReader>(rows);
  AddDelegate<AssetConfigSerializer::ListReader>(rows);
  AddDelegate<UpdateSettings::SaveCallback>(rows);
  AddDelegate<ResourceUpdateManager::ProgressCallback>(rows);
  AddDelegate<ResourceUpdateManager::CompleteCallback>(rows);
  AddDelegate<WWWRequest::Callback>(rows);
}

}  // namespace kr
