/*
 * Binds CameraShake for scripts, which hand over settings as separate arguments where the C++
 * calls take them as one object. Spelled packs the nine arguments into that object and forwards
 * it, with or without a callback. Setting reaches into the settings that a shake holds, so that
 * they appear as properties of the shake itself. Describe lists these beside the short forms, and
 * AddCameraShakeRows registers the type together with one delegate type.
 */
#include "platform/packages/camera_shake/camera_shake.h"

#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/rendering/components/camera.h"

namespace kr {
namespace {

/// Scripts pass a shake's settings one by one. `Done` is the callback, or nothing.
template <class... Done>
struct Spelled {
  // Done is either an empty pack or a single Action<>, so one body serves two rows: Spelled<>
  // takes nine arguments and Spelled<Action<>> takes ten.
  static void ShakeEvery(ShakeAxes axes, int swings, Vector3 position, Vector3 rotation,
                         float distance, float speed, float decay, float guiFactor, bool scaled,
                         Done... done) {
    // The braces fill the settings by position, so this order has to match the one that the
    // settings type expects. Position and rotation are both Vector3, and the four values after
    // them are all float, so swapped neighbours would still compile and merely shake differently.
    CameraShake::ShakeEvery(
        {axes, swings, position, rotation, distance, speed, decay, guiFactor, scaled}, done...);
  }
  // The receiver stands first because this is a static function bound as an instance method. It
  // does not appear in the script label, which starts at axes.
  static void Shake(CameraShake& self, ShakeAxes axes, int swings, Vector3 position,
                    Vector3 rotation, float distance, float speed, float decay, float guiFactor,
                    bool scaled, Done... done) {
    self.Shake({axes, swings, position, rotation, distance, speed, decay, guiFactor, scaled},
               done...);
  }
};

// Field points to a member of ShakeSettings, and the result is a reference to that member inside
// self.settings. For example, Setting<&ShakeSettings::speed>(shake) is shake.settings.speed, so a
// write through it changes the shake's own settings and not a copy.
template <auto Field>
auto& Setting(CameraShake& self) {
  return self.settings.*Field;
}

void Describe(Wrap<CameraShake>& w) {
  w.Constructor<>();
  w.Static<&CameraShake::GetEnabled>("GetEnabled", 3482846910);
  // ShakeEvery is overloaded, so its bare name does not say which form to bind. The call inside
  // the lambda settles that.
  w.Static(
      "ShakeEvery", [] { CameraShake::ShakeEvery(); }, 579266369);
  w.Static<&Spelled<>::ShakeEvery>(
      "ShakeEvery(axes, swings, position, rotation, distance, speed, decay, guiFactor, scaled)",
      2890129784);
  w.Static<Overload<const Action<>&>(&CameraShake::ShakeEvery)>("ShakeEvery(done)", 4154939792);
  w.Static<&Spelled<Action<>>::ShakeEvery>(
      "ShakeEvery(axes, swings, position, rotation, distance, speed, decay, guiFactor, scaled, "
      "done)",
      3310212318);
  // CancelEvery is a single function with a default for seconds. A function pointer loses default
  // arguments, so the short form needs a lambda, while the row below can use the pointer and
  // always asks for the seconds.
  w.Static(
      "CancelEvery", [] { CameraShake::CancelEvery(); }, 2475886457);
  w.Static<&CameraShake::CancelEvery>("CancelEvery(seconds)", 1910710494);
  w.Method<&CameraShake::IsShaking>("IsShaking", 1581002449);
  w.Method<&CameraShake::IsCancelling>("IsCancelling", 1644679196);
  w.Method(
      "Shake", [](CameraShake& self) { self.Shake(); }, 1528129282);
  w.Method<&Spelled<>::Shake>(
      "Shake(axes, swings, position, rotation, distance, speed, decay, guiFactor, scaled)",
      815679000);
  w.Method<Overload<const Action<>&>(&CameraShake::Shake)>("Shake(done)", 728963387);
  w.Method<&Spelled<Action<>>::Shake>(
      "Shake(axes, swings, position, rotation, distance, speed, decay, guiFactor, scaled, "
      "done)",
      2913006482);
  // Works like CancelEvery: the lambda keeps the default for seconds, which the pointer in the
  // next row cannot carry.
  w.Method(
      "Cancel", [](CameraShake& self) { self.Cancel(); }, 1832819113);
  w.Method<&CameraShake::Cancel>("Cancel(seconds)", 2537140675);
  w.Method<&CameraShake::BeginGui>("BeginGui", 3070521439);
  w.Method<&CameraShake::EndGui>("EndGui", 421286067);
  // An area moves laid-out controls and placed ones alike.
  w.Method<&CameraShake::BeginGui>("BeginGuiLayout", 174911589);
  w.Method<&CameraShake::EndGui>("EndGuiLayout", 2132754880);

  w.AutoProperty<&CameraShake::cameras>("cameras", 4074625423, 804062560);
  // From here to followsTimeScale the values live in the settings object, while cameras and
  // guiRect belong to CameraShake itself. Scripts see them side by side on the shake.
  w.AutoProperty<&Setting<&ShakeSettings::axes>>("axes", 3096289853, 943083971);
  w.AutoProperty<&Setting<&ShakeSettings::swings>>("swings", 3059784042, 899955731);
  w.AutoProperty<&Setting<&ShakeSettings::positionAmount>>("positionAmount", 2736864650, 42703883);
  w.AutoProperty<&Setting<&ShakeSettings::rotationAmount>>("rotationAmount", 3992837409,
                                                           1914827365);
  w.AutoProperty<&Setting<&ShakeSettings::distance>>("distance", 1461223668, 2543311707);
  w.AutoProperty<&Setting<&ShakeSettings::speed>>("speed", 3181998779, 2772212978);
  w.AutoProperty<&Setting<&ShakeSettings::decay>>("decay", 3908431016, 2586873485);
  w.AutoProperty<&Setting<&ShakeSettings::guiFactor>>("guiFactor", 749284584, 2889777485);
  w.AutoProperty<&Setting<&ShakeSettings::followsTimeScale>>("followsTimeScale", 3916772059,
                                                             4216464851);
  w.AutoProperty<&CameraShake::guiRect>("guiRect", 2185530448, 2814047624);

  w.Event<&CameraShake::started>("started", 2928599019, 248790345);
  w.Event<&CameraShake::finished>("finished", 2726972930, 2167649434);
  w.Event<&CameraShake::beforeStep>("beforeStep", 2770743622, 2049555793);
  w.Event<&CameraShake::afterStep>("afterStep", 3915818206, 3628628842);
  w.Event<&CameraShake::displaced>("displaced", 4106241841, 3860350141);
}

}  // namespace

void AddCameraShakeRows(Rows& rows) {
  rows.Add<CameraShake>(Describe);
  // The delegate type gets a row of its own beside the class. Its text names the arguments in
  // order, position before rotation.
  AddDelegate<Action<Vector3, Quaternion>>(rows, "(position, rotation)");
}

}  // namespace kr
