#pragma once

#include "base/ref.h"

struct ImDrawData;
struct ImDrawList;

namespace kr {

class Mesh;

/// Paints Dear ImGui's output over the screen. Its texture names must be live `Texture` pointers.
class GuiPainter {
 public:
  void Paint(const ImDrawData& data);

 private:
  /// One sub-mesh for each of the list's commands.
  void FillMesh(const ImDrawList& list);

  Ref<Mesh> mesh_;
};

}  // namespace kr
