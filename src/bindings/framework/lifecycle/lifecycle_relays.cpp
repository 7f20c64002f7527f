#include "bindings/invokers/typed_invoker.h"
#include "framework/components/lifecycle/execute_events_extension.h"
#include "framework/components/lifecycle/mono_event_listener.h"
#include "framework/components/lifecycle/mono_visible_event_listener.h"
#include "framework/components/lifecycle/ui_update_event_listener.h"
#include "framework/components/lifecycle/unique_mono_event_listener.h"
#include "platform/engine/scene/game_object.h"

namespace kr {
namespace {

void Describe(Wrap<MonoEventListener>& w) {
  w.Constructor<>();
  w.Static<&MonoEventListener::Get>("Get(go)", 3061350655);
  w.Field<&MonoEventListener::onStart>("onStart", 213952672);
  w.Field<&MonoEventListener::onFixedUpdate>("onFixedUpdate", 213952672);
  w.Field<&MonoEventListener::onUpdate>("onUpdate", 213952672);
  w.Field<&MonoEventListener::onLateUpdate>("onLateUpdate", 213952672);
  w.Field<&MonoEventListener::onEnable>("onEnable", 213952672);
  w.Field<&MonoEventListener::onDisable>("onDisable", 213952672);
  w.Field<&MonoEventListener::onDestroy>("onDestroy", 213952672);
  w.Field<&MonoEventListener::onBecameVisible>("onBecameVisible", 213952672);
  w.Field<&MonoEventListener::onBecameInvisible>("onBecameInvisible", 213952672);
}

void Describe(Wrap<MonoVisibleEventListener>& w) {
  w.Constructor<>();
  w.Static<&MonoVisibleEventListener::Get>("Get(go)", 3087793623);
  w.Field<&MonoVisibleEventListener::onEnable>("onEnable", 213952672);
  w.Field<&MonoVisibleEventListener::onDisable>("onDisable", 213952672);
  w.Field<&MonoVisibleEventListener::onDestroy>("onDestroy", 213952672);
}

void Describe(Wrap<UIUpdateEventListener>& w) {
  w.Constructor<>();
  w.Static<&UIUpdateEventListener::Get>("Get(go)", 152937878);
  w.Event<&UIUpdateEventListener::updateEvent>("updateEvent", 4233218075, 2885864488);
}

void Describe(Wrap<UniqueMonoEventListener>& w) {
  using Relay = UniqueMonoEventListener;
  w.Constructor<>();
  w.Static<&Relay::ClearAll>("ClearAll", 1972831050);
  w.Property<&Relay::instance>("instance", 2125749613);
  w.Field<&Relay::scriptOnStart>("scriptOnStart", 4231947744);
  w.Field<&Relay::scriptOnFixedUpdate>("scriptOnFixedUpdate", 4231947744);
  w.Field<&Relay::scriptOnUpdate>("scriptOnUpdate", 4231947744);
  w.Field<&Relay::scriptOnLateUpdate>("scriptOnLateUpdate", 4231947744);
  w.Field<&Relay::scriptOnApplicationFocus>("scriptOnApplicationFocus", 2234491769);
  w.Field<&Relay::scriptOnApplicationPause>("scriptOnApplicationPause", 2234491769);
  w.Field<&Relay::scriptOnApplicationQuit>("scriptOnApplicationQuit", 872661320);
  w.Field<&Relay::scriptOnEndOfFrame>("scriptOnEndOfFrame", 872661320);
  w.Field<&Relay::scriptOnNativePluginMessage>("scriptOnNativePluginMessage", 2547717520);
  w.Field<&Relay::onApplicationQuit>("onApplicationQuit", 872661320);
}

void Describe(Wrap<UpdateTimeInfo>& w) {
  w.Field<&UpdateTimeInfo::frameCount>("frameCount");
  w.Field<&UpdateTimeInfo::timeScale>("timeScale");
  w.Field<&UpdateTimeInfo::smoothDeltaTime>("smoothDeltaTime");
  w.Field<&UpdateTimeInfo::fixedDeltaTime>("fixedDeltaTime");
  w.Field<&UpdateTimeInfo::fixedUnscaledDeltaTime>("fixedUnscaledDeltaTime");
  w.Field<&UpdateTimeInfo::unscaledDeltaTime>("unscaledDeltaTime");
  w.Field<&UpdateTimeInfo::fixedUnscaledTime>("fixedUnscaledTime");
  w.Field<&UpdateTimeInfo::unscaledTime>("unscaledTime");
  w.Field<&UpdateTimeInfo::fixedTime>("fixedTime");
  w.Field<&UpdateTimeInfo::deltaTime>("deltaTime");
  w.Field<&UpdateTimeInfo::timeSinceLevelLoad>("timeSinceLevelLoad");
  w.Field<&UpdateTimeInfo::time>("time");
}

void Describe(Wrap<ExecuteEventsExtension>& w) {
  using Events = ExecuteEventsExtension;
  using enum EventKind;
  w.Static<&Events::Execute<PointerClick>>("ExecuteClickHandler(go, eventData)", 3965011763);
  w.Static<&Events::Execute<BeginDrag>>("ExecuteBeginDragHandler(go, eventData)", 871112262);
  w.Static<&Events::Execute<EndDrag>>("ExecuteEndDragHandler(go, eventData)", 3654797817);
  w.Static<&Events::Execute<Drag>>("ExecuteDragHandler(go, eventData)", 1051397590);
  w.Static<&Events::Execute<PointerDown>>("ExecutePointDownHandler(go, eventData)", 1653957492);
  w.Static<&Events::Execute<PointerUp>>("ExecutePointUpHandler(go, eventData)", 2250967911);
  w.Static<&Events::GetEventHandler<PointerClick>>("GetClickEventHandler(root)", 3854935507);
  w.Static<&Events::GetEventHandler<BeginDrag>>("GetBeginDragEventHandler(root)", 3927183876);
  w.Static<&Events::GetEventHandler<Drag>>("GetDragEventHandler(root)", 4072593503);
  w.Static<&Events::GetEventHandler<EndDrag>>("GetEndDragEventHandler(root)", 1068914121);
}

}  // namespace

void AddLifecycleRelayRows(Rows& rows) {
  rows.Add<MonoEventListener>(Describe);
  rows.Add<MonoVisibleEventListener>(Describe);
  rows.Add<UIUpdateEventListener>(Describe);
  rows.Add<UniqueMonoEventListener>(Describe);
  rows.Add<UpdateTimeInfo>(Describe);
  rows.Add<ExecuteEventsExtension>(Describe);
  AddDelegate<Action<UpdateTimeInfo>>(rows, "(timeInfo)");
  AddDelegate<Action<Ref<GameObject>>>(rows, "(gameObject)");
  AddDelegate<Action<bool>>(rows, "(value)");
}

}  // namespace kr
