#include "platform/engine/rendering/passes/tilt_shift_blur.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/rendering/commands/painter.h"
#include "platform/engine/rendering/materials/material.h"
#include "platform/engine/rendering/meshes/mesh.h"

namespace kr {

namespace {

enum TiltShiftPass { kBlur, kBlend };

/// More passes soften the blur no further that the eye can see, and a script's large number must
/// not stall the frame.
constexpr int kMostIterations = 8;

/// The blur's taps lie a quarter of the radius apart.
constexpr float kTapsPerRadius = 4;

/// Blurs the picture into a temporary texture, across and then up, as often as it is asked.
Ref<RenderTexture> Blurred(const Ref<RenderTexture>& picture, float radius, int iterations,
                           const Ref<Material>& material) {
  Painter& painter = Service<Painter>();
  const Vector2 step = picture->texelSize() * (radius / kTapsPerRadius);
  const Ref<RenderTexture> across =
      RenderTexture::GetTemporary(picture->width(), picture->height(), 0, picture->format());
  const Ref<RenderTexture> blurred = RenderTexture::GetTemporary(across->descriptor());
  Ref<RenderTexture> source = picture;
  for (int i = 0; i < iterations; ++i) {
    material->SetVector("_BlurStep", {step.x, 0, 0, 0});
    painter.Blit(source, across, material, kBlur);
    material->SetVector("_BlurStep", {0, step.y, 0, 0});
    painter.Blit(across, blurred, material, kBlur);
    source = blurred;
  }
  RenderTexture::ReleaseTemporary(across);
  RenderTexture::ReleaseTemporary(blurred);  // It stays as it is until the camera is done.
  return blurred;
}

/// The rows of the picture that the blurred bands at its bottom and its top cover.
std::array<PixelRect, 2> Bands(float blurStart, const RenderTexture& picture) {
  const int width = picture.width();
  const int height = picture.height();
  const int rows = static_cast<int>(std::ceil((1 - blurStart) / 2 * height));
  return {PixelRect{0, 0, width, rows}, PixelRect{0, height - rows, width, rows}};
}

/// Of the picture, from 0 to 1.
Rect PartOf(const PixelRect& band, const RenderTexture& picture) {
  const Vector2 texel = picture.texelSize();
  return {band.x * texel.x, band.y * texel.y, band.width * texel.x, band.height * texel.y};
}

/// The quads of the bands that were last drawn with meshes, which seldom move.
struct BandQuads {
  std::array<Rect, 2> bands;
  std::array<Ref<Mesh>, 2> quads;
};

const Ref<Mesh>& QuadOver(const Rect& band, size_t slot) {
  BandQuads& cache = Service<BandQuads>();
  if (!cache.quads[slot] || cache.bands[slot] != band) {
    const Rect clip = {band.x * 2 - 1, band.y * 2 - 1, band.width * 2, band.height * 2};
    cache.quads[slot] = Mesh::CreateQuad(clip, band);
    cache.bands[slot] = band;
  }
  return cache.quads[slot];
}

/// What the blurred picture is blended over, and with what.
struct Blend {
  Ref<RenderTexture> picture;
  Ref<RenderTexture> blurred;
  Ref<Material> material;
};

/// Blends the blurred picture over one band, kept to it the way the mode says. The shader blurs
/// nothing at the band's inner edge, so all three draw the same.
void BlendBand(const Blend& blend, TiltShiftMode mode, const PixelRect& band, size_t slot) {
  Painter& painter = Service<Painter>();
  const Rect part = PartOf(band, *blend.picture);
  painter.SetTarget(blend.picture);
  switch (mode) {
    case TiltShiftMode::Mesh:
      painter.SetMatrices(Matrix4x4::identity(), Matrix4x4::identity());
      return painter.Draw({.mesh = QuadOver(part, slot), .texture = blend.blurred}, *blend.material,
                          kBlend, kIgnoreDepth);
    case TiltShiftMode::Viewport:
      painter.SetViewport(band);
      return painter.Cover(blend.blurred, blend.material, kBlend, part);
    case TiltShiftMode::Scissor:
      painter.SetScissor(band);
      return painter.Cover(blend.blurred, blend.material, kBlend);
  }
}

}  // namespace

void DrawTiltShift(const TiltShift& tiltShift, const Ref<RenderTexture>& picture) {
  const int iterations = std::min(tiltShift.iterations, kMostIterations);
  if (!(tiltShift.radius >= 1) || iterations < 1 || !(tiltShift.blurStart < 1)) return;
  const float blurStart = std::max(tiltShift.blurStart, 0.f);

  const PainterScope scope;
  const Ref<Material> material = Material::Shared("Hidden/TiltShift");
  const Blend blend = {picture, Blurred(picture, tiltShift.radius, iterations, material), material};
  material->SetFloat("_BlurStart", blurStart);
  const std::array<PixelRect, 2> bands = Bands(blurStart, *picture);
  for (size_t slot = 0; slot < bands.size(); ++slot) {
    BlendBand(blend, tiltShift.mode(), bands[slot], slot);
  }
}

}  // namespace kr
