/*
 * Tests textures through their texel copy in memory and, where drawing matters, through the
 * screen. The cases write texels, then read them back directly, as smaller levels, as encoded
 * bytes or after a draw, and check that bad ranges, levels and data are refused. Cube maps,
 * volumes, atlases and sprites get the same treatment. Edits to a texture that was already drawn
 * reach the screen through Apply, which can also give up the readable copy, after which reads and
 * writes throw.
 */
#include "base/arithmetic.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/cube_map.h"
#include "platform/engine/rendering/textures/sprite_atlas.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/rendering/textures/texture_3d.h"

namespace kr {
namespace {

using testing::ElementsAre;
using TextureTest = RenderTest;

TEST_F(TextureTest, ABlockOfTexelsRoundTripsAndIsDrawnAfterApply) {
  const auto picture = New<Texture2D>(4, 3);
  picture->setFilterMode(FilterMode::Point);
  const Color block[] = {Color::red(), Color::green(), Color::blue(), Color::white()};
  // The block fills row by row from its lower left: red and green land at (2, 1) and (3, 1), blue
  // and white at (2, 2) and (3, 2).
  picture->SetPixels(2, 1, 2, 2, block);
  EXPECT_THAT(picture->GetPixels(2, 1, 2, 2), testing::ElementsAreArray(block));
  EXPECT_EQ(picture->GetPixel(3, 1), Color::green()) << "rows run from the bottom up";
  EXPECT_EQ(picture->GetPixel(2, 2), Color::blue());
  EXPECT_EQ(picture->GetPixel(1, 1), Color::clear());

  struct Bad {
    int x, y, width, height;
  };
  // In a 4 by 3 picture these fail in turn because 3 + 2 passes the width, x is negative, 2 + 2
  // passes the height, and the width is negative.
  for (const Bad& bad : {Bad{3, 1, 2, 2}, Bad{-1, 0, 1, 1}, Bad{0, 2, 1, 2}, Bad{0, 0, -1, 1}}) {
    EXPECT_THROW(picture->GetPixels(bad.x, bad.y, bad.width, bad.height), ArgumentException)
        << bad.x << " " << bad.y << " " << bad.width << " " << bad.height;
  }
  // Four texels need four colours, and the span offers three.
  EXPECT_THROW(picture->SetPixels(0, 0, 2, 2, std::span(block, 3)), ArgumentException);

  const Ref<Material> material = Solid(Color::white());
  material->setMainTexture(picture);
  // The quad spans -4 to 4, so a texel is 2 units wide: x = 3 gives (3 + 4) / 2 = 3.5, which is
  // column 3. Three rows share the height, so y = 0 lies in the middle one, row 1.
  AddQuad(material, {}, {8, 8});
  Step();
  // The quad fills the screen, so the texel at (3, 1) covers the right of the second row.
  EXPECT_THAT(At(3, 0), LooksLike(Color::green()));
  const Color blue[] = {Color::blue()};
  // The picture has been drawn once already, so this edit stays in memory until Apply sends it on.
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
  // The levels are 5 by 2, 2 by 1 and 1 by 1: each side is halved, rounded down, and stops at 1.
  EXPECT_EQ(picture->mipmapCount(), 3);
  const std::vector<uint8_t> raw = picture->GetRawTextureData();
  ASSERT_EQ(raw.size(), 5u * 2 * 4);
  // The last four bytes are the texel at (4, 1), the right end of the top row. Its green of 0.5
  // becomes 127.5 and rounds up to 128.
  EXPECT_THAT(std::span(raw).last(4), ElementsAre(255, 128, 0, 255));

  const auto loaded = New<Texture2D>();
  ASSERT_TRUE(loaded->LoadImage(picture->EncodePng()));
  EXPECT_EQ(loaded->width(), 5);
  // PNG stores its top row first and the raw data its bottom row, so equal bytes show that
  // encoding and decoding turn the rows over consistently.
  EXPECT_EQ(loaded->GetRawTextureData(), raw);

  loaded->Reinitialize(2, 2, PixelFormat::RGBA8, false);
  EXPECT_EQ(loaded->mipmapCount(), 1);
  EXPECT_THAT(loaded->GetPixels(), testing::Each(Color::clear()));
}

Ref<Texture2D> SolidPicture(int width, int height, Color color) {
  const auto picture = New<Texture2D>(width, height);
  // The cast comes before the product, so that the count is worked out in size_t and not in int.
  picture->SetPixels(std::vector(static_cast<size_t>(width) * height, color));
  return picture;
}

TEST_F(TextureTest, SmallerLevelsAreMadeFromTheFullSizeAndCanOnlyBeRead) {
  const auto picture = New<Texture2D>(4, 2, PixelFormat::RGBA8, true);
  // The left half is white and the right half clear, so level 1 is one white and one clear texel,
  // and level 2 is their mean, 0.5 in each channel. No Apply is needed before reading them.
  picture->SetPixels(0, 0, 2, 2, std::vector(4, Color::white()));
  ASSERT_EQ(picture->mipmapCount(), 3);
  EXPECT_THAT(picture->GetPixels(1), ElementsAre(Color::white(), Color::clear()));
  EXPECT_THAT(picture->GetPixel(0, 0, 2), LooksLike({0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(picture->GetPixels(1, 0, 1, 1, 1), ElementsAre(Color::clear()));
  EXPECT_EQ(picture->GetPixels32(1)[0], Color32::From(Color::white()));

  // Three levels are numbered 0 to 2, so 3 is the first one out of range.
  EXPECT_THROW(picture->GetPixels(3), IndexOutOfRangeException);
  EXPECT_THROW(picture->SetPixel(0, 0, Color::red(), 1), NotSupportedException);
  EXPECT_THROW(picture->SetPixels(std::vector(2, Color::red()), 1), NotSupportedException);
  // The full size takes 4 * 2 * 4 = 32 bytes. The 3 extra let the data start at index 3, where the
  // 9 becomes the red of the first texel.
  const uint8_t bytes[4 * 2 * 4 + 3] = {0, 0, 0, 9};
  picture->SetPixelData(bytes, 0, 3);
  EXPECT_EQ(picture->GetPixel(0, 0), Color(9 / 255.f, 0, 0, 0));
  EXPECT_THROW(picture->SetPixelData(std::span(bytes).first(20), 0, 0), ArgumentException);
  EXPECT_THROW(picture->SetPixelData(bytes, 0, -1), ArgumentException);
}

TEST_F(TextureTest, PixelsCopyBetweenTexturesThatKeepThem) {
  const Ref<Texture2D> red = SolidPicture(4, 4, Color::red());
  const auto target = New<Texture2D>(4, 4, PixelFormat::RGBAHalf);
  // The arguments are the source corner (1, 1), the size 2 by 3 and the target corner (2, 0). The
  // two formats differ, so the texels are converted on the way.
  target->CopyPixels(red, 1, 1, 2, 3, 2, 0);
  EXPECT_THAT(target->GetPixels(2, 0, 2, 3), testing::Each(Color::red()));
  EXPECT_EQ(target->GetPixel(1, 0), Color::clear());
  EXPECT_THROW(target->CopyPixels(red, 3, 0, 2, 1, 0, 0), ArgumentException);
  // Without a region the whole picture is copied, and then the sizes must match.
  EXPECT_THROW(target->CopyPixels(New<Texture2D>(2, 2)), ArgumentException);
  EXPECT_THROW(target->CopyPixels(New<RenderTexture>(4, 4, 0)), ArgumentException);
  target->CopyPixels(target);
  // The second argument gives up the readable texels, so this red picture can no longer be a
  // source.
  red->Apply(true, true);
  EXPECT_THROW(target->CopyPixels(red), InvalidOperationException);
}

TEST_F(TextureTest, AnUnreadableTextureStillDrawsButHidesItsTexels) {
  const Ref<Texture2D> picture = SolidPicture(2, 2, Color::green());
  picture->Apply(true, true);
  EXPECT_FALSE(picture->isReadable());
  EXPECT_THROW(picture->GetPixel(0, 0), InvalidOperationException);
  EXPECT_THROW(picture->SetPixels(std::vector(4, Color::red())), InvalidOperationException);
  EXPECT_THROW(picture->GetRawTextureData(), InvalidOperationException);
  EXPECT_THROW(picture->EncodePng(), InvalidOperationException);

  const Ref<Material> material = Solid(Color::white());
  material->setMainTexture(picture);
  AddQuad(material, {}, {8, 8});
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::green()));

  // Resizing replaces the texels with clear ones in memory, which makes the picture readable again
  // but loses the green.
  picture->Resize(1, 1);
  EXPECT_TRUE(picture->isReadable()) << "new texels can be read";
  EXPECT_EQ(picture->GetPixel(0, 0), Color::clear());
}

TEST_F(TextureTest, PackedTexturesLieApartAtTheirPlaces) {
  const Ref<Texture2D> pictures[] = {SolidPicture(4, 4, Color::red()), nullptr,
                                     SolidPicture(2, 3, Color::blue()),
                                     SolidPicture(3, 1, Color::green())};
  const auto atlas = New<Texture2D>(1, 1);
  // The places keep the order of the pictures, and the null one still gets an entry, an empty
  // rectangle, so indices match on both sides.
  const std::vector<Rect> places = atlas->PackTextures(pictures, 1);
  ASSERT_EQ(places.size(), 4u);
  // Red and blue side by side take 4 + 1 + 2 = 7 columns, and green below red takes 4 + 1 + 1 = 6
  // rows, which fits 8 by 8. With either side cut to 4, green has no room.
  EXPECT_EQ(atlas->width() * atlas->height(), 64) << "the smallest area that holds them";
  const Vector2 size = {static_cast<float>(atlas->width()), static_cast<float>(atlas->height())};
  // Places are fractions of the atlas, so they are scaled to texels here. The size was taken once,
  // so this holds only until the atlas is packed again.
  const auto inTexels = [&](Rect place) {
    return Rect::From(Vector2::Scale(place.position(), size), Vector2::Scale(place.size(), size));
  };
  EXPECT_EQ(places[1], Rect());
  const Color expected[] = {Color::red(), {}, Color::blue(), Color::green()};
  for (int i : {0, 2, 3}) {
    const Rect texels = inTexels(places[i]);
    EXPECT_EQ(texels.size(), Vector2(pictures[i]->width(), pictures[i]->height())) << i;
    EXPECT_THAT(atlas->GetPixels(ToInt(texels.x), ToInt(texels.y), ToInt(texels.width),
                                 ToInt(texels.height)),
                testing::Each(expected[i]))
        << i;
    for (int j : {0, 2, 3}) {
      // With a texel of padding, no two places touch.
      const Rect grown = {texels.x - 0.5f, texels.y - 0.5f, texels.width + 1, texels.height + 1};
      const Rect other = inTexels(places[j]);
      if (i != j) {
        EXPECT_FALSE(grown.Overlaps(other)) << i << " " << j;
      }
    }
  }

  // Even without padding the pictures cover 16 + 6 + 3 = 25 texels, more than the 16 of a 4 by 4
  // atlas, so they must shrink.
  const std::vector<Rect> shrunk = atlas->PackTextures(pictures, 0, 4);
  EXPECT_LE(std::max(atlas->width(), atlas->height()), 4);
  EXPECT_EQ(shrunk[0].width * atlas->width(), 2) << "halved to fit";
  EXPECT_THAT(atlas->GetPixel(0, 0), LooksLike(Color::red()));

  const Vector2 sizes[] = {{3, 3}, {2, 2.5f}, {4, 1}};
  const std::optional<std::vector<Rect>> fitted = Texture2D::GenerateAtlas(sizes, 1, 8);
  ASSERT_TRUE(fitted);
  // These places are in whole texels, so the height 2.5 becomes 3. The second starts at 3 + 1 = 4;
  // the third would end at 4 + 2 + 1 + 4 = 11, past 8, and opens a new row at 3 + 1 = 4.
  EXPECT_THAT(*fitted, ElementsAre(Rect(0, 0, 3, 3), Rect(4, 0, 2, 3), Rect(0, 4, 4, 1)));
  // Sizes that do not fit give an empty result, while a negative size is an error and throws.
  EXPECT_FALSE(Texture2D::GenerateAtlas(sizes, 1, 4));
  const Vector2 negative[] = {{-1, 2}};
  EXPECT_THROW(Texture2D::GenerateAtlas(negative, 0, 8), ArgumentException);
}

TEST_F(TextureTest, SmoothedCubeEdgesMeetAtTheMeanOfBothFaces) {
  const auto cube = New<CubeMap>(8, PixelFormat::RGBAFloat);
  // The colours follow the face numbers: red is face 0, +X, and black is face 4, +Z.
  const Color colors[] = {Color::red(),   Color::green(), Color::blue(),
                          Color::white(), Color::black(), Color::yellow()};
  for (int face = 0; face < 6; ++face) {
    cube->SetPixels(std::vector(64, colors[face]), static_cast<CubeFace>(face));
  }
  // Smoothing reaches two texels in from an edge: the outer one takes half of the neighbouring
  // face's colour, the next a quarter, and the third stays as it was.
  cube->SmoothEdges(2);
  // The right edge of the front (+Z) face meets the left edge of the +X face.
  const Color mean = Color::Lerp(Color::red(), Color::black(), 0.5f);
  EXPECT_THAT(cube->GetPixel(CubeFace::PositiveZ, 7, 3), LooksLike(mean));
  EXPECT_THAT(cube->GetPixel(CubeFace::PositiveX, 0, 3), LooksLike(mean));
  EXPECT_THAT(cube->GetPixel(CubeFace::PositiveX, 1, 3),
              LooksLike(Color::Lerp(Color::red(), Color::black(), 0.25f)));
  EXPECT_THAT(cube->GetPixel(CubeFace::PositiveX, 2, 3), LooksLike(Color::red())) << "inside";
  EXPECT_THROW(cube->GetPixels(static_cast<CubeFace>(6)), IndexOutOfRangeException);

  const auto small = New<CubeMap>(1, PixelFormat::R8);
  const uint8_t bytes[] = {7, 200};
  // Data starts at index 1, so the 7 is skipped and 200 becomes the red. R8 keeps only red; the
  // other channels read as 0 and alpha as 1.
  small->SetPixelData(bytes, 0, CubeFace::NegativeY, 1);
  EXPECT_THAT(small->GetPixels(CubeFace::NegativeY), ElementsAre(Color(200 / 255.f, 0, 0, 1)));
  EXPECT_EQ(small->GetPixel(CubeFace::PositiveY, 0, 0), Color(0, 0, 0, 1)) << "one face only";
}

TEST_F(TextureTest, AVolumeFiltersBetweenItsSlices) {
  const auto volume = New<Texture3D>(1, 1, 2, PixelFormat::RGBA8);
  volume->SetPixels(std::vector{Color::black(), Color::white()});
  // The two slices have their centres at depths 0.25 and 0.75, so 0.5 weighs black and white
  // equally.
  EXPECT_THAT(volume->GetPixelBilinear(0.5f, 0.5f, 0.5f), LooksLike(Color::gray()));
  EXPECT_THAT(volume->GetPixelBilinear(0.5f, 0.5f, 2), LooksLike(Color::white())) << "clamped";
  // A coordinate that is not a number has no nearest texel to clamp to, so the answer is clear.
  EXPECT_EQ(volume->GetPixelBilinear(1e30f, 0, NAN), Color::clear());
  EXPECT_THROW(volume->GetPixels(1), IndexOutOfRangeException);
}

TEST_F(TextureTest, MemoryIsCountedForEveryLevelAndOnceOnTheDevice) {
  // The counters are shared by all textures, so the test compares against their values at the
  // start.
  const int64_t before = Texture::totalTextureMemory();
  const int64_t residentBefore = Texture::currentTextureMemory();
  const auto picture = New<Texture2D>(4, 4, PixelFormat::RGBA8, true);
  EXPECT_EQ(picture->storageBytes(), (16 + 4 + 1) * 4);
  EXPECT_EQ(Texture::totalTextureMemory(), before + picture->storageBytes());
  EXPECT_EQ(Texture::currentTextureMemory(), residentBefore);
  // Creating the picture raised only the total; the current count rises once it is made resident.
  picture->Resident();
  EXPECT_EQ(Texture::currentTextureMemory(), residentBefore + picture->storageBytes());

  const auto target = New<RenderTexture>(2, 2, 24);
  // Both parts take 4 bytes a texel: 2 * 2 * 4 = 16 for colour and 16 more for depth.
  EXPECT_EQ(target->storageBytes(), 2 * 2 * 4 * 2) << "colour and depth";
}

TEST_F(TextureTest, APngChunkThatClaimsMoreThanTheFileIsRefusedBeforeDecoding) {
  std::vector<uint8_t> png = SolidPicture(1, 1, Color::red())->EncodePng();
  // The high byte of the length of the chunk after the header: it now claims about 2 GB.
  constexpr size_t kSecondChunk = 8 + 12 + 13;
  // The 8-byte signature and the header chunk, 12 bytes of framing around 13 of data, put this
  // length at byte 33. PNG lengths are big-endian, so its first byte is the highest.
  png[kSecondChunk] = 0x7e;
  // The message is matched too, so that a failure at some later stage of decoding would not pass
  // for this check.
  EXPECT_THAT([&] { PixelImage::Decode(png); },
              testing::ThrowsMessage<InvalidDataException>(testing::HasSubstr("runs past")));
  EXPECT_FALSE(New<Texture2D>()->LoadImage(png));
}

TEST_F(TextureTest, EncodingsStartAsTheirFormatsSay) {
  const Ref<Texture2D> picture = SolidPicture(3, 2, Color::red());
  const std::vector<uint8_t> jpeg = picture->EncodeJpg(90);
  const auto loaded = New<Texture2D>();
  ASSERT_TRUE(loaded->LoadImage(jpeg, true));
  EXPECT_EQ(loaded->width(), 3);
  EXPECT_FALSE(loaded->isReadable());
  const std::vector<uint8_t> targa = picture->EncodeTga();
  // The TGA header takes 18 bytes, and the width sits in bytes 12 and 13, low byte first. The size
  // is asserted before they are read.
  ASSERT_GE(targa.size(), 18u);
  EXPECT_EQ(targa[12] | targa[13] << 8, 3) << "the width in the header";
}

TEST_F(TextureTest, ASpriteTakesTheGeometryAndOutlinesItIsGiven) {
  const Ref<Texture2D> picture = SolidPicture(8, 8, Color::white());
  // The sprite shows the right part of the lower half of the picture, from x = 4, with its pivot
  // at the lower left and 2 texels to a unit.
  const Ref<Sprite> sprite = Sprite::Create(picture, {4, 0, 4, 4}, {0, 0}, 2);
  ASSERT_EQ(sprite->GetPhysicsShapeCount(), 1);
  EXPECT_EQ(sprite->GetPhysicsShapePointCount(0), 4);

  const Vector2 corners[] = {{0, 0}, {4, 0}, {0, 2}};
  const uint16_t triangle[] = {0, 1, 2};
  // Corners are given in texels of the sprite's rectangle. (4, 0) becomes the vertex (4 / 2, 0) =
  // (2, 0), and its uv is measured on the whole picture: (4 + 4) / 8 = 1.
  sprite->OverrideGeometry(corners, triangle);
  EXPECT_THAT(sprite->vertices(), ElementsAre(Vector2(0, 0), Vector2(2, 0), Vector2(0, 1)));
  EXPECT_THAT(sprite->uv(), ElementsAre(Vector2(0.5f, 0), Vector2(1, 0), Vector2(0.5f, 0.25f)));
  EXPECT_THAT(sprite->triangles(), ElementsAre(0, 1, 2));
  EXPECT_EQ(sprite->bounds().max(), Vector3(2, 1, 0));

  // Three corners allow indices 0 to 2.
  const uint16_t wrong[] = {0, 1, 3};
  EXPECT_THROW(sprite->OverrideGeometry(corners, wrong), IndexOutOfRangeException);
  // The rectangle is 4 wide, so a corner at x = 5 lies outside it.
  const Vector2 outside[] = {{0, 0}, {5, 0}, {0, 2}};
  EXPECT_THROW(sprite->OverrideGeometry(outside, triangle), ArgumentException);
  EXPECT_EQ(sprite->vertices().size(), 3u) << "a refused geometry changes nothing";

  const std::vector<std::vector<Vector2>> outlines = {{{0, 0}, {4, 0}, {4, 4}}};
  sprite->OverridePhysicsShape(outlines);
  EXPECT_THAT(sprite->GetPhysicsShape(0), ElementsAre(Vector2(0, 0), Vector2(2, 0), Vector2(2, 2)));
  const Ref<Sprite> bare =
      Sprite::CreateWith(picture, {0, 0, 2, 2}, {}, 1, {.fallbackPhysicsShape = false});
  EXPECT_EQ(bare->GetPhysicsShapeCount(), 0);
}

TEST_F(TextureTest, AnAtlasFillsWhatItIsGivenAsFarAsItReaches) {
  const auto atlas = New<SpriteAtlas>();
  const Ref<Texture2D> picture = SolidPicture(2, 2, Color::white());
  std::vector<Ref<Sprite>> sprites;
  // Two sprites share a name, so the search for "a" must return the first and the third and pass
  // over "b".
  for (const char* name : {"a", "b", "a"}) {
    sprites.push_back(Sprite::Create(picture, {0, 0, 1, 1}));
    sprites.back()->setName(name);
    atlas->Add(sprites.back());
  }
  const auto two = Array<Ref<Sprite>>::OfLength(2);
  // The array sets the limit: two of the three sprites are written, and the result is the number
  // written.
  EXPECT_EQ(atlas->GetSprites(two), 2);
  EXPECT_EQ(two[1], sprites[1]);
  const auto named = Array<Ref<Sprite>>::OfLength(3);
  EXPECT_EQ(atlas->GetSprites(named, "a"), 2);
  EXPECT_EQ(named[1], sprites[2]);
  EXPECT_EQ(named[2], nullptr);
  EXPECT_TRUE(atlas->CanBindTo(sprites[0]));
  // Sharing the picture is not enough; the sprite itself must have been added.
  EXPECT_FALSE(atlas->CanBindTo(Sprite::Create(picture, {0, 0, 1, 1})));
}

}  // namespace
}  // namespace kr
