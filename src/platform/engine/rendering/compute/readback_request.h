#pragma once

#include "base/delegate.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"

namespace kr {

/// A buffer's contents as they were when it was asked for, fetched without waiting for the device.
/// It gets done at the start of a later frame, in the order of the requests, and its data is kept
/// for `kFramesKept` frames from then. After that, like one that was never made, it has failed.
struct ReadbackRequest {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.ReadbackRequest", Module::Engine);
  static constexpr int kFramesKept = 8;

  static ReadbackRequest Start(const Ref<GraphicsBuffer>& buffer,
                               const Action<ReadbackRequest>& onDone = nullptr);
  /// Of `size` bytes from the byte `offset`, which must lie inside the buffer.
  static ReadbackRequest Start(const Ref<GraphicsBuffer>& buffer, int size, int offset,
                               const Action<ReadbackRequest>& onDone = nullptr);

  /// True for a failed one too.
  bool done() const;
  bool hasError() const;
  void WaitForCompletion() const;
  /// Finishes it if the device is done with it; frames do that by themselves.
  void Update() const;

  /// A buffer's read-back is one layer, one row of bytes; 0 for a failed one.
  int width() const { return layerDataSize(); }
  int height() const { return hasError() ? 0 : 1; }
  int depth() const { return height(); }
  int layerCount() const { return height(); }
  int layerDataSize() const;

  /// Both fill from the first byte, and throw unless it is done and has that many.
  void Read(std::span<std::byte> bytes) const;
  void GetData(const Ref<ArrayObject>& data) const { Read(GraphicsBuffer::BytesOf(*data)); }

  int id = 0;
};

/// Tells when the device has finished what was issued before it.
struct GraphicsFence {
  static constexpr TypeDecl kType =
      DeclareBlittableStruct("Engine.Rendering.GraphicsFence", Module::Engine);

  static GraphicsFence Insert();

  bool passed() const;

  int id = 0;
};

}  // namespace kr
