/*
 * Puts a sync object into the command stream and polls it with a timeout of zero, so asking does
 * not block.
 */
#include "platform/engine/rendering/device/gpu_fence.h"

#include "platform/engine/rendering/device/gl.h"

namespace kr {

GpuFence::GpuFence() {
  gl::RequireContext();
  sync_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
}

GpuFence::~GpuFence() {
  glDeleteSync(static_cast<GLsync>(sync_));
}

bool GpuFence::passed() const {
  // The flush makes sure that the fence reaches the device; without it, polling might never see it
  // pass.
  return glClientWaitSync(static_cast<GLsync>(sync_), GL_SYNC_FLUSH_COMMANDS_BIT, 0) !=
         GL_TIMEOUT_EXPIRED;
}

}  // namespace kr
