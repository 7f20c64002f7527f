#include "platform/engine/particles/particle_renderer.h"

#include "platform/engine/math/gradient.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/texture_2d.h"

namespace kr {
namespace {

using testing::FloatNear;

/// A system that only emits what it is told to, and its renderer with a blended white material.
class ParticleRendererTest : public RenderTest {
 protected:
  ParticleRendererTest() {
    const Ref<GameObject> object = GameObject::Create();
    system = object->AddComponent<ParticleSystem>();
    system->emission.enabled = false;
    system->main.startSpeed = 0.0f;
    renderer = object->AddComponent<ParticleRenderer>();
    renderer->setSharedMaterial(Translucent(Color::white()));
  }

  void EmitAt(Vector3 position, float size, Color color) {
    EmitParameters parameters;
    parameters.position = position;
    parameters.startSize = size;
    parameters.startColor = Color32::From(color);
    system->Emit(parameters, 1);
  }

  Ref<ParticleSystem> system;
  Ref<ParticleRenderer> renderer;
};

TEST_F(ParticleRendererTest, ParticlesAreDrawnWhereTheyAreInTheirSizesAndColoursInOrder) {
  EmitAt({-2, 2, 0}, 1, Color::red());
  EmitAt({2, -2, 0}, 2, Color::green());
  // The later one covers the earlier where they meet.
  EmitAt({-2, -2, 0}, 2, Color::blue());
  EmitAt({-1.5f, -2, 0}, 1, Color::yellow());
  Step();

  EXPECT_THAT(At(-2, 2), LooksLike(Color::red()));
  EXPECT_THAT(At(-1.3f, 2), LooksLike(Color::black()));
  EXPECT_THAT(At(2, -2), LooksLike(Color::green()));
  EXPECT_THAT(At(2.8f, -2.8f), LooksLike(Color::green()));
  EXPECT_THAT(At(3.2f, -2), LooksLike(Color::black()));
  EXPECT_THAT(At(-2.7f, -2), LooksLike(Color::blue()));
  EXPECT_THAT(At(-1.5f, -2), LooksLike(Color::yellow()));
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));

  const Bounds bounds = renderer->bounds();
  EXPECT_LE(bounds.min().x, -3);
  EXPECT_LE(bounds.min().y, -3);
  EXPECT_GE(bounds.max().x, 3);
  EXPECT_GE(bounds.max().y, 2.5f);

  // Fewer particles in a later frame leave nothing of the earlier ones behind.
  system->Clear();
  EmitAt({2, 2, 0}, 1, Color::cyan());
  Step();
  EXPECT_THAT(At(2, 2), LooksLike(Color::cyan()));
  for (const auto& [x, y] : {std::pair{-2, 2}, {2, -2}, {-2, -2}}) {
    EXPECT_THAT(At(x, y), LooksLike(Color::black())) << x << " " << y;
  }
}

TEST_F(ParticleRendererTest, ParticlesMoveAndFaceTheCameraInTheObjectsSpace) {
  system->transform()->setPosition({1, 0, 0});
  system->transform()->setEulerAngles({0, -90, 0});
  system->main.startSpeed = 2.0f;
  system->main.startColor = Color::magenta();
  system->shape.enabled = false;
  system->Emit(1);
  Step(64);

  // Turned away from the camera's right, forward is -x: the particle has gone two to the left,
  // and its square still faces the camera.
  EXPECT_THAT(At(-1, 0), LooksLike(Color::magenta()));
  EXPECT_THAT(At(-1.4f, 0.4f), LooksLike(Color::magenta()));
  EXPECT_THAT(At(1, 0), LooksLike(Color::black()));
}

TEST_F(ParticleRendererTest, TheTextureSheetPicksOneFrameFromTheTopLeft) {
  const auto texture = New<Texture2D>(2, 2);
  // Rows go up from the bottom.
  texture->SetPixels(std::array{Color::red(), Color::green(), Color::blue(), Color::yellow()});
  texture->setFilterMode(FilterMode::Point);
  renderer->sharedMaterial()->setMainTexture(texture);
  system->textureSheetAnimation.enabled = true;
  system->textureSheetAnimation.columns = 2;
  system->textureSheetAnimation.rows = 2;
  system->textureSheetAnimation.frameOverTime = 0.3f;
  EmitAt({0, 0, 0}, 4, Color::white());
  Step();

  // The second frame is the top right quarter, and it fills the whole square.
  for (const auto& [x, y] : {std::pair{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}) {
    EXPECT_THAT(At(x, y), LooksLike(Color::yellow())) << x << " " << y;
  }
}

TEST_F(ParticleRendererTest, WithoutASystemOrMaterialNothingIsDrawn) {
  renderer->setSharedMaterial(nullptr);
  EmitAt({0, 0, 0}, 4, Color::white());
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));

  const auto alone = GameObject::Create()->AddComponent<ParticleRenderer>();
  alone->setSharedMaterial(Translucent(Color::white()));
  alone->transform()->setPosition({1, 2, 3});
  Step();
  EXPECT_EQ(alone->bounds().center, Vector3(1, 2, 3));
  EXPECT_THAT(At(1, 2), LooksLike(Color::black()));
}

TEST_F(ParticleRendererTest, SquaresTakeTheirSizeForEachAxisAndSitOffTheirPivot) {
  system->main.startSize3D = true;
  renderer->pivot = {0, 0.5f, 0};
  EmitParameters tall;
  tall.position = Vector3(0, 0, 0);
  tall.startSize = 1;
  tall.startSizeYZ = Vector2(3, 1);
  tall.startColor = Color32::From(Color::red());
  system->Emit(tall, 1);
  Step();

  // One across and three up, moved up by half its height.
  EXPECT_THAT(At(0, 0.2f), LooksLike(Color::red()));
  EXPECT_THAT(At(0, 2.8f), LooksLike(Color::red()));
  EXPECT_THAT(At(0, -0.5f), LooksLike(Color::black()));
  EXPECT_THAT(At(0.8f, 1.5f), LooksLike(Color::black()));

  const Ref<Mesh> baked = New<Mesh>();
  renderer->BakeMesh(baked, nullptr);
  EXPECT_EQ(baked->vertexCount(), 4);
  EXPECT_NEAR(baked->bounds().min().y, 0, 1e-4f);
  EXPECT_NEAR(baked->bounds().max().y, 3, 1e-4f);
  system->Clear();
  renderer->BakeMesh(baked, nullptr);
  EXPECT_EQ(baked->vertexCount(), 0);
}

TEST_F(ParticleRendererTest, TheRenderModeDrawsMeshesFlatSquaresOrNothing) {
  EmitAt({0, 0, 0}, 2, Color::white());
  const Ref<Mesh> wide = Mesh::CreateQuad({-1.5f, -0.25f, 3, 0.5f});
  renderer->SetMeshes(std::array{wide});
  const auto at = [&](ParticleRenderMode mode, float x, float y) {
    renderer->renderMode = mode;
    Step();
    return At(x, y);
  };
  EXPECT_THAT(at(ParticleRenderMode::Mesh, 2.8f, 0), LooksLike(Color::white()))
      << "the mesh, twice its size";
  EXPECT_THAT(at(ParticleRenderMode::Mesh, 0, 0.8f), LooksLike(Color::black()));
  EXPECT_GE(renderer->bounds().max().x, 3);
  EXPECT_THAT(at(ParticleRenderMode::Billboard, 0, 0.8f), LooksLike(Color::white()));
  EXPECT_THAT(at(ParticleRenderMode::HorizontalBillboard, 0, 0.8f), LooksLike(Color::black()))
      << "flat, seen edge on";
  EXPECT_THAT(at(ParticleRenderMode::None, 0, 0), LooksLike(Color::black()));
  renderer->SetMeshes({});
  EXPECT_THAT(at(ParticleRenderMode::Mesh, 0, 0.8f), LooksLike(Color::white()))
      << "without a mesh, squares";
}

TEST_F(ParticleRendererTest, EachParticleKeepsTheMeshItsSeedOrItsOwnChoicePicks) {
  // Wide across, or tall; each particle is 2 units, so a mesh spans 3 of them.
  renderer->SetMeshes(std::array{Mesh::CreateQuad({-1.5f, -0.25f, 3, 0.5f}),
                                 Mesh::CreateQuad({-0.25f, -1.5f, 0.5f, 3})});
  renderer->renderMode = ParticleRenderMode::Mesh;
  for (const auto& [x, seed] : {std::pair{-2.f, 2u}, std::pair{2.f, 3u}}) {
    EmitParameters parameters;
    parameters.position = Vector3(x, 0, 0);
    parameters.startSize = 2;
    parameters.randomSeed = seed;
    system->Emit(parameters, 1);
  }
  const auto wide = [&](float x) { return At(x + 1.2f, 0) != Color::black(); };
  Step();
  EXPECT_TRUE(wide(-2));
  EXPECT_FALSE(wide(2));

  std::array<Particle, 2> particles;
  ASSERT_EQ(system->GetParticles(particles), 2);
  particles[0].remainingLifetime = 0;
  system->SetParticles(particles);
  Step();
  ASSERT_EQ(system->particleCount(), 1);
  EXPECT_FALSE(wide(2)) << "it keeps its mesh when the one before it goes";

  Particle& last = particles[1];
  EXPECT_THROW(last.SetMeshIndex(-1), ArgumentOutOfRangeException);
  last.SetMeshIndex(4);  // Taken round: the wide one.
  EXPECT_EQ(last.MeshIndexAmong(renderer->meshCount()), 0);
  EXPECT_EQ(last.MeshIndexAmong(0), 0);
  system->SetParticles(std::span(&last, 1));
  Step();
  EXPECT_TRUE(wide(2));
}

TEST_F(ParticleRendererTest, CustomStreamsReachTheShaderAsTheTextureCoordinatesAfterTheFirst) {
  // Red and green from the first texture coordinates after the usual ones, blue from the next.
  renderer->setSharedMaterial(Custom(R"(@pass DefaultUnlit
@cull Off
@vertex
out vec4 first;
out vec4 second;
void main() {
  StandardVertex(kr_Position);
  first = kr_Uv1;
  second = kr_Uv2;
}
@fragment
in vec4 first;
in vec4 second;
void main() { kr_Output = vec4(first.xy, second.z, 1.0); })"));
  EmitAt({-2, 0, 0}, 2, Color::white());
  EmitAt({2, 0, 0}, 2, Color::white());
  system->SetCustomParticleData(*List<Vector4>::Of({{1, 0, 0, 0}, {0.5f, 0, 0, 0}}), 0);
  system->SetCustomParticleData(*List<Vector4>::Of({{0, 1, 0, 0}, {0, 0, 1, 0}}), 1);
  using S = ParticleVertexStream;
  const struct {
    std::vector<ParticleVertexStream> streams;
    Color left;
    Color right;
  } cases[] = {
      {{S::Position, S::Color, S::UV}, Color::black(), Color::black()},
      {{S::Position, S::Color, S::UV, S::Custom1, S::Custom2}, Color::red(), {0.5f, 0, 1}},
      // Listed the other way round, the second stream comes first.
      {{S::Position, S::Custom2, S::Custom1, S::UV}, Color::green(), Color::black()},
  };
  for (const auto& each : cases) {
    const auto streams = New<List<ParticleVertexStream>>();
    for (const ParticleVertexStream stream : each.streams) streams->Add(stream);
    renderer->SetVertexStreams(*streams);
    Step();
    EXPECT_THAT(At(-2, 0), LooksLike(each.left)) << each.streams.size();
    EXPECT_THAT(At(2, 0), LooksLike(each.right)) << each.streams.size();
  }
}

TEST_F(ParticleRendererTest, TrailsFollowTheirParticlesForTheirLifetimeAndWidth) {
  // A particle from x = -3 going right at 4 a second, for two seconds, whose trail lasts a quarter
  // of that: after a second it is at 1, its trail back to -1, and the trail thins to nothing.
  system->transform()->setEulerAngles({0, 90, 0});
  system->shape.enabled = false;
  system->main.startSpeed = 4.0f;
  system->main.startLifetime = 2.0f;
  system->main.startSize = 0.5f;
  system->trail.enabled = true;
  system->trail.lifetime = 0.25f;
  system->trail.sizeAffectsWidth = false;
  system->trail.width = MinMaxCurve(1, AnimationCurve::Linear(0, 1, 1, 0));
  system->trail.inheritParticleColor = false;
  system->trail.colorOverLifetime = Color::green();
  system->trail.minVertexDistance = 0;
  renderer->trailMaterial = Translucent(Color::white());
  system->Play();
  EmitAt({0, 0, -3}, 0.5f, Color::white());
  Step(64);

  EXPECT_THAT(At(1.15f, 0), LooksLike(Color::white()));
  // Where the trail is half its age, it is half its width.
  for (const auto& [x, y] : {std::pair{0.6f, 0.3f}, {0.0f, 0.0f}, {0.0f, 0.15f}, {-0.6f, 0.0f}}) {
    EXPECT_THAT(At(x, y), LooksLike(Color::green())) << x << " " << y;
  }
  for (const auto& [x, y] : {std::pair{0.0f, 0.4f}, {-1.4f, 0.0f}, {0.6f, 0.6f}}) {
    EXPECT_THAT(At(x, y), LooksLike(Color::black())) << x << " " << y;
  }
  EXPECT_LE(renderer->bounds().min().x, -1);

  // Points are laid no nearer together than the least distance; the first is the particle.
  system->trail.minVertexDistance = 0.5f;
  system->trail.colorOverLifetime = Color::white();
  system->trail.colorOverTrail = MinMaxGradient(New<Gradient>(Color::white(), Color::blue()));
  system->Clear();
  EmitAt({0, 0, -3}, 0.5f, Color::white());
  Step(64);
  std::vector<ParticleTrailVertex> trail;
  std::vector<int> ends;
  system->GetTrailLooks(trail, ends);
  ASSERT_EQ(ends, std::vector<int>{static_cast<int>(trail.size())});
  ASSERT_GE(trail.size(), 4u);
  EXPECT_THAT(trail[0].position.x, FloatNear(1, 1e-3f));
  EXPECT_THAT(trail[0].color, LooksLike(Color::white()));
  EXPECT_THAT(trail.back().color.r, FloatNear(0, 0.15f));
  EXPECT_THAT(trail.back().color.b, FloatNear(1, 1e-3f));
  for (size_t i = 2; i < trail.size(); ++i) {
    EXPECT_GE(trail[i - 1].position.x - trail[i].position.x, 0.5f - 1e-3f) << i;
  }

  // Without the module nothing is left behind.
  system->trail.enabled = false;
  Step();
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));
}

}  // namespace
}  // namespace kr
