#pragma once

#include <optional>
#include <unordered_map>

#include "platform/engine/ui/canvas/canvas_layer.h"

namespace kr {

class DrawList;

/// Hands the canvases to the pipeline. Neighbours in the order of drawing that share material,
/// texture and mask become one draw, whose mesh is made again only when one of them has changed.
class CanvasPainter {
 public:
  static Ref<Material> defaultMaterial();

  /// Adds those layers that the list's camera, or the overlay, shows.
  void Paint(const std::vector<CanvasLayer>& layers, DrawList& draws);
  /// Frees the meshes of layers that are gone.
  void ForgetAllBut(const std::vector<CanvasLayer>& layers);

 private:
  /// One part of one renderer, as it went into a mesh.
  struct Piece {
    bool operator==(const Piece&) const = default;

    Ref<CanvasRenderer> renderer;
    size_t part;
    int version;
    Matrix4x4 toCanvas;
    Color tint;
  };

  /// How a screen canvas's own units meet the pixels: pixel = unit * scale + offset.
  struct PixelGrid {
    bool operator==(const PixelGrid&) const = default;
    float scale = 0;
    Vector2 offset;
  };
  struct Batch {
    std::vector<Piece> pieces;
    std::optional<PixelGrid> grid;
    Ref<Mesh> mesh;
  };

  static bool DrawAlike(const Piece& first, const Piece& second);
  static std::vector<Piece> PiecesOf(const CanvasLayer& layer);
  static std::optional<PixelGrid> GridOf(const CanvasLayer& layer);
  static void Refill(Batch& batch, std::span<const Piece> pieces,
                     const std::optional<PixelGrid>& grid);
  const std::vector<Batch>& BatchesOf(const CanvasLayer& layer);

  std::unordered_map<Ref<Canvas>, std::vector<Batch>> batches_;
};

}  // namespace kr
