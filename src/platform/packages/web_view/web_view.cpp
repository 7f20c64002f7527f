/*
 * Imitates a browser by recording requests at once and answering them in Update, so no callback
 * runs inside LoadUrl or Evaluate. Evaluate has MessageOf parse the script and puts a recognised
 * message in fromPage_. Update hands out these messages first and then reports a pending load. The
 * user agent is read from the settings when a script is evaluated, so Initialize has to come
 * before Evaluate for its settings to count.
 */
#include "platform/packages/web_view/web_view.h"

#include <optional>

#include "platform/engine/services/files.h"

namespace kr {

namespace {

constexpr std::string_view kUserAgentName = "navigator.userAgent";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  // For text of nothing but blanks, substr would get npos as its start and throw.
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool Skip(std::string_view& text, std::string_view start) {
  text = Trimmed(text);
  if (!text.starts_with(start)) return false;
  text.remove_prefix(start.size());
  return true;
}

/// Reads a text in single or double quotes off the front, with its backslash escapes.
std::optional<std::string> TakeQuoted(std::string_view& text) {
  text = Trimmed(text);
  if (text.empty() || (text[0] != '\'' && text[0] != '"')) return std::nullopt;
  const char quote = text[0];
  std::string value;
  for (size_t at = 1; at < text.size(); ++at) {
    if (text[at] == quote) {
      text.remove_prefix(at + 1);
      return value;
    }
    if (text[at] == '\\' && ++at < text.size()) {
      // \n and \t become a line break and a tab; another escaped character stands for itself, so
      // \' does not end the text.
      value += text[at] == 'n' ? '\n' : text[at] == 't' ? '\t' : text[at];
      continue;
    }
    value += text[at];
  }
  return std::nullopt;
}

/// The message of a script that is one page-to-host call of quoted texts and the user agent
/// joined by plus signs; none for any other script.
std::optional<std::string> MessageOf(std::string_view script, std::string_view userAgent) {
  script = Trimmed(script);
  if (script.ends_with(';')) script.remove_suffix(1);
  if (!Skip(script, WebView::kPageToHostCall) || !Skip(script, "(")) return std::nullopt;
  script = Trimmed(script);
  if (!script.ends_with(')')) return std::nullopt;
  script.remove_suffix(1);

  std::string message;
  // With the user agent "X", host.send('ua=' + navigator.userAgent); yields "ua=X". At least one
  // part is required, so an empty call gives none.
  do {
    if (Skip(script, kUserAgentName)) {
      message += userAgent;
    } else if (const std::optional<std::string> quoted = TakeQuoted(script)) {
      message += *quoted;
    } else {
      return std::nullopt;
    }
  } while (Skip(script, "+"));
  // Leftovers void the match: in two calls on one line, the first call's closing bracket is still
  // here after 'a' is read.
  return Trimmed(script).empty() ? std::optional(message) : std::nullopt;
}

bool IsMissingFile(std::string url) {
  constexpr std::string_view kFileScheme = "file://";
  if (!url.starts_with(kFileScheme)) return false;
  // The search resumes at the inserted space. Only %20 is decoded; other escapes stay as they are.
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

void WebView::Evaluate(std::string script) {
  const std::string_view agent =
      settings_.userAgent.empty() ? kDefaultUserAgent : std::string_view(settings_.userAgent);
  if (std::optional<std::string> message = MessageOf(script, agent))
    fromPage_.push_back(std::move(*message));
  // Moved last, because MessageOf reads the script through a view.
  lastScript_ = std::move(script);
}

void WebView::Update() {
  // A callback may drop the last other reference to this view.
  const Ref<WebView> keepAlive = this;
  // The queue is emptied before the calls, so a script evaluated by a callback is answered in the
  // next Update and does not disturb this loop.
  for (const std::string& message : std::exchange(fromPage_, {})) {
    ReceiveFromPage(message);
    if (isBeingDestroyed()) return;
  }
  // Cleared before the callbacks, so that a LoadUrl from one of them stays pending for the next
  // Update.
  if (!std::exchange(isLoading_, false)) return;
  // Copied because the started callback may call LoadUrl; both events then still name the same
  // page.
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
  fromPage_.clear();
}

}  // namespace kr
