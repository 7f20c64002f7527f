#include "platform/packages/web_view/web_view.h"

#include "platform/engine/services/files.h"

namespace kr {

namespace {

bool IsMissingFile(std::string url) {
  constexpr std::string_view kFileScheme = "file://";
  if (!url.starts_with(kFileScheme)) return false;
  for (size_t at = url.find("%20"); at != url.npos; at = url.find("%20", at))
    url.replace(at, 3, " ");
  return !Files::Exists(url.substr(kFileScheme.size()));
}

}  // namespace

void WebView::Initialize(Callbacks callbacks, Settings settings) {
  callbacks_ = std::move(callbacks);
  settings_ = std::move(settings);
}

void WebView::LoadUrl(std::string url) {
  url_ = std::move(url);
  isLoading_ = true;
}

void WebView::Update() {
  if (!std::exchange(isLoading_, false)) return;
  const String url = url_;
  callbacks_.started.Raise(url);
  if (IsMissingFile(url.text()))
    callbacks_.error.Raise("The file is missing: " + url.text());
  else
    callbacks_.loaded.Raise(url);
}

void WebView::DropReferences() {
  Super::DropReferences();
  callbacks_ = {};
}

}  // namespace kr
