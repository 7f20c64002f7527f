/*
 * Keeps the default catalogue of the game in one shared slot, and loads and compares catalogues.
 * The slot is filled by the first `defaultConfig` or by an earlier `OfferDefault`, replaced by
 * `UpdateDefault` and emptied by `ForgetDefault`. `FindUpdateAssets` works on two catalogues
 * passed to it and does not touch the slot.
 */
#include "framework/core/catalogue/asset_config.h"

#include "base/service.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/files/streaming_asset_reader.h"
#include "framework/core/util/memory_stream.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

// Null means not read yet, as opposed to no catalogue found, which is held as a catalogue of
// version "0".
struct DefaultCatalogue {
  Ref<AssetConfig> config;
};

// A missing or empty part counts as 0, so "1.2" equals "1.2.0" and "1..3" equals "1.0.3".
int VersionPart(const std::vector<std::string_view>& parts, size_t index) {
  return index < parts.size() && !parts[index].empty() ? Parse<int>(parts[index]) : 0;
}

// Needs a list whose `nodes` is not null; the caller checks for an empty list first.
void AddAll(const AssetList& list, const AssetConfig::Nodes& target) {
  for (const Ref<AssetNode> node : list.nodes) target->Add(node);
}

}  // namespace

Ref<AssetConfig> AssetConfig::defaultConfig() {
  // A reference to the slot itself, so the assignments below are what caches the result.
  Ref<AssetConfig>& config = Service<DefaultCatalogue>().config;
  if (!config) {
    config = AssetConfigSerializer::DeserializeAssetsConfig(
        FileSysUtil::ReadAllBytesWithSearchPath(std::string(kAssetConfigFileName)), false);
  }
  // The fallback is cached too, so a missing or unreadable catalogue is not looked for again until
  // `ForgetDefault`.
  if (!config) {
    config = New<AssetConfig>();
    config->version = "0";
  }
  return config;
}

void AssetConfig::UpdateDefault(const Ref<AssetConfig>& newDefaultConfig,
                                const String& outputPath) {
  // Serialized in memory first: if that throws, neither the stored file nor the default has been
  // touched.
  MemoryStream content;
  AssetConfigSerializer::SerializeAssetsConfig(content, false, newDefaultConfig);
  const std::string file = JoinPath(outputPath.value(), kAssetConfigFileName);
  Files::CreateDirectoryFor(file);
  // Only once it is stored, and as soon as it is: a game that goes on after a failed save goes on
  // with the catalogue that the store holds, which a failed flush of the folder does not undo.
  Files::WriteAtomically(file, content.bytes(),
                         [&] { Service<DefaultCatalogue>().config = newDefaultConfig; });
}

void AssetConfig::ForgetDefault() {
  Service<DefaultCatalogue>().config = nullptr;
}

void AssetConfig::OfferDefault(const Ref<AssetConfig>& config) {
  Ref<AssetConfig>& cached = Service<DefaultCatalogue>().config;
  if (!cached) cached = config;
}

// Parts compare as numbers, not as text: "1.10" is newer than "1.9", since 10 > 9. The first
// difference decides.
int AssetConfig::VersionCompare(const String& a, const String& b) {
  const std::vector<std::string_view> partsOfA = Split(a, u'.');
  const std::vector<std::string_view> partsOfB = Split(b, u'.');
  for (size_t i = 0; i < std::max(partsOfA.size(), partsOfB.size()); ++i) {
    const int order = CompareValues(VersionPart(partsOfA, i), VersionPart(partsOfB, i));
    if (order != 0) return order;
  }
  return 0;
}

Ref<AssetConfig> AssetConfig::LoadFromPackage(const String& relativePath) {
  return AssetConfigSerializer::DeserializeAssetsConfig(
      StreamingAssetReader::ReadStreamingAsset(relativePath.text()), false);
}

Ref<AssetConfig> AssetConfig::LoadFromDisk(const String& fullPath) {
  if (!Files::Exists(fullPath.text())) return nullptr;
  // A catalogue that cannot be read is as good as none, and is logged like one that cannot be
  // parsed: whoever depends on it must be able to go on without it.
  std::string bytes;
  if (!Guarded([&] { bytes = Files::Read(fullPath.text()); })) return nullptr;
  return AssetConfigSerializer::ReadConfig(bytes, false);
}

// Takes `a`, `b`, `c` locally and `b`, `c`, `d` remotely, with a new md5 for `b` alone: `b` and
// `d` are wanted, `a` is deleted and `c` is in neither list. Wanted entries are the remote nodes,
// deleted ones the local nodes.
void AssetConfig::FindUpdateAssets(const Ref<AssetConfig>& local, const Ref<AssetConfig>& remote,
                                   Out<Nodes> updateOrAddAssets, Out<Nodes> deleteAssets) {
  const Nodes wanted = New<List<Ref<AssetNode>>>();
  const Nodes dropped = New<List<Ref<AssetNode>>>();
  // Assigned before any return, so the caller gets two lists even if both stay empty.
  updateOrAddAssets = wanted;
  deleteAssets = dropped;

  // `resList` may be null on either side here, so the lookups below must not be reached.
  // Everything remote is then wanted and everything local dropped.
  if (local->isResEmpty() || remote->isResEmpty()) {
    if (!remote->isResEmpty()) AddAll(*remote->resList, wanted);
    if (!local->isResEmpty()) AddAll(*local->resList, dropped);
    return;
  }

  for (const Ref<AssetNode> node : local->resList->nodes) {
    Ref<AssetNode> successor = remote->resList->Find(node->id);
    if (!successor) {
      dropped->Add(node);
    } else if (successor->md5() != node->md5()) {
      // The md5 alone decides; a change in another field, such as the url or the dependencies,
      // does not make an entry wanted.
      wanted->Add(std::move(successor));
    }
  }
  for (const Ref<AssetNode> node : remote->resList->nodes) {
    if (!local->resList->Contains(node->id)) wanted->Add(node);
  }
}

}  // namespace kr
