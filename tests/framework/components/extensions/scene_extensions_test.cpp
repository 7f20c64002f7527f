/*
 * Checks helper functions for game objects, drawing, UI and cameras, each against a small scene
 * set up on the spot. Results are read either from the objects themselves or, for meshes and debug
 * lines, from the pixels of a frame stepped after the draw call. Several tests also pass empty or
 * destroyed references, which the helpers have to take quietly. The shake test is the one that
 * depends on a run of frames, as it follows the camera through a delay, the shaking and the
 * return.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/array.h"
#include "base/exception.h"
#include "framework/components/extensions/debug_draw_util.h"
#include "framework/components/extensions/engine_extensions.h"
#include "framework/components/extensions/game_object_extension.h"
#include "framework/components/motion/camera_util.h"
#include "framework/components/ui/ui_extension.h"
#include "platform/engine/math/quaternion.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/rendering/render_test.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/ui/canvas/rect_transform.h"
#include "platform/engine/ui/graphics/image.h"

namespace kr {
namespace {

using testing::ElementsAre;

class SceneExtensionsTest : public RenderTest {
 protected:
  /// Where the screen is lit, in world x and z, for a camera that looks down on the ground.
  static std::vector<Vector2> LitGround() {
    const PixelImage screen = RenderTexture::OrScreen(nullptr)->Read();
    std::vector<Vector2> lit;
    for (int y = 0; y < kScreenSize; ++y) {
      for (int x = 0; x < kScreenSize; ++x) {
        // Only green counts as lit, so shapes have to be drawn in green to be seen here. Adding
        // 0.5 takes the middle of the texel, and the screen is mapped onto 8 units from -4 to 4:
        // its middle falls on 0. The y of each result is world z.
        if (screen.Get(y * kScreenSize + x).g > 0.5f)
          lit.push_back({(x + 0.5f) / kScreenSize * 8 - 4, (y + 0.5f) / kScreenSize * 8 - 4});
      }
    }
    return lit;
  }

  // Turned 90 degrees about x, the camera has world z pointing up the screen, which is what
  // LitGround assumes. Call this before the first step whose pixels are read that way.
  void LookDown() const {
    camera->transform()->setPosition({0, 10, 0});
    camera->transform()->setRotation(Quaternion::Euler(90, 0, 0));
  }
};

TEST_F(SceneExtensionsTest, ALayerReachesEveryDescendantAndAParentOfNoneIsTheRoot) {
  const Ref<GameObject> root = GameObject::Create("root");
  const Ref<GameObject> child = GameObject::Create("child");
  const Ref<GameObject> grandchild = GameObject::Create("grandchild");
  child->transform()->SetParent(root->transform());
  grandchild->transform()->SetParent(child->transform());
  // The layer is set on the root alone. The grandchild shows that the call goes all the way down
  // and not just to direct children.
  GameObjectExtension::SetLayer(root, 5);
  for (const auto& object : {root, child, grandchild}) EXPECT_EQ(object->layer(), 5);

  // The grandchild sits at the root's position through its parents. Once detached it must keep
  // that world position, (1, 2, 3), rather than fall back to its local zero.
  root->transform()->setPosition({1, 2, 3});
  GameObjectExtension::SetParent(grandchild, Ref<Transform>());
  EXPECT_FALSE(grandchild->transform()->parent());
  EXPECT_EQ(grandchild->transform()->position(), (Vector3{1, 2, 3}));
  GameObjectExtension::SetParent(grandchild, root);
  EXPECT_EQ(grandchild->transform()->parent(), root->transform());

  const Ref<Component> filter = GameObjectExtension::GetComponentOrAdd(root, &TypeOf<MeshFilter>());
  EXPECT_EQ(GameObjectExtension::GetComponentOrAdd(root, &TypeOf<MeshFilter>()), filter);
  // The two are the transform and one filter. A second filter from the repeated call would make
  // three.
  EXPECT_EQ(root->components().size(), 2);

  // A missing or destroyed object is ignored, as a script's stale reference after a scene change.
  const Ref<GameObject> gone = GameObject::Create("gone");
  EngineObject::DestroyImmediate(gone);
  for (const Ref<GameObject>& missing : {Ref<GameObject>(), gone}) {
    GameObjectExtension::SetLayer(missing, 1);
    GameObjectExtension::SetLocalScale(missing, {});
    EXPECT_FALSE(GameObjectExtension::GetComponentOrAdd(missing, &TypeOf<MeshFilter>()));
  }
}

TEST_F(SceneExtensionsTest, DrawsPickTheirMeshAndMaterialAndRefuseAnIndexOutside) {
  // The first mesh is empty, so a draw that ignored its index would have nothing to show.
  const auto meshes = Array<Ref<Mesh>>::Of({nullptr, Mesh::CreateQuad()});
  const auto materials = Array<Ref<Material>>::Of({Solid(Color::green())});
  EngineExtensions::DrawMesh(meshes, 1, materials, 0, Matrix4x4::Translate({2, 0, 0}), {});
  const Matrix4x4 places[] = {Matrix4x4::Translate({-2, 0, 0})};
  EngineExtensions::DrawMeshInstanced(meshes, 1, materials, 0, places, {});
  Step();
  EXPECT_THAT(At(2, 0), LooksLike(Color::green()));
  EXPECT_THAT(At(-2, 0), LooksLike(Color::green()));
  // The black middle shows that each quad went to the place its matrix gives, and that none was
  // drawn at the origin.
  EXPECT_THAT(At(0, 0), LooksLike(Color::black()));

  // Index 2 is one past the end of the meshes and -1 is one before the start of the materials, so
  // both arrays and both ends are covered.
  EXPECT_THROW(EngineExtensions::DrawMesh(meshes, 2, materials, 0, {}, {}),
               IndexOutOfRangeException);
  EXPECT_THROW(EngineExtensions::DrawMeshInstanced(meshes, 1, materials, -1, places, {}),
               IndexOutOfRangeException);
}

TEST_F(SceneExtensionsTest, ACircleAndARectangleAreClosedOutlinesOnTheGround) {
  LookDown();
  // Each lit texel lies on the outline, and the outline is closed: its last line is there.
  const auto expectOutline = [](auto onOutline, std::initializer_list<Vector2> spots) {
    Step();
    const std::vector<Vector2> lit = LitGround();
    for (const Vector2 point : lit) ASSERT_TRUE(onOutline(point)) << point.x << ", " << point.y;
    for (const Vector2 spot : spots) {
      EXPECT_TRUE(std::ranges::any_of(
          lit, [&](Vector2 point) { return (point - spot).magnitude() < 0.1f; }))
          << spot.x << ", " << spot.y;
    }
  };

  // The height of 7 does not show from above. The first spot, at angle -0.05, is about (3.496,
  // -0.175), just under the x axis where the last line closes the circle.
  DebugDrawUtil::DrawCircle({0, 7, 0}, 3.5f, Color::green());
  expectOutline([](Vector2 point) { return std::abs(point.magnitude() - 3.5f) < 0.15f; },
                {{3.5f * std::cos(-0.05f), 3.5f * std::sin(-0.05f)}, {0, 3.5f}, {-3.5f, 0}});

  // A centre at x 0.5 with a width of 2 and a depth of 6 puts the sides at x -0.5 and 1.5 and the
  // ends at z -3 and 3. The circle must be gone by now, since any of its texels left over, such as
  // (-3.5, 0), would fail the test for the rectangle.
  DebugDrawUtil::DrawRect({0.5f, -3, 0}, 2, 6, Color::green());
  expectOutline(
      [](Vector2 point) {
        const float x = std::abs(point.x - 0.5f);
        const float z = std::abs(point.y);
        return (std::abs(x - 1) < 0.15f && z < 3.15f) || (std::abs(z - 3) < 0.15f && x < 1.15f);
      },
      {{-0.5f, 0}, {1.5f, 0}, {0.5f, 3}, {0.5f, -3}});
}

TEST_F(SceneExtensionsTest, AUIPivotFollowsItsSpriteAndAlphaKeepsTheColour) {
  const auto image = GameObject::Create("image", TypeOf<RectTransform>())->AddComponent<Image>();
  // Without a sprite there is no pivot to follow, and the image keeps the middle.
  UIExtension::PivotAlignWithSprite(image);
  EXPECT_EQ(image->rectTransform()->pivot(), (Vector2{0.5f, 0.5f}));
  image->setSprite(Sprite::Create(New<Texture2D>(64, 64), {8, 8, 40, 20}, {0.25f, 0.75f}));
  UIExtension::PivotAlignWithSprite(image);
  // The pivot is copied as fractions of the sprite's rectangle. In pixels of its 40 by 20 it would
  // be (10, 15).
  EXPECT_EQ(image->rectTransform()->pivot(), (Vector2{0.25f, 0.75f}));

  image->setColor({0.2f, 0.4f, 0.6f, 1});
  UIExtension::SetAlpha(image, 0.5f);
  EXPECT_EQ(image->color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
  UIExtension::AutoAnchor(image->rectTransform());
  EXPECT_EQ(image->rectTransform()->anchorMax(), Vector2::one());
  UIExtension::SetAlpha(nullptr, 1);
}

TEST_F(SceneExtensionsTest, ScreenPointsGoIntoTheWorldAndWorldPointsOverTheUI) {
  const Vector2 centre = camera->pixelRect().center();
  const float nearZ = -10 + camera->nearClipPlane;
  // The depth counts from the near plane, not from the camera at z -10. The type of the last
  // argument picks the question: a float gives a depth, a bool asks where the ray meets the
  // ground.
  EXPECT_EQ(CameraUtil::GetWorldPos(camera, centre, 4.f), (Vector3{0, 0, nearZ + 4}));
  EXPECT_EQ(CameraUtil::GetWorldPos(nullptr, centre, 4.f), Vector3());
  // The ground is edge-on to this camera: the ray never meets it and stays at its start.
  EXPECT_EQ(CameraUtil::GetWorldPos(camera, centre, false), (Vector3{0, 0, nearZ}));

  const Ref<Camera> ui = AddCamera(1);
  ui->transform()->setPosition({100, 0, -10});
  // Starts as true so that the false below has to be written by the call.
  bool behind = true;
  // The point lies (2, -1) off the first camera's axis and lands as far off the UI camera's axis:
  // 100 + 2 and 0 - 1, at that camera's own z.
  EXPECT_EQ(CameraUtil::GetScreenPosEx(camera, ui, {2, -1, 5}, behind), (Vector3{102, -1, -10}));
  EXPECT_FALSE(behind);
  EXPECT_EQ(CameraUtil::GetScreenPos(camera, ui, {2, -1, 5}), (Vector3{102, -1, -10}));
}

TEST_F(SceneExtensionsTest, AScreenShakeWaitsForItsDelayAndEndsWhereTheCameraStood) {
  const Ref<Camera> gone = AddCamera(1);
  EngineObject::DestroyImmediate(gone);
  // These shakes have no delay, so a failure from either would reach the log that is checked at
  // the end.
  for (const Ref<Camera>& missing : {Ref<Camera>(), gone}) {
    CameraUtil::ShakeScreen(missing, 1, 1, 1, 1, 0);
  }

  const Vector3 start = camera->transform()->position();
  // One second of shaking, up to 0.5 in x, 0.25 in y and none in z, after a delay of half a
  // second.
  CameraUtil::ShakeScreen(camera, 1, 0.5f, 0.25f, 0, 0.5f);
  StepSeconds(0.5);
  EXPECT_EQ(camera->transform()->position(), start) << "still in its delay";
  Vector3 furthest;
  for (double shaken = 0; shaken < 1; shaken += kFrameSeconds) {
    Step();
    const Vector3 offset = camera->transform()->position() - start;
    ASSERT_LE(std::abs(offset.x), 0.5f);
    ASSERT_LE(std::abs(offset.y), 0.25f);
    ASSERT_EQ(offset.z, 0);
    // Keeps the largest swing on each axis. The limits above would hold for a camera that never
    // moved, so the lower bounds after the loop prove that it shook.
    furthest = Vector3::Max(furthest, {std::abs(offset.x), std::abs(offset.y), 0});
  }
  EXPECT_GT(furthest.x, 0.25f);
  EXPECT_GT(furthest.y, 0.1f);
  // One more frame lets the shake end. The camera must then be back exactly, with no drift left
  // over from the offsets.
  Step();
  EXPECT_EQ(camera->transform()->position(), start);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

}  // namespace
}  // namespace kr
