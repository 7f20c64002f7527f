/*
 * Moves bytes between arrays and a block of device storage, and checks ranges before the device is
 * touched. The array overloads turn element indices into byte spans and end in the byte-wise Write
 * and Read, which reach the storage through Resident, so a disposed buffer throws there. A staged
 * write takes two calls: BeginWrite records the range and the source, and EndWrite fetches the
 * bytes and sends them.
 */
#include "platform/engine/rendering/compute/graphics_buffer.h"

#include "base/exception.h"

namespace kr {

GraphicsBuffer::GraphicsBuffer(GraphicsBufferTarget target, int count, int stride)
    : target_(target), count_(count), stride_(stride) {
  // A stride of 12 passes, while 0 and 10 throw.
  if (count <= 0 || stride <= 0 || stride % 4 != 0) {
    throw ArgumentException("A buffer needs elements, and their size must be a multiple of 4.");
  }
  CheckCount(count, stride);
  storage_ = std::make_unique<GpuBuffer>();
  storage_->Allocate(byteSize());
  // The vector's bytes are value-initialized, which gives the buffer its zeroed start.
  storage_->Write(0, std::vector<std::byte>(byteSize()));
}

void GraphicsBuffer::Write(size_t offset, std::span<const std::byte> bytes) {
  CheckRange(static_cast<int64_t>(offset), static_cast<int64_t>(bytes.size()), byteSize());
  Resident().Write(offset, bytes);
}

void GraphicsBuffer::Read(size_t offset, std::span<std::byte> bytes) const {
  CheckRange(static_cast<int64_t>(offset), static_cast<int64_t>(bytes.size()), byteSize());
  Resident().Read(offset, bytes);
}

void GraphicsBuffer::SetData(const Ref<ArrayObject>& data, int arrayStart, int bufferStart,
                             int count) {
  const std::span<std::byte> bytes = Elements(*data, arrayStart, count);
  const size_t size = data->elementType().ops().size;
  // The start counts elements of the array's type, not strides: with 4-byte elements, 2 means byte
  // 8 even if the stride is 16.
  Write(CheckCount(bufferStart, size) * size, bytes);
}

void GraphicsBuffer::GetData(const Ref<ArrayObject>& data, int arrayStart, int bufferStart,
                             int count) const {
  const std::span<std::byte> bytes = Elements(*data, arrayStart, count);
  const size_t size = data->elementType().ops().size;
  Read(CheckCount(bufferStart, size) * size, bytes);
}

std::span<std::byte> GraphicsBuffer::Elements(const ArrayObject& array, int start, int count) {
  const std::span<std::byte> all = BytesOf(array);
  CheckRange(start, count, array.length());
  const size_t size = array.elementType().ops().size;
  return all.subspan(static_cast<size_t>(start) * size, static_cast<size_t>(count) * size);
}

void GraphicsBuffer::CopyCount(const Ref<GraphicsBuffer>& source,
                               const Ref<GraphicsBuffer>& destination, int destinationOffset) {
  if (!source) ThrowArgumentNull("source");
  if (!destination) ThrowArgumentNull("destination");
  if (destinationOffset < 0 || destinationOffset % 4 != 0) {
    throw ArgumentException("The offset must be a multiple of 4 bytes.");
  }
  // The counter lives in the object and not in its storage, so a disposed source still has one to
  // copy.
  const uint32_t counter = source->counter_;
  destination->Write(static_cast<size_t>(destinationOffset), std::as_bytes(std::span(&counter, 1)));
}

void GraphicsBuffer::BeginWrite(int start, int count, StagedBytes staged) {
  // Called just for its throw: a disposed buffer opens no write.
  Resident();
  if (openWrite_) throw InvalidOperationException("The buffer is already being written.");
  CheckRange(start, count, static_cast<size_t>(count_));
  openWrite_ = OpenWrite{start, count, std::move(staged)};
}

void GraphicsBuffer::EndWrite(int countWritten) {
  if (!openWrite_) throw InvalidOperationException("The buffer is not being written.");
  const OpenWrite write = std::move(*openWrite_);
  // Closed before the checks below, so that a write that throws does not stay open and block the
  // next BeginWrite.
  openWrite_.reset();
  CheckRange(0, countWritten, static_cast<size_t>(write.count));
  const std::span<const std::byte> bytes = write.staged();
  const size_t length = static_cast<size_t>(countWritten) * stride_;
  if (bytes.size() < length) throw ArgumentException("Fewer bytes were staged than written.");
  // With a start of 4, a stride of 16 and 3 elements written, 48 bytes go to byte 64.
  Write(static_cast<size_t>(write.start) * stride_, bytes.first(length));
}

GpuBuffer& GraphicsBuffer::Resident() const {
  if (!storage_) throw InvalidOperationException("The buffer has been disposed of.");
  return *storage_;
}

std::span<std::byte> GraphicsBuffer::BytesOf(const ArrayObject& array) {
  const Type& element = array.elementType();
  // Bool shares the primitive kind with the numbers, so it is ruled out by its type.
  const bool isNumber = element.kind() == TypeKind::Primitive && &element != &TypeOf<bool>();
  if (!isNumber && element.kind() != TypeKind::BlittableStruct) {
    throw ArgumentException("Only numbers and plain structs can be copied to and from a buffer.");
  }
  return {static_cast<std::byte*>(array.data()), array.length() * element.ops().size};
}

}  // namespace kr
