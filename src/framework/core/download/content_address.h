#pragma once

#include <string>
#include <string_view>

namespace kr {

/// Where a version of a file lies on the content server: "Bundles/ui.ab" in version "abc" is at
/// `prefix` + "/APP/assets-android/Bundles/ui_abc.ab", or without the platform's folders.
std::string ContentAddress(std::string_view prefix, std::string_view relativeUrl,
                           std::string_view version, bool usePlatform = true);

}  // namespace kr
