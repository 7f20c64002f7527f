/*
 * Draws tinted, textured quads through plain OpenGL ES into a framebuffer of its own, with no
 * window surface. The constructor makes a context, builds the target, quad, picture and program in
 * it, and leaves them all bound. Draw and ReadPixels rely on those bindings, so the helpers' order
 * matters and nothing else may change state in this context. Each entry point switches contexts
 * through a scoped guard, which gives the caller's context back at the end.
 */
#include "bare_frame.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl31.h>

namespace kr {

namespace {

// The corner, from 0 to 1, doubles as the texture coordinate. Taking 0.5 away centres the square
// on its origin, so with a scale of 8 the corners lie 4 units either side of the sprite's
// position.
constexpr const char* kVertexStage = R"(#version 310 es
layout(location = 0) in vec2 corner;
uniform mat4 objectToWorld;
uniform mat4 viewProjection;
uniform vec4 tint;
out vec2 uv;
out vec4 color;
void main() {
  uv = corner;
  color = tint;
  gl_Position = viewProjection * (objectToWorld * vec4(corner - 0.5, 0.0, 1.0));
})";

constexpr const char* kFragmentStage = R"(#version 310 es
precision highp float;
uniform highp sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() { result = texture(picture, uv) * color; })";

/// Makes a context current for its own lifetime.
class Current {
 public:
  // The initialiser of `previous_` runs before this body, so the caller's context is noted before
  // the switch replaces it.
  explicit Current(EGLContext context) { Switch(context); }
  ~Current() { Switch(previous_); }

 private:
  static void Switch(EGLContext context) {
    // The display is that of the context current now, so one must be current already. No surface
    // is bound in either direction, which suffices for drawing to a framebuffer object.
    eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, context);
  }

  EGLContext previous_ = eglGetCurrentContext();
};

EGLContext MakeContext() {
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
  // It shares no objects with another context, and needs no config because no surface is ever
  // attached. Version 3.1 is what the shaders' `#version 310 es` asks for.
  return eglCreateContext(eglGetCurrentDisplay(), EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
}

// Leaves the new texture bound, which both the framebuffer set-up and the picture upload depend
// on.
GLuint BindNewTexture(GLenum format, int size) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size, size);
  return texture;
}

void BindNewTarget(int size) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         BindNewTexture(GL_RGBA8, size), 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                         BindNewTexture(GL_DEPTH24_STENCIL8, size), 0);
  glViewport(0, 0, size, size);
}

void BindNewQuad() {
  const float corners[] = {0, 0, 0, 1, 1, 1, 1, 0};
  // Two triangles that share the diagonal from (0, 0) to (1, 1).
  const GLushort indices[] = {0, 1, 2, 2, 3, 0};
  GLuint layout = 0;
  GLuint buffers[2] = {};
  glGenVertexArrays(1, &layout);
  glBindVertexArray(layout);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be bound before the index buffer is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void AttachStage(GLuint program, GLenum kind, const char* source) {
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &source, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
}

GLuint UseNewProgram() {
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, kVertexStage);
  AttachStage(program, GL_FRAGMENT_SHADER, kFragmentStage);
  glLinkProgram(program);
  glUseProgram(program);
  return program;
}

}  // namespace

BareFrame::BareFrame(int screenSize, int pictureSize, const std::vector<Color32>& picture,
                     std::vector<Sprite> sprites)
    : screenSize_(screenSize), sprites_(std::move(sprites)), context_(MakeContext()) {
  const Current current(context_);
  BindNewTarget(screenSize);
  BindNewQuad();
  // This must follow BindNewTarget, which leaves its depth texture bound. The sampler is never set
  // and so reads unit 0, where the last texture bound is the one drawn.
  BindNewTexture(GL_RGBA8, pictureSize);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, pictureSize, pictureSize, GL_RGBA, GL_UNSIGNED_BYTE,
                  picture.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  const GLuint program = UseNewProgram();
  const Matrix4x4 viewProjection = Matrix4x4::Ortho(0, screenSize, 0, screenSize, -1, 1);
  // Uniforms go to the program in use, so this comes after UseNewProgram. The view never changes,
  // so once is enough.
  glUniformMatrix4fv(glGetUniformLocation(program, "viewProjection"), 1, GL_FALSE,
                     viewProjection.data());
  matrixLocation_ = glGetUniformLocation(program, "objectToWorld");
  tintLocation_ = glGetUniformLocation(program, "tint");

  glClearColor(0, 0, 0, 1);
  glDisable(GL_DITHER);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_BLEND);
  // Alpha has factors of its own: over an opaque background it gives a + 1 * (1 - a) = 1, so the
  // target stays opaque.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void BareFrame::Draw(int frames) const {
  const Current current(context_);
  for (int frame = 0; frame < frames; ++frame) {
    // The depth mask governs glClear too: with it off, the depth buffer would not be cleared. The
    // sprites then test depth without writing it.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    for (const Sprite& sprite : sprites_) {
      glUniformMatrix4fv(matrixLocation_, 1, GL_FALSE, sprite.matrix.data());
      // Reads four floats starting at `r`, so Color must keep its channels together in the order
      // r, g, b, a.
      glUniform4fv(tintLocation_, 1, &sprite.tint.r);
      glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr);
    }
    // Waits for the GPU, so that the time measured includes the drawing and not just the queueing
    // of commands.
    glFinish();
  }
}

std::vector<Color32> BareFrame::ReadPixels() const {
  const Current current(context_);
  std::vector<Color32> pixels(screenSize_ * screenSize_);
  glReadPixels(0, 0, screenSize_, screenSize_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

}  // namespace kr
