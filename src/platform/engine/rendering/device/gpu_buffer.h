#pragma once

#include <cstddef>
#include <span>

namespace kr {

/// Bytes on the device. Every range given to it must lie inside it.
class GpuBuffer {
 public:
  GpuBuffer();
  GpuBuffer(const GpuBuffer&) = delete;
  GpuBuffer& operator=(const GpuBuffer&) = delete;
  ~GpuBuffer();

  unsigned name() const { return name_; }
  size_t size() const { return size_; }

  /// Drops the old contents; the new are undefined until they are written.
  void Allocate(size_t size);
  void Write(size_t offset, std::span<const std::byte> bytes);
  /// Waits for the device.
  void Read(size_t offset, std::span<std::byte> bytes) const;
  /// Takes the size and contents of `source` without waiting for the device.
  void CopyFrom(const GpuBuffer& source);
  /// Copies all of `source` to the start of this one, which keeps its size.
  void CopyInto(const GpuBuffer& source);

  void BindAsStorage(int binding) const;

 private:
  unsigned name_ = 0;
  size_t size_ = 0;
};

}  // namespace kr
