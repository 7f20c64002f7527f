/*
 * Builds the exception with which GetNamed reports that FindNamed found nothing.
 */
#include "platform/packages/skeletal/named_item.h"

#include <fmt/format.h>

namespace kr::skeletal {

void ThrowNotFound(std::string_view kind, std::string_view name) {
  throw ArgumentException(fmt::format("There is no {} named '{}'.", kind, name));
}

}  // namespace kr::skeletal
