#pragma once

#include <memory>

#include "base/array.h"
#include "platform/engine/rendering/device/gpu_buffer.h"

namespace kr {

/// Elements on the device that shaders reach as a storage block. It starts as zeros.
class GraphicsBuffer : public Extends<GraphicsBuffer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.GraphicsBuffer", Module::Engine);

  /// `stride` is the size of an element in bytes, a multiple of 4.
  GraphicsBuffer(int count, int stride);

  int count() const { return count_; }
  int stride() const { return stride_; }
  size_t byteSize() const { return static_cast<size_t>(count_) * stride_; }

  /// Frees the storage; using the buffer afterwards throws.
  void Dispose() { storage_.reset(); }
  bool IsValid() const { return storage_ != nullptr; }

  /// Both start at the first element and may stop short of the last. Reading waits for the device.
  void Write(std::span<const std::byte> bytes);
  void Read(std::span<std::byte> bytes) const;
  /// The same for an array of numbers or of plain structs.
  void SetData(const Ref<ArrayObject>& data) { Write(BytesOf(*data)); }
  void GetData(const Ref<ArrayObject>& data) const { Read(BytesOf(*data)); }

  GpuBuffer& Resident() const;

  /// Throws for elements that are more than their bytes.
  static std::span<std::byte> BytesOf(const ArrayObject& array);

 private:
  int count_;
  int stride_;
  std::unique_ptr<GpuBuffer> storage_;
};

/// A buffer that compute shaders read and write.
class ComputeBuffer : public Extends<ComputeBuffer, GraphicsBuffer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ComputeBuffer", Module::Engine);

  ComputeBuffer(int count, int stride) : Extends(count, stride) {}
};

}  // namespace kr
