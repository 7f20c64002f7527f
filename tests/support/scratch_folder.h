#pragma once

#include <string>

namespace kr {

/// A fresh, empty folder that is deleted with this object.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  /// Writes a file inside, making its folders.
  void Write(const std::string& relative, std::string_view bytes) const;

 private:
  std::string path_;
};

}  // namespace kr
