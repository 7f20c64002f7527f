/*
 * Turns Dear ImGui's draw lists into draws on the screen. Paint takes the lists in order; for each
 * it has FillMesh load the vertices and indices into one reused mesh, then draws a sub-mesh per
 * command with that command's texture and clip.
 */
#include "platform/engine/gui/gui_painter.h"

#include <imgui.h>

#include <bit>

#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

void GuiPainter::Paint(const ImDrawData& data) {
  const PainterScope painter;
  painter->SetTarget(nullptr);
  // Passing the height as the bottom and 0 as the top makes y grow downward, as Dear ImGui's does.
  painter->SetMatrices(Matrix4x4::identity(),
                       Matrix4x4::Ortho(0, data.DisplaySize.x, data.DisplaySize.y, 0, -1, 1));
  const Ref<Material> material = Material::Shared("Sprite");

  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    FillMesh(*list);
    for (int i = 0; i < list->CmdBuffer.Size; ++i) {
      const ImDrawCmd& command = list->CmdBuffer[i];
      // ClipRect holds two corners, while the item wants a size: 10, 20, 110, 70 becomes 100 wide
      // and 50 high.
      const auto [left, top, right, bottom] = command.ClipRect;
      const DrawItem item = {.mesh = mesh_,
                             .subMesh = i,
                             .texture = static_cast<Texture*>(command.TextureId),
                             .clip = ClipRect{{left, top, right - left, bottom - top}}};
      painter->Draw(item, *material, 0, kIgnoreDepth);
    }
  }
}

void GuiPainter::FillMesh(const ImDrawList& list) {
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<Color32> colors;
  for (const ImDrawVert& vertex : list.VtxBuffer) {
    positions.push_back({vertex.pos.x, vertex.pos.y, 0});
    uvs.push_back({vertex.uv.x, vertex.uv.y});
    colors.push_back(std::bit_cast<Color32>(vertex.col));
  }

  if (!mesh_) mesh_ = New<Mesh>();
  mesh_->Clear();
  mesh_->SetVertices(positions);
  mesh_->SetUvs(0, uvs);
  mesh_->SetColors(colors);
  mesh_->setSubMeshCount(list.CmdBuffer.Size);
  for (int i = 0; i < list.CmdBuffer.Size; ++i) {
    const ImDrawCmd& command = list.CmdBuffer[i];
    const ImDrawIdx* first = list.IdxBuffer.Data + command.IdxOffset;
    std::vector<int> indices(first, first + command.ElemCount);
    // Commands count vertices from their own offset, but the sub-meshes share one vertex array:
    // index 5 at offset 70000 becomes 70005.
    for (int& index : indices) index += static_cast<int>(command.VtxOffset);
    mesh_->SetTriangles(indices, i);
  }
}

}  // namespace kr
