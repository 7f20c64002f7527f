#pragma once

#include <gmock/gmock.h>

#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {

void PrintTo(const Color& color, std::ostream* out);

/// Compares red, green and blue, allowing for eight-bit rounding.
testing::Matcher<Color> LooksLike(Color expected, float tolerance = 0.02f);

/// With KR_TEST_PICTURES naming a folder, leaves the running test's last frame there.
void KeepTestPicture();

/// A 64 by 64 screen, and a main camera at z = -10 that shows x and y from -4 to 4 on black.
class RenderTest : public EngineTest {
 protected:
  static constexpr int kScreenSize = 64;

  RenderTest();
  void TearDown() override { KeepTestPicture(); }

  static Ref<Camera> AddCamera(float depth);
  /// Opaque, of the "Unlit" shader.
  static Ref<Material> Solid(Color color);
  /// Blended, of the "Sprite" shader.
  static Ref<Material> Translucent(Color color);
  /// Of a new shader with these lines after its name.
  static Ref<Material> Custom(std::string_view shaderBody);
  static Ref<MeshRenderer> AddQuad(const Ref<Material>& material, Vector3 position = {},
                                   Vector2 size = {2, 2});

  /// The screen's colour where the camera, as it starts out, shows that point.
  static Color At(float x, float y);
  /// A texel of a render texture, or of the screen for null.
  static Color Texel(const Ref<RenderTexture>& texture, int x, int y);

  Ref<Camera> camera;
};

}  // namespace kr
