#pragma once

#include <unordered_map>

#include "base/list.h"
#include "base/out.h"

namespace kr {

/// The places in which files of the asset store are looked for, and some path helpers.
/// Main thread only.
struct FileSysUtil {
  enum class PersistType { Package, Disk };
  friend constexpr TypeDecl DeclareType(PersistType) {
    return DeclareEnum("FileSysUtil+PersistType", Module::Framework);
  }

  /// A folder of the application package or of the disk.
  class SearchPath final : public Extends<SearchPath> {
   public:
    static constexpr TypeDecl kType = DeclareClass("FileSysUtil+SearchPath", Module::Framework);

    /// An empty prefix is the package's root.
    SearchPath(String prefix, PersistType type) : prefix_(std::move(prefix)), persistType_(type) {}

    const String& prefix() const { return prefix_; }
    PersistType persistType() const { return persistType_; }
    bool writable() const { return persistType_ == PersistType::Disk; }

    const std::string& GetFullPath(const std::string& relativePath);

   private:
    String prefix_;
    PersistType persistType_;
    std::unordered_map<std::string, std::string> fullPathMap_;
  };

  using SearchPaths = ListRef<Ref<SearchPath>>;

  /// The list itself is kept and handed out, not a copy. Null until one is set.
  static void SetSearchPath(SearchPaths searchPaths);
  static SearchPaths GetSearchPath();

  /// The content of the first such file along the search paths, or null.
  static Array<uint8_t> ReadAllBytesWithSearchPath(const std::string& relativePath);
  static Array<uint8_t> ReadAllBytesWithSearchPath(const std::string& relativePath,
                                                   Out<String> finalFullPath);

  /// Creates a missing directory. One that exists is deleted, and not made again, if
  /// `deleteExist` is set. Failures are logged.
  static void AssureDirectory(const std::string& path, bool deleteExist);
  /// Creates what comes before the last separator of `path`.
  static void CheckDirectory(const std::string& path);

  static String GetFileName(const String& path);
  static String GetFileNameWithoutExtension(const String& path);
};

}  // namespace kr
