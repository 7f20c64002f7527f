#pragma once

namespace kr {

/// Tells when the device has finished everything that was issued before the fence was made.
class GpuFence {
 public:
  GpuFence();
  GpuFence(const GpuFence&) = delete;
  GpuFence& operator=(const GpuFence&) = delete;
  ~GpuFence();

  bool passed() const;

 private:
  void* sync_;
};

}  // namespace kr
