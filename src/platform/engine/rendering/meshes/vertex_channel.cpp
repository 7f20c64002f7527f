/*
 * Stores a vertex attribute as raw bytes with a format and dimension, and reads any vertex back as
 * four floats.
 */
#include "platform/engine/rendering/meshes/vertex_channel.h"

#include <cstring>

#include "base/exception.h"

namespace kr {

// The check comes before any member changes, so a refused call keeps the old values. It also
// bounds the stride that `Get` copies by.
void VertexChannel::Assign(VertexFormat format, int dimension, std::span<const std::byte> bytes) {
  const bool isFormat = format == VertexFormat::Float32 || format == VertexFormat::UNorm8;
  if (!isFormat || dimension < 1 || dimension > 4) {
    throw ArgumentException("A vertex attribute is one to four floats or bytes.");
  }
  format_ = format;
  dimension_ = dimension;
  bytes_.assign(bytes.begin(), bytes.end());
}

Vector4 VertexChannel::Get(int index) const {
  const std::byte* vertex = &bytes_[CheckIndex(index, count()) * stride()];
  float components[4] = {};
  if (format_ == VertexFormat::Float32) {
    std::memcpy(components, vertex, stride());
  } else {
    // Bytes map to 0 to 1: 255 gives 1 and 51 gives 0.2.
    for (int i = 0; i < dimension_; ++i) components[i] = static_cast<uint8_t>(vertex[i]) / 255.f;
  }
  return {components[0], components[1], components[2], components[3]};
}

}  // namespace kr
