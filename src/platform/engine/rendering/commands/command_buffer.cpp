#include "platform/engine/rendering/commands/command_buffer.h"

#include <algorithm>

#include "base/service.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/textures/render_texture_pool.h"

namespace kr {

namespace {

struct SpareBuffers {
  std::vector<Ref<CommandBuffer>> buffers;
};

}  // namespace

void CommandBuffer::Clear() {
  commands_.clear();
  kept_.clear();
}

int CommandBuffer::sizeInBytes() const {
  return static_cast<int>(sizeof(*this) + commands_.size() * sizeof(commands_[0]) +
                          kept_.size() * sizeof(kept_[0]));
}

void CommandBuffer::Execute() const {
  // A command may log, and a listener may then change this buffer.
  for (const auto& command : std::vector(commands_)) command();
}

void CommandBuffer::SetRenderTarget(RenderTargetId color, RenderTargetId depth) {
  SetRenderTarget(RenderTargetBinding{color, depth});
}

void CommandBuffer::SetRenderTarget(const RenderTargetBinding& binding) {
  RenderTargetBinding kept = binding;
  kept.color = Keep(binding.color);
  kept.depth = Keep(binding.depth);
  Record([kept] { kept.Bind(); });
}

void CommandBuffer::SetRenderTarget(RenderTargetId color, int mipLevel) {
  Record([kept = RenderTargetBinding{Keep(color), {}}, mipLevel] { kept.BindLevel(mipLevel); });
}

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color color) {
  Record([=] { Service<Painter>().Clear(clearDepth, clearColor, color); });
}

void CommandBuffer::SetViewport(Rect pixels) {
  Record([=] { Service<Painter>().SetViewport(ToPixels(pixels)); });
}

void CommandBuffer::EnableScissor(Rect pixels) {
  Record([=] { Service<Painter>().SetScissor(ToPixels(pixels)); });
}

void CommandBuffer::DisableScissor() {
  Record([] { Service<Painter>().SetScissor(std::nullopt); });
}

void CommandBuffer::SetViewProjection(const Matrix4x4& view, const Matrix4x4& projection) {
  Record([=] { Service<Painter>().SetMatrices(view, projection); });
}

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

void CommandBuffer::Blit(RenderTargetId source, RenderTargetId destination,
                         const Ref<Material>& material, int pass) {
  Record([from = Keep(source), to = Keep(destination), material, pass] {
    Service<Painter>().Blit(from.FindTexture(), to.RequireTarget(), material, pass);
  });
}

void CommandBuffer::DrawMesh(const Ref<Mesh>& mesh, const Matrix4x4& matrix,
                             const Ref<Material>& material, int subMesh, int pass,
                             const Ref<MaterialPropertyBlock>& block) {
  if (!mesh) ThrowArgumentNull("mesh");
  if (!material) ThrowArgumentNull("material");
  DrawItem item = {mesh, subMesh, material, matrix};
  item.block = MaterialPropertyBlock::CopyOf(block);
  Record([item, pass] { Service<Painter>().Draw(item, *item.material, pass); });
}

void CommandBuffer::DrawRenderer(const Ref<Renderer>& renderer, const Ref<Material>& material,
                                 int subMesh, int pass) {
  if (!renderer) ThrowArgumentNull("renderer");
  if (!material) ThrowArgumentNull("material");
  Record([=] {
    if (!renderer) return;
    DrawList draws;
    renderer->CollectDraws(draws);
    const std::vector<DrawItem>& items = draws.items();
    if (subMesh >= 0 && subMesh < std::ssize(items)) {
      Service<Painter>().Draw(items[subMesh], *material, pass);
    }
  });
}

void CommandBuffer::GetTemporaryTexture(PropertyId id, const RenderTextureDescriptor& descriptor) {
  Record([=] {
    Shader::globals().SetTexture(id, Service<RenderTexturePool>().TakeNamed(id.value, descriptor));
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
  Record([id, kept = Keep(texture)] { Shader::globals().SetTexture(id, kept.FindTexture()); });
}

void CommandBuffer::SetKeyword(PropertyId keyword, bool on) {
  Record([=] { Shader::SetKeyword(keyword, on); });
}

void CommandBuffer::SetProperties(const Ref<EngineObject>& shader, PropertySheet properties) {
  auto* holder = dynamic_cast<ShaderProperties*>(shader.get());
  if (!holder) ThrowArgumentNull("shader");
  Record([shader, holder, properties = std::move(properties)] {
    for (PropertyId id : properties.ids()) holder->SetProperty(id, *properties.FindProperty(id));
  });
}

void CommandBuffer::DispatchCompute(const Ref<ComputeShader>& shader, int kernel, int groupsX,
                                    int groupsY, int groupsZ) {
  if (!shader) ThrowArgumentNull("shader");
  Record([=] { shader->Dispatch(kernel, groupsX, groupsY, groupsZ); });
}

void CommandBuffer::IssuePluginEvent(void (*callback)(int), int eventId) {
  Record([=] { Drawing::IssuePluginEvent(callback, eventId); });
}

RenderTargetId CommandBuffer::Keep(RenderTargetId target) {
  if (target.kind == RenderTargetKind::Texture) kept_.push_back(target.FindTexture());
  return target;
}

Ref<CommandBuffer> CommandBufferPool::Get(const String& name) {
  auto& spare = Service<SpareBuffers>().buffers;
  if (spare.empty()) return New<CommandBuffer>(name);
  Ref<CommandBuffer> buffer = std::move(spare.back());
  spare.pop_back();
  buffer->name = name;
  return buffer;
}

void CommandBufferPool::Release(const Ref<CommandBuffer>& buffer) {
  buffer->Clear();
  auto& spare = Service<SpareBuffers>().buffers;
  if (std::count(spare.begin(), spare.end(), buffer) == 0) spare.push_back(buffer);
}

}  // namespace kr
