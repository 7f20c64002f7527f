/*
 * Sets up the screen, canvas and event system for the interface tests and turns injected pointer
 * input into frames. Click, PressAndMove, Release and Drag queue input and then call Settle, so
 * its effects can be read when they return. AddRect and ScreenRectOf place and measure elements.
 */
#include "platform/engine/ui/ui_test.h"

#include "platform/engine/rendering/render_test.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/ui/canvas/graphic_raycaster.h"
#include "platform/engine/ui/canvas/rect_utility.h"

namespace kr {

UITest::UITest() {
  Screen::SetResolution(400, 300);
  canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
  canvas->gameObject()->AddComponent<GraphicRaycaster>();
  events = GameObject::Create("Events")->AddComponent<EventSystem>();
}

void UITest::TearDown() {
  // The picture comes first, while the canvas still exists to be seen.
  KeepTestPicture();
  // Ending a hover or an edit calls listeners, which may still use a derived fixture's members.
  if (events) EngineObject::DestroyImmediate(events->gameObject());
  if (canvas) EngineObject::DestroyImmediate(canvas->gameObject());
}

Color UITest::PixelAt(int x, int y) {
  return RenderTexture::OrScreen(nullptr)->Read({x, y, 1, 1}).Get(0);
}

void UITest::Settle() {
  do {
    Step();
  } while (!InputInjector::isIdle());
}

void UITest::Click(Vector2 position) {
  InputInjector::Click(position);
  Settle();
}

void UITest::PressAndMove(Vector2 from, Vector2 to) {
  InputInjector::MoveMouse(from);
  InputInjector::PressMouse();
  Settle();
  // The steps let a drag begin on the way, and the last share of 1 ends exactly at the target.
  for (const float share : {0.25f, 0.5f, 0.75f, 1.f}) {
    InputInjector::MoveMouse(Vector2::Lerp(from, to, share));
    Settle();
  }
}

void UITest::Release() {
  InputInjector::ReleaseMouse();
  Settle();
}

void UITest::Drag(Vector2 from, Vector2 to) {
  PressAndMove(from, to);
  Release();
}

Ref<RectTransform> UITest::AddRect(Rect place, const Ref<Component>& parent) {
  const auto rect =
      RectTransform::Create("Element", parent ? parent->transform() : canvas->transform());
  // With both anchors at the parent's bottom left corner, the offsets are plain coordinates and
  // the size ignores the parent's.
  rect->SetAnchors({}, {});
  rect->setOffsetMin(place.min());
  rect->setOffsetMax(place.max());
  return rect;
}

Rect UITest::ScreenRectOf(const Ref<Component>& component) {
  // The matrix includes canvas and parent scales, so the result is in pixels, not canvas units.
  const Ref<RectTransform> rect = RectTransform::Of(component->gameObject());
  return TransformedBounds(rect->localToWorldMatrix(), rect->rect());
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << '{' << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height << '}';
}

}  // namespace kr
