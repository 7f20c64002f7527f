#include "platform/engine/input/input.h"
#include "bindings/wrap/rows.h"
#include "bindings/wrap/wrap.h"
#include "platform/engine/input/compass.h"
#include "platform/engine/input/gyroscope.h"
#include "platform/engine/input/on_screen_keyboard.h"
#include "platform/engine/services/system_info.h"

namespace kr {
namespace {

void Describe(Wrap<Input>& w) {
  w.Static<&Input::IsMouseButtonHeld>("IsMouseButtonHeld(button)");
  w.Static<&Input::WasMouseButtonPressed>("WasMouseButtonPressed(button)");
  w.Static<&Input::WasMouseButtonReleased>("WasMouseButtonReleased(button)");
  w.Static<&Input::GetTouch>("GetTouch(index)");
  w.Static<&Input::IsKeyHeld>("IsKeyHeld(key)");
  w.Static<&Input::WasKeyPressed>("WasKeyPressed(key)");
  w.Static<&Input::WasKeyReleased>("WasKeyReleased(key)");
  w.Property<&Input::mousePresent>("mousePresent");
  w.Property<&Input::mousePosition>("mousePosition");
  w.Property<&Input::scrollDelta>("scrollDelta");
  w.Property<&Input::touchCount>("touchCount");
  w.Property<&Input::touches>("touches");
  w.Property<&Input::multiTouchEnabled, &Input::setMultiTouchEnabled>("multiTouchEnabled");
  w.Static<&Input::ReleaseAll>("ReleaseAll");
  w.Static<&Input::GetAccelerationEvent>("GetAccelerationEvent(index)");
  w.Property<&Input::anyKeyHeld>("anyKeyHeld");
  w.Property<&Input::anyKeyPressed>("anyKeyPressed");
  w.Property<&Input::accelerationEventCount>("accelerationEventCount");
  w.Property<&Input::compensateSensors, &Input::setCompensateSensors>("compensateSensors");
  w.Property<&Input::typedText>("typedText");
  w.Property<&Input::acceleration>("acceleration");
  w.Property<&Input::accelerationEvents>("accelerationEvents");
  w.Property<&Input::gyroscope>("gyroscope");
  w.Property<&Input::compass>("compass");
  w.Static("IsKeyHeld(name)",
           [](std::string_view name) { return Input::IsKeyHeld(KeyFromName(name)); });
  w.Static("WasKeyPressed(name)",
           [](std::string_view name) { return Input::WasKeyPressed(KeyFromName(name)); });
  w.Static("WasKeyReleased(name)",
           [](std::string_view name) { return Input::WasKeyReleased(KeyFromName(name)); });
  w.Static<&Input::IsButtonHeld>("IsButtonHeld(name)");
  w.Static<&Input::WasButtonPressed>("WasButtonPressed(name)");
  w.Static<&Input::WasButtonReleased>("WasButtonReleased(name)");
  w.Static<&Input::GetAxis>("GetAxis(name)");
  w.Static<&Input::GetAxisRaw>("GetAxisRaw(name)");
  w.Static<&Input::ResetAxes>("ResetInputAxes");
  w.Static("GetJoystickNames", [] { return Array<String>::OfLength(0); });
  w.Property<&Input::simulateMouseWithTouches, &Input::setSimulateMouseWithTouches>(
      "simulateMouseWithTouches");
  w.Property<&Input::backButtonLeavesApp, &Input::setBackButtonLeavesApp>("backButtonLeavesApp");
  w.Property<&Input::deviceOrientation>("deviceOrientation");
  // Touches arrive with their pressure; a stylus is never told apart from a finger.
  w.Property("touchSupported", [] { return true; });
  w.Property("touchPressureSupported", [] { return true; });
  w.Property("stylusTouchSupported", [] { return false; });
  w.Property<&SystemInfo::supportsGyroscope>("isGyroAvailable");
  w.Property<&Input::imeCompositionMode, &Input::setImeCompositionMode>("imeCompositionMode");
  w.Property("compositionString", [] { return String(""); });
  w.Property("imeIsSelected", [] { return false; });
  w.Property<&Input::compositionCursorPosition, &Input::setCompositionCursorPosition>(
      "compositionCursorPos");
}

void Describe(Wrap<Touch>& w) {
  w.AutoProperty<&Touch::fingerId>("fingerId");
  w.AutoProperty<&Touch::position>("position");
  w.AutoProperty<&Touch::deltaPosition>("deltaPosition");
  w.AutoProperty<&Touch::deltaTime>("deltaTime");
  w.AutoProperty<&Touch::tapCount>("tapCount");
  w.AutoProperty<&Touch::phase>("phase");
  w.AutoProperty<&Touch::pressure>("pressure");
  w.AutoProperty<&Touch::rawPosition>("rawPosition");
  w.AutoProperty<&Touch::maximumPossiblePressure>("maximumPossiblePressure");
  w.AutoProperty<&Touch::type>("type");
  w.AutoProperty<&Touch::altitudeAngle>("altitudeAngle");
  w.AutoProperty<&Touch::azimuthAngle>("azimuthAngle");
  w.AutoProperty<&Touch::radius>("radius");
  w.AutoProperty<&Touch::radiusVariance>("radiusVariance");
  w.Property<&Touch::isOver>("isOver");
}

void Describe(Wrap<AccelerationEvent>& w) {
  w.Property<&AccelerationEvent::acceleration>("acceleration");
  w.Property<&AccelerationEvent::deltaTime>("deltaTime");
}

void Describe(Wrap<Gyroscope>& w) {
  w.AutoProperty<&Gyroscope::enabled>("enabled");
  w.Property<&Gyroscope::attitude>("attitude");
  w.Property<&Gyroscope::rotationRate>("rotationRate");
  w.Property<&Gyroscope::gravity>("gravity");
  w.Property<&Gyroscope::userAcceleration>("userAcceleration");
  w.AutoProperty<&Gyroscope::updateInterval>("updateInterval");
  // The readings are injected, so they carry no drift to take out.
  w.Property<&Gyroscope::rotationRate>("rotationRateUnbiased");
}

void Describe(Wrap<Compass>& w) {
  w.AutoProperty<&Compass::enabled>("enabled");
  w.Property<&Compass::heading>("heading");
  w.Property<&Compass::timestamp>("timestamp");
  w.Property<&Compass::heading>("magneticHeading");
  // Without a location there is no declination to correct for.
  w.Property<&Compass::heading>("trueHeading");
  w.Property<&Compass::headingAccuracy>("headingAccuracy");
  w.Property<&Compass::rawVector>("rawVector");
}

void Describe(Wrap<OnScreenKeyboard>& w) {
  w.Static<Overload<String, bool>(&OnScreenKeyboard::Open)>("Open(text, multiline)");
  w.Static("Open(text)", [](const String& text) { return OnScreenKeyboard::Open(text, false); });
  w.Method<&OnScreenKeyboard::Close>("Close");
  w.Property<&OnScreenKeyboard::isAnyVisible>("isAnyVisible");
  w.Property<&OnScreenKeyboard::status>("status");
  w.Property<&OnScreenKeyboard::active, &OnScreenKeyboard::setActive>("active");
  w.Property<&OnScreenKeyboard::done>("done");
  w.Property<&OnScreenKeyboard::wasCancelled>("wasCancelled");
  w.Property<&OnScreenKeyboard::multiline>("multiline");
  w.AutoProperty<&OnScreenKeyboard::text>("text");
  w.AutoProperty<&OnScreenKeyboard::characterLimit>("characterLimit");
  using Kind = OnScreenKeyboard::Kind;
  w.Static("Open(text, kind)", [](const String& text, Kind kind) {
    return OnScreenKeyboard::Open(text, {.kind = kind});
  });
  w.Static("Open(text, kind, multiline)", [](const String& text, Kind kind, bool multiline) {
    return OnScreenKeyboard::Open(text, {.kind = kind, .multiline = multiline});
  });
  w.Static("Open(text, kind, multiline, secure)", [](const String& text, Kind kind, bool multiline,
                                                     bool secure) {
    return OnScreenKeyboard::Open(text, {.kind = kind, .multiline = multiline, .secure = secure});
  });
  w.Static(
      "Open(text, kind, multiline, secure, placeholder, characterLimit)",
      [](const String& text, Kind kind, bool multiline, bool secure, const String& placeholder,
         int characterLimit) {
        return OnScreenKeyboard::Open(text, {kind, multiline, secure, placeholder, characterLimit});
      });
  w.Property<&OnScreenKeyboard::kind>("type");
  w.Property<&OnScreenKeyboard::secure>("secure");
  w.Property<&OnScreenKeyboard::placeholder>("placeholder");
  w.Property<&OnScreenKeyboard::selection, &OnScreenKeyboard::setSelection>("selection");
  w.Property<&OnScreenKeyboard::area>("area");
  w.AutoProperty<&OnScreenKeyboard::hideInput>("hideInput");
  w.Property("isSupported", [] { return true; });
}

}  // namespace

void AddInputRows(Rows& rows) {
  rows.Add<Input>(Describe);
  rows.Add<Touch>(Describe);
  rows.Add<AccelerationEvent>(Describe);
  rows.Add<Gyroscope>(Describe);
  rows.Add<Compass>(Describe);
  rows.Add<OnScreenKeyboard>(Describe);
}

}  // namespace kr
