/*
 * Checks how files are looked up along a list of search paths, how a directory is created or
 * removed, and how path strings are split, joined and judged. The lookup and directory tests work
 * on the engine's package and data folders, while the path tests handle strings alone and need no
 * engine.
 */
#include "framework/core/files/file_sys_util.h"

#include "base/bytes.h"
#include "framework/core/files/store_paths.h"
#include "platform/engine/services/files.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using namespace std::string_view_literals;
using FileSysUtilTest = EngineTest;
using SearchPath = FileSysUtil::SearchPath;

TEST_F(FileSysUtilTest, TheFirstPlaceThatHasAFileWins) {
  package.Write("a.txt", "packaged a");
  package.Write("b.txt", "packaged b");
  package.Write("empty.txt", "");
  data.Write("a.txt", "downloaded a");
  // With no search path set the lookup finds nothing and logs nothing: the failures compared at
  // the end name c.txt alone.
  EXPECT_FALSE(FileSysUtil::ReadAllBytesWithSearchPath("a.txt"));

  FileSysUtil::SetSearchPath(
      List<Ref<SearchPath>>::Of({New<SearchPath>(data.path(), FileSysUtil::PersistType::Disk),
                                 New<SearchPath>("", FileSysUtil::PersistType::Package)}));
  String found;
  EXPECT_EQ(BytesOf(FileSysUtil::ReadAllBytesWithSearchPath("a.txt", found)), "downloaded a");
  EXPECT_EQ(found, data / "a.txt");
  EXPECT_EQ(BytesOf(FileSysUtil::ReadAllBytesWithSearchPath("b.txt", found)), "packaged b");
  // A package hit reports the bare name because its search path is empty; a disk hit reports the
  // joined path.
  EXPECT_EQ(found, "b.txt");
  EXPECT_EQ(FileSysUtil::ReadAllBytesWithSearchPath("empty.txt").length(), 0);

  // A miss also clears the out parameter, which still held b.txt.
  EXPECT_FALSE(FileSysUtil::ReadAllBytesWithSearchPath("c.txt", found));
  EXPECT_TRUE(found.isNull());
  EXPECT_EQ(log.Failures(), std::vector<std::string>{"Read Assets Error c.txt"});
}

TEST_F(FileSysUtilTest, AssureDirectoryCreatesOrDeletesButNeverBoth) {
  FileSysUtil::AssureDirectory(data / "x/y", true);
  EXPECT_TRUE(Files::DirectoryExists(data / "x/y"));
  // The same call on a folder that exists deletes it, with its contents, and does not make it
  // again.
  FileSysUtil::AssureDirectory(data / "x", true);
  EXPECT_FALSE(Files::DirectoryExists(data / "x"));

  data.Write("file", "");
  FileSysUtil::AssureDirectory(data / "file/below", false);
  EXPECT_EQ(log.Failures().size(), 1u);
}

TEST(PathTest, TakesPathsApartAndJoinsThem) {
  EXPECT_EQ(FileSysUtil::GetFileName("a/b\\c:d.txt"), "d.txt");
  EXPECT_EQ(FileSysUtil::GetFileName("a/"), "");
  EXPECT_EQ(FileSysUtil::GetFileNameWithoutExtension("x/y.tar.gz"), "y.tar");
  EXPECT_TRUE(FileSysUtil::GetFileNameWithoutExtension(nullptr).isNull());
  EXPECT_EQ(JoinPath("a/", "b"), "a/b");
  EXPECT_EQ(JoinPath("a", "/b"), "/b");
}

TEST(PathTest, TellsNamesThatLeaveTheirFolder) {
  // The sv suffix keeps the zero byte inside the last entry; a plain C string would end at the two
  // dots.
  for (const std::string_view path : {""sv, "."sv, "./"sv, ".."sv, "/etc/x"sv, "a/../../x"sv,
                                      "..\\x"sv, "\\x"sv, "C:\\x"sv, "..\0x"sv}) {
    EXPECT_FALSE(StaysInsideFolder(path)) << path;
  }
  for (const std::string_view path : {"a", "a/b.ab", "./a", "a..b/..c"}) {
    EXPECT_TRUE(StaysInsideFolder(path)) << path;
  }
  EXPECT_TRUE(IsSingleName("0cc175b9"));
  EXPECT_FALSE(IsSingleName("a/b"));
}

}  // namespace
}  // namespace kr
