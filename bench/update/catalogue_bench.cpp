/*
 * Times the loading of a catalogue of 20,000 entries against a bare simdjson parse of the same
 * text, and the comparison of two versions at 200,000 entries against 20,000. The catalogues are
 * generated before timing starts.
 */
#include <fmt/core.h>
#include <simdjson.h>

#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/catalogue/catalogue_json.h"
#include "framework/core/util/md5.h"
#include "support/compare.h"

namespace kr {
namespace {

/// Between two versions, every tenth entry changes and every hundredth is renamed.
Ref<AssetConfig> MakeCatalogue(int entries, int version) {
  const auto nodes = Array<Ref<AssetNode>>::OfLength(entries);
  for (int i = 0; i < entries; ++i) {
    const auto node = New<AssetNode>();
    // Entry 100 is `item_100_1` in version 1 and `item_100_2` in version 2, while entry 10 keeps
    // its id and changes only its MD5.
    node->id = fmt::format("Assets/BundleResources/Prefabs/Group{}/item_{}_{}.prefab", i % 50, i,
                           i % 100 == 0 ? version : 0);
    node->setUrl(fmt::format("Bundles/group{}/item_{}.ab", i % 50, i));
    node->setMd5(Md5::Text(Md5::Of(fmt::format("{} {}", i, i % 10 == 0 ? version : 0))));
    node->setSize(10'000 + i);
    node->setCrc32(i * 2654435761u);
    // Odd entries depend on two earlier ones, as 7 does on 3 and 2, so each index is valid.
    node->setDependIndexes(i % 2 ? Array<int>::Of({i / 2, i / 3}) : Array<int>::OfLength(0));
    nodes.Set(i, node);
  }
  const auto catalogue = New<AssetConfig>();
  catalogue->version = std::to_string(version);
  catalogue->resList = New<AssetList>();
  catalogue->resList->nodes = nodes;
  return catalogue;
}

void MeasureLoading() {
  const std::string text = CatalogueJson::Write(*MakeCatalogue(20'000, 1));
  Compare(
      "catalogue.load",
      [&] {
        Keep(AssetConfigSerializer::ReadConfig(text, false)->resList->nodeCount());
        return 1;
      },
      [&] {
        // A new parser each time, so the reference pays for its buffers on every run.
        simdjson::dom::parser parser;
        Keep(parser.parse(text).error());
        return 1;
      });
}

/// Compares two versions from scratch, building their indexes too.
struct Diff {
  explicit Diff(int entries)
      : local(MakeCatalogue(entries, 1)), remote(MakeCatalogue(entries, 2)) {}

  // Wraps the same nodes in a new list, so no index built in an earlier run is reused.
  static Ref<AssetConfig> WithoutIndex(const AssetConfig& source) {
    const auto copy = New<AssetConfig>();
    copy->resList = New<AssetList>();
    copy->resList->nodes = source.resList->nodes;
    return copy;
  }

  double operator()() const {
    AssetConfig::Nodes wanted;
    AssetConfig::Nodes dropped;
    AssetConfig::FindUpdateAssets(WithoutIndex(*local), WithoutIndex(*remote), wanted, dropped);
    // Counting entries gives a time for each, so a ratio near 1 means cost in proportion to size.
    return local->resList->nodeCount();
  }

  Ref<AssetConfig> local;
  Ref<AssetConfig> remote;
};

}  // namespace
}  // namespace kr

int main() {
  kr::MeasureLoading();
  kr::Compare("catalogue.diff", kr::Diff(200'000), kr::Diff(20'000), 10);
}
