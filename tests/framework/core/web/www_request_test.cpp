#include "framework/core/web/www_request.h"

#include "content_server/served_folder.h"
#include "framework/support/framework_test.h"

namespace kr {
namespace {

class WWWRequestTest : protected ServedFolder, public FrameworkTest {
 protected:
  void Get(const std::string& url) {
    response = nullptr;
    WWWRequest::Get(url, [this](const Ref<WWWResponse>& given) {
      response = given;
      body = given->www ? given->www->downloadHandler()->text() : nullptr;
    });
  }

  Ref<WWWResponse> response;
  String body;
};

TEST_F(WWWRequestTest, TheBodyCanBeReadOnlyDuringTheCallback) {
  const std::string url = Offer("page", "hello");
  WWWRequest::Get(url, nullptr);
  Get(url);
  StepUntil([&] { return response != nullptr; });
  EXPECT_TRUE(response->IsSuccess);
  EXPECT_EQ(response->url, url);
  EXPECT_EQ(body, "hello");
  EXPECT_FALSE(response->www);
  EXPECT_EQ(log.Count("Download:" + url), 2);
  EXPECT_TRUE(log.Failures().empty());
}

TEST_F(WWWRequestTest, FailsForAnErrorStatusAndAfterFiveSecondsWithoutProgress) {
  Get(server.address() + "/missing");
  StepUntil([&] { return response != nullptr; });
  EXPECT_FALSE(response->IsSuccess);
  EXPECT_EQ(response->error, "HTTP status 404");
  EXPECT_TRUE(body.isNull());

  server.Inject("slow", Fault::Stall);
  Get(Offer("slow", "0123456789"));
  StepSeconds(5);
  EXPECT_FALSE(response);
  StepSeconds(6);
  EXPECT_EQ(response->error, "timeout");
}

TEST_F(WWWRequestTest, ASlowButSteadyServerDoesNotTimeOut) {
  // Each byte moves the engine's clock on by half a second: never the time-out between two of
  // them, but the transfer as a whole takes eight seconds. The clock follows the bytes, not the
  // wall clock, so that a busy machine cannot decide the outcome.
  const std::string bytes = "0123456789abcdef";
  server.Inject("steady", Fault::Trickle);
  Get(Offer("steady", bytes));
  size_t counted = 0;
  double elapsed = 0;
  StepUntil([&] {
    const size_t sent = server.trickledBytes();
    const double seconds = 0.5 * static_cast<double>(sent - counted);
    Step(1, seconds);
    elapsed += seconds;
    counted = sent;
    return response != nullptr;
  });
  EXPECT_GT(elapsed, 5);
  EXPECT_TRUE(response->IsSuccess) << response->error.text();
  EXPECT_EQ(body, bytes);
}

}  // namespace
}  // namespace kr
