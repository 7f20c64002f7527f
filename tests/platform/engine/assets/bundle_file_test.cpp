/*
 * Checks the bundle's byte layout by reading files that are embedded, cut, altered or built by
 * hand. A 16-byte header, made of a mark, a checksum and the body's size, precedes the entries.
 * The last test opens bundles asynchronously.
 */
#include "platform/engine/assets/bundle_file.h"

#include <zlib.h>

#include "platform/engine/assets/asset_bundle.h"
#include "platform/engine/assets/bundle_open_request.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using namespace std::string_literals;

class BundleFileTest : public EngineTest {
 protected:
  BundleFile Read(std::string_view bytes, uint64_t offset = 0) {
    data.Write("bundle", bytes);
    return BundleFile::Read(data / "bundle", offset);
  }

  /// A bundle with a sound header around any body.
  static std::string Sealed(const std::string& body) {
    // Covers the body alone, so a test can seal a faulty body and get past the checksum to the
    // checks behind it.
    const uint32_t crc = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    const uint64_t size = body.size();
    return "KRB1" + std::string(reinterpret_cast<const char*>(&crc), sizeof(crc)) +
           std::string(reinterpret_cast<const char*>(&size), sizeof(size)) + body;
  }

  // The s suffix keeps the leading zero byte; a plain literal would end there.
  const std::string bundle = BundleFile::Pack({{"a.txt", "one"}, {"b.bytes", "\0two"s}});
};

TEST_F(BundleFileTest, ABundleEndsByItselfInsideALargerFile) {
  const BundleFile file = Read("front" + bundle + "back", 5);
  EXPECT_EQ(file.entries(), (BundleFile::Entries{{"a.txt", "one"}, {"b.bytes", {"\0two", 4}}}));
  // Adding the 16-byte header to this offset wraps round to 12, which would look like a valid
  // position.
  EXPECT_THROW(Read(bundle, UINT64_MAX - 3), Exception);
}

TEST_F(BundleFileTest, EveryCutAndEveryWrongByteIsNoticed) {
  for (size_t i = 0; i < bundle.size(); ++i) {
    std::string damaged = bundle;
    // Flips seven bits, so the byte is sure to change.
    damaged[i] ^= 0x7F;
    EXPECT_THROW(Read(damaged), Exception) << i;
    EXPECT_THROW(Read(bundle.substr(0, i)), Exception) << i;
  }
}

TEST_F(BundleFileTest, LengthsUnderASoundChecksumAreStillChecked) {
  // A name length of 1 in four bytes, the name, then a content length of 0 in eight.
  const std::string entry = "\1\0\0\0a\0\0\0\0\0\0\0\0"s;
  EXPECT_EQ(Read(Sealed(entry)).entries().size(), 1u);
  // In turn: a name longer than the file, a content length of all ones, a cut-off length and a
  // repeated name.
  for (const std::string& body :
       {"\xFF\xFF\xFF\xFFname"s, "\1\0\0\0a"s + std::string(8, '\xFF'), "\1\0"s, entry + entry}) {
    EXPECT_THROW(Read(Sealed(body)), Exception);
  }
}

TEST_F(BundleFileTest, AnAsynchronousOpenFailsOnlyLaterAndCanBeForced) {
  const auto missing = AssetBundle::LoadFromFileAsync("missing.bundle");
  EXPECT_FALSE(missing->isDone());
  StepUntil([&] { return missing->isDone(); });
  EXPECT_FALSE(missing->bundle());
  EXPECT_TRUE(log.Contains("missing.bundle"));

  package.Write("there.bundle", bundle);
  const auto there = AssetBundle::LoadFromFileAsync("there.bundle");
  // Asking for the bundle before any step completes the open at once.
  EXPECT_TRUE(there->bundle()->LoadAsset("a.txt"));
  EXPECT_TRUE(there->isDone());
}

}  // namespace
}  // namespace kr
