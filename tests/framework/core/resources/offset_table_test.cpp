/*
 * Feeds byte strings built by the offset table helpers to DefaultOffsetMapper::FromFile and checks
 * the three outcomes: a mapper that answers lookups, a null mapper for a table without entries, or
 * an Exception.
 */
#include "offset_table.h"

#include <gtest/gtest.h>

#include "framework/core/bundle_mode/default_offset_mapper.h"

namespace kr::offset_table {
namespace {

Ref<DefaultOffsetMapper> Read(const std::string& file) {
  return DefaultOffsetMapper::FromFile(nullptr, file);
}

TEST(OffsetTableTest, MapsOnlyWhatHasAPlace) {
  // A length of 300 takes two bytes, so the multi-byte prefix is read as well.
  const std::string longName(300, 'n');
  const auto mapper =
      Read(File({"f0", "f1"}, Bytes(3) + Entry(longName, 1, 4096) + Entry("loose", -1, UINT32_MAX) +
                                  Entry("lost", 2, 0) + "ignored"));
  EXPECT_EQ(mapper->GetFileInfo(longName).relativePath, "f1");
  EXPECT_EQ(mapper->GetFileInfo(longName).offset, 4096);
  EXPECT_EQ(mapper->GetFileInfo("loose").relativePath, "loose");
  EXPECT_EQ(mapper->GetFileInfo("other").offset, 0);
  // Two fragments allow the indexes 0 and 1. Index 2 is reported at the lookup, not at the load,
  // whereas -1 gives the bundle's own name.
  EXPECT_THROW(mapper->GetFileInfo("lost"), Exception);

  EXPECT_FALSE(Read(File({}, Bytes(0))));
  EXPECT_FALSE(Read(File({"f0"}, "")));
}

TEST(OffsetTableTest, AHostileTableIsAnErrorBeforeAnythingIsAllocatedForIt) {
  const std::string entry = Entry("a", 0, 0);
  const std::string sound = File({"f0"}, Bytes(1) + entry);
  // Cuts the file at each length short of the whole, so that every field is once the one that
  // breaks off.
  for (size_t size = 0; size < sound.size(); ++size) {
    EXPECT_THROW(Read(sound.substr(0, size)), Exception) << size;
  }
  for (const std::string& file : {
           Bytes(INT32_MAX) + Text("f0"),
           Bytes(1) + "\xFF\xFF\xFF\xFF\x7F",
           Bytes(1) + std::string(20, '\x80'),
           Bytes(1) + Text("f0") + Bytes(INT32_MAX) + Bytes(0),
           File({"f0"}, Bytes(INT32_MAX) + entry),
           File({"f0"}, Bytes(-1)),
           File({"f0"}, Bytes(2) + entry + entry),
           File({"../outside"}, Bytes(0)),
       }) {
    EXPECT_THROW(Read(file), Exception) << testing::PrintToString(file);
  }
}

}  // namespace
}  // namespace kr::offset_table
