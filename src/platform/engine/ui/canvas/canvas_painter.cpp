/*
 * Turns collected layers into draw items, joining neighbouring pieces that look the same into one
 * mesh. For each layer the camera shows, Paint asks BatchesOf for its batches. That lists the
 * visible pieces, splits them into runs and refills just the meshes whose pieces or pixel grid
 * differ from the last time. Batches are cached by canvas, and ForgetAllBut drops those of
 * canvases that no longer have a layer.
 */
#include "platform/engine/ui/canvas/canvas_painter.h"

#include <algorithm>
#include <cmath>

#include "base/service.h"
#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/ui/graphics/vertex_builder.h"

namespace kr {

std::span<const EmbeddedFile> UIShaders();

namespace {

/// That of transparent things, for all of a canvas whatever its materials say: it keeps their
/// order.
constexpr int kQueue = 3000;

struct UIShaderLibrary {
  UIShaderLibrary() { Shader::AddLibrary(UIShaders()); }
};

bool IsShownBy(Canvas& root, const Ref<Camera>& camera) {
  // Overlays belong to the pass that has no camera. A world-space canvas is shown by any camera, a
  // CameraPlane one by its own alone.
  if (root.isOverlay()) return !camera;
  return camera &&
         (root.renderMode() == Canvas::RenderMode::WorldSpace || root.worldCamera() == camera);
}

MaterialPropertyBlock& BlockOf(DrawItem& draw) {
  // Made on first use, so a draw without a mask or alpha texture carries no block.
  if (!draw.block) draw.block = New<MaterialPropertyBlock>();
  return *draw.block;
}

void ApplyAlphaTexture(const CanvasRenderer& renderer, DrawItem& draw) {
  if (!renderer.alphaTexture) return;
  BlockOf(draw).SetTexture("_AlphaTex", renderer.alphaTexture);
  BlockOf(draw).SetFloat("_UseAlphaTex", 1);
}

void ApplyMask(const CanvasRenderer& renderer, DrawItem& draw) {
  if (!renderer.clipRect) return;
  const Rect rect = *renderer.clipRect;
  // The rectangle is in the root canvas's space, so it travels with the matrix that places that
  // space in the world.
  draw.clip = {rect, draw.matrix};
  // A hard edge needs no more than the clip above. The shader values are set just for soft edges.
  if (renderer.clipSoftness == Vector2()) return;
  BlockOf(draw).SetVector("_ClipRect", {rect.xMin(), rect.yMin(), rect.xMax(), rect.yMax()});
  BlockOf(draw).SetVector("_ClipSoftness", {renderer.clipSoftness.x, renderer.clipSoftness.y});
}

}  // namespace

Ref<Material> CanvasPainter::defaultMaterial() {
  // Comes first because constructing this service registers the UI shaders, which the material is
  // meant to draw with.
  Service<UIShaderLibrary>();
  return Material::Shared("UI");
}

void CanvasPainter::Paint(const std::vector<CanvasLayer>& layers, DrawList& draws) {
  for (const CanvasLayer& layer : layers) {
    if (!layer.root || !layer.canvas || !IsShownBy(*layer.root, draws.camera())) continue;
    DrawItem common;
    // The root's matrix serves the whole layer, since Refill has already brought the vertices into
    // the root's space.
    common.matrix = layer.root->transform()->localToWorldMatrix();
    common.layer = layer.canvas->sceneObject().layer();
    common.sortingLayerId = layer.canvas->sortingLayerId;
    common.sortingOrder = layer.canvas->sortingOrder;
    common.queue = kQueue;
    common.sortPoint = common.matrix.position();
    if (!draws.Shows(common.layer)) continue;

    for (const Batch& batch : BatchesOf(layer)) {
      // The first piece can speak for the batch, because DrawAlike found the others equal in
      // material, textures and clipping.
      const Piece& first = batch.pieces.front();
      const CanvasRenderer::Part& part = first.renderer->parts()[first.part];
      DrawItem draw = common;
      draw.mesh = batch.mesh;
      draw.material = part.material ? part.material : defaultMaterial();
      draw.texture = part.texture;
      ApplyMask(*first.renderer, draw);
      ApplyAlphaTexture(*first.renderer, draw);
      draws.Add(std::move(draw));
    }
  }
}

void CanvasPainter::ForgetAllBut(const std::vector<CanvasLayer>& layers) {
  std::erase_if(batches_, [&](const auto& entry) {
    return std::ranges::find(layers, entry.first, &CanvasLayer::canvas) == layers.end();
  });
}

bool CanvasPainter::DrawAlike(const Piece& first, const Piece& second) {
  const auto lookOf = [](const Piece& piece) {
    const CanvasRenderer& renderer = *piece.renderer;
    const CanvasRenderer::Part& part = renderer.parts()[piece.part];
    // Tint, matrix and version are not compared, as they do not prevent joining: Refill bakes tint
    // and position into the vertices.
    return std::tie(part.material, part.texture, renderer.alphaTexture, renderer.clipRect,
                    renderer.clipSoftness);
  };
  return lookOf(first) == lookOf(second);
}

std::vector<CanvasPainter::Piece> CanvasPainter::PiecesOf(const CanvasLayer& layer) {
  std::vector<Piece> pieces;
  pieces.reserve(layer.items.size());
  for (const CanvasItem& item : layer.items) {
    const CanvasRenderer& renderer = *item.renderer;
    // The inherited alpha multiplies the renderer's own: 0.5 under a group of 0.5 gives 0.25. At
    // zero the piece is dropped.
    const Color tint = renderer.tint.WithAlpha(renderer.tint.a * item.alpha);
    if (renderer.culled || tint.a <= 0) continue;
    if (renderer.cullTransparentMesh && renderer.isFullyTransparent()) continue;
    for (size_t part = 0; part < renderer.parts().size(); ++part) {
      if (renderer.parts()[part].indices.empty()) continue;
      // These values also serve as the cache key, so anything that alters the joined mesh has to
      // show up in one of them. The version stands for the renderer's geometry.
      pieces.push_back({item.renderer, part, renderer.version(), item.toCanvas, tint});
    }
  }
  return pieces;
}

std::optional<CanvasPainter::PixelGrid> CanvasPainter::GridOf(const CanvasLayer& layer) {
  Canvas& root = *layer.root;
  if (!layer.canvas->pixelPerfect() || root.renderMode() == Canvas::RenderMode::WorldSpace)
    return {};
  // A screen canvas is fitted to its view with its middle at the view's middle.
  return PixelGrid{root.scaleFactor(), root.pixelSize() / 2};
}

void CanvasPainter::Refill(Batch& batch, std::span<const Piece> pieces,
                           const std::optional<PixelGrid>& grid) {
  const auto snap = [&](float unit, float offset) {
    // Rounds in pixels measured from the view's corner, then goes back to units. With scale 2 and
    // offset 540.5, unit 10.3 is pixel 561.1, which rounds to 561 and gives 10.25.
    return (std::round(unit * grid->scale + offset) - offset) / grid->scale;
  };
  VertexBuilder joined;
  for (const Piece& piece : pieces) {
    // The indices of a piece count from its own first vertex. After a piece of 4 vertices, index 0
    // of the next one becomes 4.
    const int first = joined.vertexCount();
    const bool tinted = piece.tint != Color::white();
    // The loop copies each vertex, so the renderer keeps its untransformed ones. All of them are
    // added whichever part is drawn, which keeps the part's indices valid.
    for (UIVertex vertex : piece.renderer->vertices()) {
      vertex.position = piece.toCanvas.MultiplyPoint3x4(vertex.position);
      if (grid && grid->scale > 0) {
        vertex.position.x = snap(vertex.position.x, grid->offset.x);
        vertex.position.y = snap(vertex.position.y, grid->offset.y);
      }
      if (tinted) vertex.color = Color32::From(vertex.color.ToColor() * piece.tint);
      joined.AddVertex(vertex);
    }
    const std::vector<int>& indices = piece.renderer->parts()[piece.part].indices;
    // Reads three indices at a time, so a part's index count must be a multiple of 3.
    for (size_t i = 0; i < indices.size(); i += 3) {
      joined.AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
  }
  if (!batch.mesh) batch.mesh = New<Mesh>();
  joined.FillMesh(batch.mesh);
  // Remembers what the mesh was built from, for BatchesOf to compare with next time.
  batch.pieces.assign(pieces.begin(), pieces.end());
  batch.grid = grid;
}

const std::vector<CanvasPainter::Batch>& CanvasPainter::BatchesOf(const CanvasLayer& layer) {
  const std::vector<Piece> pieces = PiecesOf(layer);
  const std::optional<PixelGrid> grid = GridOf(layer);
  std::vector<Batch>& batches = batches_[layer.canvas];
  size_t count = 0;
  for (auto begin = pieces.begin(); begin != pieces.end(); ++count) {
    // Just neighbours are joined, since the drawing order must hold: looks A, A, B, A make three
    // batches, not two.
    const auto end = std::find_if(begin + 1, pieces.end(),
                                  [&](const Piece& piece) { return !DrawAlike(*begin, piece); });
    Batch& batch = count < batches.size() ? batches[count] : batches.emplace_back();
    const std::span<const Piece> run(begin, end);
    // Old batches are matched by position. A new run near the front shifts the later ones, which
    // are then refilled too.
    if (!batch.mesh || batch.grid != grid || !std::ranges::equal(batch.pieces, run)) {
      Refill(batch, run, grid);
    }
    begin = end;
  }
  // Drops batches left over from a time when the layer had more runs.
  batches.resize(count);
  return batches;
}

}  // namespace kr
