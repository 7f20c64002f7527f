#pragma once

#include <filesystem>
#include <string_view>

namespace kr {

/// The fuzzer's own folder below the temporary folder ($TMPDIR, or /tmp), named after the fuzzer
/// and its process so that fuzzers running side by side keep apart. Made empty on first use, and
/// removed when the fuzzer exits. A fuzzer has one.
std::filesystem::path FuzzScratchFolder(std::string_view fuzzer);

}  // namespace kr
