#pragma once

#include <string_view>

#include "base/type.h"

namespace kr {

class AssetSource;
class EngineObject;
class Json;

/// Teaches the engine to read a kind of asset whose stored form is not just its reflected fields.
/// Define one as a constant in the source file of the asset's class; it is then known from the
/// start in every program that links the class:
///
///     const AssetLoader kTextureLoader(".tex", &DecodeTexture);
///     const AssetLoader kMeshLoader(&TypeOf<Mesh>, &ReadMesh);
///
/// A loader reports bad input by throwing.
class AssetLoader {
 public:
  using FileLoader = Ref<EngineObject> (*)(AssetSource& source);
  /// Returns the object, or the box of a struct.
  using ValueLoader = Ref<Object> (*)(const Json& value, AssetSource& source);

  /// Reads the files with that extension.
  AssetLoader(std::string_view extension, FileLoader loader) noexcept;
  /// Reads the JSON of exactly that type: a file's whole record, or a value inside another.
  AssetLoader(TypeGetter type, ValueLoader loader) noexcept;

  AssetLoader(const AssetLoader&) = delete;
  AssetLoader& operator=(const AssetLoader&) = delete;

  /// Null where there is none.
  static FileLoader ForExtension(std::string_view extension);
  static ValueLoader ForType(const Type& type);

 private:
  const AssetLoader* previous_;
  std::string_view extension_;
  FileLoader fileLoader_ = nullptr;
  TypeGetter type_ = nullptr;
  ValueLoader valueLoader_ = nullptr;
};

}  // namespace kr
