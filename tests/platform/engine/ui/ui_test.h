#pragma once

#include "platform/engine/input/input_injector.h"
#include "platform/engine/math/color.h"
#include "platform/engine/ui/canvas/canvas.h"
#include "platform/engine/ui/events/event_system.h"
#include "support/engine_test.h"

namespace kr {

/// A screen of 400 by 300 pixels with an overlay canvas that pointers can hit.
class UITest : public EngineTest {
 public:
  /// Runs frames until all injected input has taken effect, and at least one.
  static void Settle();
  static void Click(Vector2 position);
  /// Presses, and moves there in four frames, without a release.
  static void PressAndMove(Vector2 from, Vector2 to);
  static void Release();
  static void Drag(Vector2 from, Vector2 to);
  /// As the last frame drew it.
  static Color PixelAt(int x, int y);

 protected:
  UITest();
  void TearDown() override;

  /// A new object whose rectangle is `place`, measured from the bottom left of its parent, which is
  /// the canvas unless another is given.
  Ref<RectTransform> AddRect(Rect place, const Ref<Component>& parent = nullptr);

  template <class T>
  Ref<T> Add(Rect place, const Ref<Component>& parent = nullptr) {
    return AddRect(place, parent)->gameObject()->AddComponent<T>();
  }

  /// Where the object's rectangle lies on the screen.
  static Rect ScreenRectOf(const Ref<Component>& component);

  Ref<Canvas> canvas;
  Ref<EventSystem> events;
};

void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace kr
