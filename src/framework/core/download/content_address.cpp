/*
 * Builds the address by inserting the version between a file's name and its extension.
 */
#include "framework/core/download/content_address.h"

#include <fmt/core.h>

namespace kr {

std::string ContentAddress(std::string_view prefix, std::string_view relativeUrl,
                           std::string_view version, bool usePlatform) {
  // Without a dot, `npos` is cut to the length: "data" becomes "data_abc".
  const size_t extension = std::min(relativeUrl.rfind('.'), relativeUrl.size());
  return fmt::format("{}{}{}_{}{}", prefix, usePlatform ? "/APP/assets-android/" : "/",
                     relativeUrl.substr(0, extension), version, relativeUrl.substr(extension));
}

}  // namespace kr
