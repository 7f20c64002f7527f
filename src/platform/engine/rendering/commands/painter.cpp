/*
 * Turns draw items into device calls. The mesh, instanced and procedural draws choose the passes
 * and meet in `DrawWith`, which compiles the pass, fetches the geometry, binds inputs and target,
 * sets the state and then issues the draw. Setting a target only records it; the device learns of
 * it in `BindTarget`, before each draw or clear. Changing the target or restoring a state first
 * finishes the mipmaps of the texture being left. Blits are ordinary draws of a quad over the
 * whole target.
 */
#include "platform/engine/rendering/commands/painter.h"

#include <algorithm>
#include <cmath>

#include "base/arithmetic.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/device/gpu_geometry.h"
#include "platform/engine/rendering/lighting/lightmaps.h"
#include "platform/engine/rendering/materials/compiled_pass.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

namespace {

// Positions far off the screen are pulled in to a bound that still lies well outside the largest
// texture, so the differences taken from them in `ToPixels` stay small.
int RoundToPixel(float position) {
  constexpr int kFarOutside = 4 * kMaxTextureSize;
  return std::clamp(ToInt(std::round(position)), -kFarOutside, kFarOutside);
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int left = std::max(a.x, b.x);
  const int bottom = std::max(a.y, b.y);
  return {left, bottom, std::min(a.x + a.width, b.x + b.width) - left,
          std::min(a.y + a.height, b.y + b.height) - bottom};
}

// The cross product of the first two axes, dotted with the third, is the determinant, which is
// negative when the matrix flips the winding. A scale of (-1, 1, 1) gives -1, while mirroring two
// axes gives 1 and flips nothing.
bool Mirrors(const Matrix4x4& m) {
  const Vector3 normal = Vector3::Cross({m.m00, m.m10, m.m20}, {m.m01, m.m11, m.m21});
  return Vector3::Dot(normal, {m.m02, m.m12, m.m22}) < 0;
}

// The result borrows the item's matrix, texture and block and the material, so it must not outlive
// them. The material is passed separately because an item may come without one.
ShaderInputs InputsOf(const DrawItem& item, const Material& material, const DrawLights* lights) {
  return {.objectToWorld = &item.matrix,
          .tint = item.tint,
          .mainTexture = item.texture.get(),
          .lightmap = Lightmaps::ColorAt(item.lightmapIndex),
          .lightmapScaleOffset = item.lightmapScaleOffset,
          .block = item.block.get(),
          .material = &material,
          .lights = lights};
}

}  // namespace

// Edges are rounded, not sizes, so that neighbours still meet: 0 to 10.5 and 10.5 to 21 become 0
// to 11 and 11 to 21.
PixelRect ToPixels(Rect rect) {
  const int left = RoundToPixel(rect.xMin());
  const int bottom = RoundToPixel(rect.yMin());
  return {left, bottom, RoundToPixel(rect.xMax()) - left, RoundToPixel(rect.yMax()) - bottom};
}

void Painter::Restore(const State& state) {
  // This must run before the assignment, since it reads the old target from the state.
  Leave(state.color);
  state_ = state;
  // Assigning the state is not enough: the combined matrix and the shader globals have to follow
  // it.
  SetMatrices(state.view, state.projection);
}

void Painter::SetTarget(const Ref<RenderTexture>& color, const Ref<RenderTexture>& depth,
                        int mipLevel) {
  Leave(color);
  // Matrices, culling and depth bias carry over to the new target. The viewport and scissor do
  // not, as they were in pixels of the old one.
  state_ = {.color = color,
            .depth = depth,
            .mipLevel = mipLevel,
            .view = state_.view,
            .projection = state_.projection,
            .invertCulling = state_.invertCulling,
            .depthBias = state_.depthBias,
            .slopeDepthBias = state_.slopeDepthBias};
}

void Painter::SetMatrices(const Matrix4x4& view, const Matrix4x4& projection) {
  state_.view = view;
  state_.projection = projection;
  // Kept for `ScissorFor`, which projects clip rectangles with it, so matrices must be changed
  // through this method and not in the state alone.
  viewProjection_ = projection * view;

  PropertySheet& globals = Shader::globals();
  globals.SetMatrix("kr_ViewProjection", viewProjection_);
  globals.SetMatrix("kr_View", view);
  globals.SetMatrix("kr_Projection", projection);
}

void Painter::Clear(bool clearDepth, bool clearColor, Color color, float depth,
                    std::optional<int> stencil) {
  if (!clearDepth && !clearColor && !stencil) return;
  const PixelRect viewport = BindTarget();
  Device& device = Device::Get();
  // Passing the viewport as the scissor holds the clear inside it. Without a viewport the whole
  // target is cleared, and the scissor in the state plays no part.
  device.SetScissor(state_.viewport ? std::optional(viewport) : std::nullopt);
  const std::array channels = {color.r, color.g, color.b, color.a};
  device.Clear(clearColor ? std::optional(channels) : std::nullopt,
               clearDepth ? std::optional(depth) : std::nullopt, stencil);
}

// A missing mesh or submesh draws nothing and raises no error. A negative pass draws all passes in
// order, and one past the last draws none.
void Painter::Draw(const DrawItem& item, const Material& material, int pass,
                   const RenderStateBlock& overrides, const DrawLights* lights) {
  if (!item.mesh || item.subMesh < 0 || item.subMesh >= item.mesh->subMeshCount()) return;
  for (int each = 0; each < material.passCount(); ++each) {
    if (pass < 0 || each == pass) DrawPass(item, material, each, overrides, lights);
  }
}

void Painter::Cover(const Ref<Texture>& source, const Ref<Material>& material, int pass, Rect uv) {
  const PainterScope scope;
  // The quad's corners run from -1 to 1, which already is clip space, so no matrix may move them.
  SetMatrices(Matrix4x4::identity(), Matrix4x4::identity());
  // The quad is not mirrored, so an inversion left on by the caller would make its winding count
  // as reversed. The scope puts the setting back.
  state_.invertCulling = false;
  Draw({.mesh = fullScreenQuad(uv), .texture = source},
       material ? *material : *Material::Shared("Hidden/Blit"), pass, kIgnoreDepth);
}

void Painter::Blit(const Ref<Texture>& source, const Ref<RenderTexture>& destination,
                   const Ref<Material>& material, int pass, Rect uv) {
  const Ref<RenderTexture> target = RenderTexture::OrScreen(destination);
  // Compared after null has been replaced by the screen, so that blitting the screen onto itself
  // is noticed too.
  if (source != target) {
    SetTarget(destination);
    Cover(source, material, pass, uv);
    return;
  }
  // A texture cannot be read while it is drawn into.
  const Ref<RenderTexture> copy = RenderTexture::GetTemporary(target->descriptor());
  // In both inner calls the source and the target differ, so they go no deeper. The first is a
  // plain copy, and the material and region apply only on the way back. The copy is released after
  // the second call has read it.
  Blit(source, copy);
  Blit(copy, destination, material, pass, uv);
  RenderTexture::ReleaseTemporary(copy);
}

// The quad for the whole texture is made once and kept. For other regions only the latest is kept,
// so alternating between two regions builds a mesh each time.
const Ref<Mesh>& Painter::fullScreenQuad(Rect uv) {
  constexpr Rect kWholeScreen = {-1, -1, 2, 2};
  if (uv == kWholeTexture) {
    if (!fullScreenQuad_) fullScreenQuad_ = Mesh::CreateQuad(kWholeScreen);
    return fullScreenQuad_;
  }
  if (!partialQuad_ || partialUv_ != uv) {
    partialQuad_ = Mesh::CreateQuad(kWholeScreen, uv);
    partialUv_ = uv;
  }
  return partialQuad_;
}

void Painter::DrawProcedural(const DrawItem& item, const Material& material, int pass,
                             MeshTopology topology, int firstVertex, int vertexCount,
                             int instanceCount) {
  static const GpuGeometry kNoVertices;  // Like the device, it lives as long as the process.
  for (int each = 0; each < material.passCount(); ++each) {
    if (pass >= 0 && each != pass) continue;
    DrawWith(
        item, material, each, {}, nullptr, [] { return &kNoVertices; },
        [&](const GpuGeometry& geometry) {
          geometry.DrawVertices(topology, firstVertex, vertexCount, instanceCount);
        });
  }
}

void Painter::DrawInstances(const DrawItem& item, const Material& material, int pass,
                            int instanceCount, std::optional<std::pair<int, int>> indices) {
  if (!item.mesh || item.subMesh < 0 || item.subMesh >= item.mesh->subMeshCount()) return;
  // The index range counts from the start of the submesh: for a submesh starting at index 30, a
  // first of 6 draws from index 36. The check against the submesh's own count keeps the draw out
  // of its neighbours.
  const SubMeshDescriptor run = item.mesh->GetSubMesh(item.subMesh);
  const auto [first, count] = indices.value_or(std::pair{0, run.indexCount});
  CheckRange(first, count, static_cast<size_t>(run.indexCount));
  if (count == 0 || instanceCount <= 0) return;
  for (int each = 0; each < material.passCount(); ++each) {
    if (pass >= 0 && each != pass) continue;
    DrawWith(
        item, material, each, {}, nullptr, [&] { return item.mesh->Resident(); },
        [&, first = first, count = count](const GpuGeometry& geometry) {
          geometry.Draw(run.topology, run.indexStart + first, count, instanceCount);
        });
  }
}

void Painter::DrawPass(const DrawItem& item, const Material& material, int pass,
                       const RenderStateBlock& overrides, const DrawLights* lights) {
  const SubMeshDescriptor run = item.mesh->GetSubMesh(item.subMesh);
  // An empty submesh returns here, before any shader is compiled for it.
  if (run.indexCount == 0) return;
  DrawWith(
      item, material, pass, overrides, lights, [&] { return item.mesh->Resident(); },
      [&](const GpuGeometry& geometry) {
        geometry.Draw(run.topology, run.indexStart, run.indexCount);
      });
}

// The geometry comes as a callback so that the mesh is asked for only after compiling. A pass that
// does not compile, absent geometry or inputs that fail to bind skip the draw before the target is
// bound.
template <class Geometry, class Issue>
void Painter::DrawWith(const DrawItem& item, const Material& material, int pass,
                       const RenderStateBlock& overrides, const DrawLights* lights,
                       Geometry geometryOf, Issue issue) {
  // Compiling may log, and a listener may then destroy anything: it must come first.
  Shader* shader = material.shader().get();
  CompiledPass* compiled = shader->Compiled(pass, material.keywords());
  if (!compiled) return;
  const GpuGeometry* geometry = geometryOf();
  if (!geometry || !compiled->Bind(InputsOf(item, material, lights))) return;

  // After the inputs, since a render texture that is first sampled here clears itself.
  const PixelRect viewport = BindTarget();
  // The pass's state comes first, then the caller's overrides replace parts of it, and the
  // painter's depth bias is added last, so it also counts on top of an overridden offset.
  RenderState state = shader->definition().passes[pass].StateFor(material);
  overrides.ApplyTo(state);
  state.raster.offsetUnits += state_.depthBias;
  state.raster.offsetFactor += state_.slopeDepthBias;

  Device& device = Device::Get();
  device.SetScissor(ScissorFor(item, viewport));
  // Two flips cancel out: a mirrored object under inverted culling keeps the normal winding.
  const bool mirrored = Mirrors(item.matrix) != state_.invertCulling;
  device.SetState(state, state.raster.cullMode != CullMode::Off && mirrored);
  issue(*geometry);
}

// Mipmaps are made once, when the texture stops being the target, rather than after each draw.
// Going on with the same texture, or leaving the screen set as null, does nothing.
void Painter::Leave(const Ref<RenderTexture>& next) {
  RenderTexture* left = state_.color.get();
  if (!left || left == next.get() || !left->descriptor().generatesMipmaps()) return;
  if (left->IsCreated() && left->shape().mipmaps) left->GenerateMipmaps();
}

PixelRect Painter::BindTarget() {
  // Borrowed, since this runs for every draw: the state or the screen's service holds it.
  RenderTexture& target = state_.color ? *state_.color : *colorTarget();
  const GpuTexture* color = target.colorStorage();
  const GpuTexture* depth = (state_.depth ? *state_.depth : target).depthStorage();
  // A target without colour takes its size from its depth, and the mip level then counts as 0.
  const GpuTexture::Shape& shape = (color ? color : target.depthStorage())->shape();
  const int level = color ? state_.mipLevel : 0;
  const PixelRect viewport = state_.viewport.value_or(
      PixelRect{0, 0, std::max(shape.width >> level, 1), std::max(shape.height >> level, 1)});

  Device& device = Device::Get();
  device.SetTarget(color, depth, level);
  device.SetViewport(viewport);
  return viewport;
}

std::optional<PixelRect> Painter::ScissorFor(const DrawItem& item,
                                             const PixelRect& viewport) const {
  if (!item.clip) return state_.scissor;
  const Rect rect = item.clip->rect;
  // An empty rectangle cuts everything away, whereas `nullopt` would leave the item uncut.
  if (rect.width <= 0 || rect.height <= 0) return PixelRect();

  const Matrix4x4 toClipSpace = viewProjection_ * item.clip->toWorld;
  // Starting from infinities, the first corner replaces both bounds.
  Vector2 low = Vector2::one() * INFINITY;
  Vector2 high = -low;
  // All four corners are needed, since under a rotation any of them can be the outermost. The cut
  // is their upright bounding box, so a rotated clip lets through more than its own shape.
  for (Vector2 corner :
       {rect.min(), rect.max(), {rect.xMin(), rect.yMax()}, {rect.xMax(), rect.yMin()}}) {
    const Vector2 clip = toClipSpace.MultiplyPoint(Vector3::From(corner)).xy();
    // Clip space from -1 to 1 is spread over the viewport: with x 100 and width 200, a clip x of
    // 0.5 lands on pixel 250.
    const Vector2 pixel = {viewport.x + (clip.x + 1) / 2 * viewport.width,
                           viewport.y + (clip.y + 1) / 2 * viewport.height};
    low = Vector2::Min(low, pixel);
    high = Vector2::Max(high, pixel);
  }
  const PixelRect cut = ToPixels(Rect::From(low, high - low));
  return state_.scissor ? Intersection(cut, *state_.scissor) : cut;
}

}  // namespace kr
