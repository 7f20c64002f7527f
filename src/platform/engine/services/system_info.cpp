#include "platform/engine/services/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include "platform/engine/services/files.h"

namespace kr {
namespace {

utsname Names() {
  utsname names{};
  uname(&names);
  return names;
}

}  // namespace

String SystemInfo::operatingSystem() {
  return String(Names().sysname) + " " + Names().release;
}

String SystemInfo::deviceName() {
  return Names().nodename;
}

String SystemInfo::deviceId() {
  const std::string file = "/etc/machine-id";
  const std::string machine = Files::Exists(file) ? Files::Read(file) : "";
  return std::to_string(std::hash<std::string>()("korvalith " + machine + Names().nodename));
}

String SystemInfo::processorArchitecture() {
  return Names().machine;
}

int SystemInfo::processorCount() {
  return static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
}

int SystemInfo::memoryMegabytes() {
  return static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20);
}

}  // namespace kr
