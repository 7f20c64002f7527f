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
};

}  // namespace kr
