#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/services/log.h"

namespace kr {

/// Takes the log's lines instead of the terminal for as long as it exists.
class CapturedLog {
 public:
  CapturedLog();
  ~CapturedLog();

  /// How many lines contain the text.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }

  std::vector<std::string> Lines(LogType type) const;
  /// The errors and exceptions, in order.
  std::vector<std::string> Failures() const;
  /// Everything, one line each.
  std::string Text() const;
  void Clear();

 private:
  struct Line {
    LogType type;
    std::string message;
  };

  std::vector<Line> Snapshot() const;

  mutable std::mutex mutex_;
  std::vector<Line> lines_;
};

}  // namespace kr
