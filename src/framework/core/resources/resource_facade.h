#pragma once

#include <unordered_map>

#include "base/array.h"
#include "base/function_ref.h"
#include "framework/core/resources/resource_type.h"

namespace kr {

class AbstractResourceFacadeImpl;
class Component;
class EngineObject;
class GameObject;
class IAsyncResourceRequest;
class IResourceInitConfig;
class LightProbes;
class Material;
class Shader;
class ShaderVariantCollection;
class SpriteAtlas;
class TextAsset;
class Texture2D;

/// The one way to load assets, make instances of templates and give both back. Whatever a load
/// returns holds a count on its asset until it is passed to `Unload` or `Destroy`; an asset that
/// nobody holds is released by a later periodic check.
///
/// Loads need a mode, which `Initialize` sets up. They give null for an empty path and for an asset
/// that is not there. Main thread only.
class ResourceFacade final : public Extends<ResourceFacade> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Korvalith.ResourceFacade", Module::Framework);
  using Request = Ref<IAsyncResourceRequest>;

  /// What the static members act on.
  static Ref<ResourceFacade> instance();

  ResourceFacade() = default;
  ResourceFacade(const ResourceFacade&) = delete;
  ResourceFacade& operator=(const ResourceFacade&) = delete;
  ~ResourceFacade() override;

  /// Disposes the current mode first.
  void Initialize(const Ref<IResourceInitConfig>& initConfig);
  void Dispose();

  /// Releases at once whatever has been given back, has the engine unload unused assets, and has
  /// the script runtime collect everything, with or without a mode.
  static void GC(bool clearUnHandleResources);
  /// Draws one label for each load item of the mode; like every control, only in an `OnGUI`.
  static void InspectorGUI();
  /// Hands `label` the text of each of those labels.
  static void InspectorGUI(FunctionRef<void(std::string_view text)> label);

  /// What a load of that kind asks the mode for.
  struct LoadParams {
    String extension;
    bool instantiated;
  };
  /// A non-null override, even an empty one, replaces the kind's extension.
  LoadParams DetermineLoadParams(ResourceType type, const String& overrideExtension) const;
  /// The key under which the mode knows an asset. With `useCache`, each local path, prefix and
  /// extension is turned into a key once: a path whose prefix or extension differs is another
  /// asset, and must not receive the key of the first.
  std::string GetPathID(const String& prefix, const String& localPath, const String& extension,
                        bool useCache);

  /// A template gives a new instance, anything else the asset itself. A non-null override replaces
  /// the kind's extension. Only the exact engine types have a kind; all others count as `Other`.
  Ref<EngineObject> LoadObject(const String& localPath, const String& overrideExtension,
                               Ref<const Type> type, const String& prefix);
  Ref<EngineObject> LoadObject(const String& localPath, const String& overrideExtension,
                               ResourceType type, const String& prefix);
  Ref<EngineObject> LoadObject(const String& localPath, ResourceType type, const String& prefix);

  Ref<GameObject> LoadPrefab(const String& localPath);
  Ref<Component> LoadComponent(const String& localPath, Ref<const Type> componentType);
  Ref<LightProbes> LoadLightProbes(const String& localPath);
  Ref<Texture2D> LoadTexture2D(const String& localPath);
  Ref<TextAsset> LoadTextAsset(const String& localPath, const String& prefix);
  Ref<TextAsset> LoadBytesTextAsset(const String& localPath, const String& prefix);
  Ref<Material> LoadMaterial(const String& localPath);
  Ref<SpriteAtlas> LoadSpriteAtlas(const String& localPath);

  template <class T>
  Ref<T> LoadOtherAsset(const String& localPath) {
    return Expect<T>(LoadObject(localPath, nullptr, &TypeOf<T>(), ""));
  }

  /// Whether the asset is loaded or loading, not whether it could be.
  bool HasObject(const String& localPath, ResourceType type, const String& overrideExtension,
                 const String& prefix);
  bool HasObject(const String& localPath, ResourceType type, const String& prefix);
  bool HasPrefab(const String& localPath);

  /// Null for a load that cannot start. A request never ends inside these calls.
  Request LoadObjectAsync(const String& localPath, const String& overrideExtension,
                          Ref<const Type> type, const String& prefix, int priority);
  Request LoadObjectAsync(const String& localPath, Ref<const Type> type, const String& prefix,
                          int priority = 0);
  Request LoadPrefabAsync(const String& localPath, int priority = 0);

  /// A copy of something that the facade has handed out holds a count of its own.
  static Ref<EngineObject> Instantiate(const Ref<EngineObject>& original);
  static Ref<GameObject> Instantiate(const Ref<GameObject>& original);
  static Ref<GameObject> NewGameObject(const String& name);
  static Ref<GameObject> NewGameObjectWithoutRef(const String& name);

  /// Both give the object's count back, and destroy it unless it is a loaded asset itself.
  static void Destroy(const Ref<EngineObject>& object);
  void Unload(const Ref<EngineObject>& object);

  static void AddAutoUnloadObject(const Ref<EngineObject>& object);
  static void RemoveAutoUnloadObject(const Ref<EngineObject>& object);
  static void ClearAutoUnloadObjects();

  /// The shaders of one bundle, which from now on are the only ones that `GetShader` knows.
  Array<Ref<Shader>> GetAllShaders(const String& shaderFileName);
  Ref<Shader> GetShader(const String& name) const;
  Array<Ref<ShaderVariantCollection>> GetAllShaderVariantCollection(const String& shaderFileName);
  void ClearCacheShaders() { shaderCache_.clear(); }

 private:
  struct LoadKey {
    std::string prefix;
    std::string extension;
    std::string url;
  };

  static Ref<AbstractResourceFacadeImpl> ModeFor(std::string_view operation);

  /// What is of another kind is given back, since its caller never sees it.
  template <class T>
  Ref<T> Expect(const Ref<EngineObject>& loaded) {
    const Ref<T> typed = Cast<T>(loaded);
    if (loaded && !typed) Unload(loaded);
    return typed;
  }

  Ref<Object> LoadAllOnce(const String& fileName, const Type& type);
  void DropMode();
  void PeriodReleaseCheck(const Ref<Object>& context);

  Ref<AbstractResourceFacadeImpl> impl_;
  String prefabPathPrefix_;
  // By local path, which nearly always has just one key.
  std::unordered_map<std::string, std::vector<LoadKey>> idConvertCacheMap_;
  std::unordered_map<std::string, Ref<Shader>> shaderCache_;
  int checkReleaseHandler_ = 0;
};

}  // namespace kr
