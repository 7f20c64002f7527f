/*
 * Emits single particles at known places and checks what a graphic on a canvas makes of them,
 * either as pixels on the screen or as the vertices handed to its canvas renderer. `AddEffect`
 * puts a system below the graphic and `EmitAt` adds one particle; a step then simulates and draws.
 * As emission is off, the squares seen are only those a test asked for. The remaining tests vary
 * the system's modules, the material or the canvas and work out the resulting size, colour or
 * position.
 */
#include "platform/packages/ui_particles/particle_graphic.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "base/arithmetic.h"
#include "platform/engine/math/gradient.h"
#include "platform/engine/particles/particle_renderer.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/ui/canvas/canvas_scaler.h"
#include "platform/engine/ui/ui_test.h"

namespace kr::ui_particles {
namespace {

// `graphic` is the one made last: `AddEffect` replaces it on each call, and `Corners` reads from
// it.
class ParticleGraphicTest : public UITest {
 protected:
  /// A graphic over the whole screen, unless told otherwise, with a system on a child that sits
  /// `offset` from its centre.
  Ref<ParticleSystem> AddEffect(Vector3 offset = {}, Rect place = {0, 0, 400, 300}) {
    graphic = Add<ParticleGraphic>(place);
    const auto effect = GameObject::Create();
    const Ref<ParticleSystem> system = effect->AddComponent<ParticleSystem>();
    // Without this the system would add particles of its own and upset the vertex counts.
    system->emission.enabled = false;
    system->main.startLifetime = 1.0f;
    graphic->SetEffect(effect, /*destroyOld=*/true);
    // Set after the effect has been handed over, so that the offset is measured from the graphic
    // and not from the scene.
    effect->transform()->setLocalPosition(offset);
    return system;
  }

  static void EmitAt(ParticleSystem& system, Vector3 position, float size, Color32 color,
                     float rotation = 0) {
    EmitParameters parameters;
    parameters.position = position;
    parameters.startSize = size;
    parameters.startColor = color;
    parameters.rotation = rotation;
    system.Emit(parameters, 1);
  }

  static bool IsNear(Color color, int x, int y) {
    // Leaves alpha out, as only the visible colour matters, and allows a little rounding.
    return (PixelAt(x, y) - color).WithAlpha(0).ToVector4().magnitude() < 0.1f;
  }

  // Four corners for each particle. For one that is not turned they run from the bottom left over
  // the top left and top right to the bottom right.
  std::vector<Vector3> Corners() const {
    std::vector<Vector3> corners;
    for (const UIVertex& vertex : graphic->canvasRenderer()->vertices())
      corners.push_back(vertex.position);
    return corners;
  }

  Ref<ParticleGraphic> graphic;
};

// The red one lies at 50 - 100 = -50 from the centre, so at x = 150, and reaches 20 to each side:
// 166 is inside and 175 outside. The blue one is at (300, 210) and reaches up to 220.
TEST_F(ParticleGraphicTest, EachLivingParticleIsASquareOfItsSizeAndColourWhereItIs) {
  const Ref<ParticleSystem> system = AddEffect({50, 0, 0});
  EmitAt(*system, {-100, 0, 0}, 40, {255, 0, 0, 255});
  EmitAt(*system, {50, 60, 0}, 20, {0, 0, 255, 255});
  Step();
  ASSERT_EQ(graphic->canvasRenderer()->vertices().size(), 8u);

  // The graphic's centre is the screen's (200, 150); the system adds its own offset.
  EXPECT_TRUE(IsNear(Color::red(), 150, 150));
  EXPECT_TRUE(IsNear(Color::red(), 166, 166));
  EXPECT_FALSE(IsNear(Color::red(), 175, 150));
  EXPECT_TRUE(IsNear(Color::blue(), 300, 210));
  EXPECT_FALSE(IsNear(Color::blue(), 300, 225));

  // Once they have died the graphic draws nothing.
  StepSeconds(1.5);
  // Their lifetime is one second, so none is left after one and a half.
  EXPECT_TRUE(graphic->canvasRenderer()->vertices().empty());
  EXPECT_FALSE(IsNear(Color::red(), 150, 150));
}

TEST_F(ParticleGraphicTest, ScalesTurnsTintAndSwitchedOffSystemsShapeTheSquares) {
  const Ref<ParticleSystem> system = AddEffect();
  // Turned by 45 degrees, the square stands on a corner, each of them 10 * sqrt(2), or `2 * half`,
  // from the middle.
  EmitAt(*system, {10, 0, 0}, 20, {255, 255, 255, 128}, 45);
  graphic->axisScales = {2, 3, 1};
  graphic->setColor(Color::green());
  graphic->SetVerticesDirty();
  Step();
  const std::vector<Vector3> corners = Corners();
  ASSERT_EQ(corners.size(), 4u);
  const float half = 10 * std::sqrt(0.5f);
  // The scales apply to the place and, after the turn, to the corners: the centre moves from 10 to
  // 20, the sides spread by 2 and the top and bottom by 3. The bottom left corner comes first and
  // has turned to the very bottom.
  const Vector3 expected[] = {{20, -2 * half * 3, 0},
                              {20 - 2 * half * 2, 0, 0},
                              {20, 2 * half * 3, 0},
                              {20 + 2 * half * 2, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-3f) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-3f) << i;
  }
  const Color32 shade = graphic->canvasRenderer()->vertices()[0].color;
  // The white particle takes the graphic's green, while its own alpha of 128 is kept.
  EXPECT_EQ(shade, (Color32{0, 255, 0, 128}));

  system->setEnabled(false);
  graphic->SetVerticesDirty();
  Step();
  EXPECT_TRUE(Corners().empty());

  // The graphic's own switch for each system.
  system->setEnabled(true);
  // A new particle is needed, as the first one does not come back; the four corners below are this
  // one's alone.
  EmitAt(*system, {}, 20, {255, 255, 255, 255});
  // Entries go by the order of the systems. Before this the list is empty, and a system without an
  // entry is drawn, as it is when the whole list is null.
  graphic->activeMeshes->Add(false);
  Step();
  EXPECT_TRUE(Corners().empty());
  graphic->activeMeshes[0] = true;
  Step();
  EXPECT_EQ(Corners().size(), 4u);
  graphic->activeMeshes = nullptr;
  Step();
  EXPECT_EQ(Corners().size(), 4u);
}

TEST_F(ParticleGraphicTest, TheTextureOfTheSystemsRendererMaterialIsDrawn) {
  const auto effect = GameObject::Create();
  const Ref<ParticleSystem> system = effect->AddComponent<ParticleSystem>();
  system->emission.enabled = false;
  const auto texture = New<Texture2D>(1, 1);
  texture->SetPixel(0, 0, Color::green());
  texture->Apply();
  const auto material = New<Material>(Graphic::defaultMaterial()->shader());
  material->setMainTexture(texture);
  effect->AddComponent<ParticleRenderer>()->setSharedMaterial(material);
  // Drawn once without the effect, the graphic takes the texture when it gets one.
  graphic = Add<ParticleGraphic>({0, 0, 400, 300});
  Step();
  graphic->SetEffect(effect, /*destroyOld=*/true);
  // White lets the texture's colour through unchanged, so green can only come from the material.
  EmitAt(*system, {}, 40, {255, 255, 255, 255});
  Step();
  EXPECT_TRUE(IsNear(Color::green(), 200, 150));
}

TEST_F(ParticleGraphicTest, SizeAndColourFollowTheSystemsChangesOverTheLifetime) {
  const Ref<ParticleSystem> system = AddEffect();
  system->main.startLifetime = 2.0f;
  system->sizeOverLifetime.enabled = true;
  // After one of two seconds the curve is at a half, so the 40 become 20 and the alpha of 255
  // about 128. The gradient is white throughout and multiplies the start colour, which leaves the
  // red as it was.
  system->sizeOverLifetime.size = MinMaxCurve(1, AnimationCurve::Linear(0, 1, 1, 0));
  system->colorOverLifetime.enabled = true;
  system->colorOverLifetime.color =
      MinMaxGradient(New<Gradient>(Color::white(), Color::white().WithAlpha(0)));
  EmitAt(*system, {}, 40, {255, 0, 0, 255});
  Step();
  // The frame before this counts too; together they make exactly one second.
  StepSeconds(1 - kFrameSeconds);
  const std::vector<Vector3> corners = Corners();
  ASSERT_EQ(corners.size(), 4u);
  // Corners 0 and 2 are opposite each other, so their distance in x is the width.
  EXPECT_NEAR(corners[2].x - corners[0].x, 20, 0.5f);
  EXPECT_NEAR(graphic->canvasRenderer()->vertices()[0].color.a, 128, 2);
  EXPECT_EQ(graphic->canvasRenderer()->vertices()[0].color.r, 255);
}

TEST_F(ParticleGraphicTest, ParticlesMayKeepTheirOwnSizeOnAScaledCanvas) {
  // The screen of 400 by 300 is twice the reference size, so one canvas unit covers two pixels.
  canvas->gameObject()->AddComponent<CanvasScaler>()->referenceResolution = {200, 150};
  // The canvas is half the screen's size, and its centre still the screen's.
  const Ref<ParticleSystem> system = AddEffect({}, {0, 0, 200, 150});
  EmitAt(*system, {30, 0, 0}, 20, {255, 0, 0, 255});
  for (const bool ignores : {false, true}) {
    SCOPED_TRACE(ignores);
    graphic->ignoresCanvasScaler = ignores;
    Step();
    // The canvas doubles everything unless the graphic undoes it.
    const float scale = ignores ? 1 : 2;
    // The square spans 20 to 40 units from the centre. Doubled, that is 240 to 280 on the screen,
    // and undone it is 220 to 240; the points at 39, 41 and 19 units test just inside and just
    // outside its edges.
    EXPECT_TRUE(IsNear(Color::red(), ToInt(200 + 30 * scale), 150));
    EXPECT_TRUE(IsNear(Color::red(), ToInt(200 + 39 * scale), 150));
    EXPECT_FALSE(IsNear(Color::red(), ToInt(200 + 41 * scale), 150));
    EXPECT_FALSE(IsNear(Color::red(), ToInt(200 + 19 * scale), 150));
  }
}

/// What a particle of 20 across, at rest unless told, draws as after the system's modules.
struct ShapeCase {
  const char* name;
  // Runs before the particle is emitted, so it may change both the system and the parameters. What
  // a case leaves out keeps the defaults below.
  std::function<void(ParticleSystem&, EmitParameters&)> setUp;
  float width = 20;
  float height = 20;
  Color color = Color::white();
};

TEST_F(ParticleGraphicTest, SquaresTakeTheSizesTurnsAndColoursThatTheSystemGivesThem) {
  const auto redToBlue = MinMaxGradient(New<Gradient>(Color::red(), Color::blue()));
  const ShapeCase cases[] = {
      {"as it starts", [](ParticleSystem&, EmitParameters&) {}},
      {"a size for each axis",
       [](ParticleSystem& s, EmitParameters& p) {
         s.main.startSize3D = true;
         // Holds y and z only; the width still comes from `startSize`.
         p.startSizeYZ = Vector2(60, 1);
       },
       20, 60},
      {"turned about x, it is seen shorter",
       [](ParticleSystem&, EmitParameters& p) { p.rotationXY = Vector2(60, 0); }, 20, 10},
      {"turned about y, it is seen narrower",
       [](ParticleSystem&, EmitParameters& p) { p.rotationXY = Vector2(0, 60); }, 10, 20},
      {"sized by speed",
       [](ParticleSystem& s, EmitParameters& p) {
         // A speed of 2 is the middle of the range up to 4, so the curve gives 8 * 0.5 = 4 times
         // the size, 80. Moving along z keeps the particle in its place on the flat canvas.
         p.velocity = Vector3(0, 0, 2);
         s.sizeBySpeed.enabled = true;
         s.sizeBySpeed.speedRange = {0, 4};
         s.sizeBySpeed.size = MinMaxCurve(8, AnimationCurve::Linear(0, 0, 1, 1));
       },
       80, 80},
      {"coloured by speed",
       [&](ParticleSystem& s, EmitParameters& p) {
         // The same middle of the range, here half way from red to blue.
         p.velocity = Vector3(0, 0, 2);
         s.colorBySpeed.enabled = true;
         s.colorBySpeed.speedRange = {0, 4};
         s.colorBySpeed.color = redToBlue;
       },
       20,
       20,
       {0.5f, 0, 0.5f, 1}},
  };
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Ref<ParticleSystem> system = AddEffect();
    EmitParameters parameters;
    // Place and speed are given as zero, so that only `setUp` can make a case differ from the
    // first.
    parameters.position = Vector3();
    parameters.velocity = Vector3();
    parameters.startSize = 20;
    parameters.startColor = Color32{255, 255, 255, 255};
    c.setUp(*system, parameters);
    system->Emit(parameters, 1);
    Step();
    const std::vector<Vector3> corners = Corners();
    ASSERT_EQ(corners.size(), 4u);
    // Takes the extremes of all corners, as a turn may change which of them lies leftmost or
    // lowest. A tilt of 60 degrees halves the extent seen, since cos 60 is 0.5.
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vector3::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vector3::y);
    EXPECT_NEAR(right.x - left.x, c.width, 0.05f);
    EXPECT_NEAR(top.y - bottom.y, c.height, 0.05f);
    const Color32 shade = graphic->canvasRenderer()->vertices()[0].color;
    EXPECT_LE((shade.ToColor() - c.color).ToVector4().magnitude(), 0.01f);
    // Ends the case with its graphic, as the next call to `AddEffect` adds another in the same
    // place.
    EngineObject::Destroy(graphic->gameObject());
  }
}

TEST_F(ParticleGraphicTest, AFlipBookShowsOneFrameOnEachParticle) {
  const Ref<ParticleSystem> system = AddEffect();
  const auto texture = New<Texture2D>(2, 2);
  // Rows go up from the bottom.
  texture->SetPixels(std::array{Color::red(), Color::green(), Color::blue(), Color::yellow()});
  // Takes the nearest texel, so that the colours of neighbouring frames do not mix at the edges.
  texture->setFilterMode(FilterMode::Point);
  texture->Apply();
  const auto material = New<Material>(Graphic::defaultMaterial()->shader());
  material->setMainTexture(texture);
  system->gameObject()->AddComponent<ParticleRenderer>()->setSharedMaterial(material);
  // The renderer was added after `AddEffect` had handed over the system, so the graphic has to
  // look again to find its material.
  graphic->CollectSystems(system->gameObject());
  // With four frames spread evenly over four seconds, each is shown for one.
  system->main.startLifetime = 4.0f;
  system->textureSheetAnimation.enabled = true;
  system->textureSheetAnimation.columns = 2;
  system->textureSheetAnimation.rows = 2;
  system->textureSheetAnimation.frameOverTime = MinMaxCurve(1, AnimationCurve::Linear(0, 0, 1, 1));
  EmitAt(*system, {-60, 0, 0}, 40, {255, 255, 255, 255});
  Step();

  // The first frame is the top left quarter, and it fills the whole square; a quarter of its life
  // on, the particle shows the second, while a newer one shows the first.
  for (const auto& [x, y] : {std::pair{131, 141}, {149, 141}, {149, 159}, {131, 159}}) {
    EXPECT_TRUE(IsNear(Color::blue(), x, y)) << x << " " << y;
  }
  // One second and the single frames around it put the particle just past a quarter of its life,
  // 0.25 * 4 = 1, which is the second frame, counted from 0.
  StepSeconds(1);
  EmitAt(*system, {60, 0, 0}, 40, {255, 255, 255, 255});
  Step();
  EXPECT_TRUE(IsNear(Color::yellow(), 140, 150));
  EXPECT_TRUE(IsNear(Color::blue(), 260, 150));
}

}  // namespace
}  // namespace kr::ui_particles
