#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/array.h"
#include "platform/engine/rendering/device/gpu_buffer.h"

namespace kr {

/// What a buffer is for. Every kind is a storage block to shaders here; the kinds are kept.
enum class GraphicsBufferTarget {
  Vertex = 1,
  Index = 2,
  CopySource = 4,
  CopyDestination = 8,
  Structured = 16,
  Raw = 32,
  Append = 64,
  Counter = 128,
  IndirectArguments = 256,
  Constant = 512,
};

constexpr TypeDecl DeclareType(GraphicsBufferTarget) {
  return DeclareEnum("Engine.GraphicsBuffer+Target", Module::Engine, 0);
}

/// The same for a compute buffer.
enum class ComputeBufferType {
  Default = 0,
  Raw = 1,
  Append = 2,
  Counter = 4,
  Constant = 8,
  Structured = 16,
  IndirectArguments = 256,
};

constexpr TypeDecl DeclareType(ComputeBufferType) {
  return DeclareEnum("Engine.ComputeBufferType", Module::Engine, 0);
}

/// Elements on the device that shaders reach as a storage block. It starts as zeros.
class GraphicsBuffer : public Extends<GraphicsBuffer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.GraphicsBuffer", Module::Engine);

  /// `stride` is the size of an element in bytes, a multiple of 4.
  GraphicsBuffer(int count, int stride)
      : GraphicsBuffer(GraphicsBufferTarget::Structured, count, stride) {}
  GraphicsBuffer(GraphicsBufferTarget target, int count, int stride);

  GraphicsBufferTarget target() const { return target_; }
  int count() const { return count_; }
  int stride() const { return stride_; }
  size_t byteSize() const { return static_cast<size_t>(count_) * stride_; }

  /// Frees the storage; using the buffer afterwards throws.
  void Dispose() { storage_.reset(); }
  bool IsValid() const { return storage_ != nullptr; }

  /// Both start at the first element and may stop short of the last. Reading waits for the device.
  void Write(std::span<const std::byte> bytes) { Write(0, bytes); }
  void Read(std::span<std::byte> bytes) const { Read(0, bytes); }
  /// The same from a byte of the buffer; the bytes must lie inside it.
  void Write(size_t offset, std::span<const std::byte> bytes);
  void Read(size_t offset, std::span<std::byte> bytes) const;
  /// The same for an array of numbers or of plain structs.
  void SetData(const Ref<ArrayObject>& data) { Write(BytesOf(*data)); }
  void GetData(const Ref<ArrayObject>& data) const { Read(BytesOf(*data)); }
  /// `count` elements of the array from `arrayStart`, to or from the buffer's bytes that as many
  /// elements of the array's type would take from the element `bufferStart` on.
  void SetData(const Ref<ArrayObject>& data, int arrayStart, int bufferStart, int count);
  void GetData(const Ref<ArrayObject>& data, int arrayStart, int bufferStart, int count) const;

  /// The count that an append or counter buffer holds. Shaders do not move it here: it is what
  /// was set last, and `CopyCount` writes it into another buffer.
  uint32_t counterValue() const { return counter_; }
  void SetCounterValue(uint32_t value) { counter_ = value; }
  /// Writes the source's counter as 4 bytes at a byte offset of the destination.
  static void CopyCount(const Ref<GraphicsBuffer>& source, const Ref<GraphicsBuffer>& destination,
                        int destinationOffset);

  /// Where a write in one piece takes its bytes from when it ends.
  using StagedBytes = std::function<std::span<const std::byte>()>;
  /// Opens a write of `count` elements from `start` whose bytes a script fills in memory of its
  /// own; `EndWrite` sends the first `countWritten` elements of them. Only one may be open.
  void BeginWrite(int start, int count, StagedBytes staged);
  void EndWrite(int countWritten);

  GpuBuffer& Resident() const;

  /// Throws for elements that are more than their bytes.
  static std::span<std::byte> BytesOf(const ArrayObject& array);

 private:
  static std::span<std::byte> Elements(const ArrayObject& array, int start, int count);

  GraphicsBufferTarget target_;
  int count_;
  int stride_;
  uint32_t counter_ = 0;
  std::unique_ptr<GpuBuffer> storage_;
  struct OpenWrite {
    int start;
    int count;
    StagedBytes staged;
  };
  std::optional<OpenWrite> openWrite_;
};

/// A buffer that compute shaders read and write.
class ComputeBuffer : public Extends<ComputeBuffer, GraphicsBuffer> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Engine.ComputeBuffer", Module::Engine);

  ComputeBuffer(int count, int stride) : ComputeBuffer(count, stride, ComputeBufferType::Default) {}
  ComputeBuffer(int count, int stride, ComputeBufferType type)
      : Extends(GraphicsBufferTarget::Structured, count, stride), type_(type) {}

  ComputeBufferType type() const { return type_; }

 private:
  ComputeBufferType type_;
};

}  // namespace kr
