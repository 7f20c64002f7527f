/*
 * Offers draws, blits, clears, copies and captures as calls that need no scene object. Mesh draws
 * for the cameras are queued with the culling service and appear later in the frame, while the
 * draws, blits and clears marked as immediate go to the shared painter, whose state holds the
 * current target, viewport and matrices. Arguments are mostly checked here, before the painter or
 * a buffer is touched. Textures drawn over a rectangle become a small mesh under a projection that
 * counts in pixels. Blits leave their destination as the current target, so a later immediate draw
 * lands in it.
 */
#include "platform/engine/rendering/commands/drawing.h"

#include "base/service.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/culling.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/commands/texture_copy.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/files.h"

namespace kr {

namespace {

/// The edges of the three columns or rows of a drawing with borders: on the target, and in the
/// texture's coordinates.
struct Cuts {
  // Column or row `i` runs from entry `i` to entry `i + 1`, and the same index in both arrays
  // belongs to the same edge.
  std::array<float, 4> place;
  std::array<float, 4> uv;
};

// Borders keep their size by moving the inner edges a fixed number of pixels, while their texture
// coordinates move by the same number of texels. With start 10, length 100, borders 8 and 4 and a
// texture 64 texels wide showing all of 0 to 1, the places are 10, 18, 106, 110 and the
// coordinates 0, 0.125, 0.9375, 1.
Cuts CutsOf(float start, float length, float uvStart, float uvLength, int low, int high,
            int texels) {
  const float lowUv = static_cast<float>(low) / static_cast<float>(texels);
  const float highUv = static_cast<float>(high) / static_cast<float>(texels);
  const float end = start + length;
  const float uvEnd = uvStart + uvLength;
  return {{start, start + static_cast<float>(low), end - static_cast<float>(high), end},
          {uvStart, uvStart + lowUv, uvEnd - highUv, uvEnd}};
}

/// Up to nine quads, leaving out those without area.
Ref<Mesh> BorderedQuads(const Cuts& across, const Cuts& up, Color color) {
  std::vector<Vector3> positions;
  std::vector<Vector2> uvs;
  std::vector<int> indices;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Exact comparison is enough, since a border of 0 adds nothing to its edge and gives the
      // very same float. Without borders only the middle quad is left: 4 vertices and 6 indices.
      if (across.place[column] == across.place[column + 1] || up.place[row] == up.place[row + 1])
        continue;
      // Taken from the vertices added so far rather than from row and column, because skipped
      // quads add none.
      const int first = static_cast<int>(positions.size());
      // The corners run bottom left, top left, top right, bottom right. The two triangles below
      // share the diagonal from the first to the third, so both wind the same way.
      for (auto [x, y] : {std::pair{0, 0}, {0, 1}, {1, 1}, {1, 0}}) {
        positions.push_back({across.place[column + x], up.place[row + y]});
        uvs.push_back({across.uv[column + x], up.uv[row + y]});
      }
      for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
    }
  }
  const Ref<Mesh> mesh = New<Mesh>();
  mesh->SetVertices(positions);
  // The mesh takes a colour for each vertex, so the one colour is repeated to match the positions.
  mesh->SetColors(std::vector<Color>(positions.size(), color));
  mesh->SetUvs(0, uvs);
  mesh->SetIndices(indices, MeshTopology::Triangles, 0);
  return mesh;
}

}  // namespace

void Drawing::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                       const Ref<Material>& material, const DrawOptions& options) {
  DrawMeshInstanced(mesh, {&matrix, 1}, material, options);
}

// Each matrix is queued as an item of its own, which lets every copy be culled and sorted
// separately. An empty span queues nothing, but null arguments still throw.
void Drawing::DrawMeshInstanced(const Ref<Mesh>& mesh, std::span<const Matrix4x4> matrices,
                                const Ref<Material>& material, const DrawOptions& options) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  // A draw that would only cast shadows puts nothing in the queue.
  if (options.shadowCastingMode == ShadowCastingMode::ShadowsOnly) return;

  // The items are drawn later, so they get a copy of the caller's property block. It is made once,
  // before the loop, and serves all the matrices.
  DrawItem item = {.mesh = mesh,
                   .subMesh = options.subMesh,
                   .material = material,
                   .block = MaterialPropertyBlock::CopyOf(options.block),
                   .layer = options.layer};
  for (const Matrix4x4& matrix : matrices) {
    item.matrix = matrix;
    Service<Culling>().Queue(item, options.camera);
  }
}

void Drawing::DrawMeshNow(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                          const Ref<Material>& material, int pass, int subMesh) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  // The painter silently skips a submesh that the mesh does not have, so the index is checked here
  // first.
  CheckRange(subMesh, 1, mesh->subMeshCount());
  Service<Painter>().Draw({.mesh = mesh, .subMesh = subMesh, .matrix = matrix}, *material, pass);
}

void Drawing::DrawProceduralNow(const DrawItem& item, int pass, MeshTopology topology,
                                int vertexCount, int instanceCount) {
  if (!item.material) ThrowArgumentNull("material");
  // The product is taken in 64 bits because two valid counts can overflow an int: 70000 vertices
  // times 70000 instances is 4,900,000,000. The signs are tested first, as two negative counts
  // would multiply to a positive number.
  if (vertexCount < 0 || instanceCount < 0 ||
      int64_t{vertexCount} * instanceCount > CommandBuffer::kMostProceduralVertices) {
    throw ArgumentOutOfRangeException("Too many vertices for one draw.");
  }
  Service<Painter>().DrawProcedural(item, *item.material, pass, topology, 0, vertexCount,
                                    instanceCount);
}

void Drawing::DrawProceduralIndirectNow(const DrawItem& item, int pass, MeshTopology topology,
                                        const Ref<GraphicsBuffer>& args, int argsOffset) {
  if (!item.material) ThrowArgumentNull("material");
  if (!args) ThrowArgumentNull("args");
  // Read here rather than by the device, so that the counts can be checked first.
  std::array<uint32_t, 4> counts;
  // All four numbers, 16 bytes together, must lie inside the buffer: with 32 bytes the last offset
  // that fits is 16.
  CheckRange(argsOffset, sizeof(counts), args->byteSize());
  args->Resident().Read(static_cast<size_t>(argsOffset), std::as_writable_bytes(std::span(counts)));
  const auto [vertexCount, instanceCount, firstVertex, firstInstance] = counts;
  // The painter's procedural draw takes a first vertex but no first instance, so another value
  // could not be passed on.
  if (firstInstance != 0) throw NotSupportedException("Instances are counted from 0 here.");
  if (uint64_t{vertexCount} * instanceCount > CommandBuffer::kMostProceduralVertices) {
    throw ArgumentOutOfRangeException("Too many vertices for one draw.");
  }
  if (firstVertex > static_cast<uint32_t>(INT32_MAX) - vertexCount) {
    throw ArgumentOutOfRangeException("The first vertex is out of range.");
  }
  Service<Painter>().DrawProcedural(item, *item.material, pass, topology,
                                    static_cast<int>(firstVertex), static_cast<int>(vertexCount),
                                    static_cast<int>(instanceCount));
}

// The quads are built in pixels and drawn under a projection of one unit per pixel, so the
// rectangle needs no conversion. Its origin is the bottom left of the viewport, which is that of
// the target when no viewport is set.
void Drawing::DrawTexture(Rect rect, const Ref<Texture>& texture, const TextureDrawing& drawing) {
  if (!texture) ThrowArgumentNull("texture");
  const Rect source = drawing.source;
  const Ref<Mesh> quads = BorderedQuads(CutsOf(rect.x, rect.width, source.x, source.width,
                                               drawing.left, drawing.right, texture->width()),
                                        CutsOf(rect.y, rect.height, source.y, source.height,
                                               drawing.bottom, drawing.top, texture->height()),
                                        drawing.color);
  const Ref<Material> material = drawing.material ? drawing.material : Material::Shared("Sprite");

  // The scope puts the painter's matrices back at the end, so the pixel projection does not leak
  // into later draws.
  const PainterScope painter;
  const Ref<RenderTexture> target = painter->colorTarget();
  const int level = painter->state().mipLevel;
  // Without a viewport the size is that of the bound mip level. A target 256 wide is 32 wide at
  // level 3, and one 4 wide would come to 0 there, hence the lower bound of 1.
  const PixelRect viewport = painter->state().viewport.value_or(PixelRect{
      0, 0, std::max(target->width() >> level, 1), std::max(target->height() >> level, 1)});
  painter->SetMatrices(Matrix4x4::identity(),
                       Matrix4x4::Ortho(0, static_cast<float>(viewport.width), 0,
                                        static_cast<float>(viewport.height), -1, 1));
  painter->Draw({.mesh = quads, .material = material, .texture = texture}, *material, drawing.pass,
                kIgnoreDepth);
}

void Drawing::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Ref<Material>& material, int pass) {
  Service<Painter>().Blit(source, destination, material, pass);
}

// The region's offset and scale become the rectangle of texture coordinates that is spread over
// the whole destination: offset (0.5, 0) with scale (0.5, 1) shows the right half of the source.
void Drawing::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const BlitRegion& region, const Ref<Material>& material, int pass) {
  const auto checkSlice = [](const Texture& texture, int slice) {
    // The range is checked before the support, so for a texture of 4 layers slice 4 fails as out
    // of range and slice 2 as not supported.
    CheckRange(slice, 1, texture.shape().layers);
    if (slice != 0) throw NotSupportedException("Only the first slice of a texture is drawn here.");
  };
  if (source) checkSlice(*source, region.sourceSlice);
  checkSlice(*RenderTexture::OrScreen(destination), region.destinationSlice);
  Service<Painter>().Blit(source, destination, material, pass,
                          {region.offset.x, region.offset.y, region.scale.x, region.scale.y});
}

void Drawing::BlitMultiTap(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                           const Ref<Material>& material, const std::vector<Vector2>& offsets,
                           int pass) {
  const Vector2 texel = source->texelSize();
  std::vector<Vector4> taps;
  // Texels become texture coordinates: in a source 256 wide and 128 high, the offset (1, -1) turns
  // into (0.00390625, -0.0078125).
  for (Vector2 offset : offsets) taps.push_back({offset.x * texel.x, offset.y * texel.y});
  // The taps are written into the caller's material itself and stay there after the blit.
  material->SetVectorArray("_TapOffsets", taps);
  material->SetInt("_TapCount", static_cast<int>(taps.size()));
  Blit(source, destination, material, pass);
}

void Drawing::SetRenderTarget(const Ref<RenderTexture>& color, int mipLevel) {
  RenderTargetBinding{RenderTargetId::Of(RenderTexture::OrScreen(color)), {}}.BindLevel(mipLevel);
}

void Drawing::ClearRenderTarget(bool clearDepth, bool clearColor, Color color, float depth) {
  Service<Painter>().Clear(clearDepth, clearColor, color, depth);
}

void Drawing::ClearRenderTarget(TargetClearFlags flags, Color color, float depth,
                                uint32_t stencil) {
  const auto clears = [flags](TargetClearFlags part) {
    return (static_cast<int>(flags) & static_cast<int>(part)) != 0;
  };
  // An absent stencil value leaves the stencil alone, whereas a value of 0 clears it to 0. Only
  // the low 8 bits count, so 0x1ff clears to 255.
  Service<Painter>().Clear(
      clears(TargetClearFlags::Depth), clears(TargetClearFlags::Color), color, depth,
      clears(TargetClearFlags::Stencil) ? std::optional(static_cast<int>(stencil & 0xff))
                                        : std::nullopt);
}

void Drawing::ExecuteCommandBuffer(const Ref<CommandBuffer>& buffer) {
  buffer->Execute();
}

void Drawing::CopyBuffer(const Ref<GraphicsBuffer>& source,
                         const Ref<GraphicsBuffer>& destination) {
  if (!source) ThrowArgumentNull("source");
  if (!destination) ThrowArgumentNull("destination");
  // A source of 48 bytes fits a destination of 64. The other way round throws before anything is
  // copied.
  if (destination->byteSize() < source->byteSize()) {
    throw ArgumentException("The destination is smaller than the source.");
  }
  destination->Resident().CopyInto(source->Resident());
}

bool Drawing::ConvertTexture(const Ref<Texture>& source, int sourceElement,
                             const Ref<Texture>& destination, int destinationElement) {
  if (!source) ThrowArgumentNull("source");
  if (!destination) ThrowArgumentNull("destination");
  // A render texture is drawn into, which scales and converts on the way. This makes it the
  // current target, and elements other than 0 throw in the blit.
  if (const Ref<RenderTexture> target = Cast<RenderTexture>(destination)) {
    Blit(source, target, {.sourceSlice = sourceElement, .destinationSlice = destinationElement});
    return true;
  }
  // This path copies texels without scaling, so differing sizes are turned down before the
  // destination is touched.
  if (source->width() != destination->width() || source->height() != destination->height()) {
    return false;
  }
  TextureCopy::Copy(source, {sourceElement}, destination, destinationElement, 0, {});
  return true;
}

RenderBuffer Drawing::activeColorBuffer() {
  const Ref<RenderTexture>& color = Service<Painter>().state().color;
  return color ? color->buffer() : RenderBuffer();
}

RenderBuffer Drawing::activeDepthBuffer() {
  const Painter::State& state = Service<Painter>().state();
  // Without a separate depth texture the colour texture's own depth is in use, the same fallback
  // as the painter makes when binding. The result is empty only when neither is set.
  const Ref<RenderTexture>& depth = state.depth ? state.depth : state.color;
  return depth ? depth->buffer() : RenderBuffer();
}

void Drawing::WaitOnGraphicsFence(GraphicsFence fence) {
  // This waits for all the work given to the device, not just for what precedes the fence. A fence
  // already passed costs nothing.
  if (!fence.passed()) Device::Get().Finish();
}

void Drawing::IssuePluginEvent(void (*callback)(int), int eventId) {
  if (!callback) return;
  // Earlier commands are handed on before the plug-in issues its own.
  Device::Get().Flush();
  callback(eventId);
}

Ref<Texture2D> Drawing::CaptureScreen() {
  PixelImage image = RenderTexture::OrScreen(nullptr)->Read();
  const std::span<std::byte> bytes = image.bytes();
  // The image has four bytes per pixel with alpha last, so two pixels have theirs at bytes 3 and
  // 7. The bytes must be changed before the image is moved into the texture below.
  for (size_t alpha = 3; alpha < bytes.size(); alpha += 4) bytes[alpha] = std::byte{255};

  Ref<Texture2D> capture = New<Texture2D>(std::move(image));
  capture->setWrapMode(TextureWrapMode::Clamp);
  return capture;
}

void Drawing::SaveScreenshot(const std::string& path) {
  // Capturing and encoding come first, so if either throws, no folder or file has been made.
  const std::vector<uint8_t> png = CaptureScreen()->EncodePng();
  Files::CreateDirectoryFor(path);
  Files::Write(path, {reinterpret_cast<const char*>(png.data()), png.size()});
}

}  // namespace kr
