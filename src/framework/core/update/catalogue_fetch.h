#pragma once

#include <optional>
#include <string>

#include "base/ref.h"

namespace kr {

class WebRequest;

/// Fetches the remote catalogue into memory, trying again after an error or a stall.
class CatalogueFetch {
 public:
  /// Room for about two million entries. A server that sends more is not sending a catalogue.
  static constexpr uint64_t kLongestCatalogue = 128 * 1024 * 1024;

  CatalogueFetch(std::string url, int attempts);
  CatalogueFetch(const CatalogueFetch&) = delete;
  CatalogueFetch& operator=(const CatalogueFetch&) = delete;
  ~CatalogueFetch();

  /// Once a frame, until it gives false. A `timeout` of 0 or less waits for ever.
  bool Continue(int timeout);

  /// Nothing if every attempt failed.
  std::optional<std::string> TakeBytes() { return std::move(bytes_); }

 private:
  void Send();
  bool HasStalled(int timeout);

  const std::string url_;
  int attemptsLeft_;
  Ref<WebRequest> request_;
  uint64_t lastByteCount_ = 0;
  float stallTime_ = 0;
  std::optional<std::string> bytes_;
};

}  // namespace kr
