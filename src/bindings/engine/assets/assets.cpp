#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/resource_request.h"
#include "platform/engine/assets/text_asset.h"

namespace kr {
namespace {

void Describe(Wrap<TextAsset>& w) {
  w.Constructor<>();
  w.Constructor<std::string_view>("(contents)");
  w.Method<&TextAsset::ToString>("ToString");
  w.Property<&TextAsset::text>("text");
  w.Property<&TextAsset::bytes>("bytes");
  w.Property("dataSize", [](const TextAsset& self) {
    self.RequireAlive();
    return static_cast<int64_t>(self.contents().size());
  });
}

void Describe(Wrap<ResourceRequest>& w) {
  w.Constructor<>();
  w.Property<&ResourceRequest::asset>("asset");
}

void Describe(Wrap<BuiltInResources>& w) {
  using Loader = BuiltInResources;
  using Path = std::string_view;
  w.Static("Load(path)", [](Path path) { return Loader::Load(path); });
  w.Static("Load(path, type)",
           [](Path path, const Type& type) { return Loader::Load(path, &type); });
  w.Static("LoadAsync(path)", [](Path path) { return Loader::LoadAsync(path); });
  w.Static("LoadAsync(path, type)",
           [](Path path, const Type& type) { return Loader::LoadAsync(path, &type); });
  w.Static("LoadAll(path)", [](Path path) { return Loader::LoadAll(path); });
  w.Static("LoadAll(path, type)",
           [](Path path, const Type& type) { return Loader::LoadAll(path, &type); });
  w.Static<&Loader::FindAllOfType>("FindAllOfType(type)");
  w.Static<&Loader::GetBuiltIn>("GetBuiltIn(type, fileName)");
  w.Static<&Loader::UnloadAsset>("UnloadAsset(asset)");
  w.Static<&Loader::UnloadUnusedAssets>("UnloadUnusedAssets");
  w.Static("InstanceIDToObject(instanceId)", [](int instanceId) -> Ref<EngineObject> {
    for (const Ref<EngineObject>& each : EngineObject::AllOfType(TypeOf<EngineObject>())) {
      if (each->instanceId() == instanceId) return each;
    }
    return nullptr;
  });
}

}  // namespace

void AddAssetRows(Rows& rows) {
  rows.Add<TextAsset>(Describe);
  rows.Add<ResourceRequest>(Describe);
  rows.Add<BuiltInResources>(Describe);
}

}  // namespace kr
