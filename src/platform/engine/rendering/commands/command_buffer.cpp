/*
 * Records rendering work as closures and runs them later in the order of recording. Recording
 * methods check what is known at the call and capture their arguments; render targets, buffer
 * contents and painter state are looked up when a command runs, so a command sees what earlier
 * ones did. Errors can therefore surface at either time. Textures named directly as targets are
 * also held in `kept_` until Clear. The pool at the end hands emptied buffers out again.
 */
#include "platform/engine/rendering/commands/command_buffer.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/commands/texture_copy.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/compute/readback_request.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/render_texture_pool.h"

namespace kr {

namespace {

// The buffers waiting for reuse, reached through Service so that Get and Release work on the same
// list.
struct SpareBuffers {
  std::vector<Ref<CommandBuffer>> buffers;
};

/// Only the first slice of a layered texture can be sampled or drawn into here.
void CheckSlice(const Ref<Texture>& texture, int slice) {
  // A missing texture passes, as there are no layers to check against. The range is tested first,
  // so with 4 layers slice 5 is reported as out of range, while slice 2 is in range but not
  // supported.
  if (!texture) return;
  CheckRange(slice, 1, texture->shape().layers);
  if (slice != 0) throw NotSupportedException("Only the first slice of a texture is drawn here.");
}

// Offset and scale become the corner and extent of one rectangle: offset (0.5, 0) with scale (0.5,
// 1) gives {0.5, 0, 0.5, 1}.
Rect UvOf(const BlitRegion& region) {
  return {region.offset.x, region.offset.y, region.scale.x, region.scale.y};
}

}  // namespace

// Both lists go together: the closures hold references of their own beside those in `kept_`, so
// dropping one list alone could keep textures alive.
void CommandBuffer::Clear() {
  commands_.clear();
  kept_.clear();
}

// An estimate: it counts the elements of both lists, but neither their spare capacity nor memory
// that a closure allocated for itself, such as copied matrices or bytes.
int CommandBuffer::sizeInBytes() const {
  return static_cast<int>(sizeof(*this) + commands_.size() * sizeof(commands_[0]) +
                          kept_.size() * sizeof(kept_[0]));
}

// The commands stay recorded, so a buffer can run again. If one throws, those after it do not run,
// and what the earlier ones did remains.
void CommandBuffer::Execute() const {
  // A command may log, and a listener may then change this buffer.
  for (const auto& command : std::vector(commands_)) command();
}

void CommandBuffer::SetRenderTarget(RenderTargetId color, RenderTargetId depth) {
  SetRenderTarget(RenderTargetBinding{color, depth});
}

void CommandBuffer::SetRenderTarget(const RenderTargetBinding& binding) {
  // The whole binding is copied, so that whatever it holds beside the two targets reaches Bind
  // unchanged.
  RenderTargetBinding kept = binding;
  kept.color = Keep(binding.color);
  kept.depth = Keep(binding.depth);
  Record([kept] { kept.Bind(); });
}

void CommandBuffer::SetRenderTarget(RenderTargetId color, int mipLevel) {
  Record([kept = RenderTargetBinding{Keep(color), {}}, mipLevel] { kept.BindLevel(mipLevel); });
}

void CommandBuffer::SetRenderTarget(const RenderTargetBinding& binding, int mipLevel,
                                    CubeFace /*face*/, int depthSlice) {
  RenderTargetBinding kept = binding;
  kept.color = Keep(binding.color);
  kept.depth = Keep(binding.depth);
  // The slice is checked when the command runs, because the colour target's texture is looked up
  // only then.
  Record([kept, mipLevel, depthSlice] {
    CheckSlice(kept.color.FindTexture(), depthSlice);
    kept.BindLevel(mipLevel);
  });
}

void CommandBuffer::SetRenderTarget(std::span<const RenderTargetId> colors, RenderTargetId depth,
                                    int mipLevel, CubeFace face, int depthSlice) {
  // Exactly one colour target gets through. Both checks run at the call, so a bad list throws
  // there and records nothing.
  if (colors.empty()) throw ArgumentException("A target needs a colour buffer.");
  if (colors.size() > 1) {
    throw NotSupportedException("This device draws into one colour buffer at a time.");
  }
  SetRenderTarget(RenderTargetBinding{colors[0], depth}, mipLevel, face, depthSlice);
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color color, float depth) {
  Record([=] { Service<Painter>().Clear(clearDepth, clearColor, color, depth); });
}

void CommandBuffer::ClearRenderTarget(TargetClearFlags flags, Color color, float depth,
                                      uint32_t stencil) {
  Record([=] { Drawing::ClearRenderTarget(flags, color, depth, stencil); });
}

void CommandBuffer::SetViewport(Rect pixels) {
  Record([=] { Service<Painter>().SetViewport(ToPixels(pixels)); });
}

void CommandBuffer::EnableScissor(Rect pixels) {
  Record([=] { Service<Painter>().SetScissor(ToPixels(pixels)); });
}

void CommandBuffer::DisableScissor() {
  // An empty optional stands for no scissor rectangle at all.
  Record([] { Service<Painter>().SetScissor(std::nullopt); });
}

void CommandBuffer::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
  Record([=] { Service<Painter>().SetMatrices(view, projection); });
}

// The painter takes both matrices at once, so the projection is read back from its state. That
// happens as the command runs; reading it at recording would undo a projection set by an earlier
// command.
void CommandBuffer::SetViewMatrix(const Matrix4x4& view) {
  Record([=] {
    Painter& painter = Service<Painter>();
    painter.SetMatrices(view, painter.state().projection);
  });
}

void CommandBuffer::SetProjectionMatrix(const Matrix4x4& projection) {
  Record([=] {
    Painter& painter = Service<Painter>();
    painter.SetMatrices(painter.state().view, projection);
  });
}

void CommandBuffer::SetInvertCulling(bool invert) {
  Record([=] { Service<Painter>().SetInvertCulling(invert); });
}

void CommandBuffer::SetGlobalDepthBias(float bias, float slopeBias) {
  Record([=] { Service<Painter>().SetDepthBias(bias, slopeBias); });
}

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId destination,
                         const Ref<Material>& material, int pass) {
  Blit(source, destination, BlitRegion(), material, pass);
}

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId destination,
                         const BlitRegion& region, const Ref<Material>& material, int pass) {
  // `from` and `to` are captured as ids and resolved at replay, which lets a blit name a texture
  // that an earlier command creates. The source may turn out to be missing, and is passed on as
  // null; the destination goes through RequireTarget instead.
  Record([from = Keep(source), to = Keep(destination), region, material, pass] {
    const Ref<Texture> texture = from.FindTexture();
    const Ref<RenderTexture> target = to.RequireTarget();
    CheckSlice(texture, region.sourceSlice);
    CheckSlice(target, region.destinationSlice);
    Service<Painter>().Blit(texture, target, material, pass, UvOf(region));
  });
}

// The elements are passed as slices, so the blit's slice check applies to them: anything but 0 on
// either side throws when the command runs.
void CommandBuffer::ConvertTexture(RenderTargetId source, int sourceElement,
                                   RenderTargetId destination, int destinationElement) {
  Blit(source, destination, {.sourceSlice = sourceElement, .destinationSlice = destinationElement});
}

void CommandBuffer::CopyTexture(RenderTargetId source, int sourceElement, int sourceMip,
                                std::optional<RectInt> area, RenderTargetId destination,
                                int destinationElement, int destinationMip, Vector2Int to) {
  Record([=, from = Keep(source), into = Keep(destination)] {
    const Ref<Texture> texture = from.FindTexture();
    const Ref<Texture> target = into.FindTexture();
    // Any non-zero element, mip or offset, or a given area, selects the partial copy. A source mip
    // of 1 with all else at 0 is enough; with everything at 0 and no area, the textures are copied
    // whole.
    if (area || sourceElement || sourceMip || destinationElement || destinationMip || to.x ||
        to.y) {
      TextureCopy::Copy(texture, {sourceElement, sourceMip, area}, target, destinationElement,
                        destinationMip, to);
    } else {
      TextureCopy::CopyAll(texture, target);
    }
  });
}

void CommandBuffer::GenerateMips(RenderTargetId texture) {
  // Whether the target has mipmaps is asked at replay, once the id has been resolved to an actual
  // render texture.
  Record([kept = Keep(texture)] {
    const Ref<RenderTexture> target = kept.RequireTarget();
    if (!target->descriptor().hasMipmaps()) {
      throw InvalidOperationException("The render texture has no mipmaps.");
    }
    target->GenerateMipmaps();
  });
}

// A missing source throws even when there is no target; a missing target alone records nothing.
void CommandBuffer::ResolveAntiAliasedSurface(const Ref<RenderTexture>& source,
                                              const Ref<RenderTexture>& target) {
  if (!source) ThrowArgumentNull("source");
  if (target) Blit(RenderTargetId(source), RenderTargetId(target));
}

void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                             const Ref<Material>& material, int subMesh, int pass,
                             const Ref<MaterialPropertyBlock>& block) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  DrawItem item = {mesh, subMesh, material, matrix};
  // CopyOf runs now and the command stores its result, whereas mesh and material are held by
  // reference and are used as they are at replay.
  item.block = MaterialPropertyBlock::CopyOf(block);
  Record([item, pass] { Service<Painter>().Draw(item, *item.material, pass); });
}

void CommandBuffer::DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material,
                                 int subMesh, int pass) {
  if (!renderer) ThrowArgumentNull("renderer");
  if (!material) ThrowArgumentNull("material");
  Record([=] {
    // The check at recording says nothing about the time until replay, so the reference is tested
    // again; a renderer gone by then is skipped without an error.
    if (!renderer) return;
    DrawList draws;
    // The draws are collected at replay, so the renderer appears as it is then, not as it was when
    // recorded.
    renderer->CollectDraws(draws);
    const std::vector<DrawItem>& items = draws.items();
    // `subMesh` indexes the collected draws, whose number is not known before this point. An index
    // outside them draws nothing.
    if (subMesh >= 0 && subMesh < std::ssize(items)) {
      Service<Painter>().Draw(items[subMesh], *material, pass);
    }
  });
}

void CommandBuffer::DrawMeshInstanced(const Ref<Mesh>& mesh, int subMesh,
                                      const Ref<Material>& material, int pass,
                                      std::span<const Matrix4x4> matrices, int count,
                                      const Ref<MaterialPropertyBlock>& block) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  // A negative count means all the matrices. It is replaced before the range check, which then
  // guards the iterator arithmetic below against a count larger than the span.
  if (count < 0) count = static_cast<int>(matrices.size());
  CheckRange(0, count, matrices.size());
  DrawItem item = {mesh, subMesh, material};
  item.block = MaterialPropertyBlock::CopyOf(block);
  // The matrices are copied because the span may not outlive this call. The closure is mutable
  // since it writes each place into its own `item`, then issues one draw for it.
  Record([item, pass, places = std::vector(matrices.begin(), matrices.begin() + count)]() mutable {
    for (const Matrix4x4& place : places) {
      item.matrix = place;
      Service<Painter>().Draw(item, *item.material, pass);
    }
  });
}

void CommandBuffer::DrawMeshInstancedProcedural(const Ref<Mesh>& mesh, int subMesh,
                                                const Ref<Material>& material, int pass,
                                                int instanceCount,
                                                const Ref<MaterialPropertyBlock>& block) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  // Must come before GetSubMesh, which is given this index on the next line.
  CheckIndex(subMesh, static_cast<size_t>(mesh->subMeshCount()));
  // Held in 64 bits so that the product below cannot wrap: 100,000 indices times 50,000 instances
  // is 5,000,000,000, more than 32 bits can hold.
  const int64_t indices = mesh->GetSubMesh(subMesh).indexCount;
  if (instanceCount < 0 || indices * instanceCount > kMostProceduralVertices) {
    throw ArgumentOutOfRangeException("Too many instances for one draw.");
  }
  DrawItem item = {mesh, subMesh, material};
  item.block = MaterialPropertyBlock::CopyOf(block);
  Record([=] { Service<Painter>().DrawInstances(item, *item.material, pass, instanceCount); });
}

void CommandBuffer::DrawMeshInstancedIndirect(const Ref<Mesh>& mesh, int subMesh,
                                              const Ref<Material>& material, int pass,
                                              const Ref<GraphicsBuffer>& args, int argsOffset,
                                              const Ref<MaterialPropertyBlock>& block) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  if (!args) ThrowArgumentNull("args");
  DrawItem item = {mesh, subMesh, material};
  item.block = MaterialPropertyBlock::CopyOf(block);
  Record([=] {
    // Read here rather than by the device, so that no index can reach outside the mesh.
    std::array<uint32_t, 5> counts;
    // The five counts take 20 bytes, so an offset of 20 needs a buffer of at least 40. Both the
    // check and the read wait for replay, so an earlier command may still write the arguments.
    CheckRange(argsOffset, sizeof(counts), args->byteSize());
    args->Resident().Read(static_cast<size_t>(argsOffset),
                          std::as_writable_bytes(std::span(counts)));
    const auto [indexCount, instanceCount, firstIndex, firstVertex, firstInstance] = counts;
    if (firstVertex != 0 || firstInstance != 0) {
      throw NotSupportedException("Vertices and instances are counted from 0 here.");
    }
    // With no instances the product is 0 however large the index count is, so the index count and
    // the first index have limits of their own before they are cast to int.
    if (uint64_t{indexCount} * instanceCount > kMostProceduralVertices ||
        indexCount > static_cast<uint32_t>(INT32_MAX) ||
        firstIndex > static_cast<uint32_t>(INT32_MAX)) {
      throw ArgumentOutOfRangeException("Too many instances for one draw.");
    }
    Service<Painter>().DrawInstances(
        item, *item.material, pass, static_cast<int>(instanceCount),
        std::pair{static_cast<int>(firstIndex), static_cast<int>(indexCount)});
  });
}

void CommandBuffer::DrawProcedural(const Matrix4x4& matrix, const Ref<Material>& material, int pass,
                                   MeshTopology topology, int vertexCount, int instanceCount,
                                   const Ref<MaterialPropertyBlock>& block) {
  if (!material) ThrowArgumentNull("material");
  // One factor is widened before multiplying: 65,536 vertices times 65,536 instances is 2^32,
  // which does not fit in 32 bits and could slip under the limit.
  if (vertexCount < 0 || instanceCount < 0 ||
      int64_t{vertexCount} * instanceCount > kMostProceduralVertices) {
    throw ArgumentOutOfRangeException("Too many vertices for one draw.");
  }
  DrawItem item = {.material = material, .matrix = matrix};
  item.block = MaterialPropertyBlock::CopyOf(block);
  Record([=] { Drawing::DrawProceduralNow(item, pass, topology, vertexCount, instanceCount); });
}

void CommandBuffer::DrawProceduralIndirect(const Matrix4x4& matrix, const Ref<Material>& material,
                                           int pass, MeshTopology topology,
                                           const Ref<GraphicsBuffer>& args, int argsOffset,
                                           const Ref<MaterialPropertyBlock>& block) {
  if (!material) ThrowArgumentNull("material");
  if (!args) ThrowArgumentNull("args");
  DrawItem item = {.material = material, .matrix = matrix};
  item.block = MaterialPropertyBlock::CopyOf(block);
  // The arguments are not read at recording. Buffer and offset are handed on at replay, after
  // earlier commands have had the chance to fill the buffer.
  Record([=] { Drawing::DrawProceduralIndirectNow(item, pass, topology, args, argsOffset); });
}

void CommandBuffer::CopyBuffer(const Ref<GraphicsBuffer>& source,
                               const Ref<GraphicsBuffer>& destination) {
  if (!source) ThrowArgumentNull("source");
  if (!destination) ThrowArgumentNull("destination");
  Record([=] { Drawing::CopyBuffer(source, destination); });
}

void CommandBuffer::GetTemporaryTexture(PropertyId id, const RenderTextureDescriptor& descriptor,
                                        FilterMode filter) {
  // The texture is taken from the pool when the command runs and published as a global under the
  // same id. Commands that use it by that id must therefore be recorded after this one, and
  // ReleaseTemporaryTexture must be given the same id to hand it back.
  Record([=] {
    const Ref<RenderTexture> texture = Service<RenderTexturePool>().TakeNamed(id.value, descriptor);
    texture->setFilterMode(filter);
    Shader::globals().SetTexture(id, texture);
  });
}

void CommandBuffer::ReleaseTemporaryTexture(PropertyId id) {
  Record([=] { Service<RenderTexturePool>().HandBackNamed(id.value); });
}

void CommandBuffer::SetGlobalVector(PropertyId id, Vector4 value) {
  Record([=] { Shader::globals().SetVector(id, value); });
}

void CommandBuffer::SetGlobalMatrix(PropertyId id, const Matrix4x4& value) {
  Record([=] { Shader::globals().SetMatrix(id, value); });
}

void CommandBuffer::SetGlobalTexture(PropertyId id, RenderTargetId texture) {
  // Resolved at replay, so the id may stand for a texture that an earlier command in this buffer
  // provides.
  Record([id, kept = Keep(texture)] { Shader::globals().SetTexture(id, kept.FindTexture()); });
}

void CommandBuffer::SetGlobalBuffer(PropertyId id, const Ref<GraphicsBuffer>& buffer) {
  Record([=] { Shader::globals().SetBuffer(id, buffer); });
}

void CommandBuffer::SetGlobalProperties(PropertySheet values) {
  Record([values = std::move(values)] {
    // The dereference relies on ids() listing properties that the sheet holds, so FindProperty has
    // a result for each. The sheet belongs to the closure, so later changes by the caller do not
    // reach it.
    for (PropertyId id : values.ids()) Shader::globals().SetProperty(id, *values.FindProperty(id));
  });
}

void CommandBuffer::SetKeyword(PropertyId keyword, bool on) {
  Record([=] { Shader::SetKeyword(keyword, on); });
}

void CommandBuffer::SetKeyword(const Ref<Material>& material, PropertyId keyword, bool on) {
  if (!material) ThrowArgumentNull("material");
  Record([=] {
    // Tested again at replay: a material that has gone since recording is skipped.
    if (material) material->SetKeyword(keyword, on);
  });
}

void CommandBuffer::SetProperties(const Ref<EngineObject>& shader, PropertySheet properties) {
  // The cast gives null both for a missing object and for one that holds no shader properties, so
  // both end in the same exception.
  auto* holder = dynamic_cast<ShaderProperties*>(shader.get());
  if (!holder) ThrowArgumentNull("shader");
  // `holder` is a bare pointer into the object that `shader` refers to. The closure captures
  // `shader` as well, although its body does not use it, to hold the object for as long as the
  // command exists.
  Record([shader, holder, properties = std::move(properties)] {
    for (PropertyId id : properties.ids()) holder->SetProperty(id, *properties.FindProperty(id));
  });
}

void CommandBuffer::DispatchCompute(const Ref<ComputeShader>& shader, int kernel, int groupsX,
                                    int groupsY, int groupsZ) {
  if (!shader) ThrowArgumentNull("shader");
  Record([=] { shader->Dispatch(kernel, groupsX, groupsY, groupsZ); });
}

void CommandBuffer::SetBufferData(const Ref<GraphicsBuffer>& buffer,
                                  std::span<const std::byte> bytes, size_t offset) {
  if (!buffer) ThrowArgumentNull("buffer");
  // The range is checked at recording, so a write that does not fit throws at the caller rather
  // than during replay.
  CheckRange(static_cast<int64_t>(offset), static_cast<int64_t>(bytes.size()), buffer->byteSize());
  // The bytes are copied because the caller's memory need not last until the command runs.
  Record([buffer, offset, kept = std::vector(bytes.begin(), bytes.end())] {
    buffer->Resident().Write(offset, kept);
  });
}

void CommandBuffer::IncrementUpdateCount(RenderTargetId texture) {
  Record([kept = Keep(texture)] {
    // An id that resolves to no texture is passed over without an error.
    if (const Ref<Texture> found = kept.FindTexture()) found->IncrementUpdateCount();
  });
}

void CommandBuffer::DispatchCompute(const Ref<ComputeShader>& shader, int kernel,
                                    const Ref<GraphicsBuffer>& args, uint32_t argsOffset) {
  if (!shader) ThrowArgumentNull("shader");
  if (!args) ThrowArgumentNull("args");
  Record([=] {
    // Three counts, 12 bytes from the offset on, read at replay so that an earlier dispatch can
    // decide the size of this one.
    std::array<uint32_t, 3> groups;
    CheckRange(argsOffset, sizeof(groups), args->byteSize());
    args->Resident().Read(argsOffset, std::as_writable_bytes(std::span(groups)));
    const auto counted = [](uint32_t count) {
      // The counts are unsigned in the buffer but passed on as int. A count of 3,000,000,000 would
      // turn negative in the cast, so it is refused first.
      if (count > static_cast<uint32_t>(INT32_MAX)) {
        throw ArgumentOutOfRangeException("Too many groups.");
      }
      return static_cast<int>(count);
    };
    shader->Dispatch(kernel, counted(groups[0]), counted(groups[1]), counted(groups[2]));
  });
}

void CommandBuffer::WaitOnGraphicsFence(GraphicsFence fence) {
  Record([fence] {
    // The fence is asked when the command runs; one that has passed by then costs no wait.
    // Otherwise the whole device is finished, as Finish is not told which fence is meant.
    if (!fence.passed()) Device::Get().Finish();
  });
}

void CommandBuffer::RequestAsyncReadback(const Ref<GraphicsBuffer>& buffer,
                                         const Action<ReadbackRequest>& onDone) {
  if (!buffer) ThrowArgumentNull("buffer");
  // The request starts at its place among the commands, not when it is recorded, and `onDone` is
  // held by the command until then.
  Record([=] { ReadbackRequest::Start(buffer, onDone); });
}

// The bare function pointer is stored as it is, so the function must still be callable whenever
// the buffer runs, which may be more than once.
void CommandBuffer::IssuePluginEvent(void (*callback)(int), int eventId) {
  Record([=] { Drawing::IssuePluginEvent(callback, eventId); });
}

// Returns its argument unchanged, so callers can register a target within a capture list. Only
// targets given directly as textures are added to `kept_`; other kinds have nothing to hold yet
// and are looked up at replay.
RenderTargetId CommandBuffer::Keep(RenderTargetId target) {
  if (target.kind == RenderTargetKind::Texture) kept_.push_back(target.FindTexture());
  return target;
}

Ref<CommandBuffer> CommandBufferPool::Get(const String& name) {
  auto& spare = Service<SpareBuffers>().buffers;
  if (spare.empty()) return New<CommandBuffer>(name);
  // Takes the buffer released last. Moving it out and then removing the emptied slot leaves the
  // list without a reference to a buffer in use. Only the name needs setting, since Release has
  // already cleared the commands.
  Ref<CommandBuffer> buffer = std::move(spare.back());
  spare.pop_back();
  buffer->name = name;
  return buffer;
}

void CommandBufferPool::Release(const Ref<CommandBuffer>& buffer) {
  // Cleared on the way in rather than on reuse, so a waiting buffer does not hold on to textures,
  // meshes or materials. The caller must stop using it here, as the next Get may give it to
  // someone else.
  buffer->Clear();
  auto& spare = Service<SpareBuffers>().buffers;
  // A buffer released twice is listed once; otherwise two calls of Get could return the same
  // buffer and mix their commands.
  if (std::count(spare.begin(), spare.end(), buffer) == 0) spare.push_back(buffer);
}

}  // namespace kr
