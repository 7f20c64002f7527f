/*
 * Runs ResourceDownloader against a local content server that offers one 10,000-byte sample, and
 * judges each run by its error text, the target file, the requests the server saw and the
 * callbacks. The fixture works out the sample's size and CRC-32; tests then inject a fault, swap
 * the served stream or change the expectation before starting. The target path stays the same
 * within a test, so what one download leaves there is where the next begins.
 */
#include "framework/core/download/resource_downloader.h"

#include <gmock/gmock.h>

#include <latch>

#include "content_server/served_folder.h"
#include "framework/core/download/crc32.h"
#include "framework/support/framework_test.h"
#include "pack/stored_forms.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/thread_pool.h"
#include "support/disk_journal.h"

namespace kr {
namespace {

using testing::HasSubstr;

class ResourceDownloaderTest : protected ServedFolder, public FrameworkTest {
 protected:
  ResourceDownloaderTest() {
    Crc32::PerByteCrc32 crc;
    crc.ComputeNextRangeBytes(content);
    expected = {content.size(), 0, crc.GetCurrentCrc32()};
  }

  // Size and CRC-32 keep describing the decoded content; only the served bytes and the compressed
  // size, 0 for a plain file, change.
  void OfferCompressed(const std::string& stream) {
    Offer("file", stream);
    expected.compressedSize = stream.size();
  }

  Ref<ResourceDownloader> Start(int timeout = -1) {
    return ResourceDownloader::StartNew(
        url, expected, target, [this](const auto&) { ++callbacks; }, nullptr, timeout, true);
  }

  /// The error text of a whole download.
  std::string Download() {
    // Disposing after completion leaves a finished file in place, so callers can still read the
    // target. Success gives an empty text.
    const Ref<ResourceDownloader> downloader = Start();
    StepUntil([&] { return downloader->isCompleted(); });
    downloader->Dispose();
    return downloader->error().text();
  }

  std::string LastRange() const {
    auto headers = server.Requests().back().headers;
    return headers["Range"];
  }

  // The order of declaration matters: url is set by offering content, which must exist by then.
  const std::string content = SampleBytes(10'000);
  const std::string url = Offer("file", content);
  const std::string target = data / "target";
  ResourceDownloader::Expected expected;
  int callbacks = 0;
};

TEST_F(ResourceDownloaderTest, ResumesAPlainFileWhereEachFailureLeftIt) {
  server.Inject("file", Fault::Truncate);
  EXPECT_THAT(Download(), HasSubstr(url + " Download error, ResponseCode: 206 ErrorMsg: "));
  EXPECT_EQ(LastRange(), "bytes=0-");
  server.Inject("file", Fault::ServerError);
  EXPECT_THAT(Download(), HasSubstr("ResponseCode: 500"));

  // The cut-off transfer left 5000 bytes and the 500 answer added none, so this request starts at
  // byte 5000.
  EXPECT_EQ(Download(), "");
  EXPECT_EQ(LastRange(), "bytes=5000-");
  EXPECT_EQ(Files::Read(target), content);

  // A complete, matching target needs no request: the server still counts three, while the
  // callback has run for all four downloads.
  EXPECT_EQ(Download(), "");
  EXPECT_EQ(server.Requests().size(), 3u);
  EXPECT_EQ(callbacks, 4);
}

TEST_F(ResourceDownloaderTest, APartialFileThatCannotBeResumedIsDeleted) {
  for (const Fault fault : {Fault::IgnoreRange, Fault::Endless}) {
    data.Write("target", content.substr(0, 100));
    server.Inject("file", fault);
    EXPECT_THAT(Download(),
                testing::MatchesRegex(".* Download size validate failed! Original Size: "
                                      "10000 Download Size: .* Exist File Size 100"));
    EXPECT_FALSE(Files::Exists(target));
  }
  // A target longer than expected, 10,004 bytes against 10,000, is replaced rather than reported.
  data.Write("target", content + "more");
  EXPECT_EQ(Download(), "");
  EXPECT_EQ(Files::Read(target), content);
}

TEST_F(ResourceDownloaderTest, ACompressedFileIsFetchedWholeAndDecoded) {
  OfferCompressed(EncodeChunkStream(content));
  data.Write("target", "left over");
  EXPECT_EQ(Download(), "");
  EXPECT_EQ(LastRange(), "");
  EXPECT_EQ(Files::Read(target), content);
}

TEST_F(ResourceDownloaderTest, WrongContentFailsTheCheckAndIsDeleted) {
  const auto expectRefused = [this] {
    EXPECT_EQ(Download(), target + " Crc32 valid failed");
    EXPECT_FALSE(Files::Exists(target));
  };
  server.Inject("file", Fault::Corrupt);
  expectRefused();
  // This stream decodes to the right length with other bytes, so only the CRC-32 can refuse it.
  OfferCompressed(EncodeChunkStream(SampleBytes(content.size(), 2)));
  expectRefused();

  // A CRC-32 of 0 turns the comparison off, and leaves the size.
  expected.crc32 = 0;
  EXPECT_EQ(Download(), "");
  OfferCompressed(EncodeChunkStream(std::string(5'000'000, 'x')));
  expectRefused();
  expected = {};
  expectRefused();
}

TEST_F(ResourceDownloaderTest, AFileToBeFlushedFailsWithItsFlushAndIsThenDeleted) {
  DiskJournal journal(data.path());
  journal.FailFlush(0, target);
  const Ref<ResourceDownloader> downloader =
      ResourceDownloader::StartNew(url, expected, target, nullptr, nullptr, -1, true, true);
  StepUntil([&] { return downloader->isCompleted(); });
  EXPECT_THAT(downloader->error().text(), HasSubstr("Input/output error"));
  EXPECT_FALSE(Files::Exists(target));
  EXPECT_EQ(journal.flushCount(), 1u);
}

TEST_F(ResourceDownloaderTest, FailsAfterTheTimeoutWithoutANewByte) {
  server.Inject("file", Fault::Stall);
  const auto downloader = Start(3);
  StepUntil([&] { return downloader->progress() == 0.4f; });
  // With a limit of 3, three silent seconds are still allowed and the fourth ends the download.
  // The 5000 bytes received stay on disk.
  Step(3, 1);
  EXPECT_FALSE(downloader->isCompleted());
  Step(1, 1);
  EXPECT_EQ(downloader->error(),
            url + " Download timeout, freeze bytes : 5000 exist file bytes 0 total bytes: 10000");
  Step(2, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(Files::Size(target), 5000u);
}

TEST_F(ResourceDownloaderTest, ADisposedOneCallsNobodyAndLeavesThePathAlone) {
  Start()->Dispose();

  // Busy workers hold back the check of a file that is there already.
  std::latch gate(1);
  for (int i = 0; i < 8; ++i) ThreadPool::Run([&gate] { gate.wait(); });
  data.Write("target", content);
  Start()->Dispose();
  EXPECT_FALSE(Files::Exists(target));

  // The check queued by the disposed download can run only once the gate opens, when the path
  // holds another's file. Waiting for the idle pool also keeps the latch alive while workers refer
  // to it.
  data.Write("target", "the next download's");
  gate.count_down();
  ThreadPool::WaitUntilIdle();
  Step(2);
  EXPECT_EQ(Files::Read(target), "the next download's");
  EXPECT_EQ(callbacks, 0);
}

}  // namespace
}  // namespace kr
