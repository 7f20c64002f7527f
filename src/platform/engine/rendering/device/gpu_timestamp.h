#pragma once

#include <cstdint>
#include <optional>

namespace kr {

/// The device's clock at the moment when it has finished everything issued before this was made.
/// The difference of two is how long the work between them took.
class GpuTimestamp {
 public:
  /// False without a driver too.
  static bool IsSupported();

  /// Throws a not-supported exception where there is no such clock.
  GpuTimestamp();
  GpuTimestamp(const GpuTimestamp&) = delete;
  GpuTimestamp& operator=(const GpuTimestamp&) = delete;
  ~GpuTimestamp();

  /// Empty until the device has got that far. Never waits.
  std::optional<uint64_t> nanoseconds() const;

 private:
  unsigned query_ = 0;
};

}  // namespace kr
