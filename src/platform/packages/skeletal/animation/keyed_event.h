/*
 * Ties a moment to the event data that it triggers, and gives it a payload of its own that starts
 * out from that data.
 */
#pragma once

#include "platform/packages/skeletal/data/event_data.h"

namespace kr::skeletal {

/// One occurrence of an event in an animation.
class KeyedEvent : public Extends<KeyedEvent> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.KeyedEvent", Module::Game);

  // The payload is declared first and so initialised first, which is why the null check sits
  // there.
  KeyedEvent(float time, const Ref<EventData>& data)
      : payload(Required(data, "data")->payload), time_(time), data_(data) {}

  float time() const { return time_; }
  const Ref<EventData>& data() const { return data_; }
  String ToString() const override { return data_->name(); }

  EventPayload payload;

 private:
  float time_;
  Ref<EventData> data_;
};

}  // namespace kr::skeletal
