/*
 * Collects log messages in memory under a mutex, so that tests can search them. The queries work
 * on a copy from Snapshot, which holds the lock just while copying.
 */
#include "support/captured_log.h"

namespace kr {

CapturedLog::CapturedLog() {
  // The sink keeps a pointer to this object, so the destructor has to remove it.
  Log::SetSink([this](LogType type, std::string_view message, std::string_view) {
    const std::lock_guard lock(mutex_);
    lines_.push_back({type, std::string(message)});
  });
}

CapturedLog::~CapturedLog() {
  Log::SetSink(nullptr);
}

int CapturedLog::Count(std::string_view text) const {
  int count = 0;
  // A line that holds the text twice still counts once.
  for (const Line& line : Snapshot()) count += line.message.find(text) != std::string::npos;
  return count;
}

std::vector<std::string> CapturedLog::Lines(LogType type) const {
  std::vector<std::string> messages;
  for (const Line& line : Snapshot()) {
    if (line.type == type) messages.push_back(line.message);
  }
  return messages;
}

std::vector<std::string> CapturedLog::Failures() const {
  std::vector<std::string> messages;
  for (const Line& line : Snapshot()) {
    // Excludes the two harmless types, so any other type counts as a failure.
    if (line.type != LogType::Log && line.type != LogType::Warning)
      messages.push_back(line.message);
  }
  return messages;
}

std::string CapturedLog::Text() const {
  std::string text;
  for (const Line& line : Snapshot()) text += line.message + "\n";
  return text;
}

void CapturedLog::Clear() {
  const std::lock_guard lock(mutex_);
  lines_.clear();
}

std::vector<CapturedLog::Line> CapturedLog::Snapshot() const {
  const std::lock_guard lock(mutex_);
  return lines_;
}

}  // namespace kr
