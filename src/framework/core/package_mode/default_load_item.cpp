/*
 * Formats a load item's state as one line of text, with the next item's `url` left empty unless
 * that item is alive and `instanceIDAquired` is set.
 */
#include "framework/core/package_mode/default_load_item.h"

#include <fmt/core.h>

#include "base/values.h"

namespace kr {

String DefaultLoadItem::ToString() const {
  const Ref<AbstractLoadItem> following = next.Lock();
  return fmt::format("objRef: {}, path: {}, id: {}, inRecycle: {}, next: {}", objRefCount, url,
                     instanceID, ValueText(inRecycle).text(),
                     following && following->instanceIDAquired ? following->url : "");
}

}  // namespace kr
