/*
 * Owns one buffer object and moves bytes between it, the caller and other buffers. Transfers go
 * through GL's copy-read and copy-write binding points, so they leave the vertex and index
 * bindings alone. GpuGeometry::Upload relies on this when it writes while setting up its layout.
 */
#include "platform/engine/rendering/device/gpu_buffer.h"

#include <cstring>

#include "base/exception.h"
#include "platform/engine/rendering/device/gl.h"

namespace kr {

GpuBuffer::GpuBuffer() {
  gl::RequireContext();
  glGenBuffers(1, &name_);
}

GpuBuffer::~GpuBuffer() {
  glDeleteBuffers(1, &name_);
}

void GpuBuffer::Allocate(size_t size) {
  size_ = size;
  glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
  glBufferData(GL_COPY_WRITE_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
}

void GpuBuffer::Write(size_t offset, std::span<const std::byte> bytes) {
  if (bytes.empty()) return;
  glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
  glBufferSubData(GL_COPY_WRITE_BUFFER, offset, bytes.size(), bytes.data());
}

void GpuBuffer::Read(size_t offset, std::span<std::byte> bytes) const {
  // Mapping a range of zero length is an error in OpenGL ES.
  if (bytes.empty()) return;
  glBindBuffer(GL_COPY_READ_BUFFER, name_);
  const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, offset, bytes.size(), GL_MAP_READ_BIT);
  if (!mapped) throw InvalidOperationException("The device did not hand the buffer's bytes back.");
  std::memcpy(bytes.data(), mapped, bytes.size());
  glUnmapBuffer(GL_COPY_READ_BUFFER);
}

void GpuBuffer::CopyFrom(const GpuBuffer& source) {
  Allocate(source.size_);
  glBindBuffer(GL_COPY_READ_BUFFER, source.name_);
  // Allocate has left this buffer bound as the write side, so only the source needed binding.
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, size_);
}

// The source may not be larger than this buffer, since a copy past the end is refused by GL.
void GpuBuffer::CopyInto(const GpuBuffer& source) {
  if (source.size_ == 0) return;
  glBindBuffer(GL_COPY_READ_BUFFER, source.name_);
  glBindBuffer(GL_COPY_WRITE_BUFFER, name_);
  glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0, source.size_);
}

void GpuBuffer::BindAsStorage(int binding) const {
  glBindBufferBase(GL_SHADER_STORAGE_BUFFER, binding, name_);
}

}  // namespace kr
