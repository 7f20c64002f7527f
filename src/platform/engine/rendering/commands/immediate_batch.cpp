/*
 * Stores the current colour and texture coordinates with each vertex as it is added, then builds a
 * new mesh from the three equally long arrays for every draw.
 */
#include "platform/engine/rendering/commands/immediate_batch.h"

#include <numeric>

#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

void ImmediateBatch::AddVertex(Vector3 position) {
  positions_.push_back(position);
  colors_.push_back(color_);
  uvs_.push_back(uv_);
}

// The batch keeps its vertices, so a second call draws them again.
void ImmediateBatch::Draw(const Material& material, int pass, const Matrix4x4& projection) const {
  std::vector<int> indices(positions_.size());
  std::iota(indices.begin(), indices.end(), 0);
  const Ref<Mesh> mesh = New<Mesh>();
  mesh->SetVertices(positions_);
  mesh->SetColors(colors_);
  mesh->SetUvs(0, uvs_);
  mesh->SetIndices(indices, topology_, 0);

  const PainterScope painter;
  painter->SetMatrices(Matrix4x4::identity(), projection);
  painter->Draw({.mesh = mesh}, material, pass);
}

}  // namespace kr
