/*
 * Shows a page in a view object created beside the component's own, under the same parent.
 * Creating a view first disposes the old one, then starts a routine that opens the view and either
 * loads a web address directly or first copies a packaged page and its companions to the
 * persistent data. The view and the routine are kept together so that disposal can end both, even
 * in the middle of a copy.
 */
#include "framework/components/ui/web_view_component.h"

#include "base/members.h"
#include "framework/core/files/store_paths.h"
#include "platform/engine/net/web_request.h"
#include "platform/engine/net/web_request_operation.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/screen.h"

namespace kr {

namespace {

std::string Replaced(std::string text, std::string_view old, std::string_view replacement) {
  // The search goes on behind the inserted text, so a replacement that contains `old` is not
  // replaced again. `old` must not be empty, or the loop would never end.
  for (size_t at = text.find(old); at != text.npos; at = text.find(old, at + replacement.size()))
    text.replace(at, old.size(), replacement);
  return text;
}

Action<String> Logging(const char* event) {
  return [event](const String& text) { Log::Info("{}[{}]", event, text.text()); };
}

}  // namespace

void WebViewComponent::Reflect(MemberTable& members) {
  members.Field<&WebViewComponent::Url>("Url");
}

void WebViewComponent::CreateView(String url) {
  DisposeView();
  pageRoutine_ = StartRoutine(ShowPage(url.value()));
  Url = url;  // Only once the page is on its way.
}

void WebViewComponent::DisposeView() {
  Url = "";
  if (const auto view = std::exchange(webView_, nullptr)) DestroyImmediate(view->gameObject());
  if (const auto routine = std::exchange(pageRoutine_, nullptr)) StopRoutine(routine);
}

void WebViewComponent::OpenView() {
  const Ref<WebView> view = GameObject::Create("WebView")->AddComponent<WebView>();
  view->transform()->SetParent(transform()->parent());

  Action<String> loaded = Logging("CallOnLoaded");
  // Weak, so that a callback handed to the view does not keep the view alive.
  loaded += [weak = WeakRef<WebView>(view)](const String&) {
    if (const Ref<WebView> page = weak.Lock())
      page->Evaluate(fmt::format("{}('ua=' + navigator.userAgent)", WebView::kPageToHostCall));
  };
  view->Initialize({.message = Logging("CallFromJS"),
                    .error = Logging("CallOnError"),
                    .httpError = Logging("CallOnHttpError"),
                    .loaded = loaded,
                    .started = Logging("CallOnStarted"),
                    .hooked = Logging("CallOnHooked")},
                   {});

  // The margins grow with the screen's width: 1280 pixels give 30 at the sides and 190 at the top.
  // Multiplying first matters, since 15 / 640 is 0 in integers.
  const int side = Screen::width() * 15 / 640;
  view->margins = {.left = side, .top = Screen::width() * 95 / 640, .right = side, .bottom = side};
  view->textZoomPercent = 100;
  view->visible = true;
  webView_ = view;
}

Routine WebViewComponent::ShowPage(std::string url) {
  OpenView();
  if (url.starts_with("http")) {
    webView_->LoadUrl(Replaced(url, " ", "%20"));
    co_return;
  }

  std::string copy;
  // The page comes last, so that its companions are in place when it loads and `copy` ends as its
  // path: "a/b.html" gives "a/b.jpg", "a/b.js", then "a/b.html".
  for (const char* extension : {".jpg", ".js", ".html"}) {
    const std::string file = Replaced(url, ".html", extension);
    // One check covers both the path read and the path written below.
    if (!StaysInsideFolder(file)) throw ArgumentException("The page leaves its folder: " + url);
    const std::string source = JoinPath(Application::packagePath(), file);
    std::string bytes;
    if (source.find("://") == source.npos) {
      bytes = Files::Read(source);
    } else {
      const Ref<WebRequest> request = WebRequest::Get(Replaced(source, " ", "%20"));
      co_await Wait::For(request->Send());
      if (!request->error().empty()) throw IOException(source + ": " + request->error().text());
      const Array<uint8_t> data = request->downloadHandler()->data();
      bytes.assign(data.span().begin(), data.span().end());
    }
    copy = JoinPath(Application::persistentDataPath(), file);
    Files::CreateDirectoryFor(copy);
    Files::Write(copy, bytes);
  }
  webView_->LoadUrl("file://" + Replaced(copy, " ", "%20"));
}

}  // namespace kr
