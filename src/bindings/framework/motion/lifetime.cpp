/*
 * Gives scripts access to a group of small components, mostly through their delay or life time
 * values and their targets. Just two of them, AutoHide and ToggleRenderer, also offer methods.
 * AddLifetimeRows pairs each type with the Describe overload that takes its Wrap.
 */
#include "bindings/wrap/rows.h"
#include "framework/components/lifetime/auto_destroy.h"
#include "framework/components/lifetime/auto_hide.h"
#include "framework/components/lifetime/delay_show.h"
#include "framework/components/lifetime/delay_show_target_game_object.h"
#include "framework/components/lifetime/delay_show_target_game_objects.h"
#include "framework/components/lifetime/dont_destroy.h"
#include "framework/components/lifetime/toggle_renderer.h"
#include "platform/engine/rendering/components/renderer.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

void Describe(Wrap<AutoDestroy>& w) {
  w.Constructor<>();
  // The number after a name is optional: this field is bound by name alone, whereas the methods of
  // AutoHide pass one.
  w.Field<&AutoDestroy::lifeTime>("lifeTime");
}

void Describe(Wrap<AutoHide>& w) {
  w.Constructor<>();
  // OnEnable and Update are bound in the same way as Show, so a script can call them directly at a
  // time of its own choosing.
  w.Method<&AutoHide::OnEnable>("OnEnable", 694626709);
  w.Method<&AutoHide::Show>("Show", 317915751);
  w.Method<&AutoHide::Update>("Update", 3217757884);
  w.Field<&AutoHide::delay>("delay");
}

void Describe(Wrap<DelayShow>& w) {
  w.Constructor<>();
  w.Field<&DelayShow::delayTime>("delayTime");
}

void Describe(Wrap<DelayShowTargetGameObject>& w) {
  w.Constructor<>();
  w.Field<&DelayShowTargetGameObject::go>("go");
  w.Field<&DelayShowTargetGameObject::delayTime>("delayTime");
}

void Describe(Wrap<DelayShowTargetGameObjects>& w) {
  w.Constructor<>();
  w.Field<&DelayShowTargetGameObjects::gos>("gos", 301954061);
  w.Field<&DelayShowTargetGameObjects::delayTime>("delayTime");
}

void Describe(Wrap<DontDestroy>& w) {
  // With a constructor and nothing else, scripts can name and create this type but find no members
  // of its own here.
  w.Constructor<>();
}

void Describe(Wrap<ToggleRenderer>& w) {
  w.Constructor<>();
  w.Method<&ToggleRenderer::Toggle>("Toggle", 2714396747);
  w.Field<&ToggleRenderer::target>("target", 4152390381);
}

}  // namespace

void AddLifetimeRows(Rows& rows) {
  rows.Add<AutoDestroy>(Describe);
  rows.Add<AutoHide>(Describe);
  rows.Add<DelayShow>(Describe);
  rows.Add<DelayShowTargetGameObject>(Describe);
  rows.Add<DelayShowTargetGameObjects>(Describe);
  rows.Add<DontDestroy>(Describe);
  rows.Add<ToggleRenderer>(Describe);
}

}  // namespace kr
