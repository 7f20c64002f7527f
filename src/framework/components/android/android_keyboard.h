#pragma once

#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Drives the Android side's text input bar and relays its send button. It has no binding: scripts
/// reach the members that `Reflect` lists. A failing Java call throws.
class AndroidKeyboard : public Extends<AndroidKeyboard, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AndroidKeyboard", Module::Framework);
  static void Reflect(MemberTable& members);

  /// Made on first use, on an object that survives scene loads.
  static Ref<AndroidKeyboard> instance();
  /// The height of the reference screen for the present orientation.
  static int standardScreenHeight();

  bool IsDone() const;
  bool IsCanceled() const;
  bool IsOpen() const;
  bool IsVisible() const;
  String Text() const;
  void SetText(const String& text);
  /// In units of the reference screen.
  int KeyboardHeight() const;

  void Open();
  void Close();
  void SetInputAndSendBtnLayout(float leftPadding, float inputAreaWidth, float sendBtnWidth,
                                float rightPadding, float inputAreaHeight);

  /// The Android side's message.
  void OnSendButtonClick() { onSendButtonClickEvent.Raise(); }

  Action<> onSendButtonClickEvent;

 protected:
  void DropReferences() override;

 private:
  void AddSendListener(const Action<>& listener) { onSendButtonClickEvent += listener; }
  void RemoveSendListener(const Action<>& listener) { onSendButtonClickEvent -= listener; }
};

}  // namespace kr
