#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/engine/rendering/device/formats.h"
#include "platform/engine/rendering/device/render_state.h"

namespace kr {

class GpuTexture;

/// The process's one graphics context. With the `Gpu...` classes beside it, this is all of the
/// engine that knows OpenGL ES. It remembers the driver's state, so setting what is already set
/// costs nothing. Main thread only.
class Device {
 public:
  static constexpr int kTextureUnits = 16;

  /// Starts the driver on first use, and throws a not-supported exception if there is none.
  static Device& Get();
  static bool IsAvailable();
  /// Whether anything has needed the driver yet.
  static bool IsStarted();

  std::string name() const;

  /// Either may be null. `colorLevel` is the mip level of `color` that is drawn into.
  void SetTarget(const GpuTexture* color, const GpuTexture* depth, int colorLevel = 0);
  void SetViewport(const PixelRect& viewport);
  void SetScissor(const std::optional<PixelRect>& scissor);
  /// `mirrored` says that the draw's matrices turn clockwise triangles the other way.
  void SetState(const RenderState& state, bool mirrored);

  /// Clears inside the scissor. Clearing depth also sets the stencil, to 0 unless one is given.
  void Clear(const std::optional<std::array<float, 4>>& color, std::optional<float> depth,
             std::optional<int> stencil = std::nullopt);
  /// Copies between depth textures of one size. Leaves `to` as the only target.
  void CopyDepth(const GpuTexture& from, const GpuTexture& to);
  /// Copies texels between colour textures, converting their formats. A layer is a slice of a
  /// volume or a face of a cube. The caller checks that both areas lie inside their levels.
  /// Leaves the colour target unset.
  void CopyColor(const GpuTexture& from, int fromLayer, int fromLevel, const PixelRect& area,
                 const GpuTexture& to, int toLayer, int toLevel, int toX, int toY);

  void Flush();
  /// Waits until everything issued has been drawn.
  void Finish();

 private:
  friend class GpuGeometry;
  friend class GpuProgram;
  friend class GpuTexture;

  Device();

  void BindTexture(int unit, unsigned target, unsigned texture);
  void ForgetTexture(unsigned texture);
  void BindLayout(unsigned layout);
  void UseProgram(unsigned program);

  unsigned framebuffer_ = 0;
  unsigned color_ = 0;
  int colorLevel_ = 0;
  unsigned depth_ = 0;
  unsigned layout_ = 0;
  unsigned program_ = 0;
  std::array<unsigned, kTextureUnits> textures_ = {};
  PixelRect viewport_;
  std::optional<PixelRect> scissor_;
  RenderState state_;
  bool mirrored_ = false;
};

}  // namespace kr
