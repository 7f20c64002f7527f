/*
 * Feeds short page scripts to a WebView and checks which of them reach the host's message
 * callback, with what text and when. Each case opens a new view whose callback appends to the
 * fixture's one message list, so the list is cleared before each script is run.
 */
#include "platform/packages/web_view/web_view.h"

#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {
namespace {

class WebViewTest : public EngineTest {
 protected:
  Ref<WebView> Open(std::string userAgent = "") {
    const Ref<WebView> view = GameObject::Create()->AddComponent<WebView>();
    view->Initialize(
        {.message = [this](const String& message) { messages.push_back(message.text()); }},
        {.userAgent = std::move(userAgent)});
    return view;
  }

  std::vector<std::string> messages;
};

TEST_F(WebViewTest, APageToHostCallOfTextsAndTheUserAgentReachesTheHostInTheNextFrame) {
  struct Case {
    const char* script;
    const char* message;  // Null for none.
  };
  // In the second row the spaces, both kinds of quote and the escaped quote are accepted, so "a" +
  // 'b\'c' arrives as ab'c.
  const Case cases[] = {
      {"host.send('ua=' + navigator.userAgent)", "ua=Agent/2"},
      {"  host.send ( \"a\" +'b\\'c' ) ; ", "ab'c"},
      {"host.send('')", ""},
      {"host.send(document.title)", nullptr},
      {"host.send('a' + )", nullptr},
      {"host.send('a') + 1", nullptr},
      {"host.send('open", nullptr},
      {"alert('x')", nullptr},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.script);
    messages.clear();
    const Ref<WebView> view = Open("Agent/2");
    view->Evaluate(each.script);
    EXPECT_EQ(view->lastScript(), each.script);
    EXPECT_TRUE(messages.empty());
    Step();
    EXPECT_EQ(messages,
              each.message ? std::vector<std::string>{each.message} : std::vector<std::string>{});
    // A second frame adds nothing: a message is delivered once.
    Step();
    EXPECT_EQ(messages.size(), each.message ? 1u : 0u);
  }

  messages.clear();
  Open()->Evaluate("host.send(navigator.userAgent)");
  Step();
  EXPECT_EQ(messages, std::vector<std::string>{std::string(WebView::kDefaultUserAgent)});
}

}  // namespace
}  // namespace kr
