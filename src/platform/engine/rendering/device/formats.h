#pragma once

#include "base/type_decl.h"

namespace kr {

/// How a texel is laid out, in memory and on the device.
enum class PixelFormat {
  Alpha8,  ///< Samples as white with that alpha.
  R8,
  RGB8,
  RGBA8,
  RHalf,
  RGHalf,
  RGBAHalf,
  RFloat,
  RGBAFloat,
  Depth,  ///< 24 bits of depth and 8 of stencil. Samples as depth in the red channel.
};
constexpr TypeDecl DeclareType(PixelFormat) {
  return DeclareEnum("Engine.PixelFormat", Module::Engine, 15);
}

enum class FilterMode { Point, Bilinear, Trilinear };
constexpr TypeDecl DeclareType(FilterMode) {
  return DeclareEnum("Engine.FilterMode", Module::Engine, 3);
}

enum class TextureWrapMode { Repeat, Clamp, Mirror };
constexpr TypeDecl DeclareType(TextureWrapMode) {
  return DeclareEnum("Engine.TextureWrapMode", Module::Engine, 3);
}

enum class TextureDimension { Flat, Volume, Cube };
constexpr TypeDecl DeclareType(TextureDimension) {
  return DeclareEnum("Engine.Rendering.TextureDimension", Module::Engine, 3);
}

enum class MeshTopology { Triangles, TriangleStrip, Lines, LineStrip, Points };
constexpr TypeDecl DeclareType(MeshTopology) {
  return DeclareEnum("Engine.MeshTopology", Module::Engine, 7);
}

/// What a vertex can carry. The value is the attribute's location in every shader.
enum class VertexAttribute { Position, Normal, Tangent, Color, Uv0, Uv1, Uv2, Uv3 };
constexpr TypeDecl DeclareType(VertexAttribute) {
  return DeclareEnum("Engine.Rendering.VertexAttribute", Module::Engine, 7);
}
inline constexpr int kVertexAttributeCount = 8;

enum class VertexFormat { Float32, UNorm8 };
constexpr TypeDecl DeclareType(VertexFormat) {
  return DeclareEnum("Engine.Rendering.VertexFormat", Module::Engine, 3);
}

inline constexpr int kMaxTextureSize = 8192;

struct PixelLayout {
  int channels;
  int channelBytes;  ///< 1 is a normalised byte, 2 a half, 4 a float.

  int bytes() const { return channels * channelBytes; }
};

/// Throws an argument exception for a number that is no format.
PixelLayout LayoutOf(PixelFormat format);

/// Whole pixels, counted from the bottom left.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool operator==(const PixelRect&) const = default;
};

}  // namespace kr
