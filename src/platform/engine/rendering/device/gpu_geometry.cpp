/*
 * Packs a mesh's attributes one after another into a single vertex buffer and draws them, with or
 * without indices. Upload records the buffers and attribute offsets in a vertex array object, so a
 * draw only has to bind that object through Device.
 */
#include "platform/engine/rendering/device/gpu_geometry.h"

#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/device/gl.h"

namespace kr {

namespace {

// Rounds up to a multiple of four, so that each attribute starts on a four-byte boundary: 5
// becomes 8, and 8 stays 8.
size_t Aligned(size_t size) {
  return (size + 3) / 4 * 4;
}

GLenum ModeOf(MeshTopology topology) {
  return gl::Translate(topology,
                       {GL_TRIANGLES, GL_TRIANGLE_STRIP, GL_LINES, GL_LINE_STRIP, GL_POINTS});
}

}  // namespace

GpuGeometry::GpuGeometry() {
  // The two buffer members are constructed before this body, and they make the context that this
  // call needs.
  glGenVertexArrays(1, &layout_);
}

GpuGeometry::~GpuGeometry() {
  // GL may give a deleted name to a later object, so Device must not go on remembering this one as
  // bound.
  Device::Get().BindLayout(0);
  glDeleteVertexArrays(1, &layout_);
}

void GpuGeometry::Upload(std::span<const Channel, kVertexAttributeCount> channels,
                         std::span<const uint32_t> indices) {
  size_t size = 0;
  for (const Channel& channel : channels) size += Aligned(channel.bytes.size());
  vertices_.Allocate(size);
  indices_.Allocate(indices.size_bytes());
  indices_.Write(0, std::as_bytes(indices));

  // The layout comes first, because the index buffer binding and the attribute settings are stored
  // in whichever vertex array is bound.
  Device::Get().BindLayout(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.name());
  size_t offset = 0;
  for (int location = 0; location < kVertexAttributeCount; ++location) {
    const Channel& channel = channels[location];
    if (channel.bytes.empty()) {
      // An earlier upload may have enabled this attribute, which would then still read at its old
      // offset.
      glDisableVertexAttribArray(location);
      continue;
    }
    const bool isFloat = channel.format == VertexFormat::Float32;
    vertices_.Write(offset, channel.bytes);
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reads as 1. The stride of 0 means tightly packed, and the last
    // argument is an offset into the bound array buffer.
    glVertexAttribPointer(location, channel.dimension, isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE,
                          !isFloat, 0, reinterpret_cast<const void*>(offset));
    offset += Aligned(channel.bytes.size());
  }
}

void GpuGeometry::Draw(MeshTopology topology, int firstIndex, int indexCount,
                       int instanceCount) const {
  Device::Get().BindLayout(layout_);
  // GL wants the start in bytes: first index 6 becomes offset 24.
  glDrawElementsInstanced(ModeOf(topology), indexCount, GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                          instanceCount);
}

void GpuGeometry::DrawVertices(MeshTopology topology, int firstVertex, int vertexCount,
                               int instanceCount) const {
  Device::Get().BindLayout(layout_);
  glDrawArraysInstanced(ModeOf(topology), firstVertex, vertexCount, instanceCount);
}

}  // namespace kr
