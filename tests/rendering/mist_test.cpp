/*
 * Edits the cells of a MistComponent and reads them back from the global mask texture, directly or
 * through a quad that shows it on screen. SetMist changes a cell, but the mask follows only at
 * FlushPixels; with fading on, the frames after the flush carry cells down to their targets.
 */
#include "feature_test.h"
#include "rendering/mist/mist_component.h"

namespace kr {

namespace {

/// Eight by eight cells that fill the screen, the world's y standing in for its z.
class MistTest : public FeatureTest {
 protected:
  MistTest() {
    AddQuad(
        Shading("DefaultUnlit", "uniform sampler2D _MistMaskTex; uniform vec4 _MistMaskSize;",
                "texture(_MistMaskTex, (worldPosition.xy + _MistMaskSize.xy) * _MistMaskSize.zw)"),
        {}, {8, 8});
    mist->ResetMist({8, 8, 4, 4, 1, 1}, 1);
  }

  /// Of the unblurred mask.
  static float Shown(int x, int z) {
    // The mask has a border of three pixels around the grid, so cell 0 is pixel 3 and cell -1 can
    // still be read.
    return Cast<Texture2D>(Global("_MistMaskTex"))->GetPixel(x + 3, z + 3).r;
  }

  Ref<MistComponent> mist = GameObject::Create()->AddComponent<MistComponent>();
};

TEST_F(MistTest, AClearedCellShowsAtItsPositionOnceFlushed) {
  mist->SetMist({2.5f, 0, -1.5f}, 0);
  Step();
  EXPECT_THAT(At(2.5f, -1.5f), LooksLike(Color::red()));

  mist->FlushPixels();
  Step();
  EXPECT_LT(At(2.5f, -1.5f).r, 0.15f);
  EXPECT_THAT(At(-1.5f, 2.5f), LooksLike(Color::red()));
}

TEST_F(MistTest, TheBorderIsOutOfReachAndBadSizesKeepTheGrid) {
  for (const int size : {-1, kMaxTextureSize, INT_MAX}) {
    EXPECT_THROW(mist->ResetMist({size, 1}, 0), ArgumentException);
  }
  // Only 7 is a cell of the grid, which the refused resets above left 8 wide. The neighbours -1
  // and 8 belong to the border, and the extremes must not wrap around into it.
  for (const int x : {INT_MIN, -1, 7, 8, INT_MAX}) mist->SetMist(x, 0, 0);
  mist->FlushPixels();
  EXPECT_EQ(Shown(-1, 0), 1);
  EXPECT_EQ(Shown(7, 0), 0);
  EXPECT_EQ(Shown(8, 0), 1);

  mist->defaultBlock = false;
  mist->ResetMist({10, 20, 0, 0, 1, 1}, 1);
  mist->FlushPixels();
  // 20 cells and a border of 3 on both sides make 26.
  EXPECT_EQ(Global("_MistMaskTex")->height(), 26);
  EXPECT_EQ(Shown(9, 19), 1);
  EXPECT_EQ(Shown(10, 19), 0);
}

TEST_F(MistTest, AFadeClearsSlowlyCoversAtOnceAndEndsOnItsTarget) {
  mist->SetMist(0, 0, 0);
  mist->FlushPixels();
  mist->enableFading = true;
  Step();
  mist->SetMist(0, 0, 1);
  mist->SetMist(1, 0, 0);
  // Fading runs at a fixed rate, not in proportion to the distance: falling by 0.2 is over after
  // 0.2 seconds, while cell 1 is halfway to 0 after 0.5.
  mist->SetMist(2, 0, 0.8f);
  mist->FlushPixels();
  EXPECT_EQ(Shown(0, 0), 1);
  StepSeconds(0.5);
  EXPECT_NEAR(Shown(1, 0), 0.5, 0.03);
  EXPECT_NEAR(Shown(2, 0), 0.8, 0.003);
  // Brings the total to 1.1 seconds, past the end of the fade, which must stop at exactly 0.
  Step(1, 0.3);
  Step(1, 0.3);
  EXPECT_EQ(Shown(1, 0), 0);

  mist->duration = 0;
  mist->SetMist(3, 0, 0);
  mist->FlushPixels();
  EXPECT_EQ(Shown(3, 0), 0);
}

TEST_F(MistTest, ABlurSetUpAfterTheResetRunsOncePerIteration) {
  mist->blurMaterial =
      Shading("DefaultUnlit", "uniform sampler2D _MainTex; uniform vec4 _PixDistMulAdd;",
              "texture(_MainTex, uv) / _PixDistMulAdd.x");
  mist->edgeBlurIteration = 3;
  mist->FlushPixels();
  mist->SetEdgeBlurSize(0.5f);
  Step();
  // Each run halves the value, so three give 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_NEAR(At(0, 0).r, 0.125, 0.01);

  // The pool may lend the blur's textures to anyone now.
  EngineObject::DestroyImmediate(mist);
  EXPECT_EQ(Global("_MistMaskTex"), nullptr);
}

TEST_F(MistTest, TheDevelopmentPreviewClearsTheListedPlaces) {
  // Two places, with and without brackets, and a blank line that must not count as a third.
  data.Write("frees.txt", "(69, 89)\r\n\n70,89\n");
  mist->develop = true;
  mist->developDataDirectory = data.path() + "/\\";
  mist->MistDevelop();
  EXPECT_EQ(Shown(100, 127), 0);
  EXPECT_EQ(GameObject::Find("MistMarkers")->transform()->childCount(), 2);
}

}  // namespace

}  // namespace kr
