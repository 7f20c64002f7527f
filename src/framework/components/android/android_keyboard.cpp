/*
 * Drives an on-screen keyboard that lives in a Java class. Queries and commands are forwarded
 * through CallKeyboard to static Java methods, so text and open state are asked for anew and not
 * cached here. One component, created on first use and held by a service, represents the keyboard
 * to the host and to scripts, which find its members under the names given in Reflect.
 */
#include "framework/components/android/android_keyboard.h"

#include "base/arithmetic.h"
#include "base/members.h"
#include "base/service.h"
#include "platform/engine/java/java_class.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/screen.h"

namespace kr {
namespace {

// Keeps the shared component referenced between calls to instance().
struct KeyboardInUse {
  Ref<AndroidKeyboard> keyboard;
};

template <class T = void, class... Arguments>
T CallKeyboard(const char* method, const Arguments&... arguments) {
  // The class is looked up by name on every call. T is the Java method's return type and must be
  // named by the caller; it defaults to void.
  const JavaClass keyboard("com.android.keyboard.AndroidKeyboard");
  return keyboard.CallStatic<T>(method, MakeJavaArguments(arguments...));
}

}  // namespace

void AndroidKeyboard::Reflect(MemberTable& members) {
  using Self = AndroidKeyboard;
  // The strings follow C# accessor naming: get_ and set_ for properties, add_ and remove_ for the
  // event.
  members.Method<&Self::instance>("get_instance");
  members.Method<&Self::standardScreenHeight>("get_standardScreenHeight");
  members.Method<&Self::IsDone>("get_IsDone");
  members.Method<&Self::IsCanceled>("get_IsCanceled");
  members.Method<&Self::IsOpen>("get_IsOpen");
  members.Method<&Self::IsVisible>("get_IsVisible");
  members.Method<&Self::Text>("get_Text");
  members.Method<&Self::SetText>("set_Text");
  members.Method<&Self::KeyboardHeight>("get_KeyboardHeight");
  members.Method<&Self::Open>("Open");
  members.Method<&Self::Close>("Close");
  members.Method<&Self::SetInputAndSendBtnLayout>("SetInputAndSendBtnLayout");
  members.Method<&Self::OnSendButtonClick>("OnSendButtonClick");
  members.Method<&Self::AddSendListener>("add_onSendButtonClickEvent");
  members.Method<&Self::RemoveSendListener>("remove_onSendButtonClickEvent");
}

Ref<AndroidKeyboard> AndroidKeyboard::instance() {
  // Taken by reference, so that the assignment below fills the service's own slot and later calls
  // find it.
  Ref<AndroidKeyboard>& keyboard = Service<KeyboardInUse>().keyboard;
  if (!keyboard) {
    keyboard = GameObject::Create("AndroidKeyboard")->AddComponent<AndroidKeyboard>();
    KeepAcrossScenes(keyboard->gameObject());
  }
  return keyboard;
}

int AndroidKeyboard::standardScreenHeight() {
  // Landscape counts as 640 units high; portrait, and a square screen too, as 1136.
  return Screen::width() > Screen::height() ? 640 : 1136;
}

bool AndroidKeyboard::IsDone() const {
  return CallKeyboard<bool>("isDone");
}

bool AndroidKeyboard::IsCanceled() const {
  return CallKeyboard<bool>("isCanceled");
}

bool AndroidKeyboard::IsOpen() const {
  return CallKeyboard<bool>("isOpen");
}

bool AndroidKeyboard::IsVisible() const {
  return CallKeyboard<bool>("isVisible");
}

String AndroidKeyboard::Text() const {
  return CallKeyboard<String>("getText");
}

void AndroidKeyboard::SetText(const String& text) {
  CallKeyboard("setText", text);
}

int AndroidKeyboard::KeyboardHeight() const {
  const auto pixels = static_cast<float>(CallKeyboard<int>("getKeyboardHeight"));
  // Guards the division below.
  if (Screen::height() == 0) return 0;
  // Scales pixels to the standard height: 600 pixels on a 1080 by 1920 screen give 600 * 1136 /
  // 1920 = 355.
  return ToInt(pixels * static_cast<float>(standardScreenHeight()) /
               static_cast<float>(Screen::height()));
}

void AndroidKeyboard::Open() {
  CallKeyboard("open");
}

void AndroidKeyboard::Close() {
  CallKeyboard("close");
}

void AndroidKeyboard::SetInputAndSendBtnLayout(float leftPadding, float inputAreaWidth,
                                               float sendBtnWidth, float rightPadding,
                                               float inputAreaHeight) {
  // Five floats passed by position: the compiler would not notice two of them swapped.
  CallKeyboard("setInputAndSendBtnLayout", leftPadding, inputAreaWidth, sendBtnWidth, rightPadding,
               inputAreaHeight);
}

void AndroidKeyboard::DropReferences() {
  // Lets go of the listeners before the base class drops its own references.
  onSendButtonClickEvent = nullptr;
  Super::DropReferences();
}

}  // namespace kr
