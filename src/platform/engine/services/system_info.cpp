#include "platform/engine/services/system_info.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "platform/engine/services/files.h"

namespace kr {
namespace {

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\n");
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(" \t\n") - first + 1));
}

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

String SystemInfo::deviceModel() {
  const std::string file = "/sys/devices/virtual/dmi/id/product_name";
  const std::string model = Files::Exists(file) ? Trimmed(Files::Read(file)) : "";
  return model.empty() ? processorArchitecture() : String(model);
}

String SystemInfo::processorType() {
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    const size_t colon = line.find(':');
    if (line.starts_with("model name") && colon != std::string::npos) {
      return Trimmed(line.substr(colon + 1));
    }
  }
  return processorArchitecture();
}

float SystemInfo::batteryLevel() {
  std::ifstream capacity("/sys/class/power_supply/BAT0/capacity");
  int percent = 0;
  return capacity >> percent ? static_cast<float>(std::clamp(percent, 0, 100)) / 100 : -1;
}

BatteryStatus SystemInfo::batteryStatus() {
  const std::string file = "/sys/class/power_supply/BAT0/status";
  const std::string status = Files::Exists(file) ? Trimmed(Files::Read(file)) : "";
  constexpr std::pair<std::string_view, BatteryStatus> kStatuses[] = {
      {"Charging", BatteryStatus::Charging},
      {"Discharging", BatteryStatus::Discharging},
      {"Not charging", BatteryStatus::NotCharging},
      {"Full", BatteryStatus::Full}};
  for (const auto& [name, value] : kStatuses) {
    if (status == name) return value;
  }
  return BatteryStatus::Unknown;
}

int SystemInfo::processorFrequency() {
  std::ifstream highest("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  int64_t kilohertz = 0;
  if (highest >> kilohertz && kilohertz > 0 && kilohertz / 1000 < INT32_MAX) {
    return static_cast<int>(kilohertz / 1000);
  }
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);) {
    const size_t colon = line.find(':');
    if (line.starts_with("cpu MHz") && colon != std::string::npos) {
      const double megahertz = std::strtod(line.c_str() + colon + 1, nullptr);
      return megahertz > 0 && megahertz < INT32_MAX ? static_cast<int>(megahertz) : 0;
    }
  }
  return 0;
}

bool SystemInfo::supportsAudio() {
  std::ifstream cards("/proc/asound/cards");
  std::string first;
  return std::getline(cards, first) && first.find("no soundcards") == std::string::npos &&
         !Trimmed(first).empty();
}

int SystemInfo::memoryMegabytes() {
  return static_cast<int>((sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE)) >> 20);
}

}  // namespace kr
