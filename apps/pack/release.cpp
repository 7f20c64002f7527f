/*
 * Holds one version of a game's content in memory and writes it out in two forms. FromFolder sorts
 * the input into plain files, bundles and built-in resources; AddFile and AddBundle then put bytes
 * by path into files_ and loadable ids into entries_. Catalogue is derived from these two, so they
 * must be complete before it is called. WritePackage writes the files under their own paths or
 * joined, while Publish stores them under content addresses, adds patches and writes the catalogue
 * last.
 */
#include "pack/release.h"

#include <fmt/core.h>

#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/download/content_address.h"
#include "framework/core/download/crc32.h"
#include "framework/core/files/store_paths.h"
#include "framework/core/update/update_plan.h"
#include "framework/core/util/md5.h"
#include "framework/core/util/memory_stream.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

// The closing slash keeps a folder such as BundlesOld from matching.
constexpr std::string_view kBundlesFolder = "Bundles/";
constexpr std::string_view kBuiltInFolder = "BuiltInResources/";
constexpr char kFragmentFile[] = "Bundles.fragment";
constexpr char kOffsetTableFile[] = "BundleOffsetTable.bytes";

void WriteWithFolders(const std::string& file, std::string_view bytes) {
  Files::CreateDirectoryFor(file);
  Files::Write(file, bytes);
}

std::string Serialize(const Ref<AssetConfig>& catalogue, bool compressed) {
  MemoryStream stream;
  AssetConfigSerializer::SerializeAssetsConfig(stream, compressed, catalogue);
  return stream.bytes();
}

// Takes the text from an opening quote to the next quote or #. A quoted
// Assets/BundleResources/ui/a.png#icon gives Assets/BundleResources/ui/a.png, and repeated
// mentions count once.
std::set<std::string> MentionedIds(std::string_view asset) {
  const std::string opening = fmt::format("\"{}", Release::kLoadKeyPrefix);
  std::set<std::string> ids;
  for (size_t at = 0; (at = asset.find(opening, at)) != std::string_view::npos;) {
    ++at;
    ids.emplace(asset.substr(at, asset.find_first_of("\"#", at) - at));
  }
  return ids;
}

// Size and digests are those of the bytes given. PublishFile gets a node made from the plain
// bytes, so a file's address is the same whether it is stored compressed or not.
Ref<AssetNode> Describe(const std::string& path, std::string_view bytes) {
  Crc32::PerByteCrc32 crc32;
  crc32.ComputeNextRangeBytes(bytes);

  Ref<AssetNode> node = New<AssetNode>();
  node->id = path;
  node->setUrl(path);
  node->setMd5(Md5::Text(Md5::Of(bytes)));
  node->setSize(bytes.size());
  node->setCrc32(crc32.GetCurrentCrc32());
  return node;
}

Ref<AssetList> ListOf(const std::vector<Ref<AssetNode>>& nodes) {
  Ref<AssetList> list = New<AssetList>();
  list->nodes = Array<Ref<AssetNode>>::Of(nodes);
  return list;
}

/// Gives the compressed size, or 0 if the file is stored as it is.
uint64_t PublishFile(const std::string& folder, const AssetNode& node, std::string_view bytes,
                     bool compress) {
  const std::string compressed = compress ? EncodeChunkStream(bytes) : "";
  // Without the test of compress, the empty string would count as the smaller form.
  const bool isSmaller = compress && compressed.size() < bytes.size();
  WriteWithFolders(ContentAddress(folder, node.url(), node.md5()), isSmaller ? compressed : bytes);
  return isSmaller ? compressed.size() : 0;
}

}  // namespace

Release Release::FromFolder(std::string version, const std::string& folder) {
  if (!Files::DirectoryExists(folder)) throw FileNotFoundException(folder + " is not a folder.");
  Release release(std::move(version));
  std::map<std::string, FileSet> bundles;
  for (const std::string& path : Files::List(folder)) {
    std::string bytes = Files::Read(JoinPath(folder, path));
    // For Bundles/ui/icons/a.png the search starts at 8 and finds the slash at 10, which gives the
    // bundle Bundles/ui and the asset icons/a.png. A file directly in Bundles has no such slash
    // and becomes a plain entry.
    const size_t bundleEnd = path.find('/', kBundlesFolder.size());
    if (path.starts_with(kBuiltInFolder)) {
      release.builtInResources_[path.substr(kBuiltInFolder.size())] = std::move(bytes);
    } else if (path.starts_with(kBundlesFolder) && bundleEnd != std::string::npos) {
      bundles[path.substr(0, bundleEnd)][path.substr(bundleEnd + 1)] = std::move(bytes);
    } else {
      release.AddFile(path, std::move(bytes));
    }
  }
  // A bundle is packed as a whole, so this waits until its assets have all been read.
  for (const auto& [path, assets] : bundles) release.AddBundle(path, assets);
  return release;
}

void Release::AddFile(const std::string& path, std::string bytes) {
  if (bytes.empty()) throw ArgumentException(path + " is empty, and so cannot be downloaded.");
  AddEntry(path, {path});
  files_[path] = std::move(bytes);
}

void Release::AddBundle(const std::string& path, const FileSet& assets) {
  BundleFile::Contents contents;
  for (const auto& [name, bytes] : assets) {
    // The bundle's name is not part of the id, so an a.png in each of two bundles is a duplicate,
    // and AddEntry throws.
    const std::string id = std::string(kLoadKeyPrefix) + name;
    AddEntry(id, {path, MentionedIds(bytes)});
    contents[id] = bytes;
  }
  files_[path] = BundleFile::Pack(contents);
  bundlePaths_.insert(path);
}

void Release::AddEntry(const std::string& id, Entry entry) {
  if (!entries_.emplace(id, std::move(entry)).second) {
    throw ArgumentException(id + " occurs twice.");
  }
}

Ref<AssetConfig> Release::Catalogue() const {
  std::map<std::string_view, int> indexes;
  // Positions in the sorted map, from 0. The loop below visits the map in the same order, so an
  // index is also the node's place in resList.
  for (const auto& [id, entry] : entries_) indexes.emplace(id, indexes.size());

  std::map<std::string_view, Ref<AssetNode>> owners;
  std::vector<Ref<AssetNode>> nodes;
  for (const auto& [id, entry] : entries_) {
    // A bundle's file belongs to its first asset.
    Ref<AssetNode>& owner = owners[entry.path];
    // With a.png and b.png in one bundle, a.png's node is described from the bytes and becomes the
    // owner; b.png's is a copy, marked as a placeholder. The id, mark and dependencies that are
    // copied along are replaced below.
    const Ref<AssetNode> node =
        owner ? New<AssetNode>(*owner) : Describe(entry.path, files_.at(entry.path));
    if (!owner) owner = node;
    node->id = id;
    node->setPlaceHolder(node != owner);

    std::vector<int> dependencies;
    for (const std::string& other : entry.mentionedIds) {
      // Leaves out the asset itself and ids that this release does not have; for those, operator[]
      // would add an index of 0.
      if (other != id && indexes.contains(other)) dependencies.push_back(indexes[other]);
    }
    node->setDependIndexes(Array<int>::Of(dependencies));
    nodes.push_back(node);
  }

  Ref<AssetConfig> catalogue = New<AssetConfig>();
  catalogue->version = version_;
  catalogue->resList = ListOf(nodes);
  return catalogue;
}

void Release::WritePackage(const std::string& folder, const PackageOptions& options) const {
  const auto write = [&folder](std::string_view path, std::string_view bytes) {
    WriteWithFolders(JoinPath(folder, path), bytes);
  };

  std::string fragment;
  std::map<std::string, int32_t> offsets;
  for (const auto& [path, bytes] : files_) {
    if (options.leftOut.contains(path)) continue;
    // Offsets are 32-bit, so a bundle that would start beyond INT32_MAX is written as a file of
    // its own. Joined bundles of 100 and 50 bytes start at 0 and 100.
    if (options.useOffsetTable && bundlePaths_.contains(path) && fragment.size() <= INT32_MAX) {
      offsets[path] = static_cast<int32_t>(fragment.size());
      fragment += bytes;
    } else {
      write(path, bytes);
    }
  }
  if (!offsets.empty()) {
    write(kFragmentFile, fragment);
    write(kOffsetTableFile, EncodeOffsetTable(kFragmentFile, offsets));
  }
  // These have no entry in the catalogue, and publishing does not write them.
  if (!builtInResources_.empty()) {
    write(BuiltInResources::kFileName, BundleFile::Pack(builtInResources_));
  }
  write(AssetConfig::kAssetConfigFileName, Serialize(Catalogue(), false));
}

Ref<AssetConfig> Release::PublishFiles(const std::string& folder,
                                       const PublishOptions& options) const {
  const Ref<AssetConfig> catalogue = Catalogue();
  std::map<std::string, uint64_t> compressedSizes;
  for (const Ref<AssetNode> node : catalogue->resList->nodes) {
    const std::string& path = node->url().text();
    // An owner comes before its placeholders in the list, so the file is stored once and its size
    // is known when they look it up.
    if (!node->placeHolder()) {
      compressedSizes[path] = PublishFile(folder, *node, files_.at(path), options.compress);
    }
    node->setCompressedSize(compressedSizes[path]);
  }

  std::vector<Ref<AssetNode>> patches;
  for (const Release& earlier : options.patchFrom) {
    if (Ref<AssetNode> patch = PublishPatch(folder, earlier)) patches.push_back(patch);
  }
  catalogue->patchList = ListOf(patches);
  return catalogue;
}

/// Null if no file has changed.
Ref<AssetNode> Release::PublishPatch(const std::string& folder, const Release& earlier) const {
  AssetConfig::Nodes wanted;
  AssetConfig::Nodes dropped;
  AssetConfig::FindUpdateAssets(earlier.Catalogue(), Catalogue(), wanted, dropped);
  FileSet changed;
  for (const Ref<AssetNode> node : wanted) {
    // Assets of one bundle share a path, so the bundle's file goes in once.
    changed.try_emplace(node->url().text(), files_.at(node->url().text()));
  }
  if (changed.empty()) return nullptr;

  const std::string archive = EncodeZip(changed);
  Ref<AssetNode> patch = Describe(UpdatePlan::PatchId(version_, earlier.version_), archive);
  PublishFile(folder, *patch, archive, false);
  return patch;
}

Release::Publication Release::PublishCatalogue(const std::string& folder,
                                               const Ref<AssetConfig>& catalogue) {
  const std::string bytes = Serialize(catalogue, true);
  // Addressed by version, not by MD5, so publishing a version again into the same folder replaces
  // its catalogue.
  const std::string path =
      ContentAddress("", AssetConfig::kAssetConfigFileName, catalogue->version);
  WriteWithFolders(folder + path, bytes);
  // The MD5 is that of the compressed bytes, as stored.
  return {path, Md5::Text(Md5::Of(bytes))};
}

Release::Publication Release::Publish(const std::string& folder,
                                      const PublishOptions& options) const {
  // PublishFiles has to return before the catalogue is written, so an exception there leaves no
  // new catalogue that names missing files.
  return PublishCatalogue(folder, PublishFiles(folder, options));
}

}  // namespace kr
