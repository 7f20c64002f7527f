/*
 * Binds render textures through setups, bindings, command buffers and render passes, then reads
 * texels back to see what each bind cleared, kept or refused. The tests share the Painter service,
 * whose current target and matrices carry over from one call to the next, so the order of fills,
 * binds and draws matters. Depth cannot be read as a texel, so it is judged by whether a quad
 * drawn at mid depth shows. Mip levels are judged by copying a 16 by 16 texture onto an 8 by 8
 * one, which samples level 1 where it exists.
 */
#include "platform/engine/rendering/commands/command_buffer.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/commands/render_context.h"
#include "platform/engine/rendering/materials/shader.h"
#include "platform/engine/rendering/render_test.h"

namespace kr {
namespace {

constexpr Color kClear = {0, 0, 0, 0};
constexpr Color kRed = {1, 0, 0, 1};

// Leaves the new texture bound as the painter's target, so the last texture filled is the one
// later draws go into.
Ref<RenderTexture> Filled(Color color, bool mipmaps = false) {
  const Ref<RenderTexture> texture = New<RenderTexture>(
      RenderTextureDescriptor{.width = 16, .height = 16, .depthBits = 24, .mipmaps = mipmaps});
  Painter& painter = Service<Painter>();
  painter.SetTarget(texture);
  painter.Clear(true, true, color, 0);  // The nearest depth hides whatever is drawn later.
  return texture;
}

class RenderTargetsTest : public RenderTest {
 protected:
  /// Whether a quad halfway into the depth range still shows in the current target.
  static bool QuadShows(const Ref<RenderTexture>& texture) {
    // The draw goes to whatever target is bound, while the argument is only read back, so the
    // caller must bind that texture first. The quad also paints over the colour, so check colour
    // before calling this.
    Painter& painter = Service<Painter>();
    painter.Draw({.mesh = painter.fullScreenQuad()}, *Solid(Color::white()), 0);
    return Texel(texture, 8, 8) == Color::white();
  }
};

TEST_F(RenderTargetsTest, LoadActionsClearOrKeepEachHalfOfTheTarget) {
  using enum TargetLoadAction;
  struct Case {
    TargetLoadAction color;
    TargetLoadAction depth;
    Color expected;
    bool quadShows;
  };
  // Colour stays red unless it is cleared, and Discard is expected to keep it too. Depth kept at 0
  // hides the quad, while cleared depth lets it show: Discard with Clear therefore gives a red
  // texel and then a visible quad.
  for (const Case& c : {Case{Keep, Keep, kRed, false}, Case{Clear, Keep, kClear, false},
                        Case{Discard, Clear, kRed, true}, Case{Clear, Clear, kClear, true}}) {
    SCOPED_TRACE(testing::Message() << int(c.color) << " " << int(c.depth));
    const Ref<RenderTexture> texture = Filled(kRed);
    RenderTargetSetup{.color = {texture->buffer()}, .colorLoad = {c.color}, .depthLoad = c.depth}
        .Bind();
    EXPECT_EQ(Texel(texture, 3, 3), c.expected);

    // A fresh texture is needed because the bind above may already have cleared the first one.
    const Ref<RenderTexture> again = Filled(kRed);
    Drawing::SetRenderTarget(RenderTargetBinding{.color = again, .colorLoad = c.color});
    EXPECT_EQ(Texel(again, 3, 3), c.expected);
    // Binding again with only the depth action tests depth apart from colour, whose result was
    // read just before.
    RenderTargetBinding{.color = again, .depthLoad = c.depth}.Bind();
    EXPECT_EQ(QuadShows(again), c.quadShows);
  }
}

TEST_F(RenderTargetsTest, ACommandBufferBindsWithTheLoadActionsItWasGiven) {
  const Ref<RenderTexture> texture = Filled(kRed);
  CommandBuffer commands;
  commands.SetRenderTarget(
      RenderTargetBinding{.color = texture, .colorLoad = TargetLoadAction::Clear});
  // Recording must not touch the texture; the clear happens with the bind, when the buffer
  // executes.
  EXPECT_EQ(Texel(texture, 0, 0), kRed);
  commands.Execute();
  EXPECT_EQ(Texel(texture, 0, 0), kClear);
}

TEST_F(RenderTargetsTest, AMipLevelIsDrawnIntoAtItsOwnSize) {
  const Ref<RenderTexture> texture = Filled(Color::blue(), true);
  Drawing::SetRenderTarget(RenderTargetSetup{.color = {texture->buffer()}, .mipLevel = 1});
  Painter& painter = Service<Painter>();
  painter.Clear(false, true, kRed);
  // The far corner of level 0 is still blue, so the red clear went to level 1 alone.
  EXPECT_EQ(Texel(texture, 15, 15), Color::blue());

  // Halving the texture onto a smaller one samples the level below the top.
  const Ref<RenderTexture> half = New<RenderTexture>(8, 8, 0);
  Drawing::Blit(texture, half);
  // Level 1 is 16 / 2 = 8 texels wide, and red in both opposite corners shows that the clear
  // covered all of it, not just a part.
  EXPECT_THAT(Texel(half, 0, 0), LooksLike(kRed));
  EXPECT_THAT(Texel(half, 7, 7), LooksLike(kRed));
}

TEST_F(RenderTargetsTest, ADescriptorThatGeneratesMipmapsHasThemMadeWhenDrawingLeavesIt) {
  for (const bool generates : {false, true}) {
    SCOPED_TRACE(generates);
    const Ref<RenderTexture> texture = New<RenderTexture>(RenderTextureDescriptor{
        .width = 16, .height = 16, .mipmaps = 1, .generateMipmaps = generates});
    Painter& painter = Service<Painter>();
    painter.SetTarget(texture);
    painter.Clear(false, true, kRed);
    const Ref<RenderTexture> half = New<RenderTexture>(8, 8, 0);
    // The copy makes the smaller texture the target, and leaving the first one is what triggers
    // its mipmaps. Without generation level 1 never received the red, so the copy must not come
    // out red.
    Drawing::Blit(texture, half);
    EXPECT_EQ(Texel(half, 4, 4) == kRed, generates);
  }
}

TEST_F(RenderTargetsTest, ADescriptorCountsItsLevelsAndRefusesWhatCannotBeMade) {
  struct Case {
    RenderTextureDescriptor descriptor;
    int mipCount;
    bool made;
  };
  // With mipmaps the count follows the longer side, halved and rounded down until it reaches 1: 16
  // by 4 gives 16, 8, 4, 2, 1, so 5 levels, and 5 by 17 gives 17, 8, 4, 2, 1, also 5. Without
  // mipmaps it is 1. A volume depth or sample count of 0 is accepted, but a cube or a depth of 4
  // is not.
  for (const Case& c : {
           Case{{.width = 16, .height = 4}, 1, true},
           Case{{.width = 16, .height = 4, .mipmaps = 1}, 5, true},
           Case{{.width = 5, .height = 17, .mipmaps = 1}, 5, true},
           Case{{.width = 1, .height = 1, .mipmaps = 1, .sampleCount = 4}, 1, true},
           Case{{.width = 8, .height = 8, .volumeDepth = 0, .sampleCount = 0}, 1, true},
           Case{{.width = 8, .height = 8, .dimension = TextureDimension::Cube}, 1, false},
           Case{{.width = 8, .height = 8, .volumeDepth = 4}, 1, false},
       }) {
    SCOPED_TRACE(testing::Message() << c.descriptor.width << "x" << c.descriptor.height);
    EXPECT_EQ(c.descriptor.mipCount(), c.mipCount);
    if (c.made) {
      // The descriptor must come back unaltered, zeros included.
      EXPECT_EQ(New<RenderTexture>(c.descriptor)->descriptor(), c.descriptor);
    } else {
      EXPECT_THROW(New<RenderTexture>(c.descriptor), Exception);
      EXPECT_THROW(RenderTexture::GetTemporary(c.descriptor), Exception);
    }
  }
}

TEST_F(RenderTargetsTest, ASetupThatThisDeviceCannotBindThrowsAndKeepsTheTarget) {
  const Ref<RenderTexture> flat = Filled(kRed);
  const Ref<RenderTexture> mipmapped = Filled(kRed, true);
  struct Case {
    std::vector<RenderBuffer> color;
    int mipLevel;
    int depthSlice;
  };
  // In order: no colour buffer, two buffers at once, level 1 of a texture without mipmaps, level 5
  // where a 16 texel side has only levels 0 to 4, a negative level, and slice 1 of a flat texture.
  for (const Case& c : {Case{{}, 0, 0}, Case{{flat->buffer(), mipmapped->buffer()}, 0, 0},
                        Case{{flat->buffer()}, 1, 0}, Case{{mipmapped->buffer()}, 5, 0},
                        Case{{mipmapped->buffer()}, -1, 0}, Case{{flat->buffer()}, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.color.size() << " " << c.mipLevel << " " << c.depthSlice);
    // Filling the mipmapped texture left that one bound, so the target is set again before each
    // attempt.
    Service<Painter>().SetTarget(flat);
    // The Clear action would show up as a lost red if a refused setup had got as far as clearing
    // the bound texture.
    const RenderTargetSetup setup = {.color = c.color,
                                     .mipLevel = c.mipLevel,
                                     .depthSlice = c.depthSlice,
                                     .colorLoad = {TargetLoadAction::Clear}};
    EXPECT_THROW(setup.Bind(), Exception);
    EXPECT_EQ(Service<Painter>().state().color, flat);
    EXPECT_EQ(Texel(flat, 0, 0), kRed);
  }
  // Level 4 is 16 >> 4 = 1 texel wide, the last level that exists.
  const RenderTargetSetup smallest = {.color = {mipmapped->buffer()}, .mipLevel = 4};
  EXPECT_NO_THROW(smallest.Bind());
}

TEST_F(RenderTargetsTest, ARenderPassClearsItsAttachmentsToTheirOwnValuesOrKeepsThem) {
  struct Case {
    void (*configure)(AttachmentDescriptor& depth);
    bool quadShows;
  };
  // Only the depth attachment varies. Left alone, it keeps depth 0 and hides the quad. Cleared to
  // 0.25 it is still nearer than the quad at about 0.5, while 0.75 lies behind it and lets it
  // show.
  for (const Case& c : {
           Case{[](AttachmentDescriptor&) {}, false},
           Case{[](AttachmentDescriptor& depth) { depth.ConfigureClear(kClear); }, true},
           Case{[](AttachmentDescriptor& depth) { depth.ConfigureClear(kClear, 0.25f, 0); }, false},
           Case{[](AttachmentDescriptor& depth) { depth.ConfigureClear(kClear, 0.75f, 0); }, true},
           Case{[](AttachmentDescriptor& depth) {
                  depth.ConfigureClear(kClear);
                  // Coming after ConfigureClear, this call overrides the clear, so the old depth 0
                  // stays and the quad is hidden.
                  depth.ConfigureTarget(depth.target, true, true);
                },
                false},
       }) {
    const Ref<RenderTexture> texture = Filled(kRed);
    AttachmentDescriptor color = {.target = texture};
    AttachmentDescriptor depth = {.target = texture};
    c.configure(depth);
    const ScopedRenderPass pass = RenderContext().BeginRenderPass(color, depth);
    // The depth attachment's clear colour must not reach the colour attachment, although both name
    // the same texture.
    EXPECT_EQ(Texel(texture, 0, 0), kRed);
    EXPECT_EQ(QuadShows(texture), c.quadShows);
    // The pass is const, so it is ended through a copy.
    ScopedRenderPass(pass).Dispose();
  }
}

TEST_F(RenderTargetsTest, ATargetByIdentifierAndLevelClearsOnlyThatLevel) {
  using Bind = void (*)(const Ref<RenderTexture>&, int);
  // Recording and execution both happen inside this function, so an exception from either one
  // reaches the caller's check.
  const Bind byBuffer = [](const Ref<RenderTexture>& texture, int level) {
    CommandBuffer commands;
    commands.SetRenderTarget(RenderTargetId(texture), level);
    commands.ClearRenderTarget(false, true, Color::blue());
    commands.Execute();
  };
  const Bind atOnce = [](const Ref<RenderTexture>& texture, int level) {
    Drawing::SetRenderTarget(texture, level);
    Drawing::ClearRenderTarget(false, true, Color::blue());
  };
  struct Case {
    bool mipmaps;
    int level;
    Color top;   // level 0
    Color half;  // what an 8 by 8 copy samples: level 1 where there is one
    bool throws;
  };
  for (const Bind bind : {byBuffer, atOnce}) {
    for (const Case& c :
         {Case{true, 0, Color::blue(), kRed, false}, Case{true, 1, kRed, Color::blue(), false},
          Case{true, 5, kRed, kRed, true}, Case{false, 1, kRed, kRed, true},
          Case{false, -1, kRed, kRed, true}}) {
      SCOPED_TRACE(testing::Message() << (bind == byBuffer) << " " << c.mipmaps << " " << c.level);
      const Ref<RenderTexture> texture = Filled(kRed, c.mipmaps);
      // Filled clears the top level only, so level 1 is made red here; otherwise the copy below
      // would sample contents nobody had set.
      if (c.mipmaps) {
        Service<Painter>().SetTarget(texture, nullptr, 1);
        Service<Painter>().Clear(false, true, kRed);
      }
      // After a refusal both levels are still checked for red, which shows that no level was
      // cleared by the failed call.
      if (c.throws) {
        EXPECT_THROW(bind(texture, c.level), ArgumentOutOfRangeException);
      } else {
        bind(texture, c.level);
      }
      EXPECT_THAT(Texel(texture, 0, 0), LooksLike(c.top));
      const Ref<RenderTexture> half = New<RenderTexture>(8, 8, 0);
      Drawing::Blit(texture, half);
      // Where there are no mipmaps, the copy can only sample level 0.
      EXPECT_THAT(Texel(half, 4, 4), LooksLike(c.half));
    }
  }
}

TEST_F(RenderTargetsTest, SettingOneMatrixKeepsTheOtherAsItIsWhenTheBufferRuns) {
  const Matrix4x4 view = Matrix4x4::Translate({1, 2, 3});
  const Matrix4x4 projection = Matrix4x4::Ortho(-1, 1, -1, 1, 0, 10);
  const Matrix4x4 other = Matrix4x4::Translate({0, 0, -5});
  struct Case {
    void (CommandBuffer::*set)(const Matrix4x4&);
    Matrix4x4 view;
    Matrix4x4 projection;
  };
  for (const Case& c : {Case{&CommandBuffer::SetViewMatrix, other, projection},
                        Case{&CommandBuffer::SetProjectionMatrix, view, other}}) {
    CommandBuffer commands;
    (commands.*c.set)(other);
    const int recorded = commands.sizeInBytes();
    // These matrices are set after recording, so the buffer has to pick up the untouched one when
    // it executes. Had it stored the value current at recording time, the comparison below would
    // fail.
    Service<Painter>().SetMatrices(view, projection);
    commands.Execute();
    EXPECT_EQ(Service<Painter>().state().view, c.view);
    EXPECT_EQ(Service<Painter>().state().projection, c.projection);
    // Sizes are compared with an empty buffer's, so that size need not be 0.
    EXPECT_GT(recorded, CommandBuffer().sizeInBytes());
    commands.Clear();
    EXPECT_EQ(commands.sizeInBytes(), CommandBuffer().sizeInBytes());
  }
}

TEST_F(RenderTargetsTest, AResolveCopiesIntoItsTargetAndLeavesWhatIsDrawnInto) {
  const Ref<RenderTexture> source = Filled(kRed);
  const Ref<RenderTexture> target = Filled(Color::blue());
  // Filled last, so this is the active target that the resolve must leave in place.
  const Ref<RenderTexture> drawnInto = Filled(Color::green());
  source->ResolveAntiAliasedSurface(target);
  EXPECT_EQ(RenderTexture::active(), drawnInto);
  EXPECT_EQ(Texel(target, 5, 5), kRed);
  // With no target given, the texture's own contents must survive.
  source->ResolveAntiAliasedSurface();
  EXPECT_EQ(Texel(source, 5, 5), kRed);
}

TEST_F(RenderTargetsTest, SettingsThatTheDeviceCannotHonourAreRefusedAndLeaveAllAsItWas) {
  const auto texture = New<RenderTexture>(8, 8, 24);
  EXPECT_TRUE(texture->Create());
  EXPECT_TRUE(RenderTexture::SupportsStencil(texture));
  EXPECT_FALSE(RenderTexture::SupportsStencil(New<RenderTexture>(8, 8, 0)));
  texture->setAntiAliasing(4);
  EXPECT_EQ(texture->antiAliasing(), 4);
  EXPECT_FALSE(texture->IsCreated()) << "a new descriptor drops the storage";

  texture->setGraphicsFormat(PixelFormat::RFloat);
  EXPECT_EQ(texture->format(), RenderTextureFormat::RFloat);
  EXPECT_EQ(texture->pixelFormat(), PixelFormat::RFloat);
  // Taken after the accepted changes, so the refused setters below are checked against a
  // descriptor that already differs from the initial one.
  const RenderTextureDescriptor before = texture->descriptor();
  EXPECT_THROW(texture->setGraphicsFormat(PixelFormat::RGB8), ArgumentException);
  // Sample counts 2 and 4 are accepted in this test, while 3 is refused here and for a temporary
  // texture.
  EXPECT_THROW(texture->setAntiAliasing(3), ArgumentException);
  EXPECT_THROW(texture->setDimension(TextureDimension::Volume), NotSupportedException);
  EXPECT_THROW(texture->setVolumeDepth(4), NotSupportedException);
  EXPECT_EQ(texture->descriptor(), before);
  EXPECT_TRUE(texture->isPowerOfTwo());
  EXPECT_THROW(RenderTexture::GetTemporary(8, 8, 0, RenderTextureFormat::Default,
                                           RenderTextureReadWrite::sRGB, 3),
               ArgumentException);
  const Ref<RenderTexture> temporary = RenderTexture::GetTemporary(
      8, 8, 0, RenderTextureFormat::Default, RenderTextureReadWrite::sRGB, 2);
  EXPECT_TRUE(temporary->sRGB());
  EXPECT_EQ(temporary->antiAliasing(), 2);
  RenderTexture::ReleaseTemporary(temporary);

  texture->SetGlobalShaderProperty("_Shared");
  // The global table must hand back this same texture, not a copy of it.
  EXPECT_EQ(Shader::globals().GetTexture("_Shared"), texture);
}

}  // namespace
}  // namespace kr
