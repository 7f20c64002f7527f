#pragma once

#include <vector>

#include "platform/engine/math/color.h"
#include "platform/engine/math/matrix4x4.h"

namespace kr {

/// The reference: tinted sprites drawn one by one with nothing but OpenGL ES. It has a context of
/// its own, so that neither side disturbs the other's state. The engine's must be current first.
class BareFrame {
 public:
  struct Sprite {
    Matrix4x4 matrix;
    Color tint;
  };

  /// Each sprite is a square of one unit with that square picture; a unit is one pixel.
  BareFrame(int screenSize, int pictureSize, const std::vector<Color32>& picture,
            std::vector<Sprite> sprites);

  /// Each frame is finished before the next begins.
  void Draw(int frames) const;
  std::vector<Color32> ReadPixels() const;

 private:
  int screenSize_;
  std::vector<Sprite> sprites_;
  void* context_;
  int matrixLocation_;
  int tintLocation_;
};

}  // namespace kr
