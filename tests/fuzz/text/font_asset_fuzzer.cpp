// A bundle delivers the text package's assets as records: font assets with their glyph tables,
// sprite sheets, style sheets and gradients. A record is either refused as the loader refuses any
// bad file, or becomes an asset that a label can draw with.
#include <fstream>

#include "fuzz_engine.h"
#include "platform/engine/assets/asset_source.h"
#include "platform/engine/assets/asset_store.h"
#include "platform/engine/assets/loaded_asset.h"
#include "platform/engine/scene/game_object.h"
#include "platform/packages/text_mesh/components/world_label.h"

namespace kr::text_mesh {
namespace {

constexpr std::string_view kPath = "Assets/BundleResources/Text/record.asset";
/// Characters that the tables of a real asset hold, a tab and one that few fonts have, with tags
/// that name what the other kinds of asset hold.
constexpr std::string_view kText =
    "Ab\tc <b>d</b> <i>e</i> \xe2\x96\xa1 <sprite=0><sprite=1><sprite=a> <style=a>f</style> "
    "<style=\"b\">g</style>\nh";

/// The store that the record's file is in: no other files, so references to them find nothing.
AssetStore& Store() {
  static AssetStore store = [] {
    const auto path = std::filesystem::temp_directory_path() / "kr-fuzz-empty.bundle";
    std::ofstream(path, std::ios::binary) << BundleFile::Pack({});
    return AssetStore(BundleFile::Read(path.string()));
  }();
  return store;
}

/// What production does with each kind of asset once it is loaded: a label draws with it.
void Use(const Ref<EngineObject>& main) {
  const Ref<WorldLabel> label = GameObject::Create()->AddComponent<WorldLabel>();
  label->rectTransform()->setSize({120, 60});
  if (const Ref<FontAsset> font = Cast<FontAsset>(main)) {
    font->ReadDefinition();
    // What a script asks of it to have the characters ready, and what a label asks.
    font->Add(CodePointsOf(String(kText)), /*withFeatures=*/true);
    font->FindMissing(CodePointsOf(String(kText)), /*withFallbacks=*/true, /*tryAdding=*/true);
    label->setFont(font);
  } else if (const Ref<SpriteAsset> sprites = Cast<SpriteAsset>(main)) {
    sprites->UpdateLookups();
    label->Set(&LabelSettings::spriteAsset, sprites);
  } else if (const Ref<StyleSheet> styles = Cast<StyleSheet>(main)) {
    styles->Refresh();
    label->Set(&LabelSettings::styleSheet, styles);
    label->setStyle(styles->Find("a"));
  } else if (const Ref<GradientPreset> gradient = Cast<GradientPreset>(main)) {
    label->Set(&LabelSettings::usesGradient, true);
    label->Set(&LabelSettings::gradientPreset, gradient);
  }
  label->LayOut(String(kText));
  label->preferredWidth();
  EngineObject::DestroyImmediate(label->gameObject());
}

}  // namespace
}  // namespace kr::text_mesh

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace kr;
  fuzz::StartEngine();
  const Ref<LoadedAsset> asset = LoadedAsset::Create();
  try {
    AssetSource(text_mesh::Store(), *asset, text_mesh::kPath,
                std::string_view(reinterpret_cast<const char*>(data), size))
        .Load();
  } catch (const Exception&) {
    // The store refuses the file with an invalid-data exception, whatever the reader threw.
    asset->Unload();
    return 0;
  }
  asset->Seal();
  if (asset->main) text_mesh::Use(asset->main);
  asset->Unload();
  fuzz::NextFrame();
  return 0;
}
