#include "platform/engine/assets/asset_loader.h"

namespace kr {
namespace {

// The loaders link themselves into a list before `main` starts; nothing changes it afterwards.
constinit const AssetLoader* gLastLoader = nullptr;

}  // namespace

AssetLoader::AssetLoader(std::string_view extension, FileLoader loader) noexcept
    : previous_(std::exchange(gLastLoader, this)), extension_(extension), fileLoader_(loader) {}

AssetLoader::AssetLoader(TypeGetter type, ValueLoader loader) noexcept
    : previous_(std::exchange(gLastLoader, this)), type_(type), valueLoader_(loader) {}

AssetLoader::FileLoader AssetLoader::ForExtension(std::string_view extension) {
  for (const AssetLoader* each = gLastLoader; each; each = each->previous_) {
    if (each->fileLoader_ && each->extension_ == extension) return each->fileLoader_;
  }
  return nullptr;
}

AssetLoader::ValueLoader AssetLoader::ForType(const Type& type) {
  for (const AssetLoader* each = gLastLoader; each; each = each->previous_) {
    if (each->valueLoader_ && &each->type_() == &type) return each->valueLoader_;
  }
  return nullptr;
}

}  // namespace kr
