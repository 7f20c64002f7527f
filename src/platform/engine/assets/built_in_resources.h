#pragma once

#include "platform/engine/scene/engine_object.h"

namespace kr {

class AssetStore;
class AsyncOperation;
class ResourceRequest;

/// The assets that ship inside the application, as one bundle at the package's root. They are
/// addressed by their path in it without the extension.
struct BuiltInResources {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.BuiltInResources", Module::Engine);
  static constexpr std::string_view kFileName = "BuiltInResources.bundle";

  /// Null if there is none of that type; a null type takes any. A malformed asset is logged.
  static Ref<EngineObject> Load(std::string_view path, const Type* type = nullptr);
  static Ref<ResourceRequest> LoadAsync(std::string_view path, const Type* type = nullptr);

  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Cast<T>(Load(path, &TypeOf<T>()));
  }

  /// Everything of the type in a folder, at any depth, or in the one file of that path.
  static Array<Ref<EngineObject>> LoadAll(std::string_view path, const Type* type = nullptr);

  /// An asset by its whole file name, extension included.
  static Ref<EngineObject> GetBuiltIn(const Type& type, std::string_view fileName);

  /// Every live object of the type, wherever it came from: templates and inactive ones too.
  static Array<Ref<EngineObject>> FindAllOfType(const Type& type);

  /// Destroys a loaded asset; the next load reads it anew. One that another loaded asset refers
  /// to is left to the sweep. Throws for a template or a component.
  static void UnloadAsset(const Ref<EngineObject>& asset);

  /// Destroys the loaded assets, of bundles too, to which nothing refers. Done when it returns.
  static Ref<AsyncOperation> UnloadUnusedAssets();

  /// For the engine: null if the package has no built-in resources.
  static AssetStore* Open();
};

}  // namespace kr
