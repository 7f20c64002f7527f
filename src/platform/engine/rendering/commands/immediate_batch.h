#pragma once

#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/device/formats.h"

namespace kr {

/// Immediate-mode drawing: vertices are given one by one, then drawn at once into the active
/// render texture. The colour and the texture coordinates hold for the vertices that follow.
///
///     ImmediateBatch batch;
///     batch.setUv({0, 0});
///     batch.AddVertex({0, 0, 0});
///     ...
///     batch.Draw(*material, 0, ImmediateBatch::UnitSquare());
class ImmediateBatch {
 public:
  explicit ImmediateBatch(MeshTopology topology = MeshTopology::Triangles) : topology_(topology) {}

  /// The projection under which the target runs from (0, 0) to (1, 1).
  static Matrix4x4 UnitSquare() { return Matrix4x4::Ortho(0, 1, 0, 1, -1, 1); }

  void setColor(Color color) { color_ = color; }
  void setUv(Vector2 uv) { uv_ = uv; }
  void AddVertex(Vector3 position);

  /// The current matrices are put back afterwards.
  void Draw(const Material& material, int pass, const Matrix4x4& projection) const;

 private:
  MeshTopology topology_;
  Color color_ = Color::white();
  Vector2 uv_;
  std::vector<Vector3> positions_;
  std::vector<Color> colors_;
  std::vector<Vector2> uvs_;
};

}  // namespace kr
