#include "bindings/engine/services/graphics_facts.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/engine/rendering/device/device.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/system_info.h"

namespace kr {
namespace {

int ReadHex(const std::string& file) {
  return Files::Exists(file) ? static_cast<int>(std::strtol(Files::Read(file).c_str(), nullptr, 16))
                             : 0;
}

std::string RenderNodeFile(std::string_view name) {
  return fmt::format("/sys/class/drm/renderD128/device/{}", name);
}

}  // namespace

bool GraphicsFacts::hasDevice() {
  return Device::IsAvailable();
}

GraphicsDeviceType GraphicsFacts::deviceType() {
  return hasDevice() ? GraphicsDeviceType::OpenGLES3 : GraphicsDeviceType::Null;
}

String GraphicsFacts::deviceName() {
  return hasDevice() ? String(Device::Get().name()) : String("Null Device");
}

bool GraphicsFacts::isSoftware() {
  if (!hasDevice()) return true;
  const std::string name = Device::Get().name();
  for (const char* software : {"llvmpipe", "softpipe", "swrast", "lavapipe"}) {
    if (name.find(software) != std::string::npos) return true;
  }
  return false;
}

String GraphicsFacts::deviceVendor() {
  if (!hasDevice()) return "";
  if (isSoftware()) return "Mesa";
  return fmt::format("0x{:04x}", vendorId());
}

String GraphicsFacts::deviceVersion() {
  return hasDevice() ? String("OpenGL ES 3.1 " + Device::Get().name()) : String("NULL 1.0");
}

int GraphicsFacts::vendorId() {
  return isSoftware() ? 0 : ReadHex(RenderNodeFile("vendor"));
}

int GraphicsFacts::deviceId() {
  return isSoftware() ? 0 : ReadHex(RenderNodeFile("device"));
}

int GraphicsFacts::memoryMegabytes() {
  if (!hasDevice()) return 0;
  if (isSoftware()) return SystemInfo::memoryMegabytes();
  const std::string file = RenderNodeFile("mem_info_vram_total");
  return Files::Exists(file) ? static_cast<int>(std::atoll(Files::Read(file).c_str()) >> 20) : 0;
}

}  // namespace kr
