/*
 * Runs the manager's silent download against a server that misbehaves on request, both alone and
 * beside an ordinary update. StartSilently asks for version 2 and its callback appends to reports;
 * FinishSilently steps until something arrives there and accepts one entry only. A failed download
 * adds nothing to reports, so the tests look for it in the log and in the server's request counts.
 */
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/services/files.h"
#include "update_test.h"

namespace kr {
namespace {

class SilentDownloadTest : public UpdateTest {
 protected:
  SilentDownloadTest() { UsePatches(); }

  void StartSilently(const String& id) {
    manager->SilentDownloadPatch(local, "2", catalogueUrl(), id,
                                 [this](const String& version, const String& doneId) {
                                   reports.push_back(version.text() + " " + doneId.text());
                                 });
  }

  void FinishSilently() {
    StepUntil([this] { return !reports.empty(); }, 0.1);
    EXPECT_THAT(reports, testing::ElementsAre("2 " + publication.catalogueId));
  }

  std::vector<std::string> reports;
};

TEST_F(SilentDownloadTest, OutlastsAFaultyServerAndLeavesTheUpdateNothingToFetch) {
  // Six patch faults are queued below, so a retry count of 7 leaves room for a clean answer.
  Configure(7);
  server.Inject("AssetConfig", Fault::Truncate);
  for (const Fault fault : {Fault::Truncate, Fault::ServerError, Fault::IgnoreRange, Fault::Corrupt,
                            Fault::Endless, Fault::Truncate}) {
    server.Inject("Patch", fault);
  }
  StartSilently(publication.catalogueId);
  // The repeated call joins the download already running: the truncated catalogue and its retry
  // make 2 requests in all, and one report follows.
  StartSilently(publication.catalogueId);
  FinishSilently();
  EXPECT_EQ(server.Requests("AssetConfig").size(), 2u);
  // A last range that doesn't start at 0 shows that the download resumed from bytes it had kept.
  EXPECT_NE(server.Requests("Patch").back().headers.at("Range"), "bytes=0-");
  EXPECT_TRUE(StoreHolds(first));

  const size_t requests = server.Requests().size();
  StartSilently(publication.catalogueId);
  // Naming the fetched catalogue lets the update start from what is on disk, hence the unchanged
  // request count.
  warmId = publication.catalogueId;
  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  EXPECT_EQ(server.Requests().size(), requests);
  EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SilentDownloadTest, OneThatFailedIsForgotten) {
  server.Inject("AssetConfig", Fault::ServerError);
  server.Inject("AssetConfig", Fault::Corrupt);
  // The predicate asks again at each check. Calls during a running download add no request, so two
  // failures and one success make 3.
  StepUntil([&] {
    StartSilently(publication.catalogueId);
    return !reports.empty();
  });
  EXPECT_EQ(server.Requests("AssetConfig").size(), 3u);
  EXPECT_THAT(log.Failures(), testing::ElementsAre("Silent download " + catalogueUrl() +
                                                   " failed, responseCode 500"));
}

TEST_F(SilentDownloadTest, PausesLongerAfterEachFailureAndStopsAfterTheConfiguredAttempts) {
  server.Inject("Patch", Fault::Corrupt, ContentServer::kAlways);
  StartSilently(publication.catalogueId);
  std::vector<double> attempts;
  StepUntil(
      [&] {
        // Notes the time when a new request is first seen, which gives the gaps compared below.
        if (server.Requests("Patch").size() > attempts.size()) {
          attempts.push_back(RealTimer::elapsedSeconds());
        }
        return log.Contains("given up");
      },
      0.25);
  // Leaves time for a fourth request, which must not come.
  StepSeconds(100);
  EXPECT_EQ(server.Requests("Patch").size(), 3u);
  ASSERT_EQ(attempts.size(), 3u);
  EXPECT_GE(attempts[1] - attempts[0], 5);
  EXPECT_GE(attempts[2] - attempts[1], 10);
  EXPECT_THAT(log.Failures(), testing::ElementsAre(testing::HasSubstr("after 3 attempts")));
  EXPECT_TRUE(reports.empty());
}

TEST_F(SilentDownloadTest, AnUpdateTakesOverTheArchiveOfOneThatStalls) {
  server.Inject("Patch", Fault::Stall);
  StartSilently(publication.catalogueId);
  StepUntil([&] { return !server.Requests("Patch").empty(); });

  EXPECT_EQ(Update(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  // Steps past the 5 second pause that precedes a first retry, so a silent download still alive
  // would show itself.
  StepSeconds(6);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(Files::DirectoryExists(temp));
}

TEST_F(SilentDownloadTest, WaitsForARunningUpdateAndMakesItsFolderAgain) {
  Start();
  StartSilently(publication.catalogueId);
  EXPECT_EQ(Finish(), UpdateResult::Success);
  EXPECT_TRUE(StoreHolds(second));
  FinishSilently();
}

TEST_F(SilentDownloadTest, AStoredCatalogueWithAnotherDigestIsNotUsed) {
  warmId = publication.catalogueId;
  data.Write("TempAssets/AssetConfigCache" + warmId.text(), "damaged");
  EXPECT_EQ(Update(), UpdateResult::Success);

  // The id becomes part of a file name: TempAssets/AssetConfigCache/../../outside would lead out
  // of TempAssets. No step follows, so the refusal has to happen within the call.
  StartSilently("/../../outside");
  EXPECT_TRUE(log.Contains("is refused"));
  EXPECT_FALSE(Files::DirectoryExists(temp));
}

}  // namespace
}  // namespace kr
