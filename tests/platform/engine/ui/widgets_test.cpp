/*
 * Operates buttons, toggles, sliders, scrollbars and scroll views with injected pointer and key
 * input and checks their values, tints and places on the screen. AddWidget gives a widget an image
 * to be hit and tinted, and AddScrollView builds the one scrolling layout whose numbers the scroll
 * tests share. Settle returns once input is consumed, which is too early for fades and glides, so
 * those tests also call StepSeconds.
 */
#include <gmock/gmock.h>

#include "base/members.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/ui/canvas/rect_mask.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/layout/content_size_fitter.h"
#include "platform/engine/ui/layout/layout_element.h"
#include "platform/engine/ui/ui_test.h"
#include "platform/engine/ui/widgets/button.h"
#include "platform/engine/ui/widgets/scroll_rect.h"
#include "platform/engine/ui/widgets/scrollbar.h"
#include "platform/engine/ui/widgets/slider.h"
#include "platform/engine/ui/widgets/toggle.h"
#include "platform/engine/ui/widgets/toggle_group.h"

namespace kr {
namespace {

// Stands in for an animator on a button's object: Reflect exposes Add under the name SetTrigger,
// through which the Animation transition reaches it. Renaming the reflected method would leave the
// list empty.
class TriggerLog : public Extends<TriggerLog, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.TriggerLog", Module::Game);
  static void Reflect(MemberTable& members) { members.Method<&TriggerLog::Add>("SetTrigger"); }

  void Add(const String& trigger) { triggers.push_back(trigger.text()); }

  std::vector<std::string> triggers;
};

class WidgetsTest : public UITest {
 protected:
  template <class T>
  Ref<T> AddWidget(Rect place, const Ref<Component>& parent = nullptr) {
    // The image is added before the widget, which then has it as its target graphic without being
    // told.
    return Add<Image>(place, parent)->gameObject()->template AddComponent<T>();
  }

  /// A view of 100 by 100 at the top of a content that is 500 high.
  Ref<ScrollRect> AddScrollView() {
    const auto scroll = AddWidget<ScrollRect>({0, 100, 100, 100});
    scroll->gameObject()->AddComponent<RectMask>();
    // The content's top is at -400 + 500 = 100, level with the view's top, and 500 - 100 = 400
    // units can be scrolled.
    scroll->content = AddRect({0, -400, 100, 500}, scroll);
    scroll->horizontal = false;
    return scroll;
  }

  // The view's top edge is at 200 on the screen, so this is 0 at the start, 400 at the end and
  // negative when the content is pulled down too far.
  static float Scrolled(const Ref<ScrollRect>& scroll) {
    return ScreenRectOf(scroll->content).yMax() - 200;
  }
};

TEST_F(WidgetsTest, AButtonFadesToTheTintOfItsState) {
  const auto button = AddWidget<Button>({0, 0, 100, 100});
  // A reference to the renderer's own tint, so the later checks see it change.
  const Color& tint = button->targetGraphic()->canvasRenderer()->tint;
  PressAndMove({50, 50}, {50, 50});
  EXPECT_GT(tint.r, button->colors().pressed.r);
  StepSeconds(0.1);
  EXPECT_EQ(tint, button->colors().pressed);
  Release();
  button->setInteractable(false);
  StepSeconds(0.2);
  EXPECT_EQ(tint, button->colors().disabled);
  button->setEnabled(false);
  EXPECT_EQ(tint, Color::white());
}

TEST_F(WidgetsTest, TheColourMultiplierScalesEveryTint) {
  const auto button = AddWidget<Button>({0, 0, 100, 100});
  ColorBlock colors = button->colors();
  colors.colorMultiplier = 2;
  colors.normal = {0.25f, 0.5f, 0.125f, 0.5f};
  button->setColors(colors);
  StepSeconds(0.2);
  EXPECT_EQ(button->targetGraphic()->canvasRenderer()->tint, (Color{0.5f, 1, 0.25f, 1}));
}

TEST_F(WidgetsTest, AButtonCanShowItsStateBySpriteOrByAnimation) {
  const auto button = AddWidget<Button>({0, 0, 100, 100});
  const auto image = button->GetComponent<Image>();
  SpriteState sprites;
  sprites.pressed = Sprite::Create(Texture2D::blackTexture(), {0, 0, 1, 1});
  button->setSpriteState(sprites);
  button->setTransition(Selectable::Transition::SpriteSwap);
  PressAndMove({50, 50}, {50, 50});
  EXPECT_EQ(image->activeSprite(), sprites.pressed);

  const auto animator = button->gameObject()->AddComponent<TriggerLog>();
  // Leaving SpriteSwap while pressed must take the pressed sprite off again, and the new
  // transition announces the current state at once. The log is therefore added beforehand, or
  // "Pressed" would be missed.
  button->setTransition(Selectable::Transition::Animation);
  EXPECT_FALSE(image->activeSprite());
  Release();
  EXPECT_THAT(animator->triggers, testing::ElementsAre("Pressed", "Selected"));
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
  const auto group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::string changes;
  for (const int i : {0, 1}) {
    const auto toggle = AddWidget<Toggle>({i * 100.f, 0, 100, 100});
    toggle->setGroup(group);
    toggle->setCheckMark(Add<Image>({0, 0, 10, 10}, toggle));
    toggle->onValueChanged->AddListener([&, i](bool on) { changes += (on ? "AB" : "ab")[i]; });
  }
  // The second click turns the first toggle off before the second reports on, hence "aB". The
  // third hits the toggle that is already on, which may not be switched off, so nothing is
  // reported.
  for (const float x : {50, 150, 150}) Click({x, 50});
  EXPECT_EQ(changes, "AaB");
  StepSeconds(0.2);
  EXPECT_EQ(group->toggles()[0]->checkMark()->canvasRenderer()->tint.a, 0);
  EXPECT_EQ(group->toggles()[1]->checkMark()->canvasRenderer()->tint.a, 1);

  group->allowSwitchOff = true;
  group->toggles()[1]->toggleTransition = Toggle::Transition::None;
  Click({150, 50});
  EXPECT_FALSE(group->activeToggle());
  EXPECT_EQ(group->toggles()[1]->checkMark()->canvasRenderer()->tint.a, 0);

  const auto first = group->toggles()[0];
  const auto second = group->toggles()[1];
  first->SetIsOnWithoutNotify(true);
  second->SetIsOnWithoutNotify(true);
  group->EnsureValidState();
  EXPECT_EQ(group->ActiveToggles(), std::vector{second});
  first->SetIsOnWithoutNotify(true);
  group->NotifyToggleOn(first, /*notify=*/false);
  EXPECT_FALSE(second->isOn());
  // A toggle outside the group is refused. The second is then the sole member and is off, so
  // EnsureValidState has to turn it on.
  first->setGroup(nullptr);
  EXPECT_THROW(group->NotifyToggleOn(first, true), ArgumentException);
  group->allowSwitchOff = false;
  group->EnsureValidState();
  EXPECT_TRUE(second->isOn());
}

TEST_F(WidgetsTest, ASliderTurnedTheOtherWayMayTakeItsPartsAlong) {
  const auto slider = AddWidget<Slider>({100, 0, 200, 20});
  const auto mark = AddRect({0, 0, 50, 20}, slider);
  const Rect before = ScreenRectOf(mark);
  slider->SetDirection(SlideDirection::RightToLeft, /*includeRectLayouts=*/false);
  EXPECT_EQ(ScreenRectOf(mark), before);
  // The direction is already RightToLeft, so nothing is mirrored. The next call does change it,
  // and the mark moves from 100 to 100 + 200 - 50 = 250 while the slider itself stays in place.
  slider->SetDirection(SlideDirection::RightToLeft, /*includeRectLayouts=*/true);
  EXPECT_EQ(ScreenRectOf(mark), before);
  slider->SetDirection(SlideDirection::LeftToRight, /*includeRectLayouts=*/true);
  EXPECT_EQ(slider->direction(), SlideDirection::LeftToRight);
  EXPECT_EQ(ScreenRectOf(mark), (Rect{250, before.y, 50, 20}));
  EXPECT_EQ(ScreenRectOf(slider), (Rect{100, 0, 200, 20}));
}

TEST_F(WidgetsTest, ASliderJumpsToAPressAndFollowsItsHandle) {
  const auto slider = AddWidget<Slider>({100, 0, 200, 20});
  slider->setFillRect(AddRect({}, slider));
  slider->setHandleRect(AddRect({-10, 0, 20, 0}, slider));
  slider->setMaxValue(100);
  slider->setWholeNumbers(true);
  float reported = 0;
  slider->onValueChanged->AddListener([&](float value) { reported = value; });

  // The press lies (150 - 100) / 200 = 0.25 along the slider, which is 25 of 100.
  Click({150, 10});
  EXPECT_EQ(reported, 25);
  EXPECT_EQ(ScreenRectOf(slider->fillRect()), (Rect{100, 0, 50, 20}));
  // The handle now spans 140 to 160, so this press grabs it 8 off its centre. The offset is kept:
  // the centre ends at 208 - 8 = 200, halfway, and the height of the pointer has no effect.
  Drag({158, 10}, {208, 90});
  EXPECT_EQ(reported, 50);
  InputInjector::TapKey(KeyCode::Right);
  Settle();
  EXPECT_EQ(reported, 51);
  slider->setDirection(SlideDirection::RightToLeft);
  Drag({200, 10}, {0, 10});
  EXPECT_EQ(reported, 100);
  slider->setValue(NAN);
  EXPECT_EQ(slider->value(), 0);
}

TEST_F(WidgetsTest, ADragScrollsGlidesOnAndTakesThePressFromAButton) {
  const auto scroll = AddScrollView();
  int clicks = 0;
  const auto button = AddWidget<Button>({0, 400, 100, 100}, scroll->content);
  button->onClick->AddListener([&] { ++clicks; });
  Click({50, 150});
  // The pointer rises by 60 in steps of 15. The first step only starts the drag, so the content
  // follows for 45, and the sideways part is dropped because horizontal is off. Starting the drag
  // also cancels the button's click.
  PressAndMove({50, 110}, {90, 170});
  EXPECT_EQ(Scrolled(scroll), 45);
  EXPECT_EQ(ScreenRectOf(scroll->content).x, 0);
  Release();
  StepSeconds(5);
  EXPECT_GT(Scrolled(scroll), 150);
  EXPECT_EQ(scroll->velocity, Vector2());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(button->targetGraphic()->canvasRenderer()->culled);
}

TEST_F(WidgetsTest, ContentPulledPastItsEndSpringsBackOrStaysClamped) {
  const auto scroll = AddScrollView();
  // The pointer goes down by 120, but past its end the content resists and follows less than 45 of
  // that.
  PressAndMove({50, 190}, {50, 70});
  EXPECT_THAT(Scrolled(scroll), testing::AllOf(testing::Lt(-20), testing::Gt(-45)));
  Release();
  StepSeconds(1);
  EXPECT_NEAR(Scrolled(scroll), 0, 0.001);

  scroll->movement = ScrollRect::Movement::Clamped;
  PressAndMove({50, 190}, {50, 70});
  EXPECT_NEAR(Scrolled(scroll), 0, 0.001);
}

TEST_F(WidgetsTest, AScrollbarWithStepsSnapsToThem) {
  const auto bar = AddWidget<Scrollbar>({100, 100, 10, 100});
  struct Case {
    int steps;
    float set;
    float value;
  };
  // With n steps above 1 the value rounds to a multiple of 1 / (n - 1): for 3 steps 0.37 * 2 =
  // 0.74 gives 1, which is 0.5. Counts of 1 or less leave the value smooth.
  for (const Case& c : {Case{0, 0.37f, 0.37f}, Case{1, 0.37f, 0.37f}, Case{3, 0.37f, 0.5f},
                        Case{3, 0.2f, 0}, Case{5, 0.9f, 1}, Case{-2, 0.37f, 0.37f}}) {
    SCOPED_TRACE(c.steps);
    bar->setNumberOfSteps(0);
    bar->setNumberOfSteps(c.steps);
    bar->setValue(c.set);
    EXPECT_FLOAT_EQ(bar->value(), c.value);
  }
  bar->setValue(0.3f);
  // Changing the steps snaps the present value without waiting for a new one: 0.3 is nearer to 0
  // than to 1.
  bar->setNumberOfSteps(2);
  EXPECT_EQ(bar->value(), 0);
}

TEST_F(WidgetsTest, ScrollbarWheelAndContentMoveTogether) {
  const auto scroll = AddScrollView();
  const auto bar = AddWidget<Scrollbar>({100, 100, 10, 100});
  bar->setDirection(SlideDirection::BottomToTop);
  bar->setHandleRect(AddRect({}, bar));
  scroll->setVerticalScrollbar(bar);
  Vector2 reported;
  scroll->onValueChanged->AddListener([&](Vector2 position) { reported = position; });
  Step();
  EXPECT_NEAR(ScreenRectOf(bar->handleRect()).y, 180, 0.01);

  // The handle is 100 / 500 of the bar, 20 pixels, and can travel 80. Moving it by 40 is half of
  // that and so half of the 400 units of content.
  Drag({105, 190}, {105, 150});
  EXPECT_NEAR(Scrolled(scroll), 200, 0.01);
  EXPECT_NEAR(reported.y, 0.5, 0.001);
  // A press below the handle moves the content by one view height, from 200 to 300, instead of
  // jumping to the pointer.
  Click({105, 101});
  EXPECT_NEAR(Scrolled(scroll), 300, 0.01);
  InputInjector::MoveMouse({50, 150});
  InputInjector::Scroll({0, -50});
  Settle();
  EXPECT_NEAR(Scrolled(scroll), 400, 0.01);
  EXPECT_NEAR(bar->value(), 0, 0.001);
}

TEST_F(WidgetsTest, ArrowsAlongASliderChangeItAndLeadNowhere) {
  const auto slider = AddWidget<Slider>({0, 0, 100, 20});
  const auto right = AddWidget<Button>({150, 0, 50, 20});
  const auto above = AddWidget<Button>({0, 100, 50, 20});
  // Right would change the value of a horizontal slider, so it leads nowhere although a button
  // stands there. Once the slider cannot be used, its arrows are free to navigate again.
  EXPECT_EQ(slider->FindOnRight(), nullptr);
  EXPECT_EQ(slider->FindOnUp(), above);
  slider->setDirection(SlideDirection::BottomToTop);
  EXPECT_EQ(slider->FindOnRight(), right);
  EXPECT_EQ(slider->FindOnUp(), nullptr);
  EXPECT_EQ(right->FindNearest(Vector3::left()), slider);
  slider->setInteractable(false);
  EXPECT_EQ(slider->FindOnUp(), above);
}

TEST_F(WidgetsTest, ASelectableTellsAndForgetsWhetherItIsHoveredOrPressed) {
  const auto button = AddWidget<Button>({0, 0, 100, 100});
  Step();
  PressAndMove({50, 50}, {52, 50});
  EXPECT_TRUE(button->IsHovered() && button->IsPressed());
  EXPECT_EQ(button->currentState(), SelectionState::Pressed);
  // Clearing forgets the pointer but not the selection, which is why the state falls back to
  // Selected and not to normal.
  button->ClearState();
  EXPECT_FALSE(button->IsHovered() || button->IsPressed());
  EXPECT_EQ(button->currentState(), SelectionState::Selected) << "the press selected it";
  Release();

  const auto all = Array<Ref<Selectable>>::OfLength(3);
  EXPECT_EQ(Selectable::CopyAllSelectables(all), 1);
  EXPECT_EQ(all[0], button);
  EXPECT_EQ(button->image(), button->targetGraphic());
}

TEST_F(WidgetsTest, AScrollbarMayHideWhileTheContentFits) {
  const auto scroll = AddScrollView();
  const auto bar = AddWidget<Scrollbar>({100, 100, 10, 100});
  scroll->setVerticalScrollbar(bar);
  scroll->verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHide;
  Step();
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  // A height of 90 fits into the view's 100, so the bar hides. The view keeps its full size in
  // this mode.
  scroll->content->setSizeOffset({100, 90});
  Step();
  EXPECT_FALSE(bar->gameObject()->activeSelf());
  EXPECT_EQ(scroll->viewRect().size(), Vector2(100, 100));
}

TEST_F(WidgetsTest, ScrollbarsFollowContentThatTheLayoutResizesInTheSameFrame) {
  const auto scroll = AddScrollView();
  const auto bar = AddWidget<Scrollbar>({100, 100, 10, 100});
  scroll->setVerticalScrollbar(bar);
  scroll->verticalScrollbarVisibility = ScrollRect::ScrollbarVisibility::AutoHide;
  const auto wanted = scroll->content->gameObject()->AddComponent<LayoutElement>();
  wanted->setPreferredHeight(90);
  scroll->content->gameObject()->AddComponent<ContentSizeFitter>()->setVerticalFit(
      ContentSizeFitter::Fit::PreferredSize);
  // The fitter shrinks the content from 500 to 90 during this frame's layout, so the bar must be
  // decided after it, or it would stay visible for one frame.
  Step();
  EXPECT_FALSE(bar->gameObject()->activeSelf());

  wanted->setPreferredHeight(400);
  Step();
  EXPECT_TRUE(bar->gameObject()->activeSelf());
  EXPECT_NEAR(bar->size(), 0.25, 0.001);

  // No frame runs here: Rebuild at the stage after layout is enough to refresh the bar to 100 /
  // 200 = 0.5.
  scroll->content->setSizeOffset({100, 200});
  scroll->Rebuild(CanvasUpdateStage::AfterLayout);
  EXPECT_NEAR(bar->size(), 0.5, 0.001);
}

}  // namespace
}  // namespace kr
