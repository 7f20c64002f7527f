#include "framework/core/resources/resource_facade.h"

#include "bindings/invokers/typed_invoker.h"
#include "framework/core/bundle_mode/asset_bundle_init_config.h"
#include "framework/core/catalogue/asset_config.h"
#include "framework/core/resources/asset_db_init_config.h"
#include "framework/core/resources/async_resource_request.h"
#include "framework/core/resources/resource_helper.h"
#include "framework/core/resources/resource_path_const.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/rendering/lighting/light_probes.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/materials/shader_variant_collection.h"
#include "platform/engine/rendering/textures/sprite_atlas.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

using Facade = ResourceFacade;
using Text = const String&;
using TypeRef = Ref<const Type>;

template <class Asset>
void Unload(Facade& self, const Ref<Asset>& asset) {
  self.Unload(asset);
}

void DescribeStatics(Wrap<Facade>& w) {
  w.Static<&Facade::AddAutoUnloadObject>("AddAutoUnloadObject", 66398406);
  w.Static<&Facade::RemoveAutoUnloadObject>("RemoveAutoUnloadObject", 2874177943);
  w.Static<&Facade::ClearAutoUnloadObjects>("ClearAutoUnloadObjects", 1693885261);
  w.Static<&Facade::GC>("GC", 4014266447);
  w.Static<Overload<const Ref<GameObject>&>(&Facade::Instantiate)>("Instantiate", 3017805407);
  w.Static<Overload<const Ref<EngineObject>&>(&Facade::Instantiate)>("Instantiate", 400882663);
  w.Static<&Facade::NewGameObject>("NewGameObject", 1856695938);
  w.Static<&Facade::NewGameObjectWithoutRef>("NewGameObjectWithoutRef", 4254408589);
  w.Static<&Facade::Destroy>("Destroy", 2506598775);
}

void DescribeLoads(Wrap<Facade>& w) {
  w.Method<Overload<Text, ResourceType, Text, Text>(&Facade::HasObject)>("HasObject", 3986658242);
  w.Method<Overload<Text, ResourceType, Text>(&Facade::HasObject)>("HasObject", 466414348);
  w.Method<&Facade::HasPrefab>("HasPrefab", 3203513214);
  w.Method<Overload<Text, Text, TypeRef, Text>(&Facade::LoadObject)>("LoadObject", 661037808);
  w.Method<Overload<Text, Text, ResourceType, Text>(&Facade::LoadObject)>("LoadObject", 3486422316);
  w.Method<Overload<Text, ResourceType, Text>(&Facade::LoadObject)>("LoadObject", 228962828);
  w.Method<&Facade::LoadPrefab>("LoadPrefab", 716586462);
  w.Method<&Facade::LoadComponent>("LoadComponent", 2866486806);
  w.Method<&Facade::LoadLightProbes>("LoadLightProbes", 3049625390);
  w.Method<&Facade::LoadTexture2D>("LoadTexture2D", 2637436552);
  w.Method<&Facade::LoadTextAsset>("LoadTextAsset", 1806625822);
  w.Method<&Facade::LoadBytesTextAsset>("LoadBytesTextAsset", 1548650616);
  w.Method<&Facade::LoadMaterial>("LoadMaterial", 3710306440);
  w.Method<&Facade::LoadSpriteAtlas>("LoadSpriteAtlas", 4140370328);
}

void DescribeAsyncLoads(Wrap<Facade>& w) {
  constexpr auto kLoad = [](Facade& self, Text path, TypeRef type, Text prefix) {
    return self.LoadObjectAsync(path, type, prefix);
  };
  constexpr auto kLoadPrefab = [](Facade& self, Text path) { return self.LoadPrefabAsync(path); };
  constexpr auto kWithExtension =
      Overload<Text, Text, TypeRef, Text, int>(&Facade::LoadObjectAsync);
  constexpr auto kWithPriority = Overload<Text, TypeRef, Text, int>(&Facade::LoadObjectAsync);
  w.Method("LoadObjectAsync", kLoad, 3245221050);
  w.Method<kWithExtension>("LoadObjectAsync", 1387737392);
  w.Method<kWithPriority>("LoadObjectAsync", 1734089877);
  w.Method("LoadPrefabAsync", kLoadPrefab, 56100297);
  w.Method<&Facade::LoadPrefabAsync>("LoadPrefabAsync", 1405861275);
}

void Describe(Wrap<Facade>& w) {
  w.Constructor<>(2142046568);
  DescribeStatics(w);
  w.Method<&Facade::Initialize>("Initialize", 3577039271);
  w.Method<&Facade::Dispose>("Dispose", 1818016486);
  DescribeLoads(w);
  DescribeAsyncLoads(w);
  w.Method<&Facade::Unload>("Unload", 2486873086);
  w.Method<&Unload<GameObject>>("Unload", 1488916193);
  w.Method<&Unload<Texture2D>>("Unload", 4065763738);
  w.Method<&Unload<TextAsset>>("Unload", 1444086514);
  w.Method<&Unload<Material>>("Unload", 4200165826);
  w.Method<&Facade::GetAllShaders>("GetAllShaders", 974768905);
  w.Method<&Facade::GetShader>("GetShader", 371655156);
  w.Method<&Facade::GetAllShaderVariantCollection>("GetAllShaderVariantCollection", 3501307942);
  w.Property<&Facade::instance>("instance", 1908674353);
}

void Describe(Wrap<DefaultResourceInitConfig>& w) {
  using Config = DefaultResourceInitConfig;
  w.Constructor<Text, float, float>(2170487992);
  w.Constructor<Text, float, float, int>(1842696285);
  w.Property<&Config::resourceMode>("resourceMode", 792801748);
  w.Property<&Config::prefabPathPrefix>("prefabPathPrefix", 3745801549);
  w.Property<&Config::unloadUnusedAssetsInterval>("unloadUnusedAssetsInterval", 2665703394);
  w.Property<&Config::releaseCheckInterval>("releaseCheckInterval", 2776121341);
  w.Property<&Config::instanceQueueOneFrameLimit>("instanceQueueOneFrameLimit", 2498795147);
}

void Describe(Wrap<AssetBundleInitConfig>& w) {
  w.Constructor<Text>(150661521);
  w.Constructor<Text, float, float, int>(1842696285);
  w.Method<&AssetBundleInitConfig::AddBundleSearchPath>("AddBundleSearchPath", 1118014497);
  w.Property<&AssetBundleInitConfig::resourceMode>("resourceMode", 792801748);
  w.Field<&AssetBundleInitConfig::config>("config", 1232787862);
  w.Field<&AssetBundleInitConfig::unloadWhenDispose>("unloadWhenDispose", 2907536540);
}

void Describe(Wrap<AssetDBInitConfig>& w) {
  w.Constructor<Text, Text, float, float>(2417250812);
  w.Constructor<Text, Text, float, float, int>(3192864403);
  w.Property<&AssetDBInitConfig::globalPrefix>("globalPrefix", 475786037);
  w.Property<&AssetDBInitConfig::resourceMode>("resourceMode", 792801748);
}

void Describe(Wrap<IAsyncResourceRequest>& w) {
  using Request = IAsyncResourceRequest;
  w.Method<&Request::Dispose>("Dispose", 1818016486);
  w.Property<&Request::asset>("asset", 3663561660);
  w.Property<&Request::id>("id", 3935278462);
  w.Property<&Request::callback, &Request::setCallback>("callback", 449365254, 3045690349);
  w.Property<&Request::isDone>("isDone", 2098788836);
}

void Describe(Wrap<ResourceHelper>& w) {
  w.Constructor<>(2142046568);
  w.Static<&ResourceHelper::Copy>("Copy", 3742028033);
  w.Static<&ResourceHelper::GetAssetURL>("GetAssetURL", 30449734);
}

}  // namespace

void AddResourceFacadeRows(Rows& rows) {
  rows.Add<ResourceFacade>(Describe);
  rows.Add<DefaultResourceInitConfig>(Describe);
  rows.Add<AssetBundleInitConfig>(Describe);
  rows.Add<AssetDBInitConfig>(Describe);
  rows.Add<IAsyncResourceRequest>(Describe);
  rows.Add<ResourceHelper>(Describe);
  rows.Add<ResourcePathConst>();
  AddDelegate<IAsyncResourceRequest::Callback>(rows);
}

}  // namespace kr
