#pragma once

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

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
};

}  // namespace kr
