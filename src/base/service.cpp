/*
 * Keeps a stack of destroy callbacks and unwinds it; each is popped before it runs, since running
 * it may push others.
 */
#include "base/service.h"

#include <vector>

namespace kr {
namespace {

std::vector<void (*)()>& Destroyers() {
  static auto* destroyers = new std::vector<void (*)()>;
  return *destroyers;
}

}  // namespace

void detail::AtServiceReset(void (*destroy)()) {
  Destroyers().push_back(destroy);
}

void ResetServices() {
  while (!Destroyers().empty()) {
    const auto destroy = Destroyers().back();
    Destroyers().pop_back();
    destroy();
  }
}

}  // namespace kr
