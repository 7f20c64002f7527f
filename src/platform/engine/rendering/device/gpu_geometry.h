#pragma once

#include <cstdint>

#include "platform/engine/rendering/device/formats.h"
#include "platform/engine/rendering/device/gpu_buffer.h"

namespace kr {

/// Vertices and indices on the device. The caller vouches that each index names a vertex.
class GpuGeometry {
 public:
  /// One attribute of all vertices. Without bytes, shaders read white for a colour and zero for
  /// anything else.
  struct Channel {
    VertexFormat format;
    int dimension;
    std::span<const std::byte> bytes;
  };

  GpuGeometry();
  GpuGeometry(const GpuGeometry&) = delete;
  GpuGeometry& operator=(const GpuGeometry&) = delete;
  ~GpuGeometry();

  void Upload(std::span<const Channel, kVertexAttributeCount> channels,
              std::span<const uint32_t> indices);
  void Draw(MeshTopology topology, int firstIndex, int indexCount, int instanceCount = 1) const;
  /// Vertices without indices; a geometry with nothing uploaded lets the vertex stage make them.
  void DrawVertices(MeshTopology topology, int firstVertex, int vertexCount,
                    int instanceCount) const;

 private:
  GpuBuffer vertices_;
  GpuBuffer indices_;
  unsigned layout_ = 0;
};

}  // namespace kr
