/*
 * Serves catalogues and patches that are malformed or contradict each other, and expects each
 * update to fail with a telling message while the store keeps its first version. A test edits the
 * shared remote or local catalogue, or offers an archive, and ExpectRefused then publishes, runs
 * the update and watches the file operations. Edits are undone before the next case, since they
 * would otherwise carry over and decide its outcome.
 */
#include "framework/core/download/content_address.h"
#include "platform/engine/services/files.h"
#include "update_test.h"

namespace kr {
namespace {

using testing::HasSubstr;

class HostileUpdateTest : public UpdateTest {
 protected:
  // This file lies beside the store and the temporary folder, so "../victim" leads to it from
  // either.
  HostileUpdateTest() { data.Write("victim", "not ours"); }

  /// Expects a failure with that text, and no change anywhere but in the temporary folder.
  void ExpectRefused(const std::string& text) {
    // Edits to the remote catalogue reach the server only when it is published again.
    Republish();
    Files::SetObserver([this](std::string_view, const std::string& path) {
      EXPECT_TRUE(path.starts_with(temp) && path.find("..") == path.npos) << path;
    });
    EXPECT_EQ(Update(), UpdateResult::Failed);
    // Taken off before the next case, because OfferPatch writes to the served folder, which the
    // observer would report as a failure.
    Files::SetObserver(nullptr);
    EXPECT_THAT(error, HasSubstr(text));
    EXPECT_TRUE(StoreHolds(first));
  }

  /// Offers the bytes as the patch, with nothing in the catalogue to check them by.
  void OfferPatch(const std::string& archive) {
    UsePatches();
    const Ref<AssetNode> patch = remote->patchList->GetAt(0);
    // A checksum of 0 leaves the size as the one thing to compare, so it has to be right for the
    // download to be accepted and the archive itself to be examined.
    patch->setSize(archive.size());
    patch->setCrc32(0);
    Files::Write(ContentAddress(served.path(), patch->url(), patch->md5()), archive);
  }

  // Points at the catalogue's own node, so changing it changes what is published next.
  const Ref<AssetNode> entry = remote->resList->Get("Assemblies/changed.dll");
};

TEST_F(HostileUpdateTest, NamesThatLeaveTheirFolderAreRefused) {
  // A copy by value, from which the shared node is restored after each case.
  const AssetNode sound = *entry;
  for (const std::string& name : {std::string("../victim"), data / "victim", std::string()}) {
    entry->setUrl(name);
    ExpectRefused("Entry Assemblies/changed.dll is refused");
    *entry = sound;
    // The checksum text names the download in the temporary folder, so it can lead astray just as
    // the address can.
    entry->setMd5(name);
    ExpectRefused("Entry Assemblies/changed.dll is refused");
    *entry = sound;
  }

  warmId = "/../../victim";
  ExpectRefused("/../../victim");
  warmId = nullptr;

  // The new version drops this entry of the local catalogue, so its address decides which file
  // would be deleted.
  local->resList->Get("Bundles/dropped.ab")->setUrl("../victim");
  ExpectRefused("Entry Bundles/dropped.ab is refused");
}

TEST_F(HostileUpdateTest, CataloguesThatMakeNoSenseFailAndTheNextUpdateCanStart) {
  local->version = "1a";
  ExpectRefused("1a");
  local->version = "1";

  remote->version = "two";
  ExpectRefused("two");
  remote->version = "2";

  const Ref<AssetNode> twin = remote->resList->Get("Bundles/twin2.ab");
  // The twins have one content and one checksum text between them, so a differing size contradicts
  // the other entry.
  twin->setSize(UINT64_MAX);
  ExpectRefused("share a checksum text");
  // With a checksum text of its own the entry passes that comparison and fails at the download
  // instead.
  twin->setMd5("huge");
  twin->setCompressedSize(UINT64_MAX - 1);
  ExpectRefused("exceed maxRetryCount");

  twin->id = "Bundles/twin1.ab";
  local->resList = nullptr;
  ExpectRefused("Bundles/twin1.ab");

  // ExpectRefused would publish again and replace these bytes, so the update is run directly.
  Files::Write(served.path() + publication.cataloguePath, "\x7F\xFF\xFF\xFF no catalogue");
  EXPECT_EQ(Update(), UpdateResult::Failed);
  EXPECT_EQ(error, "HotUpdate:Download remoteConfig at " + catalogueUrl() + " failed");
}

TEST_F(HostileUpdateTest, AnArchiveIsRefusedWholeBeforeTheStoreIsTouched) {
  // A name that leads back into the folder is refused too: its lexical form is not what unpacks.
  for (const std::string& name :
       {std::string("z/../../victim"), data / "victim", std::string("./z/../Bundles/twin1.ab")}) {
    // The harmless entry stands first: an unpacker that judged names one at a time would have
    // written it before it met the bad one.
    OfferPatch(EncodeZip({{"!harmless", "x"}, {name, "ours now"}}));
    ExpectRefused("Entry " + name + " is refused");
  }
  OfferPatch("PK but no archive");
  ExpectRefused("not a readable zip archive");
  // The refused archive must not stay behind as a complete download, or the next update would take
  // it up again.
  EXPECT_TRUE(Files::List(temp).empty());
}

TEST_F(HostileUpdateTest, AnEntryThatIsNotWhatTheArchiveSaysIsFoundBeforeTheStoreIsTouched) {
  const std::string sound = EncodeZip({{"big", std::string(1'000'000, 'x')}});
  // Finds the archive's central directory. The content is all "x", so it cannot contain this
  // signature by chance.
  const size_t directory = sound.find("PK\1\2");
  constexpr size_t kChecksumField = 16;
  constexpr size_t kSizeField = 24;
  // The bytes are little-endian: the sizes claimed are 16 and 16777216, one below and one above
  // the true 1000000.
  const std::pair<size_t, std::string> damages[] = {
      {kChecksumField, {16, 0, 0, 0}}, {kSizeField, {16, 0, 0, 0}}, {kSizeField, {0, 0, 0, 1}}};
  for (const auto& [field, bytes] : damages) {
    std::string archive = sound;
    OfferPatch(archive.replace(directory + field, 4, bytes));
    ExpectRefused("Entry big of the patch is damaged");
    EXPECT_TRUE(Files::List(temp).empty()) << "The next update would reuse the archive.";
  }
}

TEST_F(HostileUpdateTest, AnArchiveThatIsNotTheNewCatalogueIsRefusedBeforeTheStoreIsTouched) {
  // A CRC-32 of 0 is also what a catalogue without checksums gives, so this file can be told from
  // another only by its size.
  second.AddFile("Bundles/zero.ab", WithCrc32Of0(SampleBytes(4000, 7)));
  remote = second.PublishFiles(served.path(), {.patchFrom = {first}});
  FileSet sound;
  for (const char* url : {"Assemblies/changed.dll", "New/deep/plain.bin", "Bundles/twin1.ab",
                          "Bundles/twin2.ab", "Bundles/zero.ab"}) {
    sound[url] = second.files().at(url);
  }
  // Each fault departs from the sound set in one respect: an older file, a flipped bit that keeps
  // the length, other content for the file with checksum 0, a missing file, or one too many.
  const std::pair<std::string, std::function<void(FileSet&)>> faults[] = {
      {"The patch holds another version of Assemblies/changed.dll",
       [this](FileSet& files) {
         files["Assemblies/changed.dll"] = first.files().at("Assemblies/changed.dll");
       }},
      {"The patch holds another version of Bundles/twin1.ab",
       [](FileSet& files) { files["Bundles/twin1.ab"][0] ^= 1; }},
      {"The patch holds another version of Bundles/zero.ab",
       [](FileSet& files) { files["Bundles/zero.ab"] = std::string(4003, '\0'); }},
      {"The patch lacks Bundles/twin2.ab", [](FileSet& files) { files.erase("Bundles/twin2.ab"); }},
      {"The patch holds Bundles/stray.ab, which the new catalogue does not list",
       [](FileSet& files) { files["Bundles/stray.ab"] = "not listed"; }},
  };
  for (const auto& [text, fault] : faults) {
    // A fresh copy for each fault keeps the faults from adding up.
    FileSet archive = sound;
    fault(archive);
    OfferPatch(EncodeZip(archive));
    ExpectRefused(text);
    EXPECT_TRUE(Files::List(temp).empty()) << "The next update would reuse the archive.";
  }
  // Names are compared as the places they lead to, not as they are spelt.
  FileSet spelt;
  // The first name gets "./" because the set is still empty when its key is built, and the others
  // get ".//".
  for (const auto& [url, bytes] : sound) spelt[(spelt.empty() ? "./" : ".//") + url] = bytes;
  OfferPatch(EncodeZip(spelt));
  Republish();
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
}

}  // namespace
}  // namespace kr
