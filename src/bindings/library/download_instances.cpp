/*
 * Registers the lists and delegate types that asset loading, resource updates and web requests
 * exchange with scripts. AddList also adds the Action, Predicate and Comparison of its element, so
 * only the other delegate types get a row here.
 */
#include "bindings/library/list_family.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/update/resource_update_manager.h"
#include "framework/core/web/www_request.h"

namespace kr {

void AddDownloadInstanceRows(Rows& rows) {
  AddList<Ref<AssetNode>>(rows);
  AddList<Ref<IFormSection>>(rows);
  AddDelegate<AssetConfigSerializer::ConfigReader>(rows, "(content)");
  AddDelegate<AssetConfigSerializer::ListReader>(rows, "(content)");
  AddDelegate<UpdateSettings::SaveCallback>(rows, "(config)");
  AddDelegate<ResourceUpdateManager::ProgressCallback>(rows, "(progress)");
  AddDelegate<ResourceUpdateManager::CompleteCallback>(rows, "(result, error)");
  AddDelegate<WWWRequest::Callback>(rows, "(response)");
}

}  // namespace kr
