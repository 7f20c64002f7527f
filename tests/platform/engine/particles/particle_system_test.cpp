/*
 * Drives a particle system through frames of fixed length and checks what comes out, with expected
 * values worked out by hand from the stepping. Most tests set fields of the system's modules,
 * start it, emit a known number of particles, step, and then read back either the particles'
 * looks, which are placed in the world, or their stored state. The fixture's system is silent and
 * its particles start at rest, so a movement or a change comes from what the test itself has set.
 * Settings come before the emit, as start values are taken when a particle is made. Tests that run
 * a table of cases on one shared system put its modules back between cases, or a setting would
 * leak into the next one.
 */
#include "platform/engine/particles/particle_system.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "platform/engine/math/quaternion.h"
#include "platform/engine/particles/particle_force_field.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using testing::FloatNear;

// Serves as a hostile setting, and in LookCase as the mark for a height that was not given. It
// equals nothing, itself included, so it has to be found with std::isnan and not with a
// comparison.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A system that emits nothing on its own and starts its particles at its object, going forward.
class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystemTest() {
    // A fixed seed makes the ranged values and random shapes come out the same in each run, so a
    // failure can be repeated.
    Random::Seed(7);
    system = GameObject::Create()->AddComponent<ParticleSystem>();
    // The tests count particles exactly, so the system must add none of its own; those that want
    // emission switch it on again.
    system->emission.enabled = false;
    system->shape.enabled = false;
    system->main.startSpeed = 0.0f;
  }

  std::vector<ParticleLook> Looks() const {
    std::vector<ParticleLook> looks;
    system->GetLooks(looks);
    return looks;
  }

  // GetParticles fills the room it is given and does not grow it, so the vector is sized by the
  // particle count first. An empty system gives an empty vector, which is why callers that index
  // the result emit beforehand or use at().
  std::vector<Particle> Particles() const {
    std::vector<Particle> particles(system->particleCount());
    system->GetParticles(particles);
    return particles;
  }

  Ref<ParticleSystem> system;
};

// Compares axis by axis, so a failure names the axis that is off. FloatNear does not match a value
// that is not a number, so a broken position fails here instead of slipping through.
testing::Matcher<Vector3> Near(Vector3 expected, float tolerance = 1e-3f) {
  using testing::Field;
  return testing::AllOf(Field(&Vector3::x, FloatNear(expected.x, tolerance)),
                        Field(&Vector3::y, FloatNear(expected.y, tolerance)),
                        Field(&Vector3::z, FloatNear(expected.z, tolerance)));
}

testing::Matcher<Color> ColorNear(Color expected) {
  using testing::Field;
  // Wide enough for channels that are rounded to a byte: one step of 1/255 is about 0.004.
  constexpr float kTolerance = 0.01f;
  return testing::AllOf(Field(&Color::r, FloatNear(expected.r, kTolerance)),
                        Field(&Color::g, FloatNear(expected.g, kTolerance)),
                        Field(&Color::b, FloatNear(expected.b, kTolerance)),
                        Field(&Color::a, FloatNear(expected.a, kTolerance)));
}

Ref<Gradient> RedToBlue() {
  const auto gradient = New<Gradient>();
  // Alpha stays 1 along the whole gradient, so the alpha of a result is the particle's own. Half
  // way the colour is (0.5, 0, 0.5, 1), which the colour cases below expect.
  gradient->SetKeys(Array<GradientColorKey>::Of({{Color::red(), 0}, {Color::blue(), 1}}),
                    Array<GradientAlphaKey>::Of({{1, 0}, {1, 1}}));
  return gradient;
}

/// One particle emitted at rest from the object, then a second of frames (64 of them).
struct LookCase {
  const char* name;
  // Runs after the modules are put back and before the system plays, so it needs to set just what
  // differs from the defaults.
  std::function<void(ParticleSystem&)> setUp;
  // The object stays unturned at the origin, so this is the position in its space and in the world
  // alike.
  Vector3 position;
  float size = 1;
  float rotation = 0;
  Color color = Color::white();
  // The part of the texture shown, as x, y, width and height in shares of it. It is measured from
  // the bottom left, while sheet frames are counted from the top left.
  Rect uvs = {0, 0, 1, 1};
  /// Not a number for the size.
  float height = kNaN;
};

// The system plays for a second before it emits, so its clock and the particle's age differ by one
// second. That tells curves read over the cycle from curves read over the particle's life.
TEST_F(ParticleSystemTest, ModulesMoveTurnSizeAndColourAParticleOverASecond) {
  // With 64 steps of 1/64 s, a constant acceleration a moves a particle by a * 2080 / 4096, as
  // each step adds to the velocity before moving.
  constexpr float kSteppedHalf = 2080.0f / 4096;
  const LookCase cases[] = {
      {"at rest", [](ParticleSystem&) {}, {0, 0, 0}},
      {"start speed goes forward", [](ParticleSystem& s) { s.main.startSpeed = 2.0f; }, {0, 0, 2}},
      {"gravity pulls down",
       [](ParticleSystem& s) { s.main.gravityModifier = 1.0f; },
       {0, -9.81f * kSteppedHalf, 0}},
      {"half gravity",
       [](ParticleSystem& s) { s.main.gravityModifier = 0.5f; },
       {0, -9.81f * kSteppedHalf / 2, 0}},
      {"velocity over lifetime adds a velocity",
       [](ParticleSystem& s) {
         // The 3 a second is added to the movement but not to the particle's stored velocity, as
         // TheTotalVelocityIsWhatMovedTheParticle shows.
         s.velocityOverLifetime.enabled = true;
         s.velocityOverLifetime.x = 3.0f;
       },
       {3, 0, 0}},
      {"velocity over lifetime does nothing while disabled",
       [](ParticleSystem& s) { s.velocityOverLifetime.x = 3.0f; },
       {0, 0, 0}},
      {"force over lifetime accelerates",
       [](ParticleSystem& s) {
         s.forceOverLifetime.enabled = true;
         s.forceOverLifetime.y = 2.0f;
       },
       {0, 2 * kSteppedHalf, 0}},
      {"a limit holds the speed",
       [](ParticleSystem& s) {
         // The limit and its dampening keep their defaults here. Ending at z = 1 after a second
         // means that a speed of 1 holds in full from the first step on.
         s.main.startSpeed = 10.0f;
         s.limitVelocityOverLifetime.enabled = true;
       },
       {0, 0, 1}},
      {"a dampened limit halves the excess in each step",
       [](ParticleSystem& s) {
         s.main.startSpeed = 10.0f;
         s.limitVelocityOverLifetime.enabled = true;
         // The first steps go at 5.5, 3.25 and 2.125. The excesses over 1 add up to 9, so the
         // particle gets (64 + 9) / 64, about 1.14 units far.
         s.limitVelocityOverLifetime.dampen = 0.5f;
       },
       // The speed after n steps is 1 + 9 / 2^n.
       {0, 0, static_cast<float>((64 + 9 * (1 - std::pow(0.5f, 64))) / 64)}},
      {"start values",
       [](ParticleSystem& s) {
         s.main.startSize = 3.0f;
         s.main.startRotation = 30.0f;
         s.main.startColor = Color::green();
       },
       {0, 0, 0},
       3,
       30,
       Color::green()},
      {"start speed follows its curve over the cycle, not the particle's life",
       [](ParticleSystem& s) {
         // At the emit the clock stands at 1 of 2 seconds, so the curve gives 4 * 0.5 = 2. Read
         // over the particle's life it would give 0 at birth, and the particle would not move.
         s.main.startSpeed = MinMaxCurve(4, AnimationCurve::Linear(0, 0, 1, 1));
       },
       {0, 0, 2}},
      {"size over lifetime",
       [](ParticleSystem& s) {
         // One second is half of this life, where the curve has fallen to 0.5: 2 * 0.5 = 1.
         s.main.startLifetime = 2.0f;
         s.main.startSize = 2.0f;
         s.sizeOverLifetime.enabled = true;
         s.sizeOverLifetime.size = MinMaxCurve(1, AnimationCurve::Linear(0, 1, 1, 0));
       },
       {0, 0, 0},
       1},
      {"size by speed",
       [](ParticleSystem& s) {
         s.main.startSpeed = 1.0f;
         s.sizeBySpeed.enabled = true;
         // A speed of 1 lies a quarter of the way into the range, so the size is 8 * 0.25 = 2
         // times the start size of 1.
         s.sizeBySpeed.speedRange = {0, 4};
         s.sizeBySpeed.size = MinMaxCurve(8, AnimationCurve::Linear(0, 0, 1, 1));
       },
       {0, 0, 1},
       2},
      {"rotation over lifetime",
       [](ParticleSystem& s) {
         s.rotationOverLifetime.enabled = true;
         s.rotationOverLifetime.degreesPerSecond = 90.0f;
       },
       {0, 0, 0},
       1,
       90},
      {"rotation by speed",
       [](ParticleSystem& s) {
         s.main.startSpeed = 2.0f;
         s.rotationBySpeed.enabled = true;
         // A speed of 2 is half way into the range, which gives 40 * 0.5 = 20 degrees a second for
         // one second.
         s.rotationBySpeed.speedRange = {0, 4};
         s.rotationBySpeed.degreesPerSecond = MinMaxCurve(40, AnimationCurve::Linear(0, 0, 1, 1));
       },
       {0, 0, 2},
       1,
       20},
      {"colour over lifetime, on the start colour",
       [](ParticleSystem& s) {
         s.main.startLifetime = 2.0f;
         // The module's colour multiplies the start colour. Half way, (0.5, 0, 0.5, 1) times an
         // alpha of 0.5 keeps the channels and gives alpha 0.5.
         s.main.startColor = Color(1, 1, 1, 0.5f);
         s.colorOverLifetime.enabled = true;
         s.colorOverLifetime.color = RedToBlue();
       },
       {0, 0, 0},
       1,
       0,
       {0.5f, 0, 0.5f, 0.5f}},
      {"colour by speed",
       [](ParticleSystem& s) {
         s.main.startSpeed = 3.0f;
         s.colorBySpeed.enabled = true;
         // The range does not start at 0: a speed of 3 is (3 - 2) / (4 - 2), half way from red to
         // blue.
         s.colorBySpeed.speedRange = {2, 4};
         s.colorBySpeed.color = RedToBlue();
       },
       {0, 0, 3},
       1,
       0,
       {0.5f, 0, 0.5f, 1}},
      // A field remapped to a half, at twice the strength, moves it at (1, 1, 1) a second.
      {"colour, size and rotation by speed take the speed that noise gives",
       [](ParticleSystem& s) {
         s.noise.enabled = s.noise.remapEnabled = true;
         s.noise.remap = 0.5f;
         s.noise.strength = 2.0f;
         // Moving at 1 on each axis is a speed of the square root of 3, half of this range. Each
         // curve is then read at 0.5: size 4 * 0.5 = 2 and 40 * 0.5 = 20 degrees. The particle's
         // own velocity is zero, which would give size 0 and plain red instead.
         const Vector2 range = {0, 2 * std::sqrt(3.0f)};
         s.colorBySpeed.enabled = s.sizeBySpeed.enabled = s.rotationBySpeed.enabled = true;
         s.colorBySpeed.speedRange = s.sizeBySpeed.speedRange = s.rotationBySpeed.speedRange =
             range;
         s.colorBySpeed.color = RedToBlue();
         s.sizeBySpeed.size = MinMaxCurve(4, AnimationCurve::Linear(0, 0, 1, 1));
         s.rotationBySpeed.degreesPerSecond = MinMaxCurve(40, AnimationCurve::Linear(0, 0, 1, 1));
       },
       {1, 1, 1},
       2,
       20,
       {0.5f, 0, 0.5f, 1}},
      {"a texture sheet shows a frame counted from the top left",
       [](ParticleSystem& s) {
         s.textureSheetAnimation.enabled = true;
         s.textureSheetAnimation.columns = 2;
         s.textureSheetAnimation.rows = 2;
         // 0.6 of four frames is 2.4, so frame 2 shows. Counting along the top row first, that is
         // the bottom left one, at (0, 0).
         s.textureSheetAnimation.frameOverTime = 0.6f;
       },
       {0, 0, 0},
       1,
       0,
       Color::white(),
       {0, 0, 0.5f, 0.5f}},
      {"a texture sheet runs through its frames over the particle's life",
       [](ParticleSystem& s) {
         s.main.startLifetime = 4.0f;
         s.textureSheetAnimation.enabled = true;
         s.textureSheetAnimation.columns = 4;
         s.textureSheetAnimation.rows = 1;
         // At a quarter of the life the curve gives 0.25 * 4 = 1, right on the edge between two
         // frames, and frame 1 shows. The age is exact there, as steps of 1/64 add up without
         // rounding.
         s.textureSheetAnimation.frameOverTime = MinMaxCurve(1, AnimationCurve::Linear(0, 0, 1, 1));
       },
       {0, 0, 0},
       1,
       0,
       Color::white(),
       {0.25f, 0, 0.25f, 1}},
      {"a sheet's later cycles and start frame run on through its frames",
       [](ParticleSystem& s) {
         s.main.startLifetime = 4.0f;
         s.textureSheetAnimation.enabled = true;
         s.textureSheetAnimation.columns = 4;
         s.textureSheetAnimation.frameOverTime = MinMaxCurve(1, AnimationCurve::Linear(0, 0, 1, 1));
         // In frames that is 0.25 * 2 * 4 = 2, plus a start of 0.75 * 4 = 3. Frame 5 of a sheet of
         // four wraps round to frame 1, at x = 0.25.
         s.textureSheetAnimation.cycleCount = 2;
         s.textureSheetAnimation.startFrame = 0.75f;
       },
       // A quarter of the life shows half of the frames, after three quarters of them.
       {0, 0, 0},
       1,
       0,
       Color::white(),
       {0.25f, 0, 0.25f, 1}},
      {"a sheet runs along the row it is given",
       [](ParticleSystem& s) {
         s.textureSheetAnimation.enabled = true;
         s.textureSheetAnimation.columns = 2;
         s.textureSheetAnimation.rows = 2;
         s.textureSheetAnimation.animation = ParticleSheetAnimation::SingleRow;
         // With a random row the index below would not decide. Rows count from the top, so row 1
         // is the lower one, at y = 0, and 0.6 of its two frames is frame 1, at x = 0.5.
         s.textureSheetAnimation.useRandomRow = false;
         s.textureSheetAnimation.rowIndex = 1;
         s.textureSheetAnimation.frameOverTime = 0.6f;
       },
       {0, 0, 0},
       1,
       0,
       Color::white(),
       {0.5f, 0, 0.5f, 0.5f}},
      {"a sheet at frames per second",
       [](ParticleSystem& s) {
         s.textureSheetAnimation.enabled = true;
         s.textureSheetAnimation.columns = 4;
         s.textureSheetAnimation.timeMode = ParticleSheetTimeMode::FramesPerSecond;
         // After one second 2.5 frames have gone by, so frame 2 shows, at x = 0.5. The lifetime
         // plays no part in this mode.
         s.textureSheetAnimation.fps = 2.5f;
       },
       {0, 0, 0},
       1,
       0,
       Color::white(),
       {0.5f, 0, 0.25f, 1}},
      {"a start size for each axis",
       [](ParticleSystem& s) {
         s.main.startSize3D = true;
         s.main.startSize = 2.0f;
         s.main.startSizeY = 3.0f;
       },
       {0, 0, 0},
       2,
       0,
       Color::white(),
       {0, 0, 1, 1},
       3},
      {"size over lifetime on separate axes",
       [](ParticleSystem& s) {
         s.main.startSize = 2.0f;
         s.sizeOverLifetime.enabled = true;
         s.sizeOverLifetime.separateAxes = true;
         // The factor for x is left at its default, so the width stays 2 while the height becomes
         // 2 * 0.25 = 0.5.
         s.sizeOverLifetime.y = 0.25f;
       },
       {0, 0, 0},
       2,
       0,
       Color::white(),
       {0, 0, 1, 1},
       0.5f},
      {"every start rotation flipped",
       [](ParticleSystem& s) {
         s.main.startRotation = 30.0f;
         // This is the share of particles that turn the other way; at 1 it takes chance out of the
         // result.
         s.main.flipRotation = 1;
       },
       {0, 0, 0},
       1,
       -30},
      {"the speed modifier scales the particle's own velocity",
       [](ParticleSystem& s) {
         s.main.startSpeed = 2.0f;
         s.velocityOverLifetime.enabled = true;
         s.velocityOverLifetime.speedModifier = 0.5f;
       },
       {0, 0, 1}},
      {"a radial speed pushes away from the orbits' centre",
       [](ParticleSystem& s) {
         s.velocityOverLifetime.enabled = true;
         // Puts the centre at (-1, 0, 0), so that the particle at the origin has a direction to be
         // pushed in, +x. On the centre itself there would be none.
         s.velocityOverLifetime.orbitalOffsetX = -1.0f;
         s.velocityOverLifetime.radial = 2.0f;
       },
       {2, 0, 0}},
      {"a velocity in the world's space is one in the object's too when it is not turned",
       [](ParticleSystem& s) {
         s.velocityOverLifetime.enabled = true;
         s.velocityOverLifetime.space = ParticleSimulationSpace::World;
         s.velocityOverLifetime.y = 1.0f;
       },
       {0, 1, 0}},
      {"limits for each axis",
       [](ParticleSystem& s) {
         s.main.startSpeed = 10.0f;
         s.limitVelocityOverLifetime.enabled = true;
         s.limitVelocityOverLifetime.separateAxes = true;
         // The particle has no speed along x, so this limit of 0 changes nothing, and the z limit
         // must still work on its own: 10 is cut to 2.
         s.limitVelocityOverLifetime.limitX = 0.0f;
         s.limitVelocityOverLifetime.limitZ = 2.0f;
       },
       {0, 0, 2}},
      {"drag takes its share of the velocity each second",
       [](ParticleSystem& s) {
         s.main.startSpeed = 2.0f;
         s.limitVelocityOverLifetime.enabled = true;
         // High enough that the limit never cuts in, which leaves drag as the one thing that slows
         // the particle. The two switches below take its size and speed out of the drag. The
         // distance comes to about 1.25.
         s.limitVelocityOverLifetime.limit = 100.0f;
         s.limitVelocityOverLifetime.drag = 1.0f;
         s.limitVelocityOverLifetime.multiplyDragByParticleSize = false;
         s.limitVelocityOverLifetime.multiplyDragByParticleVelocity = false;
       },
       // Each step keeps 63/64 of the speed before it moves.
       {0, 0, static_cast<float>(2 * (63.0f / 64) * (1 - std::pow(63.0f / 64, 64)))}},
      {"a force in the world's space",
       [](ParticleSystem& s) {
         s.forceOverLifetime.enabled = true;
         s.forceOverLifetime.space = ParticleSimulationSpace::World;
         s.forceOverLifetime.x = 2.0f;
       },
       {2 * 2080.0f / 4096, 0, 0}},
  };

  for (const LookCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Emission and shape are not put back here, so they stay off as the fixture left them. A case
    // that uses a further module needs that module added to this list.
    system->Clear();
    system->Stop();
    system->main = {};
    // The reset of the main module brings back its default start speed, while the case at rest and
    // most others need 0.
    system->main.startSpeed = 0.0f;
    system->main.duration = 2;
    system->velocityOverLifetime = {};
    system->limitVelocityOverLifetime = {};
    system->forceOverLifetime = {};
    system->sizeOverLifetime = {};
    system->sizeBySpeed = {};
    system->rotationOverLifetime = {};
    system->rotationBySpeed = {};
    system->colorOverLifetime = {};
    system->colorBySpeed = {};
    system->textureSheetAnimation = {};
    system->noise = {};
    c.setUp(*system);
    system->Play();
    // The start speed's curve is read half way through a cycle of two seconds.
    Step(64);
    // Emitting one second in makes the particle exactly one second old at the check, while the
    // system is two seconds on.
    system->Emit(1);
    Step(64);

    const std::vector<ParticleLook> looks = Looks();
    ASSERT_EQ(looks.size(), 1u);
    EXPECT_THAT(looks[0].position, Near(c.position));
    EXPECT_THAT(looks[0].size, FloatNear(c.size, 1e-3f));
    // A case without a height expects a square, as high as it is wide.
    EXPECT_THAT(looks[0].height, FloatNear(std::isnan(c.height) ? c.size : c.height, 1e-3f));
    EXPECT_THAT(looks[0].rotation, FloatNear(c.rotation, 1e-2f));
    EXPECT_THAT(looks[0].color, ColorNear(c.color));
    EXPECT_THAT(looks[0].uvs.x, FloatNear(c.uvs.x, 1e-4f));
    EXPECT_THAT(looks[0].uvs.y, FloatNear(c.uvs.y, 1e-4f));
    EXPECT_THAT(looks[0].uvs.width, FloatNear(c.uvs.width, 1e-4f));
    EXPECT_THAT(looks[0].uvs.height, FloatNear(c.uvs.height, 1e-4f));
  }
}

/// Where a shape may start a particle, and which way it may send it.
struct ShapeCase {
  const char* name;
  ParticleShapeType type;
  // Gets the particle's velocity as the direction, which holds because the start speed is 1 and no
  // frame has run since the emit.
  std::function<bool(Vector3 position, Vector3 direction)> fits;
};

// Works on random starts, so it checks a rule for each particle and not exact places. No step
// follows the emit, as moving would shift the particles off the shape.
TEST_F(ParticleSystemTest, EachShapeStartsParticlesInsideItAndSendsThemItsWay) {
  constexpr float kRadius = 2;
  constexpr float kTolerance = 1e-4f;
  const auto unit = [](Vector3 v) { return std::abs(v.magnitude() - 1) < kTolerance; };
  const auto same = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < kTolerance; };
  const ShapeCase cases[] = {
      {"sphere", ParticleShapeType::Sphere,
       [&](Vector3 p, Vector3 d) {
         // The direction must point from the centre through the start. That it has length 1
         // follows from the start speed of 1.
         return p.magnitude() <= kRadius + kTolerance && unit(d) && same(d, p.normalized());
       }},
      {"hemisphere", ParticleShapeType::Hemisphere,
       [&](Vector3 p, Vector3 d) {
         return p.magnitude() <= kRadius + kTolerance && p.z >= 0 && same(d, p.normalized());
       }},
      {"cone", ParticleShapeType::Cone,
       [&](Vector3 p, Vector3 d) {
         // Its directions open by 45 degrees at the rim, proportionally inside it.
         const Vector3 spread = {p.x / kRadius, p.y / kRadius, 1};
         // At the rim, x = 2, the spread is (1, 0, 1), which is 45 degrees. A start at (1, 0, 0)
         // leaves along (0.5, 0, 1), about 27 degrees off the axis. The cone's starts lie on its
         // flat base, hence z of exactly 0.
         return p.z == 0 && p.magnitude() <= kRadius + kTolerance && same(d, spread.normalized());
       }},
      {"box", ParticleShapeType::Box,
       [&](Vector3 p, Vector3 d) {
         // The box is one unit wide and takes no notice of the radius that is set for the other
         // shapes; its scale would stretch it.
         return std::abs(p.x) <= 0.5f && std::abs(p.y) <= 0.5f && std::abs(p.z) <= 0.5f &&
                d == Vector3::forward();
       }},
      {"circle", ParticleShapeType::Circle,
       [&](Vector3 p, Vector3 d) {
         return p.z == 0 && p.magnitude() <= kRadius + kTolerance && d.z == 0 &&
                same(d, p.normalized());
       }},
      {"edge", ParticleShapeType::Edge,
       [&](Vector3 p, Vector3 d) {
         // The edge reaches one radius to either side along x, and its particles go up, not
         // forward.
         return std::abs(p.x) <= kRadius && p.y == 0 && p.z == 0 && d == Vector3::up();
       }},
      {"unknown shape", static_cast<ParticleShapeType>(99),
       [&](Vector3 p, Vector3 d) { return p == Vector3() && d == Vector3::forward(); }},
  };

  constexpr int kCount = 200;
  // With a speed of 1 the velocity is the direction itself, which the checks rely on.
  system->main.startSpeed = 1.0f;
  system->shape.enabled = true;
  system->shape.radius = kRadius;
  system->shape.angle = 45;
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(c.name);
    system->Clear();
    system->shape.shapeType = c.type;
    system->Emit(kCount);
    const std::vector<Particle> particles = Particles();
    ASSERT_EQ(particles.size(), static_cast<size_t>(kCount));
    int apart = 0;
    for (const Particle& particle : particles) {
      EXPECT_TRUE(c.fits(particle.position, particle.velocity))
          << particle.position.x << " " << particle.position.y << " " << particle.position.z;
      // Counts the starts that differ from the first one. Without it a shape that put all its
      // particles in one allowed place would pass.
      apart += particle.position != particles.front().position;
    }
    // The unknown shape starts its particles at the origin, so they are not expected to lie apart.
    if (c.type != static_cast<ParticleShapeType>(99)) {
      EXPECT_GT(apart, kCount / 2);
    }
  }
}

TEST_F(ParticleSystemTest, TheShapeIsPlacedAndStretchedInTheObjectsSpace) {
  system->shape.enabled = true;
  system->shape.shapeType = ParticleShapeType::Edge;
  system->shape.radius = 1;
  system->shape.position = {0, 1, 0};
  // Stretches the edge from 1 to 3 units on either side, so with the object at x = 10 the
  // particles lie between 7 and 13.
  system->shape.scale = {3, 1, 1};
  system->main.startSpeed = 1.0f;
  system->transform()->setPosition({10, 0, 0});
  system->Emit(50);
  Step();

  for (const ParticleLook& look : Looks()) {
    EXPECT_LE(std::abs(look.position.x - 10), 3);
    // The shape's offset of 1, plus one step of 1/64 s upwards at a speed of 1.
    EXPECT_THAT(look.position.y, FloatNear(1 + 1.0f / 64, 1e-4f));
  }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndWorldOnesStayBehind) {
  // The copy carries over the fixture's settings, so the two systems differ in the space they
  // simulate in and in nothing else.
  const auto world = EngineObject::Instantiate(system);
  world->main.simulationSpace = ParticleSimulationSpace::World;
  for (const auto& s : {system, world}) {
    s->transform()->setPosition({2, 0, 0});
    s->transform()->setEulerAngles({0, 90, 0});
    s->main.startSpeed = 1.0f;
    // Both emit at (2, 0, 0) facing +x, so position and turn must be set first. In the second that
    // follows each particle goes one unit, to x = 3 in the world.
    s->Emit(1);
  }
  Step(64);
  // The local particle is one unit ahead of its object and ends at -2 + 1 = -1. The other one
  // stays at 3.
  for (const auto& s : {system, world}) s->transform()->setPosition({-2, 0, 0});

  // Turned a quarter about y, forward is +x.
  EXPECT_THAT(Looks()[0].position, Near({-1, 0, 0}));
  std::vector<ParticleLook> looks;
  world->GetLooks(looks);
  EXPECT_THAT(looks[0].position, Near({3, 0, 0}));
}

TEST_F(ParticleSystemTest, GravityPullsDownInTheWorldHoweverTheObjectIsTurnedOrScaled) {
  system->transform()->setEulerAngles({0, 0, 90});
  // After the turn the object's x axis points up, and it is stretched by 2. Gravity brought into
  // the object's space by the turn alone would be stretched on the way back, and the fall would be
  // about 9.96 units instead of 4.98.
  system->transform()->setLocalScale({2, 0.5f, 1});
  system->main.gravityModifier = 1.0f;
  system->Emit(1);
  Step(64);

  EXPECT_THAT(Looks()[0].position, Near({0, -9.81f * 2080 / 4096, 0}));
}

TEST_F(ParticleSystemTest, ALongFrameMovesParticlesNoFurtherThanTheTimesCap) {
  system->main.startSpeed = 1.0f;
  system->Emit(1);
  // The frame lasts a second but just 0.25 s of it reaches the particle, so it moves 0.25 units at
  // speed 1.
  Time::setMaximumParticleDeltaTime(0.25f);
  Step(1, 1.0);
  EXPECT_THAT(Looks()[0].position, Near({0, 0, 0.25f}));
  // With the cap out of the way the next frame counts in full: 0.25 + 0.3 = 0.55.
  Time::setMaximumParticleDeltaTime(10);
  Step(1, 0.3);
  EXPECT_THAT(Looks()[0].position, Near({0, 0, 0.55f}));
}

TEST_F(ParticleSystemTest, WorldParticlesInheritTheObjectsVelocity) {
  system->main.simulationSpace = ParticleSimulationSpace::World;
  system->inheritVelocity.enabled = true;
  system->inheritVelocity.share = 0.5f;
  // Gives the system a first position to measure the object's movement from.
  Step();
  // A sixteenth of a unit in a frame of 1/64 s is 4 a second, and a share of 0.5 hands on 2. The
  // emit has to follow the step in which this movement is seen.
  system->transform()->setPosition({1.0f / 16, 0, 0});
  Step();
  system->Emit(1);

  EXPECT_THAT(Particles()[0].velocity, Near({2, 0, 0}));
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
  system->emission.enabled = true;
  system->shape.enabled = true;
  system->shape.shapeType = ParticleShapeType::Cone;
  system->main.startSpeed = MinMaxCurve(1, 3);
  system->main.startSize = MinMaxCurve(0.5f, 2);
  system->sizeOverLifetime.enabled = true;
  system->sizeOverLifetime.size = MinMaxCurve(0.5f, 1);
  const auto run = [&] {
    system->Stop();
    system->Clear();
    // Seeded anew in each run, as the run before has moved the random sequence on.
    Random::Seed(11);
    system->Play();
    Step(40);
    std::vector<float> values;
    for (const ParticleLook& look : Looks()) {
      values.insert(values.end(), {look.position.x, look.position.y, look.position.z, look.size});
    }
    return values;
  };

  const std::vector<float> first = run();
  // There are four values for a particle, so this asks for more than four particles. Two empty
  // runs would be equal as well and prove nothing.
  EXPECT_GT(first.size(), 4u * 4);
  EXPECT_EQ(run(), first);
}

TEST_F(ParticleSystemTest, ParticlesSetBackInPlaceKeepTheirRangedValues) {
  system->main.startSize = 1.0f;
  system->sizeOverLifetime.enabled = true;
  // The factor is picked for each particle between 0 and 1. If writing the particles back drew it
  // again, the sizes would change, so the comparison below can be exact.
  system->sizeOverLifetime.size = MinMaxCurve(0, 1);
  system->Emit(20);
  const std::vector<ParticleLook> before = Looks();
  std::vector<Particle> particles = Particles();
  for (Particle& particle : particles) particle.position.y += 1;
  system->SetParticles(particles);

  const std::vector<ParticleLook> after = Looks();
  ASSERT_EQ(after.size(), before.size());
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].size, before[i].size) << i;
}

/// Settings that a script may put anywhere.
struct HostileCase {
  const char* name;
  std::function<void(ParticleSystem&)> setUp;
};

// Passes when each case comes back at all, stays within the particle bound and gives looks that
// can be drawn. It asks for no particular result, as there is no right one for such settings.
TEST_F(ParticleSystemTest, NoSettingCrashesOrLetsTheParticlesGrowWithoutBound) {
  constexpr int kHuge = std::numeric_limits<int>::max();
  const HostileCase cases[] = {
      {"no number as a start size", [](ParticleSystem& s) { s.main.startSize = kNaN; }},
      {"an endless start speed", [](ParticleSystem& s) { s.main.startSpeed = kInfinity; }},
      {"an endless lifetime", [](ParticleSystem& s) { s.main.startLifetime = kInfinity; }},
      {"no number as a lifetime", [](ParticleSystem& s) { s.main.startLifetime = kNaN; }},
      {"a negative size", [](ParticleSystem& s) { s.main.startSize = -3.0f; }},
      {"a huge rate", [](ParticleSystem& s) { s.emission.rateOverTime = 1e30f; }},
      {"a huge maximum", [](ParticleSystem& s) { s.main.maxParticles = kHuge; }},
      {"endless gravity", [](ParticleSystem& s) { s.main.gravityModifier = kInfinity; }},
      {"an endless simulation speed",
       [](ParticleSystem& s) { s.main.simulationSpeed = kInfinity; }},
      {"no number as a duration", [](ParticleSystem& s) { s.main.duration = kNaN; }},
      {"a space that is not one",
       [](ParticleSystem& s) {
         s.main.simulationSpace = static_cast<ParticleSimulationSpace>(-4);
       }},
      {"odd shapes",
       [](ParticleSystem& s) {
         s.shape.enabled = true;
         s.shape.shapeType = ParticleShapeType::Cone;
         s.shape.radius = kNaN;
         s.shape.angle = kInfinity;
       }},
      {"a limit with odd dampening",
       [](ParticleSystem& s) {
         s.limitVelocityOverLifetime.enabled = true;
         s.limitVelocityOverLifetime.limit = -1.0f;
         s.limitVelocityOverLifetime.dampen = kNaN;
       }},
      {"a huge texture sheet",
       [](ParticleSystem& s) {
         s.textureSheetAnimation.enabled = true;
         // Columns times rows does not fit in an int, so a frame count cannot simply be their
         // product.
         s.textureSheetAnimation.columns = kHuge;
         s.textureSheetAnimation.rows = kHuge;
         s.textureSheetAnimation.frameOverTime = kInfinity;
       }},
      {"a texture sheet without frames",
       [](ParticleSystem& s) {
         s.textureSheetAnimation.enabled = true;
         s.textureSheetAnimation.columns = -2;
         s.textureSheetAnimation.rows = 0;
         s.textureSheetAnimation.frameOverTime = kNaN;
       }},
      {"a ring buffer that is flooded",
       [](ParticleSystem& s) {
         s.main.ringBufferMode = ParticleRingBufferMode::LoopUntilReplaced;
         // Neither end is usable: one is not a number and the other lies below the range's start
         // of 0.
         s.main.ringBufferLoopRange = {kNaN, -1};
         s.main.startLifetime = kNaN;
       }},
      {"odd shape settings",
       [](ParticleSystem& s) {
         s.shape.enabled = true;
         s.shape.shapeType = ParticleShapeType::Sphere;
         s.shape.radiusThickness = kNaN;
         s.shape.arc = -kInfinity;
         s.shape.randomDirectionAmount = kNaN;
         s.shape.randomPositionAmount = kInfinity;
         s.shape.rotation = {kNaN, 0, 0};
       }},
      {"odd per-axis, drag and sheet settings",
       [](ParticleSystem& s) {
         s.main.startSize3D = true;
         s.main.startSizeY = kInfinity;
         s.main.flipRotation = kNaN;
         s.main.prewarm = true;
         s.main.duration = kInfinity;
         s.limitVelocityOverLifetime.enabled = true;
         s.limitVelocityOverLifetime.drag = kInfinity;
         s.textureSheetAnimation.enabled = true;
         // The one int whose negation does not fit in an int, so turning a negative count round
         // needs care.
         s.textureSheetAnimation.cycleCount = std::numeric_limits<int>::min();
         s.textureSheetAnimation.timeMode = ParticleSheetTimeMode::FramesPerSecond;
         s.textureSheetAnimation.fps = kInfinity;
         s.emission.rateOverDistance = kInfinity;
       }},
      {"a custom space without a transform",
       [](ParticleSystem& s) {
         // No transform is given, so the particles need another space to fall back on;
         // CustomSpaceParticlesFollowTheirOwnTransform shows that it is the object's own.
         s.main.simulationSpace = ParticleSimulationSpace::Custom;
         s.velocityOverLifetime.enabled = true;
         s.velocityOverLifetime.orbitalZ = kInfinity;
       }},
      {"speed ranges that are points or not numbers",
       [](ParticleSystem& s) {
         s.sizeBySpeed.enabled = s.colorBySpeed.enabled = s.rotationBySpeed.enabled = true;
         // A range without length: finding a speed's place in it by dividing by its length would
         // divide by zero.
         s.sizeBySpeed.speedRange = {1, 1};
         s.colorBySpeed.speedRange = {kNaN, kInfinity};
         s.rotationBySpeed.degreesPerSecond = kInfinity;
       }},
  };

  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    system->Clear();
    system->Stop();
    // Puts back the plain defaults, not the fixture's quiet settings, so what a case does not
    // touch runs as it would in a new system.
    system->main = {};
    system->emission = {};
    system->shape = {};
    system->limitVelocityOverLifetime = {};
    system->textureSheetAnimation = {};
    system->sizeBySpeed = {};
    system->colorBySpeed = {};
    system->rotationBySpeed = {};
    system->velocityOverLifetime = {};
    c.setUp(*system);
    system->Play();
    // Asks for the largest count an int holds, on top of what the case sets, so the bound has to
    // come from the system and not from the caller.
    system->Emit(kHuge);
    Step(8);
    // An endless time must not be cut into steps one by one, or this call would not return.
    system->Simulate(kInfinity);
    system->Play();
    Step(2);

    // The bound of 65536 holds for the case with a huge maximum too.
    EXPECT_LE(system->particleCount(), 1 << 16);
    for (const ParticleLook& look : Looks()) {
      // One sum does for three checks: if a part is endless or not a number, so is the sum, even
      // when two infinities have opposite signs. ASSERT ends the test at the first bad look
      // instead of reporting up to 65536 of them.
      ASSERT_TRUE(std::isfinite(look.position.x + look.position.y + look.position.z));
      ASSERT_TRUE(std::isfinite(look.size) && std::isfinite(look.rotation));
      ASSERT_GE(look.uvs.width, 0);
    }
  }
}

TEST_F(ParticleSystemTest, OrbitsCircleTheirCentre) {
  system->velocityOverLifetime.enabled = true;
  // In degrees a second: a second makes a quarter turn, about 1.4 degrees in each step.
  system->velocityOverLifetime.orbitalZ = 90.0f;
  system->velocityOverLifetime.orbitalOffsetX = -1.0f;
  system->Emit(1);
  Step(64);

  // A quarter turn about z, round a centre one unit to the left; the steps drift outwards a little.
  EXPECT_THAT(Looks()[0].position, Near({-1, 1, 0}, 0.05f));
}

/// How a setting of the shape bends where particles start and which way they go.
struct ShapeSettingCase {
  const char* name;
  std::function<void(particles::Shape&)> setUp;
  std::function<bool(Vector3 position, Vector3 direction)> fits;
};

TEST_F(ParticleSystemTest, ShapeSettingsTurnThinAndBendTheStarts) {
  constexpr float kTolerance = 1e-4f;
  const auto same = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < kTolerance; };
  const ShapeSettingCase cases[] = {
      {"a turned edge",
       [](particles::Shape& s) {
         s.shapeType = ParticleShapeType::Edge;
         // The turn applies to directions as well as to places: the edge now runs along y, and up
         // has become left.
         s.rotation = {0, 0, 90};
       },
       [&](Vector3 p, Vector3 d) {
         return std::abs(p.x) < kTolerance && std::abs(p.y) <= 2 && same(d, Vector3::left());
       }},
      {"a quarter arc of a circle",
       [](particles::Shape& s) {
         s.shapeType = ParticleShapeType::Circle;
         // The arc is measured from +x towards +y, so a quarter of it keeps both coordinates from
         // going negative.
         s.arc = 90;
       },
       [&](Vector3 p, Vector3) { return p.x >= -kTolerance && p.y >= -kTolerance; }},
      {"a sphere without thickness starts on its surface",
       [](particles::Shape& s) {
         s.shapeType = ParticleShapeType::Sphere;
         s.radiusThickness = 0;
       },
       [&](Vector3 p, Vector3) { return std::abs(p.magnitude() - 2) < 1e-3f; }},
      {"a thin cone starts near its rim",
       [](particles::Shape& s) {
         s.shapeType = ParticleShapeType::Cone;
         // The thickness is the share of the radius that is filled, counted from the rim inwards:
         // 2 * (1 - 0.25) = 1.5 is the nearest start to the axis.
         s.radiusThickness = 0.25f;
       },
       [&](Vector3 p, Vector3) { return p.magnitude() >= 1.5f - 1e-3f; }},
      {"a box sending particles away from its centre",
       [](particles::Shape& s) {
         s.shapeType = ParticleShapeType::Box;
         // At 1 the box's own forward direction is replaced altogether by the one away from the
         // centre.
         s.sphericalDirectionAmount = 1;
       },
       [&](Vector3 p, Vector3 d) { return same(d, p.normalized()); }},
      {"random directions",
       [](particles::Shape& s) {
         s.shapeType = ParticleShapeType::Edge;
         s.randomDirectionAmount = 1;
       },
       [&](Vector3, Vector3 d) { return std::abs(d.magnitude() - 1) < 1e-3f; }},
      {"a random shift of the start",
       [](particles::Shape& s) {
         s.shapeType = ParticleShapeType::Edge;
         // Shrinks the edge to a point, so the distance from the origin is the random shift alone,
         // at most 0.5.
         s.radius = 0;
         s.randomPositionAmount = 0.5f;
       },
       [&](Vector3 p, Vector3) { return p.magnitude() <= 0.5f + kTolerance; }},
  };

  constexpr int kCount = 200;
  system->main.startSpeed = 1.0f;
  system->shape.enabled = true;
  for (const ShapeSettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    system->Clear();
    // A fresh shape for each case. The test counts on its being enabled by default, as the check
    // for starts that lie apart would fail without a shape.
    system->shape = {};
    system->shape.radius = 2;
    // Runs after the radius is set, as a case may choose its own.
    c.setUp(system->shape);
    system->Emit(kCount);
    int apart = 0;
    const std::vector<Particle> particles = Particles();
    for (const Particle& particle : particles) {
      EXPECT_TRUE(c.fits(particle.position, particle.velocity))
          << particle.position.x << " " << particle.position.y << " " << particle.position.z;
      apart += particle.position != particles.front().position;
    }
    EXPECT_GT(apart, kCount / 2);
  }
}

TEST_F(ParticleSystemTest, CustomSpaceParticlesFollowTheirOwnTransform) {
  // The carrier stands at the origin during the emit, so the particle is held at (1, 0, 0) in its
  // space.
  const Ref<Transform> carrier = GameObject::Create()->transform();
  system->main.simulationSpace = ParticleSimulationSpace::Custom;
  system->main.customSimulationSpace = carrier;
  system->transform()->setPosition({1, 0, 0});
  system->Emit(1);
  carrier->setPosition({0, 5, 0});
  // Moving the system after the emit must not matter while the carrier holds the particle.
  system->transform()->setPosition({-3, 0, 0});

  EXPECT_THAT(Looks()[0].position, Near({1, 5, 0}));

  // Once the transform is gone, the object's own space holds the particles.
  EngineObject::DestroyImmediate(carrier->gameObject());
  // The stored place (1, 0, 0) is now read in the space of the object at x = -3, which gives -2.
  EXPECT_THAT(Looks()[0].position, Near({-2, 0, 0}));
}

TEST_F(ParticleSystemTest, ARingBufferKeepsItsParticlesUntilNewOnesTakeTheirPlaces) {
  system->main.maxParticles = 3;
  system->main.startLifetime = 0.5f;
  system->main.ringBufferMode = ParticleRingBufferMode::PauseUntilReplaced;
  system->Emit(3);
  // Twice the lifetime: without the ring buffer the three would be gone. Here they stay, with
  // nothing left of their lives.
  Step(64);
  ASSERT_EQ(system->particleCount(), 3);
  for (const Particle& particle : Particles()) EXPECT_EQ(particle.remainingLifetime, 0);

  EmitParameters big;
  big.startSize = 4;
  system->Emit(big, 2);
  std::vector<float> sizes;
  for (const Particle& particle : Particles()) sizes.push_back(particle.startSize);
  // New particles take the places from the front, and the third keeps its start size of 1. The
  // count stays at the maximum of 3.
  EXPECT_EQ(sizes, (std::vector<float>{4, 4, 1}));

  // Looping, particles go back to the start of the range whenever they reach its end.
  system->Clear();
  system->main.ringBufferMode = ParticleRingBufferMode::LoopUntilReplaced;
  system->main.ringBufferLoopRange = {0.2f, 0.6f};
  system->Emit(3);
  // Runs for 1.5 seconds, three lifetimes, so the particles go round the range several times.
  for (int frame = 0; frame < 96; ++frame) {
    Step();
    for (const Particle& particle : Particles()) {
      // One step is 1/64 s of a 0.5 s life, or 1/32 of it, which is how far a particle may
      // overshoot the range's end before it is sent back.
      ASSERT_LE(1 - particle.remainingLifetime / particle.startLifetime, 0.6f + 1.0f / 32);
    }
  }
  EXPECT_EQ(system->particleCount(), 3);

  system->main.ringBufferMode = ParticleRingBufferMode::Disabled;
  // Once the mode is off, the same particles age as usual and die within their 0.5 seconds.
  Step(64);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesAreEmittedForTheDistanceThatTheObjectMoves) {
  system->emission.enabled = true;
  // Takes the emission by time away, so that the count comes from distance alone.
  system->emission.rateOverTime = 0.0f;
  system->emission.rateOverDistance = 4.0f;
  system->Play();
  // Lets the system see where the object starts before it moves.
  Step();
  for (int frame = 1; frame <= 4; ++frame) {
    system->transform()->setPosition({0.5f * static_cast<float>(frame), 0, 0});
    Step();
  }
  // Four moves of 0.5 make 2 units, at 4 particles a unit.
  EXPECT_EQ(system->particleCount(), 8);
}

TEST_F(ParticleSystemTest, APrewarmedSystemStartsAsIfItHadPlayedACycle) {
  system->emission.enabled = true;
  system->emission.rateOverTime = 10.0f;
  system->main.duration = 1;
  system->main.prewarm = true;
  system->Stop();
  system->Play();
  // Read right after Play, before a frame has run. One cycle of a second at 10 a second gives 10,
  // and the last may fall just past its end.
  EXPECT_THAT(system->particleCount(), testing::AllOf(testing::Ge(9), testing::Le(10)));

  system->Stop();
  system->Clear();
  system->main.loop = false;
  system->Play();
  // A system that does not loop has no earlier cycle to stand in for, so prewarming adds nothing.
  EXPECT_EQ(system->particleCount(), 0);
}

/// What a system that has played out does to its object.
struct StopCase {
  ParticleStopAction action;
  // Whether the object is still active afterwards. It is not looked at when the object is
  // destroyed.
  bool active;
  bool destroyed;
};

TEST_F(ParticleSystemTest, TheStopActionRunsOnceTheSystemHasPlayedOut) {
  const StopCase cases[] = {
      {ParticleStopAction::None, true, false},
      {ParticleStopAction::Disable, false, false},
      {ParticleStopAction::Destroy, true, true},
      {ParticleStopAction::Callback, true, false},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.action));
    // A new object for each case, as an action may disable or destroy it.
    const Ref<ParticleSystem> played = GameObject::Create()->AddComponent<ParticleSystem>();
    played->emission.enabled = false;
    played->main.loop = false;
    played->main.duration = 0.25f;
    played->main.startLifetime = 0.25f;
    played->main.stopAction = c.action;
    played->Play();
    played->Emit(1);
    Step(8);
    // Eight frames are 0.125 s, half of both the duration and the particle's life. After 24
    // frames, 0.375 s, both are over.
    EXPECT_TRUE(played->isPlaying());
    Step(16);

    // A reference to a destroyed component tests as empty, so this comes before anything is read
    // through it.
    EXPECT_EQ(!played, c.destroyed);
    if (!c.destroyed) {
      EXPECT_TRUE(played->isStopped());
      EXPECT_EQ(played->gameObject()->activeSelf(), c.active);
    }
  }
}

TEST_F(ParticleSystemTest, SubEmittersAreTriggeredWhereTheParticlesAre) {
  const Ref<ParticleSystem> sparks = GameObject::Create()->AddComponent<ParticleSystem>();
  sparks->emission.enabled = false;
  sparks->shape.enabled = false;
  sparks->main.simulationSpace = ParticleSimulationSpace::World;
  // One less than the four parents, to show that the sub-emitter's own maximum holds for triggered
  // particles too.
  sparks->main.maxParticles = 3;
  system->subEmitters.Align();
  system->subEmitters.systems->Add(sparks);
  system->transform()->setPosition({0, 2, 0});
  for (const float x : {1.0f, 2.0f, 3.0f, 4.0f}) {
    EmitParameters at;
    at.position = Vector3(x, 0, 0);
    system->Emit(at, 1);
  }
  system->TriggerSubEmitter(0);

  // Room for one more than expected, so that a fourth spark would show in the count.
  std::vector<Particle> made(4);
  ASSERT_EQ(sparks->GetParticles(made), 3);
  // The third parent is at (3, 0, 0) in an object two units up. The sparks come in their parents'
  // order and at the parents' places in the world.
  EXPECT_THAT(made[2].position, Near({3, 2, 0}));
  EXPECT_ANY_THROW(system->TriggerSubEmitter(1));

  // A system that is its own sub-emitter doubles once, up to its bound.
  system->subEmitters.systems->Set(0, system);
  system->TriggerSubEmitter(0);
  // Each of the four particles adds one. Those just made are not taken as parents in the same
  // call, or this would go on until the maximum.
  EXPECT_EQ(system->particleCount(), 8);
}

TEST_F(ParticleSystemTest, CustomDataStaysWithItsParticles) {
  system->main.startLifetime = 1.0f;
  system->Emit(2);
  system->main.startLifetime = 3.0f;
  system->Emit(1);
  const auto values = List<Vector4>::Of({{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}});
  // The list has a fourth value that no particle takes.
  system->SetCustomParticleData(*values, 1);
  Step(80);

  const auto read = New<List<Vector4>>();
  // After 80 frames, 1.25 s, the two particles that live for a second are gone. The third has
  // moved from index 2 to index 0, and its value must have moved with it.
  EXPECT_EQ(system->GetCustomParticleData(*read, 1), 1);
  EXPECT_EQ(read->Get(0), Vector4(3, 0, 0, 0));
  EXPECT_EQ(system->GetCustomParticleData(*read, 0), 1);
  // Nothing was written to this stream, so it reads as zeros. There are two streams, and the index
  // 2 below is refused.
  EXPECT_EQ(read->Get(0), Vector4());
  EXPECT_ANY_THROW(system->GetCustomParticleData(*read, 2));
}

TEST_F(ParticleSystemTest, ARewrittenParticleKeepsItsOwnTrailAndCustomData) {
  system->main.startSpeed = 1.0f;
  system->main.startLifetime = 4.0f;
  system->trail.enabled = true;
  system->trail.minVertexDistance = 0;
  system->Play();
  for (const float x : {-2.0f, 0.0f, 2.0f}) {
    EmitParameters at;
    at.position = Vector3{x, 0, 0};
    system->Emit(at, 1);
  }
  // Tags each particle with its own x. They move along z alone, so x stays the same and tells
  // later whose data or trail this is.
  system->SetCustomParticleData(*List<Vector4>::Of({{-2, 0, 0, 0}, {0, 0, 0, 0}, {2, 0, 0, 0}}), 0);
  Step(32);

  // The middle one goes; the last takes its place in the list.
  std::vector<Particle> kept = Particles();
  kept.erase(kept.begin() + 1);
  system->SetParticles(kept);
  Step();

  std::vector<ParticleTrailVertex> trails;
  std::vector<int> ends;
  system->GetTrailLooks(trails, ends);
  ASSERT_EQ(ends.size(), 2u);
  const auto read = New<List<Vector4>>();
  ASSERT_EQ(system->GetCustomParticleData(*read, 0), 2);
  // The trails lie one after another in a single list, and ends holds the index just past each
  // one, so a trail begins where the one before it ends.
  int first = 0;
  for (int i = 0; i < 2; ++i) {
    const float x = kept[i].position.x;
    EXPECT_EQ(read->Get(i).x, x);
    for (int point = first; point < ends[i]; ++point) {
      EXPECT_THAT(trails[point].position.x, FloatNear(x, 1e-4f)) << "a streak from " << x;
    }
    first = ends[i];
  }
}

TEST_F(ParticleSystemTest, ATrailThatItsParticlesSizeAffectsLastsAsLongTimesTheSize) {
  // Going at 4 a second for 2 seconds, with points that last a quarter of that.
  system->main.startSpeed = 4.0f;
  system->main.startLifetime = 2.0f;
  system->main.startSize = 0.5f;
  system->trail.enabled = true;
  system->trail.lifetime = 0.25f;
  system->trail.minVertexDistance = 0;
  system->Play();
  for (const auto& [affected, length] : {std::pair{false, 2.0f}, {true, 1.0f}}) {
    system->Clear();
    // Without the size the points last 0.25 * 2 = 0.5 s, which is 2 units at a speed of 4. With it
    // they last half as long, as the particle's size is 0.5, and the trail is 1 unit long.
    system->trail.sizeAffectsLifetime = affected;
    system->Emit(1);
    Step(64);
    std::vector<ParticleTrailVertex> trail;
    std::vector<int> ends;
    system->GetTrailLooks(trail, ends);
    ASSERT_FALSE(trail.empty());
    // The tolerance is a little more than one step's movement, 4 / 64 = 0.0625, as a trail can end
    // up to a step early or late.
    EXPECT_NEAR(trail.front().position.z - trail.back().position.z, length, 0.07f) << affected;
  }
}

TEST_F(ParticleSystemTest, AScrollSpeedCurveMovesTheFieldSmoothly) {
  system->main.startLifetime = 4.0f;
  system->noise.enabled = true;
  // The speed climbs from 0 to 2 over the particle's 4 seconds, by 1/128 in each step. The field's
  // shift has to be added up step by step: the present speed times the time gone by would jump at
  // each change of speed.
  system->noise.scrollSpeed = MinMaxCurve(2, AnimationCurve::Linear(0, 0, 1, 1));
  system->Play();
  system->setTime(1000);  // The field had long been scrolling.
  system->Emit(1);
  std::vector<Vector3> path;
  for (int frame = 0; frame < 128; ++frame) {
    Step();
    path.push_back(Particles().at(0).position);
  }
  // The field is smooth, and the point at which the particle reads it moves at most 2 a second.
  float mostChange = 0;
  for (size_t i = 2; i < path.size(); ++i) {
    // The difference between two moves in a row, which times 64 is the change in velocity from one
    // step to the next. It needs three points, so the loop starts at 2.
    const Vector3 change = (path[i] - path[i - 1]) - (path[i - 1] - path[i - 2]);
    mostChange = std::max(mostChange, change.magnitude() * 64);
  }
  EXPECT_LT(mostChange, 0.25f);
  // A particle that stood still would pass the check for smoothness, so it must have moved as
  // well.
  EXPECT_GT(Vector3::Distance(path.front(), path.back()), 0.1f);
}

TEST_F(ParticleSystemTest, ASubEmittersBurstIsDrawnForEachParent) {
  const Ref<ParticleSystem> sparks = GameObject::Create()->AddComponent<ParticleSystem>();
  // Stopped, so that the burst plays for dying parents and not on its own. Its particles stand
  // still and live for 10 seconds, so they can be counted where they were made.
  sparks->Stop();
  sparks->shape.enabled = false;
  sparks->main.startSpeed = 0.0f;
  sparks->main.startLifetime = 10.0f;
  Burst some;
  some.count = MinMaxCurve(1, 9);
  sparks->emission.bursts = List<Burst>::Of({some});
  system->subEmitters.enabled = true;
  system->subEmitters.Align();
  system->subEmitters.systems->Add(sparks);
  system->subEmitters.types->Add(static_cast<int>(ParticleSubEmitterType::Death));
  system->main.startLifetime = 0.5f;
  system->Play();
  constexpr int kParents = 12;
  for (int x = 0; x < kParents; ++x) {
    EmitParameters at;
    at.position = Vector3{static_cast<float>(x), 0, 0};
    system->Emit(at, 1);
  }
  // 0.625 s, past the parents' 0.5 s.
  Step(40);
  ASSERT_EQ(system->particleCount(), 0);

  std::vector<Particle> made(sparks->particleCount());
  sparks->GetParticles(made);
  std::map<int, int> sparksAt;
  // The parents stand one unit apart, so the rounded x tells whose spark this is.
  for (const Particle& spark : made) ++sparksAt[static_cast<int>(std::lround(spark.position.x))];
  ASSERT_EQ(sparksAt.size(), static_cast<size_t>(kParents));
  std::set<int> counts;
  for (const auto& [x, count] : sparksAt) {
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 9);
    counts.insert(count);
  }
  EXPECT_GT(counts.size(), 1u) << "every parent had the same burst";
}

TEST_F(ParticleSystemTest, AParticleLooksAsTheSystemWouldDrawIt) {
  system->main.startLifetime = 2.0f;
  system->sizeOverLifetime.enabled = true;
  system->sizeOverLifetime.size = MinMaxCurve(1, AnimationCurve::Linear(0, 1, 1, 0));
  // This particle was never emitted. The system works out its look from its fields and the
  // modules: at half of its life the size is 4 * 0.5 = 2.
  Particle halfway;
  halfway.startSize = 4;
  halfway.startLifetime = 2;
  halfway.remainingLifetime = 1;
  EXPECT_THAT(system->LookOf(halfway).size, FloatNear(2, 1e-4f));

  system->Emit(1);
  system->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_TRUE(system->isStopped());

  system->main.duration = 4;
  system->setTime(kNaN);
  // A time that is not a number becomes 0, and one past the duration wraps round: 6 in a cycle of
  // 4 is 2.
  EXPECT_EQ(system->time(), 0);
  system->setTime(6);
  EXPECT_EQ(system->time(), 2);
}

// Each case runs a single frame of a quarter of a second, so the change in velocity is a quarter
// of the acceleration: a push of 2 adds 0.5. The 1 along z is the start speed.
TEST_F(ParticleSystemTest, ForceFieldsPushPullAndSlowTheParticlesThatTakeThem) {
  struct Case {
    const char* what;
    std::function<void(ParticleSystem&, ParticleForceField&)> set;
    Vector3 velocity;
  };
  const Case cases[] = {
      {"unfelt while the external forces are off",
       [](ParticleSystem& s, ParticleForceField& f) {
         s.externalForces.enabled = false;
         f.pushX = 2.0f;
       },
       {0, 0, 1}},
      {"a push along the field's axes",
       [](ParticleSystem&, ParticleForceField& f) {
         f.pushX = 2.0f;
         // A quarter turn about z takes the field's x axis to the world's y.
         f.transform()->setRotation(Quaternion::Euler({0, 0, 90}));
       },
       {0, 0.5f, 1}},
      {"scaled by the module's multiplier",
       [](ParticleSystem& s, ParticleForceField& f) {
         s.externalForces.multiplier = 2;
         f.pushX = 2.0f;
       },
       {1, 0, 1}},
      {"nothing outside the range",
       [](ParticleSystem&, ParticleForceField& f) {
         f.pushX = 2.0f;
         // The field reaches 2 units, and the particle at the origin is 5 away.
         f.transform()->setPosition({5, 0, 0});
       },
       {0, 0, 1}},
      {"a pull towards the centre",
       [](ParticleSystem&, ParticleForceField& f) {
         // Pulls at 4 towards the centre at (1, 0, 0), which adds 4 * 0.25 = 1 along x.
         f.gravity = 4.0f;
         f.transform()->setPosition({1, 0, 0});
       },
       {1, 0, 1}},
      {"drag",
       [](ParticleSystem&, ParticleForceField& f) {
         // Takes 1 * 0.25 of the speed in this frame and leaves 0.75.
         f.drag = 1.0f;
         f.multiplyDragByParticleSize = false;
         f.multiplyDragByParticleVelocity = false;
       },
       {0, 0, 0.75f}},
      {"only listed fields, by the list filter",
       [](ParticleSystem& s, ParticleForceField& f) {
         // The filter goes by the list of influences, which has no fields in it here.
         s.externalForces.influenceFilter = 1;
         f.pushX = 2.0f;
       },
       {0, 0, 1}},
      {"a listed field",
       [](ParticleSystem& s, ParticleForceField& f) {
         s.externalForces.influenceFilter = 1;
         s.externalForces.influences = New<List<Ref<ParticleForceField>>>();
         s.externalForces.influences->Add(Ref<ParticleForceField>(&f));
         f.pushX = 2.0f;
       },
       {0.5f, 0, 1}},
  };
  // Lets the frame of 0.25 s count in full; a lower cap would cut the expected velocities down.
  Time::setMaximumParticleDeltaTime(10);
  for (const Case& test : cases) {
    system = GameObject::Create()->AddComponent<ParticleSystem>();
    system->emission.enabled = false;
    system->shape.enabled = false;
    system->main.startSpeed = 1.0f;
    system->main.simulationSpace = ParticleSimulationSpace::World;
    system->externalForces.enabled = true;
    const auto field = GameObject::Create()->AddComponent<ParticleForceField>();
    field->range = 2;
    test.set(*system, *field);
    system->Emit(1);
    Step(1, 0.25);
    EXPECT_THAT(Particles()[0].velocity, Near(test.velocity)) << test.what;
    // A field acts on systems by being in the scene, so one left behind would push the next case's
    // particles as well.
    EngineObject::DestroyImmediate(field->gameObject());
    EngineObject::DestroyImmediate(system->gameObject());
  }
}

/// A setting of the noise module, and how far it moves a particle in a second, against the plain
/// module's move. Only a scrolling field moves a particle that starts later at the same place
/// otherwise.
struct NoiseCase {
  const char* name;
  std::function<void(particles::Noise&)> set;
  std::function<void(Vector3 moved, Vector3 plain)> check;
  bool scrolls = false;
};

TEST_F(ParticleSystemTest, NoiseMovesParticlesAsItsStrengthFrequencyScrollAndOctavesSay) {
  // Starts from a plain module, applies one setting and gives the particle's move over a second.
  // With lateBy the system plays that many frames before the emit. The start is the same place in
  // each run, so results differ through the setting or the delay alone.
  const auto movedBy = [&](const std::function<void(particles::Noise&)>& set, int lateBy = 0) {
    system->Clear();
    system->Stop();
    system->noise = {};
    system->noise.enabled = true;
    set(system->noise);
    system->Play();
    Step(lateBy);
    EmitParameters at;
    at.position = Vector3(1, 2, 3);
    system->Emit(at, 1);
    Step(64);
    return Particles().at(0).position - Vector3(1, 2, 3);
  };
  const auto still = [](Vector3 moved, Vector3) { EXPECT_THAT(moved, Near({})); };
  const auto elsewhere = [](Vector3 moved, Vector3 plain) {
    EXPECT_GT(Vector3::Distance(moved, plain), 0.01f);
  };
  const NoiseCase cases[] = {
      {"off", [](particles::Noise& n) { n.enabled = false; }, still},
      {"without strength", [](particles::Noise& n) { n.strength = 0.0f; }, still},
      {"without a share of the position", [](particles::Noise& n) { n.positionAmount = 0.0f; },
       still},
      {"plain: no faster than its strength on any axis", [](particles::Noise&) {},
       [](Vector3 moved, Vector3) {
         EXPECT_GT(moved.magnitude(), 0.05f);
         // The strength is 1 by default, so in one second no axis can have moved by more than 1.
         for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(moved[axis]), 1);
       }},
      {"another frequency", [](particles::Noise& n) { n.frequency = 2; }, elsewhere},
      {"a scrolling field", [](particles::Noise& n) { n.scrollSpeed = 3.0f; }, elsewhere, true},
      {"a field scrolling by a curve of the age",
       [](particles::Noise& n) {
         n.scrollSpeed = MinMaxCurve(3, AnimationCurve::Linear(0, 1, 1, 0));
       },
       elsewhere, true},
      {"finer octaves", [](particles::Noise& n) { n.octaveCount = 3; }, elsewhere},
      {"the strength of each axis apart",
       [](particles::Noise& n) {
         n.separateAxes = true;
         n.strengthY = n.strengthZ = 0.0f;
       },
       [](Vector3 moved, Vector3 plain) {
         EXPECT_THAT(moved, Near({plain.x, 0, 0}, 0.05f));
         // The move along x must be there; zero on all axes could pass as near to a small plain
         // move.
         EXPECT_NE(moved.x, 0);
       }},
      // A remap to a constant makes the field even, which shows the strengths plainly.
      {"remapped to a half, at twice the strength",
       [](particles::Noise& n) {
         n.remapEnabled = true;
         n.remap = 0.5f;
         n.strength = 2.0f;
       },
       [](Vector3 moved, Vector3) {
         EXPECT_THAT(moved, Near({1, 1, 1}));
       }},
      {"remapped, with strengths and remaps for each axis",
       [](particles::Noise& n) {
         n.remapEnabled = n.separateAxes = true;
         n.remap = n.remapY = 1.0f;
         // The remapped field is (1, 1, -1), which times the strengths (1, 2, 3) gives a move of
         // (1, 2, -3).
         n.remapZ = -1.0f;
         n.strength = 1.0f;
         n.strengthY = 2.0f;
         n.strengthZ = 3.0f;
       },
       [](Vector3 moved, Vector3) {
         EXPECT_THAT(moved, Near({1, 2, -3}));
       }},
      {"a frequency that is not a number", [](particles::Noise& n) { n.frequency = kNaN; }, still},
  };
  // The base that the other moves are compared with, taken before the loop as each run replaces
  // the noise settings.
  const Vector3 plain = movedBy([](particles::Noise&) {});
  for (const NoiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 moved = movedBy(c.set);
    c.check(moved, plain);
    // The field under the place has moved on, or stays as it was, for one that starts later.
    const float apart = Vector3::Distance(movedBy(c.set, 32), moved);
    if (c.scrolls) {
      EXPECT_GT(apart, 0.01f);
    } else {
      EXPECT_LT(apart, 1e-4f);
    }
  }
}

TEST_F(ParticleSystemTest, TheTotalVelocityIsWhatMovedTheParticle) {
  system->main.startSpeed = 2.0f;
  system->velocityOverLifetime.enabled = true;
  system->velocityOverLifetime.x = 3.0f;
  for (const bool noisy : {false, true}) {
    SCOPED_TRACE(noisy);
    system->Clear();
    system->noise.enabled = noisy;
    system->Play();
    system->Emit(1);
    Step();
    // Taken after a first step, so that this place and the next one are exactly one step apart.
    const Vector3 before = Particles().at(0).position;
    Step();
    const Particle after = Particles().at(0);
    // What the modules add stays out of the stored velocity, with noise as well.
    EXPECT_THAT(after.velocity, Near({0, 0, 2}));
    // The way gone in one step of 1/64 s, times 64, is the velocity that moved the particle. With
    // noise there is no number to expect in advance, so the movement itself is the measure.
    EXPECT_THAT(after.totalVelocity(), Near((after.position - before) * 64));
    if (!noisy) {
      EXPECT_THAT(after.totalVelocity(), Near({3, 0, 2}));
    }
  }
}

TEST_F(ParticleSystemTest, SubEmittersEmitWhereTheirParentsAreBornAndDie) {
  const auto subEmitter = [&](ParticleSubEmitterType type, int inherited, float chance) {
    const Ref<ParticleSystem> child = GameObject::Create()->AddComponent<ParticleSystem>();
    child->Stop();
    child->shape.enabled = false;
    child->main.startSpeed = 0.0f;
    child->main.startLifetime = 10.0f;
    child->main.simulationSpace = ParticleSimulationSpace::World;
    particles::SubEmitters& emitters = system->subEmitters;
    emitters.Align();
    // The four lists run side by side: the entries at one index describe one sub-emitter, so a
    // value is added to each of them.
    emitters.systems->Add(child);
    emitters.types->Add(static_cast<int>(type));
    emitters.inherited->Add(inherited);
    emitters.probabilities->Add(chance);
    return child;
  };
  using enum ParticleSubEmitterType;
  // Born with their parent's colour and size.
  const Ref<ParticleSystem> births = subEmitter(Birth, 1 | 2, 1);
  const Ref<ParticleSystem> deaths = subEmitter(Death, 0, 1);
  // The same as the one before but with a chance of 0, so it must stay empty when the parent dies.
  const Ref<ParticleSystem> never = subEmitter(Death, 0, 0);
  const Ref<ParticleSystem> manual = subEmitter(Manual, 0, 1);
  Burst five;
  five.count = 5.0f;
  deaths->emission.bursts = List<Burst>::Of({five});
  system->subEmitters.enabled = true;
  system->transform()->setPosition({0, 2, 0});
  system->main.startLifetime = 0.5f;
  system->Play();
  EmitParameters at;
  at.position = Vector3(1, 0, 0);
  at.startColor = Color32{255, 0, 0, 255};
  at.startSize = 3;
  system->Emit(at, 1);

  // The birth is handled within Emit, before a frame has run. Without a burst it gives a single
  // particle.
  ASSERT_EQ(births->particleCount(), 1);
  std::vector<Particle> made(1);
  births->GetParticles(made);
  EXPECT_THAT(made[0].position, Near({1, 2, 0}));
  EXPECT_EQ(made[0].startColor, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(made[0].startSize, 3);
  EXPECT_EQ(deaths->particleCount(), 0);

  Step(40);
  EXPECT_EQ(system->particleCount(), 0);
  // Room for six, so that one spark too many would show.
  std::vector<Particle> sparks(6);
  ASSERT_EQ(deaths->GetParticles(sparks), 5);
  for (int i = 0; i < 5; ++i) EXPECT_THAT(sparks[i].position, Near({1, 2, 0}));
  // Nothing is inherited at death, so the size is the default 1 and not the parent's 3.
  EXPECT_EQ(sparks[0].startSize, 1);
  EXPECT_EQ(births->particleCount(), 1);
  EXPECT_EQ(never->particleCount(), 0);
  EXPECT_EQ(manual->particleCount(), 0);

  // Nothing is emitted while the module is off; a system that sets itself off stops.
  system->subEmitters.enabled = false;
  system->Emit(1);
  EXPECT_EQ(births->particleCount(), 1);
  system->subEmitters.enabled = true;
  system->subEmitters.systems->Set(0, system);
  system->Clear();
  system->Emit(1);
  // The new particle sets the system off again, but the chain breaks off after a few, so the count
  // ends between 2 and 9.
  EXPECT_GT(system->particleCount(), 1);
  EXPECT_LT(system->particleCount(), 10);
}

TEST_F(ParticleSystemTest, TheCustomDataModuleFillsTheStreamsFromItsCurvesAndColours) {
  system->main.startLifetime = 2.0f;
  system->customData.enabled = true;
  system->customData.numbers =
      List<MinMaxCurve>::Of({MinMaxCurve(4, AnimationCurve::Linear(0, 0, 1, 1)), 7.0f});
  system->customData.colors = List<MinMaxGradient>::Of({Color::red()});
  system->Play();
  system->Emit(1);
  Step(64);
  const auto stream = [&](int index) {
    const auto read = New<List<Vector4>>();
    // There is one particle, so one value is read. It lives for 2 seconds, longer than the 66
    // frames of this test.
    EXPECT_EQ(system->GetCustomParticleData(*read, index), 1);
    return read->Get(0);
  };
  // Half way through its life; the colour takes the stream after the numbers'.
  EXPECT_NEAR(stream(0).x, 2, 1e-3f);
  EXPECT_EQ(stream(0).y, 7);
  EXPECT_EQ(stream(1), Vector4(1, 0, 0, 1));

  // A fifth number takes the second stream too, and leaves the colour out.
  for (const float number : {0.0f, 0.0f, 9.0f}) system->customData.numbers->Add(number);
  // The streams are filled during a step, so new numbers show after one.
  Step();
  EXPECT_EQ(stream(1).x, 9);

  // Switched off, it leaves what scripts set.
  system->customData.enabled = false;
  system->SetCustomParticleData(*List<Vector4>::Of({{5, 5, 5, 5}}), 0);
  // While it was on, the module would have written over the script's value in this step.
  Step();
  EXPECT_EQ(stream(0), Vector4(5, 5, 5, 5));
}

}  // namespace
}  // namespace kr
