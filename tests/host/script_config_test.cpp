#include "host/asset_check.h"
#include "host/script_config/android_script_config.h"
#include "host/script_config/ios_script_config.h"
#include "support/engine_test.h"

namespace kr {
namespace {

template <class Config>
class ScriptConfigTest : public EngineTest {};

using Configs = testing::Types<AndroidScriptConfig, IOSScriptConfig>;
TYPED_TEST_SUITE(ScriptConfigTest, Configs);

TYPED_TEST(ScriptConfigTest, DownloadedAssembliesShadowPackagedOnesUnlessPackageOnly) {
  for (const std::string name : {"Updated", "Pinned", "Packaged"}) {
    this->package.Write("Assemblies/" + name + ".dll", "package");
    if (name != "Packaged") this->data.Write("RemoteAssets/Assemblies/" + name + ".dll", "store");
  }
  DoAssetCheck();
  const String packageOnly[] = {"Pinned"};
  TypeParam config(packageOnly);

  const auto load = [&](const char* name) {
    uint32_t size = 0;
    const void* image = config.imageLoadFunc()(name, "", &size);
    return image ? std::string(static_cast<const char*>(image), size) : "none";
  };
  EXPECT_EQ(load("Updated"), "store");
  EXPECT_EQ(load("Pinned"), "package");
  EXPECT_EQ(load("Packaged"), "package");
  EXPECT_EQ(load("../Assemblies/Updated"), "none");
}

using AndroidScriptConfigTest = EngineTest;

TEST_F(AndroidScriptConfigTest, AsksJavaForTheLibrariesAndThePackageOnceForTheOverride) {
  DoAssetCheck();
  AndroidScriptConfig config;
  EXPECT_EQ(config.libraryDirectory(), Application::installPath() + "/lib");
  EXPECT_EQ(config.overrideConfig(), "");
  EXPECT_EQ(config.overrideConfig(), "");
  EXPECT_EQ(log.Count("Read Assets Error mono_android_config.xml"), 1);

  package.Write("mono_android_config.xml", "<configuration/>");
  EXPECT_EQ(AndroidScriptConfig().overrideConfig(), "<configuration/>");
}

}  // namespace
}  // namespace kr
