#include "bindings/engine/rendering/member_groups.h"
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/ray_tracing.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {
namespace {

using Block = const Ref<MaterialPropertyBlock>&;
using MaterialRef = const Ref<Material>&;
using MeshRef = const Ref<Mesh>&;
using Source = const Ref<Texture>&;
using Target = const Ref<RenderTexture>&;

void Describe(Wrap<RenderTargetId>& w) {
  w.Static("Named", [](String name) { return RenderTargetId::Named(name); });
  DescribeEquality(w);
  w.Operator("op_Implicit", [](RenderTargetKind kind) { return RenderTargetId(kind); });
  w.Operator("op_Implicit", [](String name) { return RenderTargetId::Named(name); });
  w.Operator("op_Implicit", [](int nameId) { return RenderTargetId::Named(nameId); });
  w.Operator("op_Implicit", [](Source texture) { return RenderTargetId::Of(texture); });
  w.Operator("op_Implicit",
             [](RenderBuffer buffer) { return RenderTargetId(buffer.GetTexture()); });
  w.Method<&RenderTargetId::FindTexture>("FindTexture");
  w.Property<&RenderTargetId::kind>("kind");
  w.Property<&RenderTargetId::isNone>("isNone");
  w.HiddenFields<&RenderTargetId::id>();
}

void Describe(Wrap<RenderTargetBinding>& w) {
  using Binding = RenderTargetBinding;
  w.Constructor<RenderTargetId, RenderTargetId>();
  w.Constructor<RenderTargetId, RenderTargetId, TargetLoadAction, TargetStoreAction,
                TargetLoadAction, TargetStoreAction>();
  w.Constructor([](const RenderTargetSetup& setup) {
    if (setup.color.size() != 1) throw ArgumentException("A binding takes one colour buffer.");
    const auto load = setup.colorLoad.empty() ? TargetLoadAction::Keep : setup.colorLoad[0];
    const auto store = setup.colorStore.empty() ? TargetStoreAction::Keep : setup.colorStore[0];
    return Binding{
        RenderTargetId(setup.color[0].GetTexture()),
        setup.depth.textureId ? RenderTargetId(setup.depth.GetTexture()) : RenderTargetId(),
        load,
        store,
        setup.depthLoad,
        setup.depthStore};
  });
  w.Method<&Binding::Bind>("Bind");
  w.Field<&Binding::color>("color");
  w.Field<&Binding::depth>("depth");
  w.Field<&Binding::colorLoad>("colorLoad");
  w.Field<&Binding::colorStore>("colorStore");
  w.Field<&Binding::depthLoad>("depthLoad");
  w.Field<&Binding::depthStore>("depthStore");
}

RenderTargetSetup SetupOf(std::vector<RenderBuffer> color, RenderBuffer depth, int mipLevel = 0,
                          CubeFace face = CubeFace::PositiveX, int depthSlice = 0) {
  return {.color = std::move(color),
          .depth = depth,
          .mipLevel = mipLevel,
          .cubeFace = face,
          .depthSlice = depthSlice};
}

void Describe(Wrap<RenderTargetSetup>& w) {
  using Buffers = std::vector<RenderBuffer>;
  w.Constructor([](RenderBuffer color, RenderBuffer depth) { return SetupOf({color}, depth); });
  w.Constructor([](RenderBuffer color, RenderBuffer depth, int mipLevel) {
    return SetupOf({color}, depth, mipLevel);
  });
  w.Constructor([](RenderBuffer color, RenderBuffer depth, int mipLevel, CubeFace face) {
    return SetupOf({color}, depth, mipLevel, face);
  });
  w.Constructor([](RenderBuffer color, RenderBuffer depth, int mipLevel, CubeFace face,
                   int depthSlice) { return SetupOf({color}, depth, mipLevel, face, depthSlice); });
  w.Constructor([](Buffers color, RenderBuffer depth) { return SetupOf(color, depth); });
  w.Constructor([](Buffers color, RenderBuffer depth, int mipLevel) {
    return SetupOf(color, depth, mipLevel);
  });
  w.Constructor([](Buffers color, RenderBuffer depth, int mipLevel, CubeFace face) {
    return SetupOf(color, depth, mipLevel, face);
  });
  w.Constructor([](Buffers color, RenderBuffer depth, int mipLevel, CubeFace face, int depthSlice) {
    return SetupOf(color, depth, mipLevel, face, depthSlice);
  });
  w.Field<&RenderTargetSetup::color>("color");
  w.Field<&RenderTargetSetup::depth>("depth");
  w.Field<&RenderTargetSetup::mipLevel>("mipLevel");
  w.Field<&RenderTargetSetup::cubeFace>("cubeFace");
  w.Field<&RenderTargetSetup::depthSlice>("depthSlice");
  w.Field<&RenderTargetSetup::colorLoad>("colorLoad");
  w.Field<&RenderTargetSetup::colorStore>("colorStore");
  w.Field<&RenderTargetSetup::depthLoad>("depthLoad");
  w.Field<&RenderTargetSetup::depthStore>("depthStore");
}

template <class Key>
void DescribeNamedCommands(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  w.Method("GetTemporaryTexture",
           [](Self self, Key key, const RenderTextureDescriptor& descriptor) {
             self.GetTemporaryTexture(key, descriptor);
           });
  w.Method("ReleaseTemporaryTexture",
           [](Self self, Key key) { self.ReleaseTemporaryTexture(key); });
  w.Method("SetGlobalFloat", [](Self self, Key key, float v) { self.SetGlobalFloat(key, v); });
  w.Method("SetGlobalColor", [](Self self, Key key, Color v) { self.SetGlobalColor(key, v); });
  w.Method("SetGlobalVector", [](Self self, Key key, Vector4 v) { self.SetGlobalVector(key, v); });
  w.Method("SetGlobalMatrix",
           [](Self self, Key key, const Matrix4x4& m) { self.SetGlobalMatrix(key, m); });
  w.Method("SetGlobalTexture",
           [](Self self, Key key, RenderTargetId texture) { self.SetGlobalTexture(key, texture); });
}

/// A command that gives a compute or ray-tracing shader one property, named either way.
template <class Program, class Value, auto Setter>
void DescribeInput(Wrap<CommandBuffer>& w, std::string_view name) {
  const auto bind = [&]<class Key>() {
    w.Method(name,
             [](CommandBuffer& self, const Ref<Program>& shader, Key key, const Value& value) {
               PropertySheet properties;
               (properties.*Setter)(key, value);
               self.SetProperties(shader, std::move(properties));
             });
  };
  bind.template operator()<String>();
  bind.template operator()<int>();
}

void DescribeProgramCommands(Wrap<CommandBuffer>& w) {
  using Compute = ComputeShader;
  using Rays = RayTracingShader;
  using Set = ShaderProperties;
  DescribeInput<Compute, std::vector<float>, &Set::SetFloatArray>(w, "SetComputeFloats");
  DescribeInput<Compute, std::vector<int>, &Set::SetIntArray>(w, "SetComputeInts");
  DescribeInput<Compute, Ref<Texture>, &Set::SetTexture>(w, "SetComputeTexture");
  DescribeInput<Compute, Ref<GraphicsBuffer>, &Set::SetBuffer>(w, "SetComputeBuffer");
  DescribeInput<Rays, std::vector<float>, &Set::SetFloatArray>(w, "SetRayTracingFloats");
  DescribeInput<Rays, std::vector<int>, &Set::SetIntArray>(w, "SetRayTracingInts");
  DescribeInput<Rays, std::vector<Vector4>, &Set::SetVectorArray>(w, "SetRayTracingVectors");
  DescribeInput<Rays, std::vector<Matrix4x4>, &Set::SetMatrixArray>(w, "SetRayTracingMatrices");
  w.Method<&CommandBuffer::DispatchCompute>("DispatchCompute");
}

void Describe(Wrap<CommandBuffer>& w) {
  using Self = CommandBuffer&;
  w.Constructor<>();
  w.Method<&CommandBuffer::Clear>("Clear");
  w.Method("SetRenderTarget", [](Self self, RenderTargetId color) { self.SetRenderTarget(color); });
  w.Method("SetRenderTarget",
           [](Self self, const RenderTargetBinding& binding) { self.SetRenderTarget(binding); });
  w.Method<Overload<RenderTargetId, RenderTargetId>(&CommandBuffer::SetRenderTarget)>(
      "SetRenderTarget");
  w.Method<Overload<RenderTargetId, int>(&CommandBuffer::SetRenderTarget)>("SetRenderTarget");
  w.Method<&CommandBuffer::ClearRenderTarget>("ClearRenderTarget");
  w.Method<&CommandBuffer::SetViewport>("SetViewport");
  w.Method<&CommandBuffer::EnableScissor>("EnableScissor");
  w.Method<&CommandBuffer::DisableScissor>("DisableScissor");
  w.Method<&CommandBuffer::SetViewProjection>("SetViewProjection");
  w.Method<&CommandBuffer::SetViewMatrix>("SetViewMatrix");
  w.Method<&CommandBuffer::SetProjectionMatrix>("SetProjectionMatrix");
  w.Method("Blit", [](Self self, RenderTargetId from, RenderTargetId to) { self.Blit(from, to); });
  w.Method<&CommandBuffer::Blit>("Blit");
  w.Method("DrawMesh", [](Self self, MeshRef mesh, const Matrix4x4& matrix, MaterialRef material) {
    self.DrawMesh(mesh, matrix, material);
  });
  w.Method("DrawMesh", [](Self self, MeshRef mesh, const Matrix4x4& matrix, MaterialRef material,
                          int subMesh) { self.DrawMesh(mesh, matrix, material, subMesh); });
  w.Method("DrawMesh",
           [](Self self, MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int subMesh,
              int pass) { self.DrawMesh(mesh, matrix, material, subMesh, pass); });
  w.Method<&CommandBuffer::DrawMesh>("DrawMesh");
  w.Method("DrawRenderer", [](Self self, const Ref<Renderer>& renderer, MaterialRef material) {
    self.DrawRenderer(renderer, material);
  });
  w.Method<&CommandBuffer::DrawRenderer>("DrawRenderer");
  w.Method("SetKeyword", [](Self self, String keyword, bool on) { self.SetKeyword(keyword, on); });
  w.Method("EnableShaderKeyword",
           [](Self self, String keyword) { self.SetKeyword(keyword, true); });
  w.Method("DisableShaderKeyword",
           [](Self self, String keyword) { self.SetKeyword(keyword, false); });
  DescribeNamedCommands<String>(w);
  DescribeNamedCommands<int>(w);
  DescribeProgramCommands(w);
  w.Property<&CommandBuffer::commandCount>("commandCount");
  w.Property<&CommandBuffer::sizeInBytes>("sizeInBytes");
  w.AutoProperty<&CommandBuffer::name>("name");
}

void DescribeMeshDraws(Wrap<Drawing>& w) {
  w.Static("DrawMesh", [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material) {
    Drawing::DrawMesh(mesh, matrix, material);
  });
  w.Static("DrawMesh", [](MeshRef mesh, const Matrix4x4& matrix, MaterialRef material, int layer,
                          const Ref<Camera>& camera, int subMesh, Block block) {
    Drawing::DrawMesh(mesh, matrix, material, {layer, camera, subMesh, block});
  });
  w.Static("DrawMeshInstanced",
           [](MeshRef mesh, const Array<Matrix4x4>& matrices, MaterialRef material) {
             Drawing::DrawMeshInstanced(mesh, matrices.span(), material);
           });
  w.Static("DrawMeshInstanced", [](MeshRef mesh, const Array<Matrix4x4>& matrices,
                                   MaterialRef material, int layer, const Ref<Camera>& camera,
                                   int subMesh, Block block) {
    Drawing::DrawMeshInstanced(mesh, matrices.span(), material, {layer, camera, subMesh, block});
  });
}

void Describe(Wrap<Drawing>& w) {
  using Offsets = const std::vector<Vector2>&;
  DescribeMeshDraws(w);
  w.Static("Blit", [](Source from, Target to) { Drawing::Blit(from, to); });
  w.Static("Blit",
           [](Source from, Target to, MaterialRef material) { Drawing::Blit(from, to, material); });
  w.Static<&Drawing::Blit>("Blit");
  w.Static("BlitMultiTap", [](Source from, Target to, MaterialRef material, Offsets offsets) {
    Drawing::BlitMultiTap(from, to, material, offsets);
  });
  w.Static("BlitMultiTap",
           [](Source from, Target to, MaterialRef material, int pass, Offsets offsets) {
             Drawing::BlitMultiTap(from, to, material, offsets, pass);
           });
  w.Static<Overload<const RenderTargetSetup&>(&Drawing::SetRenderTarget)>("SetRenderTarget");
  w.Static<Overload<const RenderTargetBinding&>(&Drawing::SetRenderTarget)>("SetRenderTarget");
  w.Static("SetRenderTarget", [](Target color) { Drawing::SetRenderTarget(color); });
  w.Static<Overload<Target, int>(&Drawing::SetRenderTarget)>("SetRenderTarget");
  w.Static("ClearRenderTarget", [](bool clearDepth, bool clearColor, Color color) {
    Drawing::ClearRenderTarget(clearDepth, clearColor, color);
  });
  w.Static<&Drawing::ClearRenderTarget>("ClearRenderTarget");
  w.Static<&Drawing::ExecuteCommandBuffer>("ExecuteCommandBuffer");
  w.Static<&Drawing::CaptureScreen>("CaptureScreen");
  w.Static<&Drawing::SaveScreenshot>("SaveScreenshot");
}

}  // namespace

void AddCommandRows(Rows& rows) {
  rows.Add<RenderTargetId>(Describe);
  rows.Add<RenderTargetBinding>(Describe);
  rows.Add<RenderTargetSetup>(Describe);
  rows.Add<CommandBuffer>(Describe);
  rows.Add<Drawing>(Describe);
}

}  // namespace kr
