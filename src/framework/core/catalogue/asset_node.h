#pragma once

#include "base/array.h"

namespace kr {

/// One entry of the catalogue: a file of the asset store, or a name for something inside one.
class AssetNode final : public Extends<AssetNode> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Korvalith.AssetNode", Module::Framework);

  /// The file's path below the asset root.
  const String& url() const { return url_; }
  void setUrl(String url) { url_ = std::move(url); }

  /// The checksum text, which serves as the file's version.
  const String& md5() const { return md5_; }
  void setMd5(String md5) { md5_ = std::move(md5); }

  uint64_t size() const { return size_; }
  void setSize(uint64_t size) { size_ = size; }

  /// The size on the content server; 0 if the file is stored as it is.
  uint64_t compressedSize() const { return compressedSize_; }
  void setCompressedSize(uint64_t size) { compressedSize_ = size; }

  /// Positions in the same list; may be null.
  const Array<int>& dependIndexes() const { return dependIndexes_; }
  void setDependIndexes(Array<int> indexes) { dependIndexes_ = std::move(indexes); }

  /// The entry has no file of its own.
  bool placeHolder() const { return placeHolder_; }
  void setPlaceHolder(bool placeHolder) { placeHolder_ = placeHolder; }

  /// Of the plain file; 0 if it is not to be checked, which is how an entry that gives none reads.
  /// A file whose CRC-32 is 0 is then checked by its size alone.
  uint32_t crc32() const { return crc32_; }
  void setCrc32(uint32_t crc32) { crc32_ = crc32; }

  bool otherDepend() const { return otherDepend_; }
  void setOtherDepend(bool otherDepend) { otherDepend_ = otherDepend; }

  bool compressed() const { return compressedSize_ != 0 && compressedSize_ != size_; }

  String id;

 private:
  String url_;
  String md5_;
  uint64_t size_ = 0;
  uint64_t compressedSize_ = 0;
  Array<int> dependIndexes_;
  uint32_t crc32_ = 0;
  bool placeHolder_ = false;
  bool otherDepend_ = false;
};

}  // namespace kr
