#include <gmock/gmock.h>

#include "framework/core/catalogue/asset_config_serializer.h"
#include "framework/core/update/patch_archive.h"
#include "framework/core/util/common_util.h"
#include "framework/core/util/text_parsing.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/assets/byte_reader.h"
#include "platform/engine/services/files.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using testing::ElementsAre;

class PackTest : public EngineTest {
 protected:
  PackTest() {
    for (const std::string version : {"1", "2"}) {
      data.Write(version + "/Assemblies/Game.dll", "code " + version);
      data.Write(version + "/BuiltInResources/motto.txt", "motto");
      data.Write(version + "/Bundles/a.ab/Hero.prefab", R"("Assets/BundleResources/b.txt#part")");
      data.Write(version + "/Bundles/a.ab/Texts/a.txt", "a");
      data.Write(version + "/Bundles/b.ab/b.txt", "b");
    }
  }

  /// Runs the program in the data folder; what it prints goes to the file "printed".
  bool Pack(const std::string& arguments) const {
    const std::string command = fmt::format("cd '{}' && '{}/bin/korvalith-pack' {} >printed 2>&1",
                                            data.path(), Application::installPath(), arguments);
    return std::system(command.c_str()) == 0;
  }
};

TEST_F(PackTest, WritesAPackageThatTheHostCanRead) {
  ASSERT_TRUE(Pack("package 1 out --version 1.0 --offset-table --leave-out Assemblies/Game.dll"));
  EXPECT_THAT(Files::List(data / "out"),
              ElementsAre("AssetConfig.bytes", "BuiltInResources.bundle", "BundleOffsetTable.bytes",
                          "Bundles.fragment"));

  const Ref<AssetList> entries = AssetConfig::LoadFromDisk(data / "out/AssetConfig.bytes")->resList;
  const Ref<AssetNode> hero = entries->Get("Assets/BundleResources/Hero.prefab");
  EXPECT_FALSE(hero->placeHolder());
  EXPECT_TRUE(entries->Get("Assets/BundleResources/Texts/a.txt")->placeHolder());
  const Ref<AssetNode> needed = entries->GetAt(hero->dependIndexes()[0]);

  using namespace std::string_view_literals;
  const std::string_view upToLastPlace =
      "\1\0\0\0\020Bundles.fragment\x2E\0\0\0\2\0\0\0"
      "\014Bundles/a.ab\0\0\0\0\0\0\0\0\014Bundles/b.ab"sv;
  const std::string file = Files::Read(data / "out/BundleOffsetTable.bytes");
  ByteReader table(file);
  EXPECT_EQ(table.ReadBytes(upToLastPlace.size()), upToLastPlace);
  const auto bundle = BundleFile::Read(data / "out/Bundles.fragment", table.Read<int64_t>());
  EXPECT_EQ(bundle.entries().at(needed->id), "b");
}

TEST_F(PackTest, PublishesAPatchOfWhatChanged) {
  ASSERT_TRUE(Pack("publish 2 out --version 2.0 --compress --patch-from 1.0 1"));
  const std::string printed = Files::Read(data / "printed");
  const std::vector<std::string_view> columns = Split(Trim(printed), u'\t');
  const std::string file = data / ("out" + std::string(columns.at(0)));
  EXPECT_EQ(CommonUtil::GetFileMD5(file), columns.at(1));

  const Ref<AssetNode> patch = AssetConfigSerializer::ReadConfig(Files::Read(file), true)
                                   ->patchList->Get("Patch2.0_1.0.zip");
  PatchArchive(data / ("out/APP/assets-android/Patch2.0_1.0_" + patch->md5().text() + ".zip"))
      .Continue(data / "unpacked");
  EXPECT_THAT(Files::List(data / "unpacked"), ElementsAre("Assemblies/Game.dll"));
}

TEST_F(PackTest, RefusesContentThatNoGameCouldUse) {
  data.Write("1/empty.txt", "");
  EXPECT_FALSE(Pack("package 1 out --version 1"));
  data.Write("2/Bundles/c.ab/b.txt", "b again");
  EXPECT_FALSE(Pack("package 2 out --version 2"));
  EXPECT_THAT(Files::Read(data / "printed"), testing::HasSubstr("b.txt occurs twice"));
}

}  // namespace
}  // namespace kr
