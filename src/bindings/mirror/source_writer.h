#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace kr {

/// Builds indented C# text.
class SourceWriter {
 public:
  template <class... Args>
  void Line(fmt::format_string<Args...> format, Args&&... args) {
    if (std::exchange(gapWanted_, false) && !text_.ends_with("{\n")) text_ += '\n';
    text_.append(4 * depth_, ' ');
    text_ += fmt::vformat(format, fmt::make_format_args(args...)) + '\n';
  }

  /// A line, and the opening brace below it.
  template <class... Args>
  void Open(fmt::format_string<Args...> format, Args&&... args) {
    Line(format, std::forward<Args>(args)...);
    Line("{{");
    ++depth_;
  }

  void Close() {
    gapWanted_ = false;
    --depth_;
    Line("}}");
  }

  void CloseAll() {
    while (depth_ > 0) Close();
  }

  /// One blank line, if more follows within the block.
  void Gap() { gapWanted_ = true; }

  const std::string& text() const { return text_; }

 private:
  std::string text_;
  size_t depth_ = 0;
  bool gapWanted_ = false;
};

}  // namespace kr
