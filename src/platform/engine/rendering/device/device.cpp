/*
 * Keeps a copy of the GL state that it sets, so that setting the same value again costs no driver
 * call. The setters swap the new value into the cache and compare it with the old one, and the
 * Apply functions turn one block of render state into GL calls. One framebuffer stays bound for
 * drawing, and SetTarget swaps its attachments. The cache holds as long as GL agrees with it, so a
 * method that goes around it has to put GL back.
 */
#include "platform/engine/rendering/device/device.h"

#include <algorithm>
#include <utility>

#include "base/exception.h"
#include "platform/engine/rendering/device/gl.h"
#include "platform/engine/rendering/device/gpu_texture.h"

namespace kr {

namespace {

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

GLenum FactorOf(BlendFactor factor) {
  return gl::Translate(
      factor, {GL_ZERO, GL_ONE, GL_DST_COLOR, GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, GL_SRC_ALPHA,
               GL_ONE_MINUS_SRC_COLOR, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_SRC_ALPHA_SATURATE,
               GL_ONE_MINUS_SRC_ALPHA});
}

GLenum FunctionOf(CompareFunction function) {
  return gl::Translate(function, {GL_ALWAYS, GL_NEVER, GL_LESS, GL_EQUAL, GL_LEQUAL, GL_GREATER,
                                  GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS});
}

GLenum OperationOf(StencilOperation operation) {
  return gl::Translate(operation, {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT});
}

void Apply(const TargetBlendState& blend) {
  // Compared with a default state that has the same write mask, so a state that just masks
  // channels keeps blending off.
  Switch(GL_BLEND, blend != TargetBlendState{.writeMask = blend.writeMask});
  glBlendFuncSeparate(FactorOf(blend.sourceColor), FactorOf(blend.destinationColor),
                      FactorOf(blend.sourceAlpha), FactorOf(blend.destinationAlpha));
  const auto equation = [](BlendOperation operation) {
    return gl::Translate(operation,
                         {GL_FUNC_ADD, GL_FUNC_SUBTRACT, GL_FUNC_REVERSE_SUBTRACT, GL_MIN, GL_MAX});
  };
  glBlendEquationSeparate(equation(blend.operation), equation(blend.alphaOperation()));

  const auto writes = [&](ColorWriteMask channel) {
    return (static_cast<int>(blend.writeMask) & static_cast<int>(channel)) != 0;
  };
  glColorMask(writes(ColorWriteMask::Red), writes(ColorWriteMask::Green),
              writes(ColorWriteMask::Blue), writes(ColorWriteMask::Alpha));
}

void Apply(const RasterState& raster) {
  // Asked once, at the first call, which the constructor makes when the context is there. Without
  // the extension GL would reject the capability.
  static const bool canClamp = gl::HasExtension("GL_EXT_depth_clamp");
  if (canClamp) Switch(GL_DEPTH_CLAMP_EXT, !raster.depthClip());
  Switch(GL_CULL_FACE, raster.cullMode != CullMode::Off);
  glCullFace(raster.cullMode == CullMode::Front ? GL_FRONT : GL_BACK);
  Switch(GL_POLYGON_OFFSET_FILL, raster.offsetFactor != 0 || raster.offsetUnits != 0);
  glPolygonOffset(raster.offsetFactor, raster.offsetUnits);
}

void Apply(const DepthState& depth) {
  glDepthFunc(FunctionOf(depth.compareFunction));
  glDepthMask(depth.writeEnabled());
}

void Apply(const StencilState& stencil, int reference) {
  Switch(GL_STENCIL_TEST, stencil.enabled());
  glStencilFuncSeparate(GL_FRONT, FunctionOf(stencil.compareFunction), reference, stencil.readMask);
  glStencilOpSeparate(GL_FRONT, OperationOf(stencil.failOperation),
                      OperationOf(stencil.depthFailOperation), OperationOf(stencil.passOperation));
  const StencilState::Face back = stencil.back();
  glStencilFuncSeparate(GL_BACK, FunctionOf(back.compareFunction), reference, stencil.readMask);
  glStencilOpSeparate(GL_BACK, OperationOf(back.failOperation),
                      OperationOf(back.depthFailOperation), OperationOf(back.passOperation));
  glStencilMask(stencil.writeMask);
}

void Attach(GLenum framebuffer, GLenum attachment, GLuint texture, int level = 0) {
  glFramebufferTexture2D(framebuffer, attachment, GL_TEXTURE_2D, texture, level);
}

void AttachLayer(GLenum framebuffer, const GpuTexture& texture, int layer, int level) {
  switch (texture.shape().dimension) {
    case TextureDimension::Cube:
      glFramebufferTexture2D(framebuffer, GL_COLOR_ATTACHMENT0,
                             GL_TEXTURE_CUBE_MAP_POSITIVE_X + layer, texture.name(), level);
      break;
    case TextureDimension::Volume:
      glFramebufferTextureLayer(framebuffer, GL_COLOR_ATTACHMENT0, texture.name(), level, layer);
      break;
    default:
      Attach(framebuffer, GL_COLOR_ATTACHMENT0, texture.name(), level);
  }
}

}  // namespace

Device& Device::Get() {
  // If the constructor throws, the static stays unbuilt and the next call tries again, so
  // IsAvailable may fail now and succeed later.
  static Device device;
  return device;
}

bool Device::IsAvailable() {
  try {
    Get();
    return true;
  } catch (const NotSupportedException&) {
    return false;
  }
}

bool Device::IsStarted() {
  return gl::HasContext();
}

Device::Device() {
  gl::RequireContext();
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
  // GL uses this value where a layout has no colour array, so colour is white there.
  glVertexAttrib4f(static_cast<GLuint>(VertexAttribute::Color), 1, 1, 1, 1);
  // GL writes no depth while this test is off, so it stays on, and the compare function is what
  // varies.
  glEnable(GL_DEPTH_TEST);
  glFrontFace(GL_CW);
  // SetState skips what equals state_, so GL has to start out matching it.
  Apply(state_.raster);
  Apply(state_.depth);
}

std::string Device::name() const {
  return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void Device::SetTarget(const GpuTexture* color, const GpuTexture* depth, int colorLevel) {
  const GLuint colorName = color ? color->name() : 0;
  const GLuint depthName = depth ? depth->name() : 0;
  // Exchanged on its own line because the || below would skip it when the level differs, and
  // color_ would go stale. If just the level goes from 0 to 1, this is false and the texture is
  // still attached again.
  const bool colorChanges = std::exchange(color_, colorName) != colorName;
  if (std::exchange(colorLevel_, colorLevel) != colorLevel || colorChanges) {
    Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, color_, colorLevel_);
  }
  if (std::exchange(depth_, depthName) != depthName) {
    Attach(GL_DRAW_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, depth_);
  }
}

void Device::SetViewport(const PixelRect& viewport) {
  if (std::exchange(viewport_, viewport) == viewport) return;
  // GL rejects a negative width or height, so these become 0.
  glViewport(viewport.x, viewport.y, std::max(viewport.width, 0), std::max(viewport.height, 0));
}

void Device::SetScissor(const std::optional<PixelRect>& scissor) {
  if (std::exchange(scissor_, scissor) == scissor) return;
  Switch(GL_SCISSOR_TEST, scissor.has_value());
  if (!scissor) return;
  glScissor(scissor->x, scissor->y, std::max(scissor->width, 0), std::max(scissor->height, 0));
}

void Device::SetState(const RenderState& state, bool mirrored) {
  if (state.blend != state_.blend) Apply(state.blend.target);
  if (state.raster != state_.raster) Apply(state.raster);
  if (state.depth != state_.depth) Apply(state.depth);
  if (state.stencil != state_.stencil || state.stencilReference != state_.stencilReference) {
    Apply(state.stencil, state.stencilReference);
  }
  // Mirroring reverses the winding of triangles on screen, so the front face flips with it.
  if (mirrored != mirrored_) glFrontFace(mirrored ? GL_CCW : GL_CW);
  state_ = state;
  mirrored_ = mirrored;
}

void Device::Clear(const std::optional<std::array<float, 4>>& color, std::optional<float> depth,
                   std::optional<int> stencil) {
  SetState({}, mirrored_);  // The write masks hold for clearing too.
  // GL limits the clear to the scissor rectangle, which stays as it was set.
  if (color && color_) glClearBufferfv(GL_COLOR, 0, color->data());
  if (!depth_) return;
  if (depth) {
    // Depth and stencil are written together, so a clear of depth alone also sets the stencil to
    // 0.
    glClearBufferfi(GL_DEPTH_STENCIL, 0, *depth, stencil.value_or(0));
  } else if (stencil) {
    glClearBufferiv(GL_STENCIL, 0, &*stencil);
  }
}

void Device::CopyDepth(const GpuTexture& from, const GpuTexture& to) {
  SetTarget(nullptr, &to);
  // A blit is clipped by the scissor, so the test has to be off.
  SetScissor(std::nullopt);

  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  Attach(GL_READ_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, from.name());
  const int width = to.shape().width;
  const int height = to.shape().height;
  // GL takes just the nearest filter for depth, and both depth formats have to match. The stencil
  // is not copied.
  glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glDeleteFramebuffers(1, &source);
}

void Device::CopyColor(const GpuTexture& from, int fromLayer, int fromLevel, const PixelRect& area,
                       const GpuTexture& to, int toLayer, int toLevel, int toX, int toY) {
  // The draw framebuffer is ours: drop its colour attachment so that it can take `to`.
  SetTarget(nullptr, nullptr);
  SetScissor(std::nullopt);
  AttachLayer(GL_DRAW_FRAMEBUFFER, to, toLayer, toLevel);

  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  AttachLayer(GL_READ_FRAMEBUFFER, from, fromLayer, fromLevel);
  // Both rectangles have the same size, so nothing is scaled: an area at x = 8 that is 16 wide is
  // read from 8 to 24 and written from toX to toX + 16.
  glBlitFramebuffer(area.x, area.y, area.x + area.width, area.y + area.height, toX, toY,
                    toX + area.width, toY + area.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glDeleteFramebuffers(1, &source);
  // AttachLayer went around the cache, so color_ is still 0. Left attached, the texture would stay
  // in place when SetTarget is next given no colour.
  Attach(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, 0);
}

void Device::Flush() {
  glFlush();
}

// Blocks until the device has run the commands issued so far, while Flush returns without waiting
// for them.
void Device::Finish() {
  glFinish();
}

void Device::BindTexture(int unit, unsigned target, unsigned texture) {
  if (std::exchange(textures_[unit], texture) == texture) return;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(target, texture);
}

// The driver unbinds a deleted texture everywhere, and hands its name out again.
void Device::ForgetTexture(unsigned texture) {
  // Say texture 7 was bound to a unit and deleted: if a new texture got the name 7, BindTexture
  // would take it for bound already and skip it.
  std::ranges::replace(textures_, texture, 0u);
  if (color_ == texture) color_ = 0;
  if (depth_ == texture) depth_ = 0;
}

void Device::BindLayout(unsigned layout) {
  // Binding a vertex array elsewhere would leave layout_ stale, and the next call with the old
  // name would do nothing.
  if (std::exchange(layout_, layout) != layout) glBindVertexArray(layout);
}

void Device::UseProgram(unsigned program) {
  if (std::exchange(program_, program) != program) glUseProgram(program);
}

}  // namespace kr
