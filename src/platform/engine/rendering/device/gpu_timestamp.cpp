/*
 * Queues a timer query behind the work issued so far and lets the caller poll for its result. The
 * timer functions belong to an extension, so they are looked up by name, once, after IsSupported
 * has confirmed it.
 */
#include "platform/engine/rendering/device/gpu_timestamp.h"

#include "base/exception.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/rendering/device/gl.h"

namespace kr {

bool GpuTimestamp::IsSupported() {
  // Availability is asked first because HasExtension throws without a driver.
  static const bool supported =
      Device::IsAvailable() && gl::HasExtension("GL_EXT_disjoint_timer_query");
  return supported;
}

GpuTimestamp::GpuTimestamp() {
  if (!IsSupported()) throw NotSupportedException("The graphics device has no timer.");
  static const auto record =
      reinterpret_cast<PFNGLQUERYCOUNTEREXTPROC>(gl::FindFunction("glQueryCounterEXT"));
  glGenQueries(1, &query_);
  record(query_, GL_TIMESTAMP_EXT);
  // Sends the query on its way, as polling by itself need not.
  glFlush();
}

GpuTimestamp::~GpuTimestamp() {
  glDeleteQueries(1, &query_);
}

std::optional<uint64_t> GpuTimestamp::nanoseconds() const {
  static const auto read = reinterpret_cast<PFNGLGETQUERYOBJECTUI64VEXTPROC>(
      gl::FindFunction("glGetQueryObjectui64vEXT"));
  GLuint available = GL_FALSE;
  glGetQueryObjectuiv(query_, GL_QUERY_RESULT_AVAILABLE, &available);
  // Fetching a result that is not ready would block.
  if (!available) return std::nullopt;

  GLuint64 time = 0;
  // Nanoseconds in 32 bits would wrap after about 4.3 seconds, hence the 64-bit call.
  read(query_, GL_QUERY_RESULT, &time);
  return time;
}

}  // namespace kr
