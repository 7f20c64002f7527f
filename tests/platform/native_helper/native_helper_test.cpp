/*
 * Checks how assembly images, symbol files and asset bytes are found or refused, using real files
 * in a scratch folder. The fixture fills a package folder and a download folder with a different
 * Game.dll in both, so the text that comes back tells which copy was loaded. The tests add files,
 * look names up through Image and compare the text.
 */
#include "platform/native_helper/native_helper.h"

#include <gtest/gtest.h>

#include "support/scratch_folder.h"

namespace kr::native_helper {
namespace {

class NativeHelperTest : public testing::Test {
 protected:
  NativeHelperTest() {
    SetPackageRoot((root / "package").c_str());
    // The search paths are set through free functions and so are not owned by the fixture;
    // emptying the list first keeps a former test's folders out of this one.
    ResetAssemblySearchPath();
    AddAssemblySearchPath((root / "disk/Assemblies/").c_str(), 1);
    AddAssemblySearchPath("Assemblies/", 0);
    root.Write("package/Assemblies/Game.dll", "packaged");
    root.Write("disk/Assemblies/Game.dll", "downloaded");
  }

  static std::string Image(const char* name, const char* culture = "") {
    // Starts at a value no lookup here should give, so a failed load that leaves the size
    // unwritten shows as "none of size 99".
    uint32_t size = 99;
    const auto* bytes = static_cast<const char*>(LoadImage(name, culture, &size));
    return bytes ? std::string(bytes, size) : "none of size " + std::to_string(size);
  }

  ScratchFolder root;
};

TEST_F(NativeHelperTest, FindsImagesAlongTheSearchPaths) {
  root.Write("package/Assemblies/Base.dll", "base");
  root.Write("package/Assemblies/fr/Base.dll", "french");
  EXPECT_EQ(Image("Game"), "downloaded");
  EXPECT_EQ(Image("Base.dll", nullptr), "base");
  EXPECT_EQ(Image("Base", "fr"), "french");

  SetAssemblyOnlyReadFromPackage("Game");
  EXPECT_EQ(Image("Game"), "packaged");

  ResetAssemblySearchPath();
  EXPECT_EQ(Image("Game"), "none of size 0");
}

// Symbols of another build than the assembly's would name the wrong lines.
TEST_F(NativeHelperTest, FindsASymbolFileOnlyBesideTheAssemblyThatLoads) {
  root.Write("package/Assemblies/Game.dll.mdb", "packaged symbols");
  // Game.dll loads from the download folder, which has no symbols yet, so the packaged ones must
  // not be offered.
  EXPECT_EQ(Image("Game.dll.mdb"), "none of size 0");
  root.Write("disk/Assemblies/Game.dll.mdb", "downloaded symbols");
  EXPECT_EQ(Image("Game.dll.mdb"), "downloaded symbols");

  SetAssemblyOnlyReadFromPackage("Game");
  EXPECT_EQ(Image("Game.dll.mdb"), "packaged symbols");
  EXPECT_EQ(Image("Game"), "packaged");
}

TEST_F(NativeHelperTest, RefusesNamesThatLeaveTheirFolder) {
  root.Write("disk/Secret.dll", "secret");
  EXPECT_EQ(Image("../Secret"), "none of size 0");
  EXPECT_EQ(Image((root / "disk/Secret").c_str()), "none of size 0");
  EXPECT_EQ(Image("Secret", ".."), "none of size 0");
  EXPECT_EQ(Image(nullptr), "none of size 0");

  for (const std::string& path : {std::string("../disk/Secret.dll"), root / "disk/Secret.dll"}) {
    // Failure has to be written as a negative size; an untouched 0 would fail the check.
    int32_t size = 0;
    EXPECT_EQ(ReadAssetsBytes(path.c_str(), &size), nullptr);
    EXPECT_LT(size, 0);
  }
}

}  // namespace
}  // namespace kr::native_helper
