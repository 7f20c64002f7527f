// frame.draw: a whole frame of 1,000 small sprites, against the same draws in bare OpenGL ES.

#include <cstdio>

#include "bare_frame.h"
#include "platform/engine/rendering/commands/drawing.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sprite_renderer.h"
#include "platform/engine/rendering/device/device.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/screen.h"
#include "support/compare.h"

namespace kr {
namespace {

constexpr int kSprites = 1000;
// 1,000 sprites fill 31 rows of 32 and 8 places of the last, so the grid fits a square of 32 * 16
// = 512 pixels.
constexpr int kColumns = 32;
constexpr int kSpriteSize = 8;
constexpr int kPitch = 2 * kSpriteSize;
constexpr int kScreenSize = kColumns * kPitch;
constexpr int kFrames = 10;

void AddCamera() {
  Screen::SetResolution(kScreenSize, kScreenSize);
  const Ref<Camera> camera = GameObject::Create()->AddComponent<Camera>();
  camera->orthographic = true;
  // Half the view's height, 256, around a centre of (256, 256) spans 0 to 512 each way, as the
  // bare side's projection does.
  camera->orthographicSize = kScreenSize / 2;
  camera->transform()->setPosition({kScreenSize / 2, kScreenSize / 2, -10});
}

std::vector<BareFrame::Sprite> AddSprites(const Ref<Texture2D>& picture) {
  // Eight texels at eight to the unit make a sprite one unit wide, the size of the bare side's
  // quad.
  const Ref<Sprite> sprite =
      Sprite::Create(picture, {0, 0, kSpriteSize, kSpriteSize}, {0.5f, 0.5f}, kSpriteSize);
  std::vector<BareFrame::Sprite> added;
  for (int i = 0; i < kSprites; ++i) {
    const auto renderer = GameObject::Create()->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->color = {1, static_cast<float>(i) / kSprites, 0.5f, 1};
    const Ref<Transform> place = renderer->transform();
    // Sprite 33 is in column 1, row 1, and so centred on (24, 24). It covers 20 to 28, and the
    // gaps of 8 pixels keep neighbours from overlapping.
    place->setPosition(Vector3(i % kColumns + 0.5f, i / kColumns + 0.5f, 0) * kPitch);
    place->setLocalScale(Vector3::one() * kSpriteSize);
    // Taken once position and scale are set, so that both sides draw with the same matrix.
    added.push_back({place->localToWorldMatrix(), renderer->color});
  }
  return added;
}

double DrawFrames() {
  for (int frame = 0; frame < kFrames; ++frame) {
    Engine::RunFrame();
    // The counterpart of glFinish in BareFrame::Draw: both sides wait after each frame.
    Device::Get().Finish();
  }
  return kFrames;
}

int Run() {
  const Engine engine;
  const std::vector<Color32> texels(kSpriteSize * kSpriteSize, {255, 255, 255, 200});
  const auto picture = New<Texture2D>(kSpriteSize, kSpriteSize);
  picture->SetPixels32(texels);
  AddCamera();
  std::vector<BareFrame::Sprite> sprites = AddSprites(picture);
  DrawFrames();

  const BareFrame bare(kScreenSize, kSpriteSize, texels, std::move(sprites));
  Compare(
      "frame.draw", [] { return DrawFrames(); },
      [&]() -> double {
        bare.Draw(kFrames);
        return kFrames;
      });

  // The ratio means something only if both sides did the same work, so their last pictures must
  // match exactly. The row is already printed by now; a mismatch shows in the exit code.
  if (Drawing::CaptureScreen()->GetPixels32() == bare.ReadPixels()) return 0;
  std::fputs("frame.draw: the two sides drew different pictures\n", stderr);
  return 1;
}

}  // namespace
}  // namespace kr

int main() {
  return kr::Run();
}
