#pragma once

#include <optional>

#include "base/box.h"
#include "platform/engine/assets/json.h"

namespace kr {

class AssetStore;
class EngineObject;
class LoadedAsset;

/// One file of a bundle while it is being turned into an asset: what a loader reads from.
/// docs/assets.md says how values and references are written.
class AssetSource {
 public:
  AssetSource(AssetStore& store, LoadedAsset& result, std::string_view path,
              std::string_view bytes);

  /// The file's name in its bundle: "Assets/BundleResources/ui/icon.tex".
  std::string_view path() const { return path_; }
  /// Good only until the loader returns.
  std::string_view bytes() const { return bytes_; }
  /// The bytes, parsed on first use.
  Json json();

  /// A value of any type that has a `Type`: `Read<Vector3>(json["offset"])`,
  /// `Read<Ref<Texture>>(json["texture"])`. Null gives the fallback.
  template <class T>
  T Read(const Json& json, T fallback = T()) {
    return json.isNull() ? fallback : Unbox<T>(ReadValue(json, TypeOf<T>()));
  }

  /// The same for a type known only at run time; a value type comes boxed.
  Ref<Object> ReadValue(const Json& json, const Type& type);

  /// Sets the reflected fields of an object or a boxed struct from the members of `record`.
  void ReadFields(Object& target, const Json& record);

  /// Makes `part` one of the asset's own: it is unloaded with it, and references reach it by its
  /// type, or as "path#name". Engine objects that are written in place become parts by themselves.
  void AddPart(Ref<EngineObject> part);

  /// The type that a record names as its "$type", which must be a `declared`; else `declared`.
  static const Type& TypeOfRecord(const Json& record, const Type& declared);

  /// Runs the loader that the file's extension calls for.
  void Load();

 private:
  static void TakeName(EngineObject& asset, const Json& record);

  void ReadRootRecord();
  Ref<Object> ReadRecord(const Json& json, const Type& type);
  Ref<Object> ReadArray(const Json& json, const Type& type);
  void ReadFieldsInOrder(Object& target, const Json& values);
  Ref<Object> Resolve(std::string_view reference, const Type& type);

  AssetStore& store_;
  LoadedAsset& result_;
  std::string_view path_;
  std::string_view bytes_;
  std::optional<JsonDocument> document_;
};

}  // namespace kr
