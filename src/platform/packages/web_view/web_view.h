#pragma once

#include <vector>

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// A web view without a browser behind it. It keeps its settings, records what it is asked to load
/// and to run, and tells in the frame after a request that the page started and then loaded, or
/// that its file is missing. Of the scripts it runs only a call of the page-to-host function with
/// quoted texts and the user agent joined by plus signs; that message arrives in the next frame.
class WebView : public Extends<WebView, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("WebViews.WebView", Module::Game);

  struct Callbacks {
    Action<String> message;  ///< From the page's script.
    Action<String> error;
    Action<String> httpError;
    Action<String> loaded;
    Action<String> started;
    Action<String> hooked;
  };

  struct Settings {
    bool transparent = false;
    bool zoomable = true;
    std::string userAgent;  ///< Empty for the view's own.
    int cornerRadius = 0;
    int darkMode = 0;
  };

  /// In pixels from the screen's edges.
  struct Margins {
    int left = 0, top = 0, right = 0, bottom = 0;
  };

  /// What a page's script calls to send the host a message.
  static constexpr std::string_view kPageToHostCall = "host.send";
  /// The view's own user agent, for settings without one.
  static constexpr std::string_view kDefaultUserAgent = "Korvalith headless web view";

  void Initialize(Callbacks callbacks, Settings settings);
  void LoadUrl(std::string url);
  void Evaluate(std::string script);
  void ReceiveFromPage(const String& message) const { callbacks_.message.Raise(message); }

  const Settings& settings() const { return settings_; }
  const std::string& url() const { return url_; }
  const std::string& lastScript() const { return lastScript_; }

  void Update() override;

  Margins margins;
  int textZoomPercent = 100;
  bool visible = false;

 protected:
  void DropReferences() override;

 private:
  Callbacks callbacks_;
  Settings settings_;
  std::string url_;
  std::string lastScript_;
  bool isLoading_ = false;
  std::vector<std::string> fromPage_;
};

}  // namespace kr
