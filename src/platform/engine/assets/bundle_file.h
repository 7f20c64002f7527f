#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace kr {

/// The checked contents of a bundle: named files, each of which is one asset. It touches no engine
/// state, so it can be read on any thread.
///
/// All integers are little-endian. The header says how long the body is, so a bundle may lie
/// anywhere inside a larger file.
///
///     header   "KRB1", u32 CRC-32 of the body, u64 size of the body
///     body     for each file: u32 size of its name, the name, u64 size of its data, the data
class BundleFile {
 public:
  /// Contents by name.
  using Contents = std::map<std::string, std::string>;
  using Entries = std::map<std::string_view, std::string_view>;

  /// The bytes of a bundle that holds `contents`.
  static std::string Pack(const Contents& contents);

  /// Reads the bundle that starts at `offset`. Throws if the file is missing, short or damaged.
  static BundleFile Read(const std::string& path, uint64_t offset = 0);

  const Entries& entries() const { return entries_; }

 private:
  explicit BundleFile(std::string body);

  // On the heap, so that `entries_` survives a move.
  std::unique_ptr<const std::string> body_;
  Entries entries_;
};

}  // namespace kr
