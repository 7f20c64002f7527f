#pragma once

#include "platform/packages/skeletal/named_item.h"

namespace kr::skeletal {

/// The values that an event carries to its listeners.
struct EventPayload {
  int intValue = 0;
  float floatValue = 0;
  String stringValue;
  float volume = 1;
  float balance = 0;
};

/// One kind of event, with the payload that its keys start from.
class EventData : public Extends<EventData, NamedItem> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Skeletal.EventData", Module::Game);

  explicit EventData(String name) : Extends(std::move(name)) {}

  EventPayload payload;
  String audioPath;
};

}  // namespace kr::skeletal
