#pragma once

#include <optional>
#include <string>

#include "base/string.h"

namespace kr {

class AssetNode;

/// A download in "TempAssets". A ".block" marker lies beside it for as long as it is incomplete,
/// so what one attempt or one process has finished, the next need not fetch again.
class TempFile {
 public:
  /// Both throw for a name that would lead out of `folder`.
  static TempFile OfEntry(const std::string& folder, const AssetNode& entry);
  static TempFile OfCatalogue(const std::string& folder, const String& id);

  const std::string& path() const { return path_; }

  bool isComplete() const;
  /// Complete, and as long as the entry says. A power cut can leave a file its length without its
  /// bytes, so what this passes is still to be read back before it counts.
  bool Holds(const AssetNode& entry) const;
  /// The content, if it is complete and has that MD5 text. One that has another is deleted.
  std::optional<std::string> ReadIfDigestIs(const String& md5) const;

  /// Makes the folder too, which every successful update deletes.
  void MarkIncomplete() const;
  void MarkComplete() const;

 private:
  explicit TempFile(std::string path) : path_(std::move(path)) {}

  std::string marker() const { return path_ + ".block"; }

  std::string path_;
};

}  // namespace kr
