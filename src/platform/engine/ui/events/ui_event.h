#pragma once

#include "base/box.h"
#include "base/list.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/services/ui_callback.h"

namespace kr {

/// A listener that is authored in a template: a reflected method of an object, called by name.
class PersistentListener : public Extends<PersistentListener> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("Engine.Events.PersistentListener", Module::Engine);
  static void Reflect(MemberTable& members);

  /// With the arguments if the method takes them, else without.
  void Call(std::span<Ref<Object>> arguments) const;

  Ref<EngineObject> target;
  String method;
};

/// The part of a UI event that does not depend on its arguments.
class UIEventBase : public Object {
 public:
  static void Reflect(MemberTable& members);

  void AddPersistentListener(const Ref<EngineObject>& target, const String& method);
  int GetPersistentListenerCount() const { return persistent_ ? persistent_->count() : 0; }
  Ref<EngineObject> GetPersistentTarget(int index) const { return persistent_[index]->target; }
  String GetPersistentMethodName(int index) const { return persistent_[index]->method; }

 protected:
  void CallPersistentListeners(std::vector<Ref<Object>> arguments) const;

 private:
  ListRef<Ref<PersistentListener>> persistent_ = New<List<Ref<PersistentListener>>>();
};

/// An event that is an object. Instantiation copies its persistent listeners and not the others.
template <class... Arguments>
class UIEvent : public Extends<UIEvent<Arguments...>, UIEventBase> {
 public:
  static constexpr TypeDecl kType =
      sizeof...(Arguments) == 0 ? DeclareClass("Engine.Events.UIEvent", Module::Engine)
                                : DeclareAbstractClass("Engine.Events.UIEvent", Module::Engine);

  /// Both ignore null.
  void AddListener(const UICallback<Arguments...>& listener) { listeners_ += listener; }
  void RemoveListener(const UICallback<Arguments...>& listener) { listeners_ -= listener; }
  /// The persistent ones stay.
  void RemoveAllListeners() { listeners_ = nullptr; }

  /// Calls the persistent listeners, then those that were added when it began.
  void Invoke(Arguments... arguments) const {
    const UICallback<Arguments...> listeners = listeners_;
    if (this->GetPersistentListenerCount() > 0) {
      this->CallPersistentListeners({BoxValue(arguments)...});
    }
    listeners.Raise(arguments...);
  }

 private:
  UICallback<Arguments...> listeners_;
};

/// Declares an event class in one line:
///
///     using ValueEvent = NamedEvent<"Dial+ValueEvent", Module::Game, UIEvent<float>>;
template <FixedName Name, Module DeclaringModule, class Base>
class NamedEvent : public Extends<NamedEvent<Name, DeclaringModule, Base>, Base> {
 public:
  static constexpr TypeDecl kType = DeclareClass(Name, DeclaringModule);
};

/// Invokes an event that a script may have set to null, or that went with its destroyed owner.
template <class Event, class... Arguments>
void RaiseEvent(const Ref<Event>& event, const Arguments&... arguments) {
  if (event) event->Invoke(arguments...);
}

}  // namespace kr
