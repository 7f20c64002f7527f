#pragma once

#include <span>
#include <string_view>

namespace kr {

/// A text file that the build compiled into the program (see `kr_embed`).
struct EmbeddedFile {
  std::string_view name;
  std::string_view text;
};

}  // namespace kr
