/*
 * Binds the resource facade, its configuration types, the asynchronous request and a helper type
 * for scripts. The facade has many members, so its description is spread over DescribeStatics,
 * DescribeLoads and DescribeAsyncLoads, which Describe calls on the same Wrap. Overloads are told
 * apart by their C++ parameter types, and some of them share one script label. Lambdas supply the
 * short asynchronous forms that leave out the priority. AddResourceFacadeRows registers the types
 * and the delegate for a request's callback.
 */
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

// Facade::Unload is one function that accepts each of the asset types used below. This wrapper
// puts the exact type into a signature, so that every asset type can have a row of its own. The
// facade comes first because it acts as the receiver.
template <class Asset>
void Unload(Facade& self, const Ref<Asset>& asset) {
  self.Unload(asset);
}

void DescribeStatics(Wrap<Facade>& w) {
  w.Static<&Facade::AddAutoUnloadObject>("AddAutoUnloadObject(obj)", 66398406);
  w.Static<&Facade::RemoveAutoUnloadObject>("RemoveAutoUnloadObject(obj)", 2874177943);
  w.Static<&Facade::ClearAutoUnloadObjects>("ClearAutoUnloadObjects", 1693885261);
  w.Static<&Facade::GC>("GC(clearUnHandleResources)", 4014266447);
  // This row and the next share the label Instantiate(original), because a label holds parameter
  // names and not types. The Overload list and the number are what set them apart, so do not treat
  // a label as a unique key.
  w.Static<Overload<const Ref<GameObject>&>(&Facade::Instantiate)>("Instantiate(original)",
                                                                   3017805407);
  w.Static<Overload<const Ref<EngineObject>&>(&Facade::Instantiate)>("Instantiate(original)",
                                                                     400882663);
  w.Static<&Facade::NewGameObject>("NewGameObject(name)", 1856695938);
  w.Static<&Facade::NewGameObjectWithoutRef>("NewGameObjectWithoutRef(name)", 4254408589);
  w.Static<&Facade::Destroy>("Destroy(obj)", 2506598775);
}

void DescribeLoads(Wrap<Facade>& w) {
  // HasObject has two forms, and the longer one takes an extension between the type and the
  // prefix. Both extension and prefix are text, so the number of arguments decides which form a
  // call means.
  w.Method<Overload<Text, ResourceType, Text, Text>(&Facade::HasObject)>(
      "HasObject(localPath, type, overrideExtension, prefix)", 3986658242);
  w.Method<Overload<Text, ResourceType, Text>(&Facade::HasObject)>(
      "HasObject(localPath, type, prefix)", 466414348);
  w.Method<&Facade::HasPrefab>("HasPrefab(localPath)", 3203513214);
  // Takes the type as a reference to a Type object, while the next row has the same label but
  // takes a ResourceType value. Changing one parameter list into the other would bind the same
  // function twice.
  w.Method<Overload<Text, Text, TypeRef, Text>(&Facade::LoadObject)>(
      "LoadObject(localPath, overrideExtension, type, prefix)", 661037808);
  w.Method<Overload<Text, Text, ResourceType, Text>(&Facade::LoadObject)>(
      "LoadObject(localPath, overrideExtension, type, prefix)", 3486422316);
  // Without an extension the type moves up to second place, directly after the path.
  w.Method<Overload<Text, ResourceType, Text>(&Facade::LoadObject)>(
      "LoadObject(localPath, type, prefix)", 228962828);
  w.Method<&Facade::LoadPrefab>("LoadPrefab(localPath)", 716586462);
  w.Method<&Facade::LoadComponent>("LoadComponent(localPath, componentType)", 2866486806);
  w.Method<&Facade::LoadLightProbes>("LoadLightProbes(localPath)", 3049625390);
  w.Method<&Facade::LoadTexture2D>("LoadTexture2D(localPath)", 2637436552);
  w.Method<&Facade::LoadTextAsset>("LoadTextAsset(localPath, prefix)", 1806625822);
  w.Method<&Facade::LoadBytesTextAsset>("LoadBytesTextAsset(localPath, prefix)", 1548650616);
  w.Method<&Facade::LoadMaterial>("LoadMaterial(localPath)", 3710306440);
  w.Method<&Facade::LoadSpriteAtlas>("LoadSpriteAtlas(localPath)", 4140370328);
}

void DescribeAsyncLoads(Wrap<Facade>& w) {
  // Leaves out the priority, which the forms selected by Overload below require as their last
  // argument.
  constexpr auto kLoad = [](Facade& self, Text path, TypeRef type, Text prefix) {
    return self.LoadObjectAsync(path, type, prefix);
  };
  // LoadPrefabAsync is bound by its bare name further down, so it has a single form and this call
  // relies on its default priority. A pointer does not carry that default, hence the lambda.
  constexpr auto kLoadPrefab = [](Facade& self, Text path) { return self.LoadPrefabAsync(path); };
  // This constant and the next are used as template arguments, so they have to be constexpr. They
  // differ in the extension, which is the second parameter here.
  constexpr auto kWithExtension =
      Overload<Text, Text, TypeRef, Text, int>(&Facade::LoadObjectAsync);
  constexpr auto kWithPriority = Overload<Text, TypeRef, Text, int>(&Facade::LoadObjectAsync);
  // A lambda is passed as an ordinary argument between the label and the number, while the rows
  // with a template argument pass just the label and the number.
  w.Method("LoadObjectAsync(localPath, type, prefix)", kLoad, 3245221050);
  w.Method<kWithExtension>("LoadObjectAsync(localPath, overrideExtension, type, prefix, priority)",
                           1387737392);
  w.Method<kWithPriority>("LoadObjectAsync(localPath, type, prefix, priority)", 1734089877);
  w.Method("LoadPrefabAsync(localPath)", kLoadPrefab, 56100297);
  w.Method<&Facade::LoadPrefabAsync>("LoadPrefabAsync(localPath, priority)", 1405861275);
}

// The helpers have names of their own because they take the same Wrap as this function; a second
// Describe with that parameter would be a redefinition. Since they all add to w, the order of the
// calls is the order of the rows.
void Describe(Wrap<Facade>& w) {
  w.Constructor<>();
  DescribeStatics(w);
  w.Method<&Facade::Initialize>("Initialize(initConfig)", 3577039271);
  w.Method<&Facade::Dispose>("Dispose");
  DescribeLoads(w);
  DescribeAsyncLoads(w);
  w.Method<&Facade::Unload>("Unload(obj)", 2486873086);
  // Unload<GameObject> is the free template above and not the facade's member. The four typed rows
  // share the label Unload(asset) and differ in asset type and number; another asset type needs
  // one more row like these.
  w.Method<&Unload<GameObject>>("Unload(asset)", 1488916193);
  w.Method<&Unload<Texture2D>>("Unload(asset)", 4065763738);
  w.Method<&Unload<TextAsset>>("Unload(asset)", 1444086514);
  w.Method<&Unload<Material>>("Unload(asset)", 4200165826);
  w.Method<&Facade::GetAllShaders>("GetAllShaders(shaderFileName)", 974768905);
  w.Method<&Facade::GetShader>("GetShader(name)", 371655156);
  w.Method<&Facade::GetAllShaderVariantCollection>("GetAllShaderVariantCollection(shaderFileName)",
                                                   3501307942);
  w.Property<&Facade::instance>("instance", 1908674353);
}

void Describe(Wrap<DefaultResourceInitConfig>& w) {
  using Config = DefaultResourceInitConfig;
  // The types stand in the template list and the names in the label, in the same order. The two
  // floats are the release check interval and then the unload interval, and the compiler would not
  // object if a caller swapped them.
  w.Constructor<Text, float, float>(
      "(prefabPathPrefix, releaseCheckInterval, unloadUnusedAssetsInterval)", 2170487992);
  // Appends the limit for the instance queue as an int and otherwise keeps the order of the
  // shorter constructor.
  w.Constructor<Text, float, float, int>(
      "(prefabPathPrefix, releaseCheckInterval, unloadUnusedAssetsInterval, "
      "instanceQueueOneFrameLimit)",
      1842696285);
  // The three configuration types bind resourceMode under one name and one number, so scripts can
  // ask any of them for its mode in the same way.
  w.Property<&Config::resourceMode>("resourceMode", 792801748);
  w.Property<&Config::prefabPathPrefix>("prefabPathPrefix", 3745801549);
  w.Property<&Config::unloadUnusedAssetsInterval>("unloadUnusedAssetsInterval", 2665703394);
  w.Property<&Config::releaseCheckInterval>("releaseCheckInterval", 2776121341);
  w.Property<&Config::instanceQueueOneFrameLimit>("instanceQueueOneFrameLimit", 2498795147);
}

void Describe(Wrap<AssetBundleInitConfig>& w) {
  // A prefix is enough to construct this type, whereas the shortest constructor bound for
  // DefaultResourceInitConfig also asks for both intervals.
  w.Constructor<Text>("(prefabPathPrefix)", 150661521);
  // The parameters match the longer DefaultResourceInitConfig constructor, and the number is the
  // same there too.
  w.Constructor<Text, float, float, int>(
      "(prefabPathPrefix, releaseCheckInterval, unloadUnusedAssetsInterval, "
      "instanceQueueOneFrameLimit)",
      1842696285);
  w.Method<&AssetBundleInitConfig::AddBundleSearchPath>(
      "AddBundleSearchPath(pathPrefix, inPackage)", 1118014497);
  w.Property<&AssetBundleInitConfig::resourceMode>("resourceMode", 792801748);
  w.Field<&AssetBundleInitConfig::config>("config", 1232787862);
  w.Field<&AssetBundleInitConfig::unloadWhenDispose>("unloadWhenDispose");
}

void Describe(Wrap<AssetDBInitConfig>& w) {
  // Two texts lead this list, the general prefix and then the one for prefabs. As they have the
  // same type, their order is the one thing that keeps them apart.
  w.Constructor<Text, Text, float, float>(
      "(prefix, prefabPrefix, releaseCheckInterval, unloadUnusedAssetsInterval)", 2417250812);
  w.Constructor<Text, Text, float, float, int>(
      "(prefix, prefabPrefix, releaseCheckInterval, unloadUnusedAssetsInterval, "
      "instanceQueueOneFrameLimit)",
      3192864403);
  w.Property<&AssetDBInitConfig::globalPrefix>("globalPrefix", 475786037);
  w.Property<&AssetDBInitConfig::resourceMode>("resourceMode", 792801748);
}

void Describe(Wrap<IAsyncResourceRequest>& w) {
  using Request = IAsyncResourceRequest;
  // The type has no constructor row, so scripts can use a request that they are given but cannot
  // create one through this binding.
  w.Method<&Request::Dispose>("Dispose");
  w.Property<&Request::asset>("asset", 3663561660);
  w.Property<&Request::id>("id", 3935278462);
  // This is the one property of a request that scripts can assign; asset, id and isDone have a
  // getter alone.
  w.Property<&Request::callback, &Request::setCallback>("callback", 449365254, 3045690349);
  w.Property<&Request::isDone>("isDone", 2098788836);
}

void Describe(Wrap<ResourceHelper>& w) {
  w.Constructor<>();
  w.Static<&ResourceHelper::Copy>("Copy(source, sourceOffset, target, targetOffset, count)",
                                  3742028033);
  w.Static<&ResourceHelper::GetAssetURL>("GetAssetURL(prefix, relativeURL, version, usePlatform)",
                                         30449734);
}

}  // namespace

void AddResourceFacadeRows(Rows& rows) {
  rows.Add<ResourceFacade>(Describe);
  rows.Add<DefaultResourceInitConfig>(Describe);
  rows.Add<AssetBundleInitConfig>(Describe);
  rows.Add<AssetDBInitConfig>(Describe);
  rows.Add<IAsyncResourceRequest>(Describe);
  rows.Add<ResourceHelper>(Describe);
  // Added without a Describe, so the type gets its row but no members are described for it here.
  rows.Add<ResourcePathConst>();
  // The callback is a delegate type and is registered separately from the request that holds it.
  // Its text names the single argument.
  AddDelegate<IAsyncResourceRequest::Callback>(rows, "(request)");
}

}  // namespace kr
