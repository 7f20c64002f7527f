#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/ref.h"

struct ImFont;

namespace kr {

class Texture2D;

/// Keeps Dear ImGui's atlas down to the sizes and characters that are used. It cannot change
/// within a frame, so what is new in one frame looks right from the next.
class GuiFonts {
 public:
  static constexpr int kDefaultSize = 16;

  ImFont* OfSize(int size);
  void Require(std::string_view text);

  /// Between frames only.
  void BakeIfOutdated();

 private:
  ImFont* AddFont(int size);
  void UploadAtlas();

  std::map<int, ImFont*> fonts_ = {{kDefaultSize, nullptr}};
  std::set<char16_t> characters_;  ///< Beyond ASCII.
  bool outdated_ = true;
  std::vector<unsigned short> ranges_;
  Ref<Texture2D> texture_;
};

}  // namespace kr
