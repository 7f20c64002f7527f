/*
 * Makes the process's one OpenGL ES context through EGL, without a window, and looks up extensions
 * and functions in it. RequireContext is the gate: it tries once, remembers the outcome and throws
 * on each call if that attempt failed. HasContext only reports, and never starts the driver.
 */
#include "platform/engine/rendering/device/gl.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

#include "base/exception.h"

namespace kr::gl {

namespace {

// The context lasts as long as the process: taking the display down leaks inside the driver, and
// textures may outlive the engine that made them.
bool gHasContext = false;

bool MakeContextCurrent() {
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) return false;
  if (!eglBindAPI(EGL_OPENGL_ES_API)) return false;

  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 1, EGL_NONE};
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  if (context == EGL_NO_CONTEXT) return false;
  // There is no surface and so no default framebuffer: drawing and reading need a framebuffer
  // object.
  if (!eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return false;

  // Rows are packed without padding. An RGB8 row of 3 texels is 9 bytes, where GL's default
  // alignment of 4 would step 12.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
  return true;
}

}  // namespace

void RequireContext() {
  // A static's initialiser runs once, so a failed attempt is not repeated.
  static const bool made = gHasContext = MakeContextCurrent();
  if (!made) {
    throw NotSupportedException(
        "Nothing can be drawn: found no EGL driver with OpenGL ES 3.1 that runs without a display "
        "(install libegl-mesa0 and libgl1-mesa-dri).");
  }
}

bool HasContext() {
  return gHasContext;
}

bool HasExtension(const char* name) {
  RequireContext();
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
    if (std::strcmp(extension, name) == 0) return true;
  }
  return false;
}

void (*FindFunction(const char* name))() {
  return eglGetProcAddress(name);
}

}  // namespace kr::gl
