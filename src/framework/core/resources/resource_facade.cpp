/*
 * Turns a path, a kind and a prefix into a load key and passes it to the mode in `impl_`, which
 * does the loading and the counting. `Initialize` has to run before a load, since loads go
 * straight to `impl_`; static operations that go through `ModeFor` log a warning instead when
 * there is no mode. `Initialize` also registers the periodic release check. Keys, mode and check
 * are dropped together, because a key means something only to the mode that generated it.
 */
#include "framework/core/resources/resource_facade.h"

#include <algorithm>

#include "base/service.h"
#include "framework/core/bundle_mode/bundle_resource_facade_impl.h"
#include "framework/core/package_mode/default_resource_facade_impl.h"
#include "framework/core/resources/async_resource_load_request.h"
#include "framework/core/resources/resource_init_config.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/gui/gui.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/script_collector.h"

namespace kr {
namespace {

// What the static members share. Members are destroyed in reverse order, so the list lets go of
// its objects while the facade still exists.
struct SharedFacade {
  Ref<ResourceFacade> instance = New<ResourceFacade>();
  std::vector<Ref<EngineObject>> autoUnloadList;
};

// One row serves two lookups: from engine type to kind, and from kind to extension.
struct Kind {
  ResourceType type;
  std::string_view engineType;
  std::string_view extension;
};

// The types go by name, so that loading depends on none of the parts of the engine that it serves.
constexpr Kind kKinds[] = {
    {ResourceType::Prefab, "Engine.GameObject", ".prefab"},
    {ResourceType::Material, "Engine.Material", ".mat"},
    {ResourceType::Shader, "Engine.Shader", ".shader"},
    {ResourceType::Texture, "Engine.Texture", ".tex"},
    {ResourceType::TextAsset, "Engine.TextAsset", ".txt"},
    {ResourceType::SpriteAtlas, "Engine.SpriteAtlas", ".spriteatlas"},
    {ResourceType::AnimatorOverrideController, "Engine.AnimatorOverrideController",
     ".overrideController"},
    {ResourceType::AnimatorController, "Engine.RuntimeAnimatorController", ".asset"},
    {ResourceType::AnimationClip, "Engine.AnimationClip", ".asset"},
};

// Names are compared in full, so a derived type does not match its base. A null type counts as
// `Other`, which means extension ".asset" and no instance.
ResourceType KindOf(const Ref<const Type>& type) {
  for (const Kind& kind : kKinds) {
    if (type && type->fullName() == kind.engineType) return kind.type;
  }
  return ResourceType::Other;
}

// `Other` has no row and ends at the fallback. Several kinds may share an extension, so this
// lookup cannot be reversed.
std::string_view ExtensionOf(ResourceType type) {
  for (const Kind& kind : kKinds) {
    if (kind.type == type) return kind.extension;
  }
  return ".asset";
}

// Every value but `AssetBundle` selects the default mode.
Ref<AbstractResourceFacadeImpl> MakeMode(ResourceMode mode) {
  if (mode == ResourceMode::AssetBundle) return New<BundleResourceFacadeImpl>();
  return New<DefaultResourceFacadeImpl>();
}

}  // namespace

Ref<ResourceFacade> ResourceFacade::instance() {
  return Service<SharedFacade>().instance;
}

ResourceFacade::~ResourceFacade() {
  Dispose();
}

void ResourceFacade::Initialize(const Ref<IResourceInitConfig>& initConfig) {
  // Made before the old mode is dropped, so if this throws, the current mode keeps running.
  const Ref<AbstractResourceFacadeImpl> mode = MakeMode(initConfig->resourceMode());
  DropMode();
  prefabPathPrefix_ = initConfig->prefabPathPrefix();
  mode->Initialize(*initConfig);
  // Set only after the mode has initialized; if that throws, the facade is left without a mode
  // rather than with a half-prepared one.
  impl_ = mode;
  // The handler is bound to this object, so the returned id must be kept for `DropMode` to remove
  // it before the facade goes away.
  checkReleaseHandler_ = GlobalScheduler::AddTimeLimitUpdator(
      initConfig->releaseCheckInterval(),
      UpdateHandler::Bind<&ResourceFacade::PeriodReleaseCheck>(this));
}

void ResourceFacade::Dispose() {
  ClearCacheShaders();
  DropMode();
}

void ResourceFacade::DropMode() {
  // The next mode may generate different keys for the same paths.
  idConvertCacheMap_.clear();
  // Taken out of the member before it is disposed; the local reference keeps the mode alive until
  // `Dispose` returns.
  if (const auto mode = std::move(impl_)) mode->Dispose();
  GlobalScheduler::RemoveLimitUpdator(checkReleaseHandler_);
}

void ResourceFacade::PeriodReleaseCheck(const Ref<Object>& /*context*/) {
  // Tracked objects are looked at first, so that counts given up here can already matter to the
  // release check that follows.
  impl_->RefObjectPeriodicCheck();
  impl_->CheckReourceRelease(false, false);
}

// Returns a reference of its own, which keeps the mode alive for the caller's whole operation even
// if the facade switches modes meanwhile.
Ref<AbstractResourceFacadeImpl> ResourceFacade::ModeFor(std::string_view operation) {
  const Ref<AbstractResourceFacadeImpl> mode = instance()->impl_;
  if (!mode) Log::Warning("Invoke \"{}\" on uninitialized ResourceFacade", operation);
  return mode;
}

void ResourceFacade::GC(bool clearUnHandleResources) {
  if (const Ref<AbstractResourceFacadeImpl> mode = ModeFor("GC")) {
    mode->RefObjectCheckInGC();
    if (clearUnHandleResources) mode->ClearUnhandleResources();
    mode->CheckReourceRelease(true, true);
  }
  // Comes last, so that whatever the release above lets go of can be collected in the same call.
  ScriptCollector::CollectAll();
}

void ResourceFacade::InspectorGUI() {
  InspectorGUI([](std::string_view line) { Gui::Label(line); });
}

void ResourceFacade::InspectorGUI(FunctionRef<void(std::string_view)> label) {
  // Without a mode this writes no label and logs no warning.
  if (const auto mode = instance()->impl_) mode->InspectorGUI(label);
}

// Load keys.

auto ResourceFacade::DetermineLoadParams(ResourceType type, const String& overrideExtension) const
    -> LoadParams {
  // Null and empty differ: for a text asset, null gives ".txt", ".bytes" gives ".bytes", and ""
  // gives no extension at all.
  const String extension =
      overrideExtension.isNull() ? String(ExtensionOf(type)) : overrideExtension;
  return {extension, type == ResourceType::Prefab};
}

std::string ResourceFacade::GetPathID(const String& prefix, const String& localPath,
                                      const String& extension, bool useCache) {
  if (!useCache) return impl_->GenerateLoadURL(prefix, localPath, extension);
  // Creates the entry on first use. Loading "ui/icon" first as ".tex" and then as ".mat" leaves
  // one entry with two keys, told apart by the comparison below.
  std::vector<LoadKey>& keys = idConvertCacheMap_[localPath.text()];
  for (const LoadKey& key : keys) {
    if (key.prefix == prefix.text() && key.extension == extension.text()) return key.url;
  }
  keys.push_back(
      {prefix.text(), extension.text(), impl_->GenerateLoadURL(prefix, localPath, extension)});
  return keys.back().url;
}

// Synchronous loads.

Ref<EngineObject> ResourceFacade::LoadObject(const String& localPath,
                                             const String& overrideExtension, Ref<const Type> type,
                                             const String& prefix) {
  return LoadObject(localPath, overrideExtension, KindOf(type), prefix);
}

Ref<EngineObject> ResourceFacade::LoadObject(const String& localPath,
                                             const String& overrideExtension, ResourceType type,
                                             const String& prefix) {
  // Returns before the mode is used and before a key is cached for the empty path.
  if (localPath.empty()) return nullptr;
  const LoadParams params = DetermineLoadParams(type, overrideExtension);
  return impl_->LoadObject(GetPathID(prefix, localPath, params.extension, true),
                           params.instantiated);
}

Ref<EngineObject> ResourceFacade::LoadObject(const String& localPath, ResourceType type,
                                             const String& prefix) {
  return LoadObject(localPath, nullptr, type, prefix);
}

Ref<GameObject> ResourceFacade::LoadPrefab(const String& localPath) {
  return Expect<GameObject>(LoadObject(localPath, ResourceType::Prefab, prefabPathPrefix_));
}

Ref<Component> ResourceFacade::LoadComponent(const String& localPath,
                                             Ref<const Type> componentType) {
  // Resolved before the load, so that trouble with the type cannot leave behind an instance that
  // nobody received.
  const Type& type = *componentType;
  const Ref<GameObject> object = LoadPrefab(localPath);
  return object ? FindComponent(*object, type, SearchScope::Self, true) : nullptr;
}

Ref<TextAsset> ResourceFacade::LoadTextAsset(const String& localPath, const String& prefix) {
  return Expect<TextAsset>(LoadObject(localPath, ResourceType::TextAsset, prefix));
}

Ref<TextAsset> ResourceFacade::LoadBytesTextAsset(const String& localPath, const String& prefix) {
  // Only the extension changes; the kind stays `TextAsset`, so the asset itself is returned and
  // not an instance.
  return Expect<TextAsset>(LoadObject(localPath, ".bytes", ResourceType::TextAsset, prefix));
}

Ref<Object> ResourceFacade::LoadAllOnce(const String& fileName, const Type& type) {
  // The key is generated anew on each call and leaves no entry in the key cache.
  return impl_->LoadAllAssetOnce(GetPathID("", fileName, ".asset", false), type);
}

// Builds the key just as a load does, so kind, override and prefix must match those of the load: a
// texture loaded under ".tex" is not found when asked for as a material, which looks for ".mat".
bool ResourceFacade::HasObject(const String& localPath, ResourceType type,
                               const String& overrideExtension, const String& prefix) {
  const LoadParams params = DetermineLoadParams(type, overrideExtension);
  return impl_->HasObject(GetPathID(prefix, localPath, params.extension, true));
}

bool ResourceFacade::HasObject(const String& localPath, ResourceType type, const String& prefix) {
  return HasObject(localPath, type, nullptr, prefix);
}

bool ResourceFacade::HasPrefab(const String& localPath) {
  // The guard is needed here because `HasObject` does not test for an empty path.
  return !localPath.empty() && HasObject(localPath, ResourceType::Prefab, prefabPathPrefix_);
}

// Asynchronous loads.

ResourceFacade::Request ResourceFacade::LoadObjectAsync(const String& localPath,
                                                        const String& overrideExtension,
                                                        Ref<const Type> type, const String& prefix,
                                                        int priority) {
  const LoadParams params = DetermineLoadParams(KindOf(type), overrideExtension);
  const std::string key = GetPathID(prefix, localPath, params.extension, true);
  // The kind has only chosen the extension; the mode still receives the exact type, which may be
  // one that counts as `Other`.
  const Ref<IResourcePipelineContext> context = impl_->LoadObjectAsync(key, type.get());
  if (!context) return nullptr;

  const auto request =
      New<AsyncResourceLoadRequest>(key, impl_, context, params.instantiated, priority);
  context->Add(request);
  return request;
}

ResourceFacade::Request ResourceFacade::LoadObjectAsync(const String& localPath,
                                                        Ref<const Type> type, const String& prefix,
                                                        int priority) {
  return LoadObjectAsync(localPath, nullptr, std::move(type), prefix, priority);
}

ResourceFacade::Request ResourceFacade::LoadPrefabAsync(const String& localPath, int priority) {
  if (localPath.empty()) return nullptr;
  return LoadObjectAsync(localPath, &TypeOf<GameObject>(), prefabPathPrefix_, priority);
}

// Instances and giving back.

Ref<EngineObject> ResourceFacade::Instantiate(const Ref<EngineObject>& original) {
  const Ref<AbstractResourceFacadeImpl> mode = ModeFor("Instantiate");
  if (!mode) return nullptr;
  if (const Ref<Component> component = Cast<Component>(original)) {
    // A component is copied by way of its whole game object, and the result is the component of
    // the same type on the copy. The count is therefore taken for the game object.
    const Ref<GameObject> object = Instantiate(component->gameObject());
    return FindComponent(*object, component->GetType(), SearchScope::Self, true);
  }
  // The item is looked up by the original's id, and the copy's count is taken on it. `true` asks
  // for a new instance instead of the original.
  return mode->Instantiate(original, mode->AcquireLoadItem(original->instanceId()), true);
}

Ref<GameObject> ResourceFacade::Instantiate(const Ref<GameObject>& original) {
  // The conversion selects the overload for `EngineObject`; without it this function would call
  // itself forever.
  return Cast<GameObject>(Instantiate(Ref<EngineObject>(original)));
}

Ref<GameObject> ResourceFacade::NewGameObject(const String& name) {
  // The mode is only asked for, not used: without one the result is null and a warning is logged.
  return ModeFor("Create GameObject") ? GameObject::Create(name) : nullptr;
}

Ref<GameObject> ResourceFacade::NewGameObjectWithoutRef(const String& name) {
  // Works without a mode, unlike `NewGameObject`.
  return GameObject::Create(name);
}

void ResourceFacade::Destroy(const Ref<EngineObject>& object) {
  if (const auto mode = ModeFor("Destroy")) mode->Destroy(object, 0);
}

void ResourceFacade::Unload(const Ref<EngineObject>& object) {
  // Acts on this facade and not on the shared one, and needs a mode to be set.
  impl_->Destroy(object, 0);
}

void ResourceFacade::AddAutoUnloadObject(const Ref<EngineObject>& object) {
  // Duplicates are kept, and each entry leads to an `Unload` of its own.
  if (object) Service<SharedFacade>().autoUnloadList.push_back(object);
}

void ResourceFacade::RemoveAutoUnloadObject(const Ref<EngineObject>& object) {
  if (!object) return;
  std::vector<Ref<EngineObject>>& list = Service<SharedFacade>().autoUnloadList;
  const auto found = std::find(list.begin(), list.end(), object);
  // Takes out one entry only, so an object that was added twice is still listed once.
  if (found != list.end()) list.erase(found);
}

void ResourceFacade::ClearAutoUnloadObjects() {
  std::vector<Ref<EngineObject>>& list = Service<SharedFacade>().autoUnloadList;
  {
    // A copy is walked because `Unload` may run code that adds or removes entries, which would
    // invalidate iterators into the list itself. The inner scope ends the copy's hold before the
    // list is emptied.
    const std::vector<Ref<EngineObject>> present = list;
    for (const Ref<EngineObject>& object : present) {
      // An object may have been destroyed since it was added.
      if (object) instance()->Unload(object);
    }
  }
  // Letting go of an entry may run code that adds another, which goes as well.
  while (!list.empty()) {
    // The list is emptied before the old entries are let go at the end of this block, so an entry
    // added meanwhile lands in a valid list and is met by the next round.
    const std::vector<Ref<EngineObject>> released = std::exchange(list, {});
  }
}

}  // namespace kr
