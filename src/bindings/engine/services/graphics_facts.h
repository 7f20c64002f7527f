#pragma once

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

enum class GraphicsDeviceType { Null, OpenGLES3 };

constexpr TypeDecl DeclareType(GraphicsDeviceType) {
  return DeclareEnum("Engine.Rendering.GraphicsDeviceType", Module::Engine);
}

/// How far textures whose sides are not powers of two are served.
enum class NpotSupport { None, Restricted, Full };

constexpr TypeDecl DeclareType(NpotSupport) {
  return DeclareEnum("Engine.NpotSupport", Module::Engine);
}

/// What a texture of some format is to be used for.
enum class FormatUsage { Sample, Linear, Render, Blend, GetPixels, SetPixels, ReadPixels };

constexpr TypeDecl DeclareType(FormatUsage) {
  return DeclareEnum("Engine.Rendering.FormatUsage", Module::Engine);
}

/// The formats that the platform picks for colour without and with a high range, and for depth.
enum class DefaultFormat { LDR, HDR, DepthStencil };

constexpr TypeDecl DeclareType(DefaultFormat) {
  return DeclareEnum("Engine.Rendering.DefaultFormat", Module::Engine);
}

/// What the scripts learn of the graphics device: the driver's own answers where it gives them,
/// else what the engine's renderer does with an OpenGL ES 3.1 context. Without a driver the
/// device is the null device, which supports nothing.
struct GraphicsFacts {
  static bool hasDevice();
  static GraphicsDeviceType deviceType();
  static String deviceName();
  /// A software renderer runs on the processor; its vendor is the driver's maker.
  static String deviceVendor();
  static String deviceVersion();
  /// PCI numbers of the card behind the render node, 0 for a software renderer.
  static int vendorId();
  static int deviceId();
  /// Megabytes; a software renderer uses the system's memory.
  static int memoryMegabytes();
  static bool isSoftware();
};

}  // namespace kr
