/*
 * Describes the asset catalogue to the script bindings: the configuration, its lists, their nodes
 * and the serializer that reads them from bytes. Each Describe overload covers one type, and
 * AddAssetCatalogueRows registers all four. Most entries end in numbers: one for a method or a
 * getter, two for a property that can also be assigned.
 */
#include "bindings/wrap/rows.h"
#include "framework/core/catalogue/asset_config_serializer.h"

namespace kr {
namespace {

void Describe(Wrap<AssetConfig>& w) {
  w.Constructor<>();
  w.Static<&AssetConfig::UpdateDefault>("UpdateDefault(newDefaultConfig, outputPath)", 2739617550);
  w.Static<&AssetConfig::VersionCompare>("VersionCompare(a, b)", 2421182827);
  w.Static<&AssetConfig::LoadFromPackage>("LoadFromPackage(relativePath)", 2829939216);
  w.Static<&AssetConfig::LoadFromDisk>("LoadFromDisk(fullPath)", 2727104438);
  w.Static<&AssetConfig::FindUpdateAssets>(
      "FindUpdateAssets(local, remote, updateOrAddAssets, deleteAssets)", 1003082341);
  w.Property<&AssetConfig::isResEmpty>("isResEmpty", 853738132);
  w.Property<&AssetConfig::isPatchEmpty>("isPatchEmpty", 3371888361);
  w.Property<&AssetConfig::defaultConfig>("defaultConfig", 2904408003);
  w.Field<&AssetConfig::version>("version");
  // resList and patchList carry the same number, whereas version has none.
  w.Field<&AssetConfig::resList>("resList", 2739265623);
  w.Field<&AssetConfig::patchList>("patchList", 2739265623);
}

void Describe(Wrap<AssetList>& w) {
  w.Constructor<>();
  w.Method<&AssetList::TryGetValue>("TryGetValue(id, node)", 792595915);
  w.Method<&AssetList::Contains>("Contains(id)", 2618340447);
  w.Property<&AssetList::nodeCount>("nodeCount", 2044055169);
  w.Field<&AssetList::nodes>("nodes", 150010097);
  // Two indexers share this type, one taking a position and the other an id. The labels and
  // numbers keep them apart, so a caller must know which kind of key it holds.
  w.Indexer<&AssetList::GetAt>("[index]", 1629340373);
  w.Indexer<&AssetList::Get>("[id]", 3141542243);
}

void Describe(Wrap<AssetNode>& w) {
  w.Constructor<>();
  // The first number belongs to the getter and the second to the setter: 845016705 reads url and
  // 3964399968 writes it.
  w.Property<&AssetNode::url, &AssetNode::setUrl>("url", 845016705, 3964399968);
  w.Property<&AssetNode::md5, &AssetNode::setMd5>("md5", 959965991, 2475954922);
  w.Property<&AssetNode::size, &AssetNode::setSize>("size", 3546785717, 980392467);
  w.Property<&AssetNode::compressedSize, &AssetNode::setCompressedSize>("compressedSize", 974415248,
                                                                        420805256);
  w.Property<&AssetNode::dependIndexes, &AssetNode::setDependIndexes>("dependIndexes", 1770018802,
                                                                      2878797001);
  w.Property<&AssetNode::placeHolder, &AssetNode::setPlaceHolder>("placeHolder", 2131772836,
                                                                  1146714899);
  w.Property<&AssetNode::crc32, &AssetNode::setCrc32>("crc32", 4095582480, 2814237010);
  w.Property<&AssetNode::otherDepend, &AssetNode::setOtherDepend>("otherDepend", 1474880133,
                                                                  1158835151);
  // No setter is given, so unlike the properties above it carries a single number.
  w.Property<&AssetNode::compressed>("compressed", 1062916310);
  w.Field<&AssetNode::id>("id");
}

void Describe(Wrap<AssetConfigSerializer>& w) {
  using Serializer = AssetConfigSerializer;
  using Bytes = const Array<uint8_t>&;

  w.Constructor<>();
  w.Static<&Serializer::DeserializeAssetsConfig>(
      "DeserializeAssetsConfig(src, compressed, fromJson)", 1791658442);
  // DeserializeAssetsList is overloaded, so its bare address would be ambiguous. Overload picks
  // one version by its parameter types: this one also takes a ListReader, the next takes the bytes
  // alone.
  w.Static<Overload<Bytes, const Serializer::ListReader&>(&Serializer::DeserializeAssetsList)>(
      "DeserializeAssetsList(src, fromJson)", 750035837);
  w.Static<Overload<Bytes>(&Serializer::DeserializeAssetsList)>("DeserializeAssetsList(src)",
                                                                3470462080);
}

}  // namespace

void AddAssetCatalogueRows(Rows& rows) {
  rows.Add<AssetConfig>(Describe);
  rows.Add<AssetList>(Describe);
  rows.Add<AssetNode>(Describe);
  rows.Add<AssetConfigSerializer>(Describe);
}

}  // namespace kr
