/*
 * Checks how an asset catalogue is compared, indexed, read, written and installed as the default.
 * Tests build small catalogues from short words or from JSON text, pass them through the
 * comparison or the serializer, and check the result as compact text or exact bytes. The
 * serializer tests reuse one stream for several writes, so each write must replace what the stream
 * held. The last test depends on its order: the default is read first, then replaced, then
 * replaced again under two injected failures.
 */
#include "framework/core/catalogue/asset_config.h"

#include <fmt/format.h>

#include "base/bytes.h"
#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/files/file_sys_util.h"
#include "framework/core/util/lz4_block.h"
#include "framework/core/util/memory_stream.h"
#include "platform/engine/services/files.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using namespace std::string_literals;
using AssetConfigTest = EngineTest;
using Serializer = AssetConfigSerializer;

// Compared byte for byte after a round trip, so key order and the lack of spaces matter. The
// numbers sit at the upper limits of 64 and 32 unsigned bits. Keep the text under 256 bytes, since
// a test expects its length to fit one byte.
constexpr std::string_view kFullText =
    R"({"version":"1.2","resList":{"nodes":[{"_a":"B/\"é\\.ab","_b":"m","_c":18446744073709551615,)"
    R"("_d":7,"_e":[1,-2],"_f":true,"_g":4294967295,"_i":true,"id":"x"}]},)"
    R"("patchList":{"nodes":[]}})";

/// Each word is an entry: its first letter the id, the rest its checksum text.
Ref<AssetConfig> Catalogue(const std::vector<std::string>& entries) {
  const auto nodes = New<List<Ref<AssetNode>>>();
  for (const std::string& entry : entries) {
    const auto node = New<AssetNode>();
    node->id = entry.substr(0, 1);
    node->setMd5(entry.substr(1));
    nodes->Add(node);
  }
  const auto config = New<AssetConfig>();
  config->resList = New<AssetList>();
  config->resList->nodes = nodes->ToArray();
  return config;
}

// Folds both result lists into one string, so a single comparison covers membership, order and,
// for wanted entries, which side's checksum they carry.
std::string Difference(const Ref<AssetConfig>& local, const Ref<AssetConfig>& remote) {
  AssetConfig::Nodes wanted, dropped;
  AssetConfig::FindUpdateAssets(local, remote, wanted, dropped);
  std::string text;
  for (const Ref<AssetNode> node : wanted) text += "+" + node->id.text() + node->md5().text();
  for (const Ref<AssetNode> node : dropped) text += "-" + node->id.text();
  return text;
}

TEST_F(AssetConfigTest, ComparesVersionsPartByPart) {
  // Parts compare as numbers, so 1.2 comes before 1.10, although as text it would come after.
  // Missing and empty parts count as 0, which makes 1 equal 1.0.0 and 1..3 equal 1.0.3; a null
  // version equals an empty one.
  const std::tuple<String, String, int> cases[] = {{"", nullptr, 0},    {"1", "1.0.0", 0},
                                                   {"1.2", "1.10", -1}, {"2", "1.99.99", 1},
                                                   {nullptr, "1", -1},  {"1..3", "1.0.3", 0}};
  for (const auto& [a, b, order] : cases) EXPECT_EQ(AssetConfig::VersionCompare(a, b), order);
  EXPECT_THROW(AssetConfig::VersionCompare("1a", "1"), FormatException);
}

TEST_F(AssetConfigTest, ListsChangedEntriesBeforeNewOnes) {
  const auto local = Catalogue({"a1", "b1", "c1", "d1"});
  // The changed a and d come in local order although the remote lists d first, then the new e. The
  // unchanged b is left out, and c, which the remote lacks, is dropped.
  EXPECT_EQ(Difference(local, Catalogue({"e1", "d2", "b1", "a2"})), "+a2+d2+e1-c");
  EXPECT_EQ(Difference(local, local), "");
  EXPECT_EQ(Difference(New<AssetConfig>(), local), "+a1+b1+c1+d1");
  EXPECT_EQ(Difference(local, Catalogue({})), "-a-b-c-d");
}

TEST_F(AssetConfigTest, TheIndexIsBuiltOnceAndRefusesRepeatedIds) {
  const Ref<AssetList> list = Catalogue({"a1"})->resList;
  EXPECT_THROW(list->Get("b"), KeyNotFoundException);
  // The failed lookup above already built the index, so nodes assigned afterwards are not seen. To
  // look entries up in other nodes, use a new list.
  list->nodes = Catalogue({"a1", "b1"})->resList->nodes;
  EXPECT_FALSE(list->Contains("b"));

  const Ref<AssetList> repeated = Catalogue({"a1", "a2"})->resList;
  EXPECT_THROW(repeated->Contains("a"), ArgumentException);
  // The second call must throw as well: a build that failed midway may not leave a partial index
  // that answers later lookups.
  EXPECT_THROW(repeated->Contains("a"), ArgumentException);
}

TEST_F(AssetConfigTest, WritesWhatItReadInBothForms) {
  // Filled with 1000 bytes beforehand, to show that writing discards old content instead of
  // overwriting its start.
  MemoryStream stream(std::string(1000, '?'));
  Serializer::SerializeAssetsConfig(stream, true, Serializer::ReadConfig(kFullText, false));
  // The compressed form opens with the length of the plain text in four bytes, highest byte first.
  EXPECT_EQ(stream.bytes().substr(0, 4), "\0\0\0"s + static_cast<char>(kFullText.size()));

  const auto config = Serializer::DeserializeAssetsConfig(ToByteArray(stream.bytes()), true);
  EXPECT_EQ(config->resList->Get("x")->url(), "B/\"é\\.ab");
  Serializer::SerializeAssetsConfig(stream, false, config);
  EXPECT_EQ(stream.bytes(), kFullText);

  Serializer::SerializeAssetsList(stream, config->resList);
  const auto list = Serializer::DeserializeAssetsList(ToByteArray(stream.bytes()), nullptr);
  EXPECT_EQ(list->GetAt(0)->dependIndexes()[1], -2);
}

TEST_F(AssetConfigTest, ReadsACrcOf0AndNoneAlikeAndWritesBothAs0) {
  // Doubled braces come out as single ones. Argument 0 fills both path and id; argument 1 is the
  // whole _g member with its comma, or nothing.
  constexpr std::string_view kNode =
      R"({{"_a":"{0}","_b":"m","_c":1,"_d":0,"_e":[],"_f":false,{1}"_i":false,"id":"{0}"}})";
  const auto text = [&](std::string_view crcOfNone) {
    return fmt::format(
        R"({{"version":"1","resList":{{"nodes":[{},{}]}},"patchList":{{"nodes":[]}}}})",
        fmt::format(kNode, "zero", R"("_g":0,)"), fmt::format(kNode, "none", crcOfNone));
  };
  // Read with _g missing from the second node, while the text expected at the end has it in both.
  const auto config = Serializer::ReadConfig(text(""), false);
  EXPECT_EQ(config->resList->Get("zero")->crc32(), 0u);
  EXPECT_EQ(config->resList->Get("none")->crc32(), 0u);
  // As earlier builds wrote it.
  MemoryStream stream;
  Serializer::SerializeAssetsConfig(stream, false, config);
  EXPECT_EQ(stream.bytes(), text(R"("_g":0,)"));
}

TEST_F(AssetConfigTest, SkipsUnknownKeysAndLeavesMissingOnesAtZero) {
  const auto config = Serializer::ReadConfig(
      R"({"later":[1],"patchList":null,"resList":{"nodes":[{"id":"a","_h":{}}]}})", false);
  EXPECT_TRUE(config->version.isNull());
  EXPECT_TRUE(config->isPatchEmpty());
  EXPECT_FALSE(config->resList->Get("a")->compressed());
}

// DeserializeAssetsConfig turns each bad input into one logged failure and a null result, whereas
// DeserializeAssetsList lets the exception through.
TEST_F(AssetConfigTest, HostileContentIsLoggedAndGivesNothing) {
  const std::string block = Lz4Block::Encode("{}");
  // The plain cases include a byte that is not UTF-8, a negative value for an unsigned field,
  // 4294967296 for a 32-bit index and nesting 100,000 deep. The compressed ones have a cut header,
  // no block, or a stated length that differs from the block's 2 bytes, up to 0x70000000 and
  // beyond.
  const std::pair<std::string, bool> cases[] = {
      {"", false},
      {"[]", false},
      {"{\"version\":\"\xFF\"}", false},
      {R"({"resList":{"nodes":[null]}})", false},
      {R"({"resList":{"nodes":[{"_c":-1}]}})", false},
      {R"({"resList":{"nodes":[{"_e":[4294967296]}]}})", false},
      {std::string(100'000, '['), false},
      {"\0\0"s, true},
      {"\0\0\0\2"s, true},
      {"\0\0\0\1"s + block, true},
      {"\0\0\0\3"s + block, true},
      {"\x70\0\0\0"s + block, true},
      {"\xFF\xFF\xFF\xFF"s + block, true},
  };
  for (const auto& [bytes, compressed] : cases) {
    log.Clear();
    EXPECT_FALSE(Serializer::DeserializeAssetsConfig(ToByteArray(bytes), compressed)) << bytes;
    EXPECT_EQ(log.Failures().size(), 1u) << bytes;
  }
  // The same block with its true length, 2, is accepted, so the cases above fail because of their
  // headers.
  EXPECT_TRUE(Serializer::ReadConfig("\0\0\0\2"s + block, true));
  EXPECT_THROW(Serializer::DeserializeAssetsList(ToByteArray("\x70\0\0\0"s + block)),
               InvalidDataException);
}

TEST_F(AssetConfigTest, TheDefaultIsReadOnceAndReplacedInOneStep) {
  EXPECT_EQ(AssetConfig::defaultConfig()->version, "0");
  package.Write("AssetConfig.bytes", kFullText);
  FileSysUtil::SetSearchPath(List<Ref<FileSysUtil::SearchPath>>::Of(
      {New<FileSysUtil::SearchPath>("", FileSysUtil::PersistType::Package)}));
  // The file and a search path over the package are now in place, yet the value read first is kept
  // until UpdateDefault.
  EXPECT_EQ(AssetConfig::defaultConfig()->version, "0");

  AssetConfig::UpdateDefault(AssetConfig::LoadFromPackage("AssetConfig.bytes"), data / "store");
  EXPECT_EQ(AssetConfig::defaultConfig()->version, "1.2");

  // Cut before the rename, the old catalogue stays in force; after it, the new one is, as it is
  // what the store holds, even though the failed flush of the folder is reported.
  for (const std::string_view cut : {"replace", "flush of the folder"}) {
    SCOPED_TRACE(cut);
    bool isReplaced = false;
    // Throwing from the observer stops the operation it announces, so a throw at the replace
    // leaves the old file on disk.
    Files::SetObserver([&](std::string_view operation, const std::string& path) {
      if (operation == "replace") {
        if (cut == "replace") throw IOException("Cut off.");
        isReplaced = true;
      }
      // Flushes before the rename pass; the one that fails is the flush of the store folder after
      // it.
      if (isReplaced && operation == "flush" && path == data / "store") {
        throw IOException("Input/output error while flushing.");
      }
    });
    const Ref<AssetConfig> next = Catalogue({});
    next->version = "1.3";
    EXPECT_THROW(AssetConfig::UpdateDefault(next, data / "store"), IOException);
    const std::string expected = isReplaced ? "1.3" : "1.2";
    // Disk and memory must agree after either failure, or a restart would bring up a different
    // catalogue from the one in use.
    EXPECT_EQ(AssetConfig::LoadFromDisk(data / "store/AssetConfig.bytes")->version, expected);
    EXPECT_EQ(AssetConfig::defaultConfig()->version, expected);
  }
}

}  // namespace
}  // namespace kr
