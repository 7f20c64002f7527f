#pragma once

#include "platform/packages/web_view/web_view.h"

namespace kr {

/// Shows one web page over the game, and logs what the view reports.
class WebViewComponent : public Extends<WebViewComponent, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("WebViewComponent", Module::GameFirstPass);
  static void Reflect(MemberTable& members);

  /// An address that does not begin with "http" names a page in the application's package. That is
  /// copied to the persistent data first, with the picture and the script of the same name.
  void CreateView(String url);
  void DisposeView();

  const Ref<WebView>& webView() const { return webView_; }

  String Url = "";

 private:
  void OpenView();
  Routine ShowPage(std::string url);

  Ref<WebView> webView_;
  Ref<RoutineHandle> pageRoutine_;
};

}  // namespace kr
