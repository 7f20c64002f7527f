#include "platform/engine/input/input.h"
#include "bindings/wrap/rows.h"
#include "bindings/wrap/wrap.h"
#include "platform/engine/input/compass.h"
#include "platform/engine/input/gyroscope.h"
#include "platform/engine/input/on_screen_keyboard.h"

namespace kr {
namespace {

void Describe(Wrap<Input>& w) {
  w.Static<&Input::IsMouseButtonHeld>("IsMouseButtonHeld");
  w.Static<&Input::WasMouseButtonPressed>("WasMouseButtonPressed");
  w.Static<&Input::WasMouseButtonReleased>("WasMouseButtonReleased");
  w.Static<&Input::GetTouch>("GetTouch");
  w.Static<&Input::IsKeyHeld>("IsKeyHeld");
  w.Static<&Input::WasKeyPressed>("WasKeyPressed");
  w.Static<&Input::WasKeyReleased>("WasKeyReleased");
  w.Property<&Input::mousePresent>("mousePresent");
  w.Property<&Input::mousePosition>("mousePosition");
  w.Property<&Input::scrollDelta>("scrollDelta");
  w.Property<&Input::touchCount>("touchCount");
  w.Property<&Input::touches>("touches");
  w.Property<&Input::multiTouchEnabled, &Input::setMultiTouchEnabled>("multiTouchEnabled");
  w.Static<&Input::ReleaseAll>("ReleaseAll");
  w.Static<&Input::GetAccelerationEvent>("GetAccelerationEvent");
  w.Property<&Input::anyKeyHeld>("anyKeyHeld");
  w.Property<&Input::anyKeyPressed>("anyKeyPressed");
  w.Property<&Input::accelerationEventCount>("accelerationEventCount");
  w.Property<&Input::compensateSensors, &Input::setCompensateSensors>("compensateSensors");
  w.Property<&Input::typedText>("typedText");
  w.Property<&Input::acceleration>("acceleration");
  w.Property<&Input::accelerationEvents>("accelerationEvents");
  w.Property<&Input::gyroscope>("gyroscope");
  w.Property<&Input::compass>("compass");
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
}

void Describe(Wrap<Compass>& w) {
  w.AutoProperty<&Compass::enabled>("enabled");
  w.Property<&Compass::heading>("heading");
  w.Property<&Compass::timestamp>("timestamp");
}

void Describe(Wrap<OnScreenKeyboard>& w) {
  w.Static<&OnScreenKeyboard::Open>("Open");
  w.Static("Open", [](const String& text) { return OnScreenKeyboard::Open(text, false); });
  w.Method<&OnScreenKeyboard::Close>("Close");
  w.Property<&OnScreenKeyboard::isAnyVisible>("isAnyVisible");
  w.Property<&OnScreenKeyboard::status>("status");
  w.Property<&OnScreenKeyboard::active, &OnScreenKeyboard::setActive>("active");
  w.Property<&OnScreenKeyboard::done>("done");
  w.Property<&OnScreenKeyboard::wasCancelled>("wasCancelled");
  w.Property<&OnScreenKeyboard::multiline>("multiline");
  w.AutoProperty<&OnScreenKeyboard::text>("text");
  w.AutoProperty<&OnScreenKeyboard::characterLimit>("characterLimit");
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
