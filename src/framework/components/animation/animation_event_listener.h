#pragma once

#include "base/box.h"
#include "base/delegate.h"
#include "platform/engine/scene/scripted_behaviour.h"

namespace kr {

/// Passes the frame events of the clips that play on its scene object on to delegates.
class AnimationEventListener : public Extends<AnimationEventListener, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("AnimationEventListener", Module::Framework);
  static void Reflect(MemberTable& members);

  using VoidFrameEventDelegate =
      NamedDelegate<"AnimationEventListener+VoidFrameEventDelegate", Module::Framework, void()>;
  using FloatFrameEventDelegate = NamedDelegate<"AnimationEventListener+FloatFrameEventDelegate",
                                                Module::Framework, void(float)>;
  using IntFrameEventDelegate =
      NamedDelegate<"AnimationEventListener+IntFrameEventDelegate", Module::Framework, void(int)>;
  using StringFrameEventDelegate = NamedDelegate<"AnimationEventListener+StringFrameEventDelegate",
                                                 Module::Framework, void(String)>;
  using ObjectFrameEventDelegate = NamedDelegate<"AnimationEventListener+ObjectFrameEventDelegate",
                                                 Module::Framework, void(Ref<Object>)>;

  /// The first listener on or below the object. If there is none, `addNew` puts one beside the
  /// first animator, which is where that animator's events arrive.
  static Ref<AnimationEventListener> Get(const Ref<GameObject>& go, bool addNew = false);

  // Clips call these by name.
  void VoidFrameEvent() { onVoidFrame.Raise(); }
  void FloatFrameEvent(float param) { onFloatFrame.Raise(param); }
  void IntFrameEvent(int param) { onIntFrame.Raise(param); }
  void StringFrameEvent(const String& param) { onStringFrame.Raise(param); }
  void ObjectFrameEvent(const String& param) { onObjectFrame.Raise(BoxValue(param)); }

  VoidFrameEventDelegate onVoidFrame;
  FloatFrameEventDelegate onFloatFrame;
  IntFrameEventDelegate onIntFrame;
  StringFrameEventDelegate onStringFrame;
  ObjectFrameEventDelegate onObjectFrame;

 protected:
  void DropReferences() override;
};

}  // namespace kr
