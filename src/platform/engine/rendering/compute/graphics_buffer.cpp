#include "platform/engine/rendering/compute/graphics_buffer.h"

#include "base/exception.h"

namespace kr {

GraphicsBuffer::GraphicsBuffer(int count, int stride) : count_(count), stride_(stride) {
  if (count <= 0 || stride <= 0 || stride % 4 != 0) {
    throw ArgumentException("A buffer needs elements, and their size must be a multiple of 4.");
  }
  CheckCount(count, stride);
  storage_ = std::make_unique<GpuBuffer>();
  storage_->Allocate(byteSize());
  storage_->Write(0, std::vector<std::byte>(byteSize()));
}

void GraphicsBuffer::Write(std::span<const std::byte> bytes) {
  CheckRange(0, bytes.size(), byteSize());
  Resident().Write(0, bytes);
}

void GraphicsBuffer::Read(std::span<std::byte> bytes) const {
  CheckRange(0, bytes.size(), byteSize());
  Resident().Read(0, bytes);
}

GpuBuffer& GraphicsBuffer::Resident() const {
  if (!storage_) throw InvalidOperationException("The buffer has been disposed of.");
  return *storage_;
}

std::span<std::byte> GraphicsBuffer::BytesOf(const ArrayObject& array) {
  const Type& element = array.elementType();
  const bool isNumber = element.kind() == TypeKind::Primitive && &element != &TypeOf<bool>();
  if (!isNumber && element.kind() != TypeKind::BlittableStruct) {
    throw ArgumentException("Only numbers and plain structs can be copied to and from a buffer.");
  }
  return {static_cast<std::byte*>(array.data()), array.length() * element.ops().size};
}

}  // namespace kr
