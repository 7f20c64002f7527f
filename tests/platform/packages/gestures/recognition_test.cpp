/*
 * Feeds injected touches, mouse and keys to a GestureManager and checks what it recognises. The
 * fixture builds a camera, a pickable quad and the manager, and its listeners write the events
 * they hear into one string. Slide plays a whole touch and returns that string, so a test can
 * compare a gesture's full course with a single line of text. The later tests look at the
 * simulated second finger on the screen and at the manager's finger count.
 */
#include "base/arithmetic.h"
#include "platform/engine/input/input_injector.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/components/mesh_renderer.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/services/screen.h"
#include "platform/packages/gestures/gesture_manager.h"
#include "support/engine_test.h"

namespace kr::gestures {
namespace {

/// A camera that looks at a quad which covers the middle of the screen.
class RecognitionTest : public EngineTest {
 protected:
  // The camera stands ten units before the quad, so a touch in the middle of the screen hits it
  // while one near a corner misses.
  RecognitionTest() {
    const auto camera = GameObject::Create()->AddComponent<Camera>();
    camera->transform()->setPosition({0, 0, -10});
    quad = GameObject::Create("Quad");
    quad->AddComponent<MeshFilter>()->setSharedMesh(Mesh::CreateQuad());
    quad->AddComponent<MeshRenderer>();
    quad->transform()->setLocalScale({4, 4, 1});
    manager = GameObject::Create()->AddComponent<GestureManager>();
    manager->AddCamera(camera, false);
    for (const GestureEvent event : {GestureEvent::DragStart, GestureEvent::Drag,
                                     GestureEvent::DragEnd, GestureEvent::SwipeEnd}) {
      GestureManager::AddListener(
          event, Action<Ref<Gesture>>([this, event](const Ref<Gesture>& g) { Hear(event, *g); }));
    }
  }

  // Appends the event's name and a space to the record. The object is taken from DragEnd alone, so
  // after a swipe `dragged` still holds what an earlier drag picked.
  void Hear(GestureEvent event, const Gesture& gesture) {
    const char* name = event == GestureEvent::DragStart ? "dragStart"
                       : event == GestureEvent::Drag    ? "drag"
                       : event == GestureEvent::DragEnd ? "dragEnd"
                                                        : "swipeEnd";
    // Repeated drags are told once.
    if (!heard.ends_with(std::string(name) + " ")) heard += std::string(name) + " ";
    if (event == GestureEvent::DragEnd) dragged = gesture.pickedObject;
  }

  /// Puts a finger down at `from` and draws it by 60 pixels to the right.
  std::string Slide(Vector2 from) {
    // The record is emptied first, so the returned text covers this one touch and Slide can be
    // called repeatedly in a test.
    heard.clear();
    InputInjector::BeginTouch(0, from);
    Step(2);
    for (int step = 1; step <= 3; ++step) {
      // Positions are counted from the start, not from the last move: 20, 40 and then 60 pixels.
      InputInjector::MoveTouch(0, from + Vector2{20.f * step, 0});
      Step(2);
    }
    InputInjector::EndTouch(0);
    Step(2);
    return heard;
  }

  Ref<GameObject> quad;
  Ref<GestureManager> manager;
  std::string heard;
  Ref<GameObject> dragged;
};

TEST_F(RecognitionTest, ATouchThatStartsOnAPickableObjectDragsItAndOneElsewhereSwipes) {
  const Vector2 middle{Screen::width() / 2.f, Screen::height() / 2.f};
  EXPECT_EQ(Slide(middle), "dragStart drag dragEnd ");
  EXPECT_EQ(dragged, quad);
  // The point lies in the corner, off the quad, so the same movement counts as a swipe.
  EXPECT_EQ(Slide({5, 5}), "swipeEnd ");

  struct Case {
    const char* change;
    void (*apply)(GestureManager& manager, GameObject& quad);
  };
  // Any one of these settings must be enough to turn the drag into a swipe. The first clears bit 5
  // of the layer mask, which matches the layer that the loop gives the quad.
  const Case unpickable[] = {
      {"layer left out", [](GestureManager& m, GameObject&) { m.pickableLayers = ~(1 << 5); }},
      {"no automatic picking", [](GestureManager& m, GameObject&) { m.autoPick = false; }},
      {"sprites only", [](GestureManager& m, GameObject&) { m.flatMode = true; }},
      {"renderer off",
       [](GestureManager&, GameObject& q) { q.GetComponent<MeshRenderer>()->setEnabled(false); }},
  };
  for (const Case& each : unpickable) {
    SCOPED_TRACE(each.change);
    quad->setLayer(5);
    each.apply(*manager, *quad);
    EXPECT_EQ(Slide(middle), "swipeEnd ");
    // Everything a case may have changed is put back, and the drag must then work again. This
    // shows that the swipe came from the change, and it keeps one case from leaking into the next.
    // The mask -1 has all bits set, so layer 5 is pickable again.
    manager->pickableLayers = -1;
    manager->autoPick = true;
    manager->flatMode = false;
    quad->GetComponent<MeshRenderer>()->setEnabled(true);
    EXPECT_EQ(Slide(middle), "dragStart drag dragEnd ");
  }
}

TEST_F(RecognitionTest, TheMousesSecondFingerIsMarkedWhileItIsDown) {
  const auto texture = New<Texture2D>(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, Color::green());
  }
  texture->Apply();
  manager->secondFingerTexture = texture;
  const Vector2 mouse{40, 30};
  // The second finger sits opposite the mouse through the screen's centre: a mouse at (40, 30)
  // puts it at (width - 40, height - 30).
  const Vector2 mirrored = Vector2{Screen::width() * 1.f, Screen::height() * 1.f} - mouse;
  // Reads one pixel of the screen and compares it with green. Alpha is set to zero in the
  // difference so that it has no say.
  const auto markedAt = [](Vector2 point) {
    const Color color =
        RenderTexture::OrScreen(nullptr)->Read({ToInt(point.x), ToInt(point.y), 1, 1}).Get(0);
    return (color - Color::green()).WithAlpha(0).ToVector4().magnitude() < 0.1f;
  };

  InputInjector::MoveMouse(mouse);
  InputInjector::PressMouse();
  Step(2);
  EXPECT_FALSE(markedAt(mirrored));
  InputInjector::PressKey(manager->twistKey);
  Step(2);
  EXPECT_TRUE(markedAt(mirrored));
  EXPECT_TRUE(markedAt(mirrored + Vector2{3, 3}));
  // The texture is 8 pixels wide and centred on the finger, so it reaches about 4 pixels to either
  // side: 3 is inside, 6 is outside.
  EXPECT_FALSE(markedAt(mirrored + Vector2{6, 0}));
  InputInjector::ReleaseMouse();
  Step(2);
  EXPECT_FALSE(markedAt(mirrored));
  InputInjector::ReleaseKey(manager->twistKey);
}

TEST_F(RecognitionTest, WithRemoteInputOnlyTheDevicesTouchesCount) {
  InputInjector::MoveMouse({40, 30});
  InputInjector::PressMouse();
  Step(2);
  EXPECT_EQ(manager->touchCount(), 1);
  // The mouse button stays down here, so the count can fall to 0 only if the manager stops
  // counting the mouse.
  manager->remoteInput = true;
  Step(2);
  EXPECT_EQ(manager->touchCount(), 0);
  InputInjector::BeginTouch(0, {50, 30});
  Step(2);
  EXPECT_EQ(manager->touchCount(), 1);
  EXPECT_EQ(manager->FindFinger(0)->position, (Vector2{50, 30}));
  InputInjector::EndTouch(0);
  InputInjector::ReleaseMouse();
}

}  // namespace
}  // namespace kr::gestures
