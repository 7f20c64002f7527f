/*
 * Sends requests to a local content server that can be told to fail, stall or go on without end,
 * and checks results, files, headers and bodies. A request completes only while the engine is
 * stepped, so most tests go through a helper that sends and then steps until the operation is
 * done. What went over the wire is read back from the server's list of requests, in the order
 * sent. Where the content server would be too well behaved, a raw socket answers instead.
 */
#include "platform/engine/net/web_request.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <thread>

#include "content_server/served_folder.h"
#include "platform/engine/media/audio_clip.h"
#include "platform/engine/net/buffer_download_handler.h"
#include "platform/engine/net/file_download_handler.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/net_media/audio_clip_download_handler.h"
#include "platform/engine/net_media/texture_requests.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/files.h"
#include "support/allocation_meter.h"
#include "support/engine_test.h"

namespace kr {
namespace {

class WebRequestTest : protected ServedFolder, public EngineTest {
 protected:
  // Returns the same request once it is done, whether it succeeded or not, so that calls can be
  // chained and failures examined.
  static Ref<WebRequest> Finish(const Ref<WebRequest>& request) {
    const Ref<WebRequestOperation> operation = request->Send();
    StepUntil([&] { return operation->isDone(); });
    return request;
  }

  Ref<WebRequest> ToFile(const std::string& url, bool append) const {
    return New<WebRequest>(url, "GET", New<FileDownloadHandler>(data / "new/file", append));
  }
};

TEST_F(WebRequestTest, FetchesIntoMemoryOverOneConnection) {
  const auto request = Finish(WebRequest::Get(Offer("a bé.txt", "\xEF\xBB\xBFhello")));
  EXPECT_TRUE(request->error().isNull());
  EXPECT_EQ(request->result(), WebRequestResult::Success);
  EXPECT_EQ(request->responseCode(), 200);
  // The served bytes are a three-byte UTF-8 mark and five letters: the length counts all eight,
  // while the text leaves the mark out.
  EXPECT_EQ(request->downloadHandler()->text(), "hello");
  EXPECT_EQ(request->GetResponseHeader("content-length"), "8");
  // A request can be sent once, and a download handler that has served one request cannot serve
  // another.
  EXPECT_THROW(request->Send(), InvalidOperationException);
  EXPECT_THROW(New<WebRequest>(request->url(), "GET", request->downloadHandler())->Send(),
               InvalidOperationException);

  EXPECT_EQ(Finish(WebRequest::Head(request->url()))->downloadedBytes(), 0u);
  const auto seen = server.Requests();
  // The same client port on both requests shows that the second used the connection of the first.
  EXPECT_EQ(seen[0].headers.at("REMOTE_PORT"), seen[1].headers.at("REMOTE_PORT"));
}

TEST_F(WebRequestTest, TellsHttpErrorsFromNetworkErrors) {
  const auto missing = Finish(WebRequest::Get(server.address() + "/missing"));
  // A 404 is a complete answer, so it counts as an HTTP error and not as a network error.
  EXPECT_TRUE(missing->isHttpError());
  EXPECT_FALSE(missing->isNetworkError());
  EXPECT_EQ(missing->responseCode(), 404);
  EXPECT_EQ(missing->result(), WebRequestResult::ProtocolError);

  server.Inject("cut", Fault::Truncate);
  const std::string cut = Offer("cut", "0123456789");
  // The first transfer ends before its announced length, the second names a file instead of a
  // server, and the rest have no host. All of them count as connection errors with a message.
  for (const std::string& url : {cut, "file://" + served / "cut", std::string("http://"), {}}) {
    const auto request = Finish(WebRequest::Get(url));
    EXPECT_TRUE(request->isNetworkError()) << url;
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(request->error().empty());
  }
}

TEST_F(WebRequestTest, AFileTakesContentButNoErrorPage) {
  const std::string url = Offer("file", "abc");
  Finish(ToFile(url, true));
  Finish(ToFile(url, true));
  server.Inject("file", Fault::ServerError);
  Finish(ToFile(url, true));
  // Two appended fetches give abcabc, and the failed third adds nothing. Without appending, the
  // next fetch replaces the content.
  EXPECT_EQ(Files::Read(data / "new/file"), "abcabc");
  Finish(ToFile(url, false));
  EXPECT_EQ(Files::Read(data / "new/file"), "abc");

  // On Linux each write to this device fails as if the disk were full.
  const auto full = New<WebRequest>(url, "GET", New<FileDownloadHandler>("/dev/full"));
  EXPECT_TRUE(Finish(full)->isNetworkError());
}

TEST_F(WebRequestTest, AnAbortEndsTheWritingAtOnceAndCompletesInTheNextFrame) {
  server.Inject("endless", Fault::Endless);
  const auto request = ToFile(server.address() + "/endless", false);
  const auto operation = request->Send();
  // Waits until some content has arrived, so that the abort interrupts a transfer that is really
  // writing.
  StepUntil([&] { return request->downloadProgress() > 0; });

  request->Abort();
  const uint64_t written = Files::Size(data / "new/file");
  EXPECT_TRUE(request->isNetworkError());
  EXPECT_FALSE(operation->isDone());
  // Another full request gives the aborted one the frames it needs to complete, and time in which
  // it could wrongly write more; the unchanged size shows that it does not.
  Finish(WebRequest::Get(Offer("next", "x")));
  EXPECT_TRUE(operation->isDone());
  EXPECT_EQ(Files::Size(data / "new/file"), written);
}

TEST_F(WebRequestTest, AnAbortRemovesTheFileOnlyWhereTheHandlerIsToldTo) {
  server.Inject("endless", Fault::Endless);
  for (const bool remove : {true, false}) {
    SCOPED_TRACE(remove);
    const auto request = ToFile(server.address() + "/endless", false);
    // Has to be set before the abort, which acts on the file within the call itself.
    Cast<FileDownloadHandler>(request->downloadHandler())->setRemoveFileOnAbort(remove);
    request->Send();
    StepUntil([&] { return request->downloadProgress() > 0; });
    request->Abort();
    EXPECT_EQ(Files::Exists(data / "new/file"), !remove);
  }
  const auto full = New<FileDownloadHandler>("/dev/full");
  const auto fetched = Finish(New<WebRequest>(Offer("some", "bytes"), "GET", full));
  // A failed write is kept on the handler, while a handler whose transfer succeeds has a null
  // error.
  EXPECT_FALSE(full->error().isNull());
  EXPECT_TRUE(Finish(WebRequest::Get(Offer("some", "bytes")))->downloadHandler()->error().isNull());
}

TEST_F(WebRequestTest, TheEngineMayEndWhileARequestRuns) {
  server.Inject("slow", Fault::Stall);
  const auto request = WebRequest::Get(Offer("slow", "0123456789"));
  // The engine ends before the request does, so this callback must not run, not even during the
  // shutdown.
  request->Send()->AddCompleted([](const auto&) { ADD_FAILURE(); });
  // Exactly 5 of the 10 bytes have arrived, so the transfer is certainly under way when its
  // handler is disposed.
  StepUntil([&] { return request->downloadProgress() == 0.5f; });
  request->downloadHandler()->Dispose();
  RestartEngine();
  // The request outlives the engine that ran it, and disposing of it must still work.
  request->Dispose();
}

TEST_F(WebRequestTest, SendsBodiesAndForms) {
  const std::string url = server.address() + "/in";
  const auto form = New<WebForm>();
  form->AddField("a b", "1&2");
  Finish(WebRequest::Post(url, "{}", "application/json"));
  Finish(WebRequest::Put(url, ToByteArray("put")));
  Finish(WebRequest::Post(url, form));
  // A form with a file is sent in parts instead of as one encoded line, which is why the same form
  // gives two different bodies.
  form->AddFile("log", ToByteArray("text"), "log.txt", "text/plain");
  Finish(WebRequest::Post(url, form));

  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].headers.at("Content-Type") + seen[0].body, "application/json{}");
  EXPECT_EQ(seen[1].method + seen[1].body, "PUTput");
  EXPECT_EQ(seen[2].body, "a%20b=1%262");
  // The server lists each part as name, file name, type and content; a plain field leaves the
  // middle two empty.
  EXPECT_EQ(seen[3].body, "[a b|||1&2][log|log.txt|text/plain|text]");
}

TEST_F(WebRequestTest, SendsTheHeadersThatItsSettingsAskFor) {
  struct Case {
    const char* name;
    // Runs before the request is sent, the only time at which its settings can still change.
    std::function<void(WebRequest&)> setUp;
    const char* header;
    const char* value;  // Null for a header that must not be sent.
  };
  const std::vector<Case> cases = {
      {"chunked", [](WebRequest& r) { r.setChunkedTransfer(true); }, "Transfer-Encoding",
       "chunked"},
      {"whole", [](WebRequest&) {}, "Content-Length", "4"},
      {"no go-ahead", [](WebRequest& r) { r.setUseHttpContinue(false); }, "Expect", nullptr},
      {"own header", [](WebRequest& r) { r.SetRequestHeader("X-Game", "7"); }, "X-Game", "7"},
  };
  const std::string url = server.address() + "/headers";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto request = WebRequest::Put(url, String("body"));
    c.setUp(*request);
    ASSERT_TRUE(request->isModifiable());
    Finish(request);
    EXPECT_FALSE(request->isModifiable());
    EXPECT_EQ(request->uploadedBytes(), 4u);
    // All cases use one path, so the newest entry is the one that belongs to this case.
    const auto seen = server.Requests("/headers").back();
    EXPECT_EQ(seen.body, "body");
    if (c.value) {
      ASSERT_TRUE(seen.headers.contains(c.header));
      EXPECT_EQ(seen.headers.at(c.header), c.value);
    } else {
      EXPECT_FALSE(seen.headers.contains(c.header));
    }
  }
}

TEST_F(WebRequestTest, FormsAreSerialisedAsTheyArePosted) {
  const std::string url = server.address() + "/in";
  const auto form = New<WebForm>();
  // The quote would end the quoted name in the part's header, so it is sent as %22.
  form->AddFile("a\"b", ToByteArray("text"), "log.txt", "text/plain");
  form->AddField("n", 7);
  const Array<uint8_t> boundary = WebRequest::GenerateBoundary();
  EXPECT_EQ(boundary.length(), 40);
  // Two boundaries must differ, as a fixed one could turn up inside the content and split it.
  EXPECT_NE(BytesOf(boundary), BytesOf(WebRequest::GenerateBoundary()));
  const std::string body(BytesOf(WebRequest::SerializeFormSections(form->sections(), boundary)));
  EXPECT_THAT(body, testing::HasSubstr("name=\"a%22b\"; filename=\"log.txt\"\r\n"
                                       "Content-Type: text/plain\r\n\r\ntext\r\n"));
  EXPECT_THAT(body, testing::EndsWith("--" + std::string(BytesOf(boundary)) + "--\r\n"));

  Finish(WebRequest::Post(url, form->sections(), boundary));
  const auto fields = New<Dictionary<String, String>>();
  fields->Set("a b", "1&2");
  Finish(WebRequest::Post(url, fields));
  const auto seen = server.Requests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].body, "[a%22b|log.txt|text/plain|text][n|||7]");
  EXPECT_EQ(seen[1].headers.at("Content-Type") + seen[1].body,
            "application/x-www-form-urlencoded" + std::string("a%20b=1%262"));
  EXPECT_EQ(BytesOf(WebRequest::SerializeSimpleForm(fields)), "a%20b=1%262");

  const std::string type = form->headers()->Get("Content-Type").text();
  // The form picks its own boundary and quotes it in the content type. The 40 characters after the
  // first quote must be the ones that its data opens with, or a server could not separate the
  // parts.
  const std::string own = type.substr(type.find('"') + 1, 40);
  EXPECT_TRUE(BytesOf(form->data()).starts_with("--" + own + "\r\n")) << type;

  const auto broken = New<WebForm>();
  // A line break in a name would start a header line of its own, so serialising refuses the form.
  broken->AddField("a\r\nX-Injected: 1", "v");
  EXPECT_THROW(WebRequest::SerializeFormSections(broken->sections(), boundary), ArgumentException);
  for (const char* bad : {"", "with space", "a\r\n"}) {
    EXPECT_THROW(WebRequest::SerializeFormSections(form->sections(), ToByteArray(bad)),
                 ArgumentException)
        << bad;
  }
}

TEST_F(WebRequestTest, HandlersReportTheirOwnProgressContentAndDisposal) {
  const std::string url = Offer("page", "hello");
  const auto put = WebRequest::Put(url, String("x"));
  EXPECT_EQ(put->uploadHandler()->progress(), 0);
  Finish(put);
  EXPECT_EQ(put->uploadHandler()->progress(), 1);
  EXPECT_EQ(BufferDownloadHandler::GetContent(Finish(WebRequest::Get(url))), "hello");
  // A HEAD request has no buffer to read content from, so asking for it throws instead of giving
  // an empty text.
  EXPECT_THROW(BufferDownloadHandler::GetContent(Finish(WebRequest::Head(url))),
               InvalidOperationException);

  for (const bool dispose : {true, false}) {
    const auto trusted = New<CertificateHandler>("");
    const auto first = WebRequest::Get(url);
    first->setCertificateHandler(trusted);
    first->disposeCertificateHandlerOnDispose = dispose;
    first->Dispose();
    const auto second = WebRequest::Get(url);
    second->setCertificateHandler(trusted);
    // A handler disposed along with the first request is refused by the second; one that was kept
    // can be used again.
    if (dispose) {
      EXPECT_THROW(second->Send(), InvalidOperationException);
    } else {
      EXPECT_TRUE(Finish(second)->error().isNull());
    }
  }
}

TEST_F(WebRequestTest, DisposesOnlyTheHandlersItIsToldTo) {
  const std::string url = Offer("kept.txt", "kept");
  for (const bool dispose : {true, false}) {
    SCOPED_TRACE(dispose);
    const auto fetched = Finish(WebRequest::Get(url));
    fetched->disposeDownloadHandlerOnDispose = dispose;
    fetched->Dispose();
    // The handler itself can still be asked after disposal, but its content is gone.
    EXPECT_EQ(fetched->downloadHandler()->text(), dispose ? "" : "kept");

    // Disposal has to release the upload handler even if the request was never sent.
    const auto unsent = WebRequest::Put(url, String("x"));
    unsent->disposeUploadHandlerOnDispose = dispose;
    unsent->Dispose();
    EXPECT_EQ(unsent->uploadHandler()->data == nullptr, dispose);
  }
}

TEST_F(WebRequestTest, RefusesTextThatWouldBreakOutOfAHeader) {
  const auto request = WebRequest::Get(server.address());
  // A line break in a value, a name or the method would end its line and begin another, so each is
  // refused when it is set, before anything is sent.
  EXPECT_THROW(request->SetRequestHeader("A", "1\r\nB: 2"), ArgumentException);
  EXPECT_THROW(request->SetRequestHeader("A: 1\nB", "2"), ArgumentException);
  EXPECT_THROW(request->setMethod("GET /other HTTP/1.1\r\n"), ArgumentException);
}

TEST_F(WebRequestTest, DecodesAPicture) {
  const std::vector<uint8_t> png = New<Texture2D>(3, 2)->EncodePng();
  const auto textureOf = [this](const std::string& bytes) {
    const auto request = Finish(TextureRequests::Get(Offer("picture", bytes)));
    return Cast<TextureDownloadHandler>(request->downloadHandler())->texture();
  };
  EXPECT_EQ(textureOf({png.begin(), png.end()})->width(), 3);
  // Bytes that are no picture give a null texture, not an exception.
  EXPECT_FALSE(textureOf("no picture"));
}

TEST_F(WebRequestTest, ReadsAnUncompressedSound) {
  using namespace std::string_literals;
  const auto clipOf = [this](const std::string& bytes) {
    const auto handler = New<AudioClipDownloadHandler>();
    Finish(New<WebRequest>(Offer("sound", bytes), "GET", handler));
    return handler->audioClip();
  };
  // The chunk before the format has an odd size, so a pad byte follows it. A reader that does not
  // skip the pad would look for the next chunk one byte too early.
  const std::string head =
      "RIFF\0\0\0\0WAVEnote\1\0\0\0x\0"s + "fmt \x10\0\0\0\1\0\2\0\x40\x1F\0\0\0\0\0\0\4\0\x10\0"s;

  const Ref<AudioClip> clip = clipOf(head + "data\4\0\0\0\0\x40\0\x80"s);
  const auto samples = Array<float>::OfLength(2);
  clip->GetSamples(samples, 0);
  EXPECT_EQ(samples.ToVector(), (std::vector{0.5f, -1.0f}));
  // Two values over two channels make one sample, so the clip lasts one 8000th of a second.
  EXPECT_EQ(clip->length(), 1.0f / 8000);
  // This data chunk claims far more bytes than follow it, and no clip is made from it.
  EXPECT_FALSE(clipOf(head + "data\xFF\xFF\xFF\x7F\0\0\0\0"s));
  EXPECT_FALSE(clipOf("no sound"));
}

/// Answers one connection on the loopback interface with bytes that no real server would choose.
class RawAnswer {
 public:
  // The port is left at 0, so the system picks a free one and getsockname reads it back for the
  // address. The socket listens before the thread starts, so a client that connects before accept
  // waits in the queue. The thread captures this object, which therefore must stay where it is.
  explicit RawAnswer(std::string answer) : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(listen(listener_, 1), 0);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    url_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    thread_ = std::jthread([this, answer = std::move(answer)] {
      const int connection = accept(listener_, nullptr, nullptr);
      char request[4096];
      // The request is read only so that the answer comes after it; its content is ignored.
      recv(connection, request, sizeof request, 0);
      // Without the flag, a client that has already closed would end the whole process with a
      // signal.
      send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(connection);
    });
  }
  ~RawAnswer() {
    // The thread uses the listening socket, so it is joined before that is closed. The join waits
    // for a client, so each instance needs one request.
    thread_.join();
    close(listener_);
  }

  const std::string& url() const { return url_; }

 private:
  int listener_;
  std::string url_;
  std::jthread thread_;
};

TEST_F(WebRequestTest, JoinsAHeaderThatAServerRepeatsOftenWithoutDelay) {
  constexpr int kRepeats = 990;
  const std::string value(250, 'v');
  std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n";
  // The two spellings alternate, so joining must ignore case to find all 990 values.
  for (int i = 0; i < kRepeats; ++i) answer += (i % 2 ? "x-many: " : "X-Many: ") + value + "\r\n";
  const RawAnswer server(answer + "\r\n");
  const auto request = Finish(WebRequest::Get(server.url()));

  // Starts after the transfer, so that only the two joins below are counted.
  const AllocationMeter meter;
  const auto headers = request->GetResponseHeaders();
  const String joined = request->GetResponseHeader("X-MANY");
  // 990 values of 250 characters with 989 commas between them make 248,489 characters.
  EXPECT_EQ(joined.text().size(), kRepeats * (value.size() + 1) - 1);
  // Two joins that append in place allocate a few times what they make. One that copied what it
  // had at each value, or a join for each repetition of the name, would allocate hundreds of times
  // as much; counted, not timed, so that a busy machine cannot decide it.
  EXPECT_LT(meter.bytes(), 16 * joined.text().size());
  EXPECT_TRUE(joined.text().starts_with(value + "," + value));
  EXPECT_EQ((*headers)["x-many"], joined);
  // The 990 repetitions make a single entry, whichever spelling is used to look it up.
  EXPECT_EQ(headers->count(), 3);
}

}  // namespace
}  // namespace kr
