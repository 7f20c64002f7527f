#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {
namespace {

using testing::ElementsAre;
using TextureTest = RenderTest;

TEST_F(TextureTest, ABlockOfTexelsRoundTripsAndIsDrawnAfterApply) {
  const auto picture = New<Texture2D>(4, 3);
  picture->setFilterMode(FilterMode::Point);
  const Color block[] = {Color::red(), Color::green(), Color::blue(), Color::white()};
  picture->SetPixels(2, 1, 2, 2, block);
  EXPECT_THAT(picture->GetPixels(2, 1, 2, 2), testing::ElementsAreArray(block));
  EXPECT_EQ(picture->GetPixel(3, 1), Color::green()) << "rows run from the bottom up";
  EXPECT_EQ(picture->GetPixel(2, 2), Color::blue());
  EXPECT_EQ(picture->GetPixel(1, 1), Color::clear());

  struct Bad {
    int x, y, width, height;
  };
  for (const Bad& bad : {Bad{3, 1, 2, 2}, Bad{-1, 0, 1, 1}, Bad{0, 2, 1, 2}, Bad{0, 0, -1, 1}}) {
    EXPECT_THROW(picture->GetPixels(bad.x, bad.y, bad.width, bad.height), ArgumentException)
        << bad.x << " " << bad.y << " " << bad.width << " " << bad.height;
  }
  EXPECT_THROW(picture->SetPixels(0, 0, 2, 2, std::span(block, 3)), ArgumentException);

  const Ref<Material> material = Solid(Color::white());
  material->setMainTexture(picture);
  AddQuad(material, {}, {8, 8});
  Step();
  // The quad fills the screen, so the texel at (3, 1) covers the right of the second row.
  EXPECT_THAT(At(3, 0), LooksLike(Color::green()));
  const Color blue[] = {Color::blue()};
  picture->SetPixels(3, 1, 1, 1, blue);
  Step();
  EXPECT_THAT(At(3, 0), LooksLike(Color::green())) << "not before Apply";
  const unsigned updates = picture->updateCount();
  picture->Apply();
  EXPECT_EQ(picture->updateCount(), updates + 1);
  Step();
  EXPECT_THAT(At(3, 0), LooksLike(Color::blue()));
}

TEST_F(TextureTest, PngBytesRawDataAndLevelsFollowTheTexels) {
  const auto picture = New<Texture2D>(5, 2, PixelFormat::RGBA8, true);
  picture->SetPixel(4, 1, {1, 0.5f, 0, 1});
  EXPECT_EQ(picture->mipmapCount(), 3);
  const std::vector<uint8_t> raw = picture->GetRawTextureData();
  ASSERT_EQ(raw.size(), 5u * 2 * 4);
  EXPECT_THAT(std::span(raw).last(4), ElementsAre(255, 128, 0, 255));

  const auto loaded = New<Texture2D>();
  ASSERT_TRUE(loaded->LoadImage(picture->EncodePng()));
  EXPECT_EQ(loaded->width(), 5);
  EXPECT_EQ(loaded->GetRawTextureData(), raw);

  loaded->Reinitialize(2, 2, PixelFormat::RGBA8, false);
  EXPECT_EQ(loaded->mipmapCount(), 1);
  EXPECT_THAT(loaded->GetPixels(), testing::Each(Color::clear()));
}

}  // namespace
}  // namespace kr
