/*
 * Exercises recorded commands, immediate drawing, copies, pooled textures, compute dispatches and
 * timestamps, mostly by reading texels or bytes back from the device. A CommandBuffer only
 * records, so its effects, and some of its errors, appear at Execute. Tests of the camera's
 * picture render frames with Step and sample the screen with At, while others draw into small
 * textures and sample those with Texel. DrawOnBlack clears before each procedural or instanced
 * draw, so no colour survives from the draw before.
 */
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/commands/immediate_batch.h"
#include "platform/engine/rendering/commands/texture_copy.h"
#include "platform/engine/rendering/compute/compute_shader.h"
#include "platform/engine/rendering/compute/graphics_buffer.h"
#include "platform/engine/rendering/compute/readback_request.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/device/gpu_timestamp.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/pipeline/pipeline_events.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/files.h"

namespace kr {
namespace {

/// Clears the target to black and runs what `record` adds, with clip space as the view.
void DrawOnBlack(const Ref<RenderTexture>& target,
                 const std::function<void(CommandBuffer&)>& record) {
  // A buffer replays in order, so the clear must be recorded ahead of the caller's commands or it
  // would wipe them. If `record` throws, Execute is never reached.
  CommandBuffer commands;
  commands.SetRenderTarget(RenderTargetId(target));
  commands.ClearRenderTarget(false, true, Color::black());
  commands.SetViewProjection(Matrix4x4::identity(), Matrix4x4::identity());
  record(commands);
  commands.Execute();
}

using testing::ElementsAre;
using CommandsTest = RenderTest;

// White at (2, 2) is tinted twice: (1, 1, 0) makes it yellow in the scratch texture, then (0, 1,
// 1) makes it green. The point at (2, -2) staying black shows that a blit multiplies its source
// and does not paint over it.
TEST_F(CommandsTest, ABufferBlitsThroughANamedTemporaryAndOntoItsOwnSource) {
  AddQuad(Solid(Color::white()), {2, 2});
  Step();
  const RenderTargetId screen = RenderTargetKind::CameraTarget;
  const RenderTargetId scratch = RenderTargetId::Named("_Scratch");
  CommandBuffer commands;
  commands.GetTemporaryTexture("_Scratch", {kScreenSize, kScreenSize});
  commands.Blit(screen, scratch, Solid({1, 1, 0, 1}), 0);
  commands.Blit(scratch, scratch, Solid({0, 1, 1, 1}), 0);
  commands.Blit(scratch, screen);
  commands.ReleaseTemporaryTexture("_Scratch");
  commands.Execute();

  EXPECT_THAT(At(2, 2), LooksLike(Color::green()));
  EXPECT_THAT(At(2, -2), LooksLike(Color::black()));
  // Recording an unknown name must succeed, as this line stands outside the EXPECT_THROW; the name
  // is refused at Execute.
  commands.SetRenderTarget(RenderTargetId::Named("_Unknown"));
  EXPECT_THROW(commands.Execute(), InvalidOperationException);
}

TEST_F(CommandsTest, CopiesMoveExactTexelsBetweenMemoryAndTheDevice) {
  const auto picture = New<Texture2D>(4, 4);
  picture->SetPixels(std::vector(16, Color::blue()));
  picture->SetPixel(1, 2, Color::red());
  picture->Apply();
  const auto target = New<RenderTexture>(4, 4, 0);
  // The rectangle is x, y, width, height, so texels (1, 2) and (2, 2) land at (0, 0) and (1, 0),
  // and the rest stays clear.
  TextureCopy::Copy(picture, {.rect = RectInt{1, 2, 2, 1}}, target, 0, 0, {0, 0});
  EXPECT_EQ(Texel(target, 0, 0), Color::red());
  EXPECT_EQ(Texel(target, 1, 0), Color::blue());
  EXPECT_EQ(Texel(target, 3, 3), Color::clear());

  const auto back = New<Texture2D>(4, 4);
  TextureCopy::Copy(target, {.rect = RectInt{0, 0, 1, 1}}, back, 0, 0, {3, 3});
  EXPECT_EQ(back->GetPixel(3, 3), Color::red());
  TextureCopy::CopyAll(picture, back);
  EXPECT_EQ(back->GetPixel(1, 2), Color::red());
  EXPECT_EQ(back->GetPixel(3, 3), Color::blue());

  // From x 3 a width of 2 ends at 5, past the four texels of a row. The next call overruns the
  // destination instead: four texels shifted by 1.
  EXPECT_THROW(TextureCopy::Copy(picture, {.rect = RectInt{3, 3, 2, 1}}, target, 0, 0, {}),
               ArgumentOutOfRangeException);
  EXPECT_THROW(TextureCopy::Copy(picture, {}, target, 0, 0, {1, 0}), ArgumentOutOfRangeException);
  EXPECT_THROW(TextureCopy::Copy(picture, {.mip = 1}, target, 0, 0, {}),
               ArgumentOutOfRangeException);
  EXPECT_THROW(TextureCopy::Copy(target, {}, target, 0, 0, {}), InvalidOperationException);
  EXPECT_THROW(TextureCopy::CopyAll(picture, New<Texture2D>(2, 2)), ArgumentException);
}

TEST_F(CommandsTest, ABufferBlitsPartOfASourceAndCullsTheOtherSideWhenAsked) {
  const auto halves = New<Texture2D>(2, 1);
  // The leftmost target texel samples u = 0.125 * 0.5 + 0.5 = 0.5625, where a linear filter would
  // still mix in some red.
  halves->setFilterMode(FilterMode::Point);
  halves->SetPixels(std::vector{Color::red(), Color::green()});
  halves->Apply();
  const auto target = New<RenderTexture>(4, 4, 16);
  CommandBuffer commands;
  commands.Blit(halves, target, BlitRegion{.scale = {0.5f, 1}, .offset = {0.5f, 0}});
  commands.Execute();
  EXPECT_EQ(Texel(target, 0, 0), Color::green());
  EXPECT_EQ(Texel(target, 3, 3), Color::green());

  // A quad drawn with both matrices at identity faces the viewer; inverted culling hides it.
  const auto draw = [&](bool invert) {
    CommandBuffer drawing;
    drawing.SetRenderTarget(RenderTargetId(target));
    drawing.ClearRenderTarget(TargetClearFlags::All, Color::black(), 1, 0);
    drawing.SetViewProjection(Matrix4x4::identity(), Matrix4x4::identity());
    drawing.SetInvertCulling(invert);
    drawing.DrawMesh(Mesh::CreateQuad({-1, -1, 2, 2}), Matrix4x4::identity(),
                     Solid(Color::white()));
    drawing.SetInvertCulling(false);
    drawing.Execute();
    return Texel(target, 2, 2);
  };
  EXPECT_EQ(draw(false), Color::white());
  EXPECT_EQ(draw(true), Color::black());

  // Emptying the buffer leaves the bad blit as its only command, so the exception cannot come from
  // an earlier one.
  commands.Clear();
  commands.Blit(halves, target, BlitRegion{.destinationSlice = 1});
  EXPECT_THROW(commands.Execute(), ArgumentOutOfRangeException);
}

TEST_F(CommandsTest, ProceduralDrawsMakeTheirVerticesAndCheckTheirCounts) {
  // Each instance is a quad half the target wide, one half further right than the last.
  const Ref<Material> quads = Custom(R"(@pass DefaultUnlit
      @cull Off
      @vertex
      void main() {
        vec2 corner = vec2(float(gl_VertexID % 2), float(gl_VertexID / 2)) - 0.5;
        StandardVertex(vec3(corner + vec2(float(gl_InstanceID), 0.0), 0.0));
      }
      @fragment
      void main() { kr_Output = vec4(0.0, 1.0, 0.0, 1.0); })");
  const auto target = New<RenderTexture>(8, 8, 0);
  const auto draw = [&](const std::function<void(CommandBuffer&)>& record) {
    DrawOnBlack(target, record);
  };
  // The corners run from -0.5 to 0.5 in clip space, so instance 0 covers columns 2 to 5 of 8.
  // Instance 1 is moved by 1 and covers 6 and 7, the rest of it falling outside the target.
  draw([&](CommandBuffer& c) {
    c.DrawProcedural(Matrix4x4::identity(), quads, 0, MeshTopology::TriangleStrip, 4, 2);
  });
  EXPECT_EQ(Texel(target, 4, 4), Color::green());
  EXPECT_EQ(Texel(target, 7, 4), Color::green());
  EXPECT_EQ(Texel(target, 0, 4), Color::black());

  const auto args = New<GraphicsBuffer>(8, 4);
  // A draw without indices reads four words: vertex count, instance count, first vertex, first
  // instance. These repeat the direct draw above.
  const std::array<uint32_t, 4> both = {4, 2, 0, 0};
  args->Write(std::as_bytes(std::span(both)));
  draw([&](CommandBuffer& c) {
    c.DrawProceduralIndirect(Matrix4x4::identity(), quads, 0, MeshTopology::TriangleStrip, args);
  });
  EXPECT_EQ(Texel(target, 7, 4), Color::green());
  // The counts now start at word 4, byte offset 16. If the offset were ignored, the leading zeros
  // would draw nothing and column 4 would be black.
  std::array<uint32_t, 8> counts = {0, 0, 0, 0, 4, 1, 0, 0};
  args->Write(std::as_bytes(std::span(counts)));
  draw([&](CommandBuffer& c) {
    c.DrawProceduralIndirect(Matrix4x4::identity(), quads, 0, MeshTopology::TriangleStrip, args,
                             16);
  });
  EXPECT_EQ(Texel(target, 4, 4), Color::green());
  EXPECT_EQ(Texel(target, 7, 4), Color::black());

  // The entries hold a first instance other than 0, then 2^31 vertices times 2 instances, a
  // product that wraps to 0 in 32 bits, then a first vertex of INT32_MAX, which overflows a signed
  // integer once the count is added.
  for (std::array<uint32_t, 8> hostile :
       {std::array<uint32_t, 8>{0, 0, 0, 0, 4, 1, 0, 1},
        std::array<uint32_t, 8>{0, 0, 0, 0, 1u << 31, 2, 0, 0},
        std::array<uint32_t, 8>{0, 0, 0, 0, 4, 1, INT32_MAX, 0}}) {
    args->Write(std::as_bytes(std::span(hostile)));
    EXPECT_THROW(draw([&](CommandBuffer& c) {
                   c.DrawProceduralIndirect(Matrix4x4::identity(), quads, 0,
                                            MeshTopology::TriangleStrip, args, 16);
                 }),
                 Exception);
  }
  const auto copy = New<GraphicsBuffer>(8, 4);
  // `args` still holds the last entry of the loop, hence 4 in word 4 and 0 in word 7.
  Drawing::CopyBuffer(args, copy);
  std::array<uint32_t, 8> copied;
  copy->Read(std::as_writable_bytes(std::span(copied)));
  EXPECT_EQ(copied[7], 0u);
  EXPECT_EQ(copied[4], 4u);
  EXPECT_THROW(Drawing::CopyBuffer(copy, New<GraphicsBuffer>(4, 4)), ArgumentException);

  CommandBuffer commands;
  // Sixteen bytes of counts from offset 24 would end at 40, past the buffer's 32.
  EXPECT_THROW(commands.DrawProceduralIndirect(Matrix4x4::identity(), quads, 0,
                                               MeshTopology::Points, args, 24);
               commands.Execute(), ArgumentOutOfRangeException);
  // Each count is only 4096, but the product is 16,777,216 vertices. No Execute follows, so
  // recording itself must refuse it.
  EXPECT_THROW(commands.DrawProcedural(Matrix4x4::identity(), quads, 0, MeshTopology::Points,
                                       1 << 12, 1 << 12),
               ArgumentOutOfRangeException);
}

TEST_F(CommandsTest, InstancedMeshesTakeTheirCountsDirectlyOrCheckedFromABuffer) {
  const Ref<Material> shifted = Custom(R"(@pass DefaultUnlit
      @cull Off
      @vertex
      void main() { StandardVertex(kr_Position + vec3(float(gl_InstanceID), 0.0, 0.0)); }
      @fragment
      void main() { kr_Output = vec4(0.0, 1.0, 0.0, 1.0); })");
  const Ref<Mesh> quad = Mesh::CreateQuad();
  const auto target = New<RenderTexture>(8, 8, 0);
  const auto draw = [&](const std::function<void(CommandBuffer&)>& record) {
    DrawOnBlack(target, record);
    return std::pair{Texel(target, 4, 4), Texel(target, 7, 4)};
  };
  using Seen = std::pair<Color, Color>;
  EXPECT_EQ(draw([&](CommandBuffer& c) { c.DrawMeshInstancedProcedural(quad, 0, shifted, 0, 2); }),
            Seen(Color::green(), Color::green()));

  // An indexed draw reads five words: index count, instance count, first index, base vertex, first
  // instance.
  const auto args = New<GraphicsBuffer>(5, 4);
  const auto indirect = [&](std::array<uint32_t, 5> counts) {
    args->Write(std::as_bytes(std::span(counts)));
    return draw([&](CommandBuffer& c) { c.DrawMeshInstancedIndirect(quad, 0, shifted, 0, args); });
  };
  EXPECT_EQ(indirect({6, 1, 0, 0, 0}), Seen(Color::green(), Color::black()));
  // Only the quad's second triangle, below its diagonal.
  indirect({3, 2, 3, 0, 0});
  EXPECT_EQ(Texel(target, 7, 2), Color::green());
  EXPECT_EQ(Texel(target, 5, 6), Color::black());
  // The quad has 6 indices, so 7 is too many. A first index of UINT32_MAX plus 6 wraps to 5 in 32
  // bits and would pass a check done at that width. A base vertex of 1 leads past the last vertex,
  // and 2^30 instances are too many.
  for (std::array<uint32_t, 5> hostile :
       {std::array<uint32_t, 5>{7, 1, 0, 0, 0}, std::array<uint32_t, 5>{6, 1, UINT32_MAX, 0, 0},
        std::array<uint32_t, 5>{6, 1, 0, 1, 0}, std::array<uint32_t, 5>{6, 1u << 30, 0, 0, 0}}) {
    EXPECT_THROW(indirect(hostile), Exception);
  }
}

TEST_F(CommandsTest, ATextureDrawnWithBordersKeepsThemWhileItsMiddleStretches) {
  const auto framed = New<Texture2D>(3, 3);
  framed->setFilterMode(FilterMode::Point);
  framed->SetPixels(std::vector(9, Color::red()));
  framed->SetPixel(1, 1, Color::green());
  framed->Apply();
  const auto target = New<RenderTexture>(16, 16, 0);
  Drawing::SetRenderTarget(target);
  Drawing::ClearRenderTarget(true, true, Color::black());
  // The rectangle covers 2 to 13 on both axes. Borders of one texel leave only 2 and 13 red, while
  // plain stretching would make each source texel four wide and (3, 3) red.
  Drawing::DrawTexture({2, 2, 12, 12}, framed, {.left = 1, .right = 1, .top = 1, .bottom = 1});
  EXPECT_EQ(Texel(target, 2, 2), Color::red());
  EXPECT_EQ(Texel(target, 13, 8), Color::red());
  EXPECT_EQ(Texel(target, 3, 3), Color::green());
  EXPECT_EQ(Texel(target, 12, 12), Color::green());
  EXPECT_EQ(Texel(target, 1, 1), Color::black());

  // The source rectangle picks one red corner texel, and half alpha blends it over untouched
  // black: 1 * 0.5 = 0.5.
  Drawing::DrawTexture({0, 0, 16, 16}, framed,
                       {.source = {0, 0, 1.f / 3, 1.f / 3}, .color = {1, 1, 1, 0.5f}});
  EXPECT_THAT(Texel(target, 1, 1), LooksLike({0.5f, 0, 0}));
}

TEST_F(CommandsTest, ThePoolHoldsBackWhatACameraReleasedAndEvictsWithoutDangling) {
  Ref<RenderTexture> first;
  Ref<RenderTexture> second;
  PipelineEvents::beginCameraRendering() = [&](RenderContext, const Ref<Camera>&) {
    // The second request asks for the same size just after the first texture was released, yet
    // must get another one: releases made while a camera renders are held back.
    RenderTexture::ReleaseTemporary(first = RenderTexture::GetTemporary(4, 4));
    RenderTexture::ReleaseTemporary(second = RenderTexture::GetTemporary(4, 4));
  };
  Step();
  // The callback captures locals by reference and would replace both textures in later frames, so
  // it has to go before the next Step.
  PipelineEvents::beginCameraRendering() = nullptr;
  EXPECT_NE(first, second);
  EXPECT_EQ(RenderTexture::GetTemporary(4, 4), first);

  Shader::globals().SetTexture("_Published", second);
  AddQuad(
      Custom("@pass DefaultUnlit\n@fragment\nuniform sampler2D _Published;\n"
             "void main() { kr_Output = texture(_Published, uv); }"));
  // These frames are enough for the pool to evict `second`, although a local Ref and a shader
  // global still name it. Sampling the destroyed texture must then give white.
  Step(20);
  EXPECT_TRUE(second->isDestroyed());
  EXPECT_THAT(At(0, 0), LooksLike(Color::white()));
}

TEST_F(CommandsTest, QueuedMeshesAreDrawnForOneFrameWithTheBlockAsItWas) {
  const auto block = New<MaterialPropertyBlock>();
  block->SetColor("_Color", Color::green());
  const std::array places = {Matrix4x4::Translate({-2, 0, 0}), Matrix4x4::Translate({2, 0, 0})};
  // The call only queues the meshes; Step draws them. The block is cleared in between, so green
  // proves its values were captured here, as a late read would show the material's red.
  Drawing::DrawMeshInstanced(Mesh::CreateQuad(), places, Solid(Color::red()), {.block = block});
  block->Clear();
  Step();
  EXPECT_THAT(At(-2, 0), LooksLike(Color::green()));
  EXPECT_THAT(At(2, 0), LooksLike(Color::green()));
  Step();
  EXPECT_THAT(At(2, 0), LooksLike(Color::black()));
}

TEST_F(CommandsTest, ImmediateVerticesLandInTheActiveTextureAndReadBack) {
  RenderTexture::setActive(New<RenderTexture>(8, 8, 0));
  ImmediateBatch batch;
  batch.setColor(Color::blue());
  // The triangle covers the half of the unit square where x + y is below 1. Texel (1, 1) is
  // centred at 0.1875 on both axes, inside; (6, 6) is centred at 0.8125, outside.
  for (Vector3 corner : {Vector3{0, 0}, {0, 1}, {1, 0}}) batch.AddVertex(corner);
  batch.Draw(*Material::Shared("Sprite"), 0, ImmediateBatch::UnitSquare());

  const auto copy = New<Texture2D>(8, 8, PixelFormat::RGBAHalf);
  copy->ReadPixels({0, 0, 8, 8}, 0, 0);
  EXPECT_EQ(copy->GetPixel(1, 1), Color::blue());
  EXPECT_EQ(copy->GetPixel(6, 6), Color::clear());
  EXPECT_THROW(copy->ReadPixels({4, 4, 8, 8}, 0, 0), ArgumentException);
}

TEST_F(CommandsTest, AScreenshotIsUprightAndOpaque) {
  // The background has alpha 0, while the black expected below has alpha 1, so the saved image
  // must not keep the transparency.
  camera->backgroundColor = Color::clear();
  AddQuad(Solid(Color::red()), {-2, 2});
  Step();
  Drawing::SaveScreenshot(data / "shots/frame.png");

  const std::string png = Files::Read(data / "shots/frame.png");
  const auto loaded = New<Texture2D>();
  ASSERT_TRUE(loaded->LoadImage(std::vector<uint8_t>(png.begin(), png.end())));
  // Rows count from the bottom, so a quad in the upper left shows at y 48; a flipped image would
  // swap these two results.
  EXPECT_EQ(loaded->GetPixel(16, 48), Color::red());
  EXPECT_EQ(loaded->GetPixel(16, 16), Color::black());
  EXPECT_FALSE(loaded->LoadImage(std::vector<uint8_t>(png.begin(), png.begin() + 60)));
}

TEST_F(CommandsTest, AKernelFillsABufferThatIsReadBackAsItWasWhenAsked) {
  const auto shader = New<ComputeShader>(R"(@shader Sums
      @kernel Main
      layout(local_size_x = 2) in;
      layout(std430, binding = 0) buffer Output { float sums[]; };
      uniform sampler2D Source;
      uniform int Step;
      void main() {
        int i = int(gl_GlobalInvocationID.x);
        sums[i] = texelFetch(Source, ivec2(0), 0).r + float(i * Step);
      })");
  const int kernel = shader->FindKernel("Main");
  EXPECT_THROW(shader->Dispatch(kernel, 2, 1, 1), InvalidOperationException);

  const auto buffer = New<ComputeBuffer>(4, 4);
  shader->SetBuffer("Output", buffer);
  shader->SetTexture("Source", Texture2D::whiteTexture());
  shader->SetInt("Step", 10);
  // Two groups of two invocations give i = 0 to 3. White has a red of 1, so each sum is 1 + i *
  // 10.
  shader->Dispatch(kernel, 2, 1, 1);
  // The request must start before the buffer is disposed, and still deliver the contents it had at
  // this moment.
  const ReadbackRequest request = ReadbackRequest::Start(buffer);
  buffer->Dispose();
  EXPECT_FALSE(request.done());

  ASSERT_TRUE(StepUntil([&] { return request.done(); }));
  std::array<float, 4> sums;
  request.Read(std::as_writable_bytes(std::span(sums)));
  EXPECT_THAT(sums, ElementsAre(1, 11, 21, 31));
  // A result is kept for a limited number of frames, so a caller that reads later than that finds
  // an error.
  Step(ReadbackRequest::kFramesKept + 1);
  EXPECT_TRUE(request.hasError());
}

TEST_F(CommandsTest, TimestampsEncloseAFrame) {
  if (!GpuTimestamp::IsSupported()) GTEST_SKIP() << "The device has no timer.";
  const GpuTimestamp before;
  Step();
  const GpuTimestamp after;
  // The values are optional, so the test waits for the device to finish before it unwraps them.
  Device::Get().Finish();
  EXPECT_LT(before.nanoseconds().value(), after.nanoseconds().value());
}

}  // namespace
}  // namespace kr
