/*
 * Draws canvases through the engine and checks what comes out, mostly by reading single pixels
 * back and otherwise through the draw list or a renderer's own state. A typical test adds
 * graphics, calls Step to bring the frame up to date and lets Row turn the pixels at chosen places
 * into a string of colour initials. Places count from the bottom left of a 400 by 300 screen, but
 * clip rectangles count from the canvas's middle. The fixture lays a black backdrop first, so a
 * dot in such a string means that nothing bright was drawn over it.
 */
#include <cmath>

#include "base/service.h"
#include "platform/engine/rendering/commands/draw_list.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/canvas/canvas_group.h"
#include "platform/engine/ui/canvas/canvas_updater.h"
#include "platform/engine/ui/canvas/rect_mask.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/graphics/mesh_effect.h"
#include "platform/engine/ui/graphics/raw_image.h"
#include "platform/engine/ui/graphics/text.h"
#include "platform/engine/ui/ui_test.h"

namespace kr {
namespace {

// Shifts a graphic's vertices 50 units to the right but leaves its rectangle alone, which lets a
// test tell an effect on the mesh from a change of layout.
class MoveRight : public Extends<MoveRight, MeshEffect> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.MoveRight", Module::Game);

  void Modify(const Ref<VertexBuilder>& geometry) override {
    for (int i = 0; i < geometry->vertexCount(); ++i) {
      UIVertex vertex = geometry->GetVertex(i);
      vertex.position.x += 50;
      // The vertex above is a local copy, so the shift would be lost without writing it back.
      geometry->SetVertex(i, vertex);
    }
  }
};

class UIDrawingTest : public UITest {
 protected:
  Ref<Image> AddBox(Rect place, Color color, const Ref<Component>& parent = nullptr) {
    const auto image = Add<Image>(place, parent);
    image->setColor(color);
    return image;
  }

  /// 30 texels square: a red border of 10 around a middle that is green on the left, else blue.
  static Ref<Sprite> FramedSprite() {
    const auto texture = New<Texture2D>(30, 30);
    // Without blending between texels, the colour changes stay sharp when the sprite is stretched,
    // and a probe close to an edge still reads a pure colour.
    texture->setFilterMode(FilterMode::Point);
    for (int i = 0; i < 30 * 30; ++i) {
      const int x = i % 30;
      // The middle is texels 10 to 19 both ways. Ten rows hold 300 texels, so i / 300 is 1 exactly
      // for rows 10 to 19.
      const bool isMiddle = x / 10 == 1 && i / 300 == 1;
      texture->SetPixel(x, i / 30,
                        !isMiddle ? Color::red()
                        : x < 15  ? Color::green()
                                  : Color::blue());
    }
    return Sprite::Create(texture, {0, 0, 30, 30}, {0.5f, 0.5f}, 100, {10, 10, 10, 10});
  }

  /// The initials of the colours at those places of one row: r, g, b, w, or a dot for black.
  static std::string Row(int y, std::initializer_list<int> places) {
    std::string initials;
    for (const int x : places) {
      const Color color = PixelAt(x, y);
      // Red adds 1, green 2 and blue 4 to the index when above one half. Pure blue gives 4 and so
      // 'b', white gives 7 and so 'w'; a mix of two channels, such as 3 for yellow, reads as '?'.
      initials += ".rg?b??w"[(color.r > 0.5f) + 2 * (color.g > 0.5f) + 4 * (color.b > 0.5f)];
    }
    return initials;
  }

  // Being a member initialiser, this runs before the test body, which makes the backdrop the first
  // sibling and puts it behind later ones. It also counts in the depths and draw lists checked
  // below.
  Ref<Image> backdrop = AddBox({0, 0, 400, 300}, Color::black());
};

TEST_F(UIDrawingTest, GraphicsAreDrawnInOrderAndFollowEveryChange) {
  const auto red = AddBox({10, 10, 40, 40}, Color::red());
  const auto green = AddBox({30, 10, 40, 40}, Color::green());
  const auto row = [] {
    Step();
    return Row(20, {9, 10, 40, 69, 70, 90});
  };
  // Red spans 10 to 49 and green 30 to 69. At 40 both are present and the later sibling shows,
  // while 9 and 70 lie just outside.
  EXPECT_EQ(row(), ".rgg..");
  red->transform()->SetAsLastSibling();
  EXPECT_EQ(row(), ".rrg..");
  red->setEnabled(false);
  // The upper right corner moves to x 80, so green now spans 30 to 79 and takes in the probe at
  // 70.
  green->rectTransform()->setOffsetMax({80, 50});
  EXPECT_EQ(row(), "..ggg.");
  green->gameObject()->AddComponent<MoveRight>();
  // The effect moves the drawn box to 80 to 129, where 90 is the one probe it still meets.
  EXPECT_EQ(row(), ".....g");

  green->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  Step();
  EXPECT_THAT(PixelAt(90, 20), LooksLike({0, 0.5f, 0, 1}));
  EngineObject::Destroy(green->gameObject());
  EXPECT_EQ(row(), "......");
}

TEST_F(UIDrawingTest, ImagesStretchSliceTileAndFill) {
  const auto add = [&, sprite = FramedSprite()](Rect place, Image::Kind kind) {
    const auto image = Add<Image>(place);
    image->setSprite(sprite);
    image->setKind(kind);
    return image;
  };
  add({0, 0, 90, 40}, Image::Kind::Simple);
  add({0, 50, 90, 40}, Image::Kind::Sliced);
  add({0, 100, 90, 40}, Image::Kind::Tiled);
  add({0, 150, 90, 40}, Image::Kind::Sliced)->setFillCenter(false);
  add({0, 200, 90, 40}, Image::Kind::Filled)->setFillAmount(0.5f);
  add({0, 250, 90, 30}, Image::Kind::Simple)->setPreserveAspect(true);
  // Filling 0.7 of a turn clockwise from the top covers 252 degrees. The probe at {205, 145} lies
  // at about 264 degrees and the upper left one at 315, so both stay dark, while the other three
  // are covered.
  const auto dial = add({200, 100, 100, 100}, Image::Kind::Filled);
  dial->setFill(Image::Fill::Clockwise);
  dial->setFillAmount(0.7f);
  const auto raw = Add<RawImage>({200, 0, 100, 40});
  raw->setTexture(dial->mainTexture());
  // The middle third both ways leaves out the red border, so the raw image is green on its left
  // and blue on its right.
  raw->setUvRect({1 / 3.f, 1 / 3.f, 1 / 3.f, 1 / 3.f});
  Step();

  const auto places = {5, 12, 17, 42, 47, 77, 85};
  // Stretched from 30 to 90, a texel is 3 wide: green runs from 30 to 44 and blue from 45 to 59.
  EXPECT_EQ(Row(20, places), "rrrgbrr");
  // The borders stay 10 wide and the middle stretches over 10 to 79, turning from green to blue at
  // 45.
  EXPECT_EQ(Row(70, places), "rgggbbr");
  // The middle repeats every 10 units: 12 and 42 are 2 into a tile, hence green, while 17, 47 and
  // 77 are 7 into one, hence blue.
  EXPECT_EQ(Row(120, places), "rgbgbbr");
  EXPECT_EQ(Row(170, places), "r.....r");
  EXPECT_EQ(Row(220, places), "rrrg...");
  // Keeping its shape, the square sprite becomes 30 by 30 in the centre, from 30 to 59, so 42
  // shows texel 12 and 47 shows texel 17.
  EXPECT_EQ(Row(265, places), "...gb..");
  EXPECT_EQ(Row(190, {210, 290}) + Row(145, {205}) + Row(110, {210, 290}), ".r.rr");
  EXPECT_EQ(Row(20, {201, 299}), "gb");
}

TEST_F(UIDrawingTest, MasksClipFadeAndCull) {
  const auto outer = Add<RectMask>({100, 0, 100, 100});
  const auto inner = Add<RectMask>({50, 0, 100, 100}, outer);
  outer->padding = {10, 0, 0, 20};
  // The left edge is 100 - 200 + 10 = -90, and the top padding cuts the height from 100 to 80. The
  // outer parentheses keep the macro from splitting its arguments at the commas in the braces.
  EXPECT_EQ(outer->canvasRect(), (Rect{-90, -150, 90, 80})) << "the canvas's middle is its origin";
  outer->padding = {};
  const auto box = AddBox({-150, 0, 400, 100}, Color::white(), inner);
  std::vector<bool> culls;
  box->onCullStateChanged->AddListener([&](bool culled) { culls.push_back(culled); });
  const auto row = [] {
    Step();
    return Row(50, {149, 150, 199, 200});
  };
  // The outer mask spans 100 to 199 and the inner one 150 to 249. The box is wider than both and
  // shows where they overlap, from 150 to 199.
  EXPECT_EQ(row(), ".ww.");

  // The inner mask now starts at 100 + 120 = 220, beyond the outer one's edge at 200, so nothing
  // is left to see and the box is culled.
  inner->rectTransform()->setOffsetMin({120, 0});
  EXPECT_EQ(row(), "....");
  box->setColor(Color::red());
  EXPECT_EQ(row(), "....");
  box->setMaskable(false);
  EXPECT_EQ(row(), "rrrr");
  // There is one notice for each change of state: recolouring the box while it was culled added
  // none.
  EXPECT_THAT(culls, testing::ElementsAre(true, false));

  box->setMaskable(true);
  inner->setEnabled(false);
  outer->softness = {20, 0};
  Step();
  // The fade is 20 wide from the left edge at 100. The centre of pixel 110 is 10.5 into it, and
  // 10.5 / 20 is about 0.52. There is no vertical softness, so being near the bottom edge does not
  // matter.
  EXPECT_THAT(PixelAt(110, 1), LooksLike({0.52f, 0, 0, 1}));
}

TEST_F(UIDrawingTest, TextIsInkedWhereItsAlignmentSaysAndStaysSharpWhenScaled) {
  canvas->setScaleFactor(2);
  const auto block = Add<Text>({0, 0, 200, 40});
  block->setText("█");
  block->setAlignment(Alignment::BottomRight);
  block->setColor(Color::green());
  const auto words = Add<Text>({10, 50, 180, 90});
  words->setText("The quick brown fox jumps over the lazy dog.\nÇa va? AVATAR");
  words->setAlignment(Alignment::MiddleCenter);
  Step();
  EXPECT_EQ(Row(15, {370, 390}) + Row(50, {390}), ".g.");

  const std::vector<UIVertex>& quad = words->canvasRenderer()->vertices();
  // The glyph's width in texels equals its width in units times the scale of 2, which is its width
  // in pixels. A glyph made for scale 1 and then enlarged would have half as many texels.
  EXPECT_FLOAT_EQ((quad[2].uv.x - quad[0].uv.x) * words->mainTexture()->width(),
                  (quad[2].position.x - quad[0].position.x) * 2);
}

TEST_F(UIDrawingTest, CamerasDrawCanvasesOnTheirPlaneAndInTheWorld) {
  const auto camera = GameObject::Create()->AddComponent<Camera>();
  camera->transform()->setEulerAngles({0, 90, 0});
  AddBox({100, 100, 100, 100}, Color::red());
  canvas->setRenderMode(Canvas::RenderMode::CameraPlane);
  canvas->setWorldCamera(camera);
  Step();
  EXPECT_EQ(Row(150, {98, 101, 198, 201}), ".rr.");

  canvas->setRenderMode(Canvas::RenderMode::WorldSpace);
  // Backing off by the plane's distance doubles the distance to the canvas, so the picture halves
  // towards the middle of the screen: the box's left edge goes from 100 to 150, and its right edge
  // stays at 200.
  camera->transform()->Translate({0, 0, -canvas->planeDistance});
  Step();
  EXPECT_EQ(Row(150, {148, 151, 198, 201}), ".rr.");
}

TEST_F(UIDrawingTest, NeighboursThatLookAlikeShareADraw) {
  for (int i = 0; i < 20; ++i) AddBox({i * 10.f, 0, 5, 5}, Color::red());
  for (int i = 0; i < 20; ++i) Add<Text>({i * 10.f, 10, 20, 20})->setText("a");
  DrawList draws;
  CanvasPainter().Paint(Service<CanvasUpdater>().layers(), draws);
  // The backdrop and the 20 boxes make one draw and the 20 texts the other. A difference of colour
  // alone does not split a draw, or the black backdrop would need its own.
  EXPECT_EQ(draws.items().size(), 2u);
}

TEST_F(UIDrawingTest, APixelPerfectCanvasPutsItsCornersOnWholePixels) {
  backdrop->setEnabled(false);
  AddBox({10.3f, 20.7f, 20.2f, 15.45f}, Color::red());
  const struct {
    float scale;
    bool snap;
  } cases[] = {{1, true}, {2, true}, {0.75f, true}, {0.75f, false}};
  // One painter throughout, so that a change of the grid alone has to build the mesh again.
  CanvasPainter painter;
  for (const auto& c : cases) {
    canvas->setScaleFactor(c.scale);
    canvas->setPixelPerfect(c.snap);
    Step();
    DrawList draws;
    painter.Paint(Service<CanvasUpdater>().layers(), draws);
    ASSERT_EQ(draws.items().size(), 1u);
    // The mesh's corners are in its own space, and the draw's matrix takes them to pixels, where
    // the rounding has to show.
    const Matrix4x4 toScreen = draws.items()[0].matrix;
    bool whole = true;
    for (const Vector3& corner : draws.items()[0].mesh->vertices()) {
      const Vector3 pixel = toScreen.MultiplyPoint3x4(corner);
      whole &= std::abs(pixel.x - std::round(pixel.x)) < 1e-3f &&
               std::abs(pixel.y - std::round(pixel.y)) < 1e-3f;
    }
    // Unsnapped at 0.75, the left edge falls at 10.3 * 0.75 = 7.725, so the last case shows that
    // the check can tell the difference.
    EXPECT_EQ(whole, c.snap) << c.scale;
  }
}

TEST_F(UIDrawingTest, ARendererMayTakeItsAlphaFromATextureOfItsOwnAndSkipWhatIsClear) {
  const auto red = New<Texture2D>(2, 1);
  red->setFilterMode(FilterMode::Point);
  red->SetPixel(0, 0, Color::red());
  red->SetPixel(1, 0, Color::red());
  const auto alpha = New<Texture2D>(2, 1);
  alpha->setFilterMode(FilterMode::Point);
  alpha->SetPixel(0, 0, Color::black());
  alpha->SetPixel(1, 0, Color::white());
  const auto raw = Add<RawImage>({0, 0, 100, 50});
  raw->setTexture(red);
  raw->canvasRenderer()->alphaTexture = alpha;
  Step();
  // The alpha texture's black left texel hides the red there, and its white right texel keeps it.
  EXPECT_EQ(Row(25, {25, 75}), ".r");

  raw->canvasRenderer()->alphaTexture = nullptr;
  const auto clear = AddBox({0, 0, 100, 50}, Color::green().WithAlpha(0));
  clear->canvasRenderer()->cullTransparentMesh = true;
  Step();
  EXPECT_EQ(Row(25, {25, 75}), "rr");
  DrawList draws;
  CanvasPainter().Paint(Service<CanvasUpdater>().layers(), draws);
  EXPECT_EQ(draws.items().size(), 2u) << "the backdrop and the raw image";
}

TEST_F(UIDrawingTest, RenderersKnowTheirDepthAndWhetherTheyMoved) {
  const auto first = AddBox({0, 0, 10, 10}, Color::red());
  const auto inner = Add<Canvas>({0, 0, 100, 100});
  inner->overrideSorting = true;
  inner->sortingOrder = 1;
  const auto second = AddBox({0, 0, 10, 10}, Color::red(), inner);
  Step();
  const Ref<CanvasRenderer> renderer = first->canvasRenderer();
  EXPECT_EQ(backdrop->canvasRenderer()->absoluteDepth(), 0);
  EXPECT_EQ(renderer->absoluteDepth(), 1);
  EXPECT_EQ(second->canvasRenderer()->absoluteDepth(), 2);
  // The absolute depth counts on through the nested canvas, while the relative one starts again at
  // 0 inside it.
  EXPECT_EQ(second->canvasRenderer()->relativeDepth(), 0);
  EXPECT_EQ(canvas->renderOrder(), 0);
  EXPECT_EQ(inner->renderOrder(), 1);
  EXPECT_FALSE(renderer->hasMoved());

  first->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  first->rectTransform()->setAnchoredPosition({30, 0});
  Step();
  EXPECT_TRUE(renderer->hasMoved());
  EXPECT_EQ(renderer->GetInheritedAlpha(), 0.5f);
  // Nothing changes before this step, so the flag drops again: it tells of the latest step and not
  // of the whole past.
  Step();
  EXPECT_FALSE(renderer->hasMoved());
}

TEST_F(UIDrawingTest, PartsCanBeCountedRetexturedAndClippedByHand) {
  const auto box = AddBox({0, 0, 100, 50}, Color::white());
  Step();
  const Ref<CanvasRenderer> renderer = box->canvasRenderer();
  renderer->SetTexture(0, FramedSprite()->texture());
  renderer->ClipToRect({-200, -150, 50, 300});
  // The graphic keeps its geometry until it is dirtied, so the hand-made changes show. The
  // clip is in the space of the canvas, whose middle is the origin.
  EXPECT_EQ((Step(), Row(25, {5, 75})), "r.");
  renderer->StopClipping();
  renderer->setPartCount(0);
  EXPECT_EQ((Step(), Row(25, {5, 75})), "..");
  EXPECT_THROW(renderer->setPartCount(CanvasRenderer::kMostParts + 1), Exception);
  renderer->setPopPartCount(2);
  renderer->SetPopMaterial(1, Canvas::defaultMaterial());
  EXPECT_EQ(renderer->GetPopMaterial(1), Canvas::defaultMaterial());
  // Two parts have the indices 0 and 1, so 2 is already out of range.
  EXPECT_THROW(renderer->GetPopMaterial(2), Exception);
}

TEST_F(UIDrawingTest, RoundFillsTurnFromTheirOriginEitherWay) {
  using enum Image::Fill;
  const auto image = AddBox({100, 100, 100, 100}, Color::white());
  image->setKind(Image::Kind::Filled);
  struct Case {
    Image::Fill fill;
    int origin;
    bool clockwise;
    float amount;
    const char* shown;  ///< At the bottom left, top left, top right and bottom right, inside.
  };
  // A quarter turn from origin 0 pivots on the bottom left corner. Half of it clockwise covers
  // what lies above the diagonal, which holds the top left and top right probes, hence ".ww."; the
  // other way round gives the rest.
  const Case cases[] = {
      {QuarterTurn, 0, true, 0.5f, ".ww."},       {QuarterTurn, 0, false, 0.5f, "w..w"},
      {QuarterTurn, 2, true, 1, "wwww"},          {HalfTurn, 0, true, 0.5f, "ww.."},
      {HalfTurn, 0, false, 0.5f, "..ww"},         {HalfTurn, 3, true, 0.5f, "w..w"},
      {Clockwise, 1, true, 0.25f, "...w"},        {Clockwise, 3, false, 0.25f, "w..."},
      {CounterClockwise, 0, false, 0.5f, "ww.."}, {Clockwise, 0, true, 0, "...."},
  };
  for (const Case& c : cases) {
    image->setFill(c.fill);
    image->setFillOrigin(c.origin);
    image->setFillClockwise(c.clockwise);
    image->setFillAmount(c.amount);
    Step();
    // One probe in each quarter, off both diagonals.
    const std::string shown = Row(105, {120}) + Row(180, {105}) + Row(195, {180}) + Row(120, {195});
    EXPECT_EQ(shown, c.shown) << static_cast<int>(c.fill) << " from " << c.origin;
  }
  EXPECT_THROW(image->setFillOrigin(4), Exception);
}

}  // namespace
}  // namespace kr
