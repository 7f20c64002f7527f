#pragma once

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

enum class DeviceType { Unknown, Handheld, Console, Desktop };

constexpr TypeDecl DeclareType(DeviceType) {
  return DeclareEnum("Engine.DeviceType", Module::Engine);
}

enum class OperatingSystemFamily { Other, MacOS, Windows, Linux };

constexpr TypeDecl DeclareType(OperatingSystemFamily) {
  return DeclareEnum("Engine.OperatingSystemFamily", Module::Engine);
}

enum class BatteryStatus { Unknown, Charging, Discharging, NotCharging, Full };

constexpr TypeDecl DeclareType(BatteryStatus) {
  return DeclareEnum("Engine.BatteryStatus", Module::Engine);
}

/// Facts about the machine.
struct SystemInfo {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.SystemInfo", Module::Engine);

  /// The system's name and release.
  static String operatingSystem();
  static String deviceName();
  /// The same in every run on one machine, whose own identifier it does not give away.
  static String deviceId();
  static String processorArchitecture();
  static int processorCount();
  static int memoryMegabytes();
  /// The maker's name for the machine where it gives one, else its architecture.
  static String deviceModel();
  /// The processor's own name where the system tells it, else its architecture.
  static String processorType();
  /// From 0 to 1, or -1 on a machine without a battery.
  static float batteryLevel();
  static BatteryStatus batteryStatus();

  static DeviceType deviceType() { return DeviceType::Desktop; }
  static OperatingSystemFamily operatingSystemFamily() { return OperatingSystemFamily::Linux; }
  /// The highest clock of the first processor in megahertz, or 0 if the system does not say.
  static int processorFrequency();
  /// Whether the system has a sound card to play on.
  static bool supportsAudio();
  /// Sensors, vibration and location reach this machine only through the input injector, so it
  /// has none of its own.
  static bool supportsAccelerometer() { return false; }
  static bool supportsGyroscope() { return false; }
  static bool supportsLocationService() { return false; }
  static bool supportsVibration() { return false; }
};

}  // namespace kr
