/*
 * Feeds touches, mouse moves and keys to the UI's event system and checks which objects hear of
 * them and in what order. Input goes in through InputInjector or the fixture's Click and Drag
 * helpers. Raycasters then find the object under the pointer, and the input module sends it
 * events, which Listen notes in one list while the buttons from AddButton append their names to a
 * string. The small components at the top replace one link of this chain each, a listener's
 * target, a raycaster, an input module or an input source, so that it can be watched or steered.
 */
#include <gmock/gmock.h>

#include "base/members.h"
#include "platform/engine/rendering/components/camera.h"
#include "platform/engine/rendering/components/sorting_layer.h"
#include "platform/engine/rendering/textures/sprite.h"
#include "platform/engine/rendering/textures/texture_2d.h"
#include "platform/engine/ui/canvas/canvas_group.h"
#include "platform/engine/ui/canvas/graphic_raycaster.h"
#include "platform/engine/ui/canvas/rect_mask.h"
#include "platform/engine/ui/events/event_trigger.h"
#include "platform/engine/ui/events/input_source.h"
#include "platform/engine/ui/events/standard_input_module.h"
#include "platform/engine/ui/graphics/image.h"
#include "platform/engine/ui/ui_test.h"
#include "platform/engine/ui/widgets/button.h"

namespace kr {
namespace {

using enum EventKind;
using testing::ElementsAre;

class Counter : public Extends<Counter, Component> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.Counter", Module::Game);
  // The persistent listener in the copying test names its method by this string, so the two must
  // agree.
  static void Reflect(MemberTable& members) { members.Method<&Counter::Count>("Count"); }

  void Count() { ++count; }

  int count = 0;
};

/// Claims every pointer for one object, below everything else that is drawn.
class ClaimAll : public Extends<ClaimAll, Raycaster> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.ClaimAll", Module::Game);

  // It ignores the pointer's position and reports a hit each time it is asked. The depth of -1
  // ranks it below graphics, whose depths start at 0, until priority says otherwise.
  void Raycast(const Ref<PointerEventData>& pointer,
               const ListRef<RaycastResult>& results) override {
    results->Add({.gameObject = gameObject(),
                  .raycaster = this,
                  .depth = -1,
                  .screenPosition = pointer->position});
  }
  Ref<Camera> eventCamera() const override { return nullptr; }
  int sortOrderPriority() const override { return priority; }

  int priority = kNoPriority;
};

/// Notes when the event system hands it the work and takes it away.
class NotingModule : public Extends<NotingModule, StandardInputModule> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.NotingModule", Module::Game);

  // This and the next two overrides leave out the base class's work, so the module records the
  // calls but handles no input.
  void ActivateModule() override { noted += "on "; }
  void DeactivateModule() override { noted += "off "; }
  void UpdateModule() override { ++updates; }
  bool ShouldActivateModule() const override { return wanted && Super::ShouldActivateModule(); }

  std::string noted;
  int updates = 0;
  bool wanted = true;
};

/// A mouse that rests at one place, whatever the real one does.
class RestingMouse : public Extends<RestingMouse, InputSource> {
 public:
  static constexpr TypeDecl kType = DeclareClass("Tests.RestingMouse", Module::Game);

  bool mousePresent() const override { return true; }
  Vector2 mousePosition() const override { return {50, 50}; }
  int touchCount() const override { return 0; }
};

// Gives the tests two records: the kinds of events an object heard, and the names of clicked
// buttons run together in the order of the clicks.
class EventsTest : public UITest {
 protected:
  /// Notes in `heard` the events that reach the object, but of a run of drags only one.
  void Listen(const Ref<Component>& target) {
    const auto trigger = target->gameObject()->AddComponent<EventTrigger>();
    // Inside the fixture a plain Drag would find UITest's function of that name first, so the
    // enumerator needs its qualifier.
    for (const EventKind kind : {PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick,
                                 BeginDrag, EventKind::Drag, EndDrag, Drop}) {
      const auto entry = New<EventTrigger::Entry>();
      entry->kind = kind;
      entry->callback->AddListener([this, kind](const Ref<EventData>&) {
        // An event equal to the last one noted is dropped. A drag may take many frames, and its
        // count would make the expected lists depend on timing. A different event in between
        // starts a new run.
        if (heard.empty() || heard.back() != kind) heard.push_back(kind);
      });
      trigger->entries->Add(entry);
    }
  }

  Ref<Button> AddButton(Rect place, const std::string& name,
                        const Ref<Component>& parent = nullptr) {
    const auto button = Add<Image>(place, parent)->gameObject()->AddComponent<Button>();
    // The name is captured by value because the listener outlives this call, and with it the
    // argument.
    button->onClick->AddListener([this, name] { clicks += name; });
    return button;
  }

  std::vector<EventKind> heard;
  std::string clicks;
};

TEST_F(EventsTest, ATapReachesTheHandlerAboveTheGraphicThatWasHit) {
  // The panel has no graphic of its own. The ray hits the image inside it, which covers 60 to 79
  // both ways, and the events climb to the panel because that is where a handler sits.
  const auto panel = AddRect({50, 50, 100, 100});
  Add<Image>({10, 10, 20, 20}, panel);
  Listen(panel);
  InputInjector::BeginTouch(0, {70, 70});
  // Three pixels are too few to begin a drag, so the tap still counts as a click.
  InputInjector::MoveTouch(0, {73, 70});
  InputInjector::EndTouch(0);
  Settle();
  // The exit comes last because a lifted touch no longer points anywhere.
  EXPECT_THAT(heard, ElementsAre(PointerEnter, PointerDown, PointerUp, PointerClick, PointerExit));
}

TEST_F(EventsTest, ADragFollowsThePointerOutAndCancelsTheClick) {
  Listen(Add<Image>({50, 50, 100, 100}));
  UITest::Drag({60, 60}, {100, 60});
  // Both ends lie within the image, so it also receives its own drop. No click follows, since the
  // drag took its place.
  EXPECT_THAT(heard, ElementsAre(PointerEnter, PointerDown, BeginDrag, EventKind::Drag, PointerUp,
                                 Drop, EndDrag));
  heard.clear();
  UITest::Drag({100, 60}, {180, 60});
  // The mouse was left at {100, 60}, inside the image, so no new enter is heard. It crosses the
  // edge at 150 on the way, and being released outside means no drop here.
  EXPECT_THAT(heard, ElementsAre(PointerDown, BeginDrag, EventKind::Drag, PointerExit,
                                 EventKind::Drag, PointerUp, EndDrag));
}

TEST_F(EventsTest, ACancelledTouchAndAReleaseElsewhereDoNotClick) {
  AddButton({0, 0, 100, 100}, "a");
  InputInjector::BeginTouch(0, {50, 50});
  InputInjector::CancelTouch(0);
  UITest::Drag({50, 50}, {250, 50});
  EXPECT_EQ(clicks, "");
}

TEST_F(EventsTest, TheTopmostGraphicThatTakesPointersWins) {
  const auto lower = AddButton({0, 0, 100, 100}, "lower ");
  const auto upper = AddButton({0, 0, 100, 100}, "upper ");
  const auto group = upper->gameObject()->AddComponent<CanvasGroup>();
  const auto click = [&] {
    // The step lets the change just made take effect before the click, and clearing the record
    // afterwards leaves this click's result alone in it.
    Step();
    clicks.clear();
    Click({50, 50});
    return clicks;
  };
  EXPECT_EQ(click(), "upper ");
  group->interactable = false;
  // A button that is not interactable still stops the pointer, so the click is lost and does not
  // fall through to the lower one.
  EXPECT_EQ(click(), "");
  group->blocksRaycasts = false;
  EXPECT_EQ(click(), "lower ");
  // A disabled group no longer counts, so the upper button takes pointers again for the cases
  // below.
  group->setEnabled(false);

  const auto inner = lower->gameObject()->AddComponent<Canvas>();
  inner->overrideSorting = true;
  inner->sortingOrder = 1;
  // The nested canvas has no raycaster of its own yet and its button is still hit. Its sorting
  // order of 1 lifts it above the upper button.
  EXPECT_EQ(click(), "lower ");
  // With a raycaster of its own that is disabled, the nested canvas drops out, and the canvas
  // around it does not step in.
  lower->gameObject()->AddComponent<GraphicRaycaster>()->setEnabled(false);
  EXPECT_EQ(click(), "upper ");
  upper->transform()->setLocalScale({});
  // A scale of zero leaves no area to hit, and the lower button is still out of reach, so neither
  // answers.
  EXPECT_EQ(click(), "");
}

TEST_F(EventsTest, ACanvasSortingLayerComesBeforeItsOrder) {
  SortingLayer::Define({"Back", "Default", "Front"});
  const auto lower = AddButton({0, 0, 100, 100}, "lower ");
  AddButton({0, 0, 100, 100}, "upper ");
  const auto inner = lower->gameObject()->AddComponent<Canvas>();
  lower->gameObject()->AddComponent<GraphicRaycaster>();
  inner->overrideSorting = true;
  // The order of 5 beats the outer canvas within one layer but cannot lift the button out of
  // "Back". An undefined layer falls back to "Default", where the order decides again.
  inner->sortingOrder = 5;
  const struct {
    const char* layer;
    const char* named;
    const char* wins;
  } cases[] = {
      {"Back", "Back", "upper "}, {"Front", "Front", "lower "}, {"Nowhere", "Default", "lower "}};
  for (const auto& c : cases) {
    inner->setSortingLayerName(c.layer);
    EXPECT_EQ(inner->sortingLayerName(), c.named);
    Step();
    clicks.clear();
    Click({50, 50});
    EXPECT_EQ(clicks, c.wins) << c.layer;
  }
}

TEST_F(EventsTest, AnImageMissesWhereItsSpriteIsTooClear) {
  // Four texels wide: clear on the left half, half clear, then solid.
  const auto texture = New<Texture2D>(4, 1);
  for (int x = 0; x < 4; ++x)
    texture->SetPixel(x, 0, Color::white().WithAlpha(x < 2 ? 0 : x - 1.5f));
  const auto button = AddButton({0, 0, 400, 100}, "x");
  const auto image = button->gameObject()->GetComponent<Image>();
  image->setSprite(Sprite::Create(texture, {0, 0, 4, 1}, {0.5f, 0.5f}, 100));
  // Each texel covers 100 pixels of the image, and there is one click on each. Thresholds up to
  // 0.5 still accept the half clear texel, 0 accepts even the clear ones, and 1.5 is more than the
  // solid texel can reach.
  const struct {
    float threshold;
    const char* hits;  // at the four texels
  } cases[] = {{0, "xxxx"}, {0.1f, "xx"}, {0.5f, "xx"}, {0.6f, "x"}, {1.5f, ""}};
  for (const auto& c : cases) {
    image->alphaHitTestMinimumThreshold = c.threshold;
    clicks.clear();
    for (const float x : {50.f, 150.f, 250.f, 350.f}) Click({x, 50});
    EXPECT_EQ(clicks, c.hits) << c.threshold;
  }

  // Sliced, the one-texel borders keep their size: only the last unit shows the solid texel.
  image->setSprite(Sprite::Create(texture, {0, 0, 4, 1}, {0.5f, 0.5f}, 100, {1, 0, 1, 0}));
  image->setKind(Image::Kind::Sliced);
  image->alphaHitTestMinimumThreshold = 0.6f;
  clicks.clear();
  // The two inner texels now stretch over 1 to 399, so 350 falls on the half clear one and fails
  // the threshold of 0.6. At 399.5 the click meets the solid right border.
  for (const float x : {150.f, 350.f, 399.5f}) Click({x, 50});
  EXPECT_EQ(clicks, "x");
}

TEST_F(EventsTest, AMaskHidesFromPointersToo) {
  AddButton({0, 0, 200, 50}, "x", Add<RectMask>({0, 0, 100, 100}));
  Click({150, 25});
  Click({50, 25});
  EXPECT_EQ(clicks, "x");
}

TEST_F(EventsTest, PointersHitThroughACamera) {
  const auto camera = GameObject::Create()->AddComponent<Camera>();
  camera->transform()->SetPositionAndRotation({5, 6, 7}, Quaternion::Euler(20, 70, 10));
  canvas->setRenderMode(Canvas::RenderMode::CameraPlane);
  canvas->setWorldCamera(camera);
  canvas->setScaleFactor(2);
  AddButton({150, 100, 20, 20}, "x");
  // Scaled by 2, the button covers 300 to 339 across and 200 to 239 up. The first point lies 2
  // pixels left of it and the last just above, while the middle two are inside opposite corners.
  for (const Vector2 point : {Vector2{298, 220}, {302, 202}, {338, 238}, {320, 242}}) Click(point);
  EXPECT_EQ(clicks, "xx");
}

TEST_F(EventsTest, ArrowsMoveTheSelectionAndEnterSubmits) {
  AddButton({0, 0, 50, 50}, "a")->Select();
  // Being out of action, this button is passed over, and a single press of the right arrow goes
  // from "a" to "c".
  AddButton({100, 0, 50, 50}, "b")->setInteractable(false);
  AddButton({200, 0, 50, 50}, "c");
  InputInjector::TapKey(KeyCode::Right);
  InputInjector::TapKey(KeyCode::Enter);
  Settle();
  EXPECT_EQ(clicks, "c");
  // A click on an empty spot clears the selection.
  Click({390, 290});
  EXPECT_FALSE(events->selectedObject());
}

TEST_F(EventsTest, TheFirstSelectionTakesEffectOnEnableAndSelectingIsSeen) {
  const auto first = AddButton({0, 0, 50, 50}, "a");
  std::vector<bool> seen;
  const auto trigger = first->gameObject()->AddComponent<EventTrigger>();
  for (const EventKind kind : {Select, Deselect}) {
    const auto entry = New<EventTrigger::Entry>();
    entry->kind = kind;
    // The flag is read from inside the callbacks because it holds during a change of selection and
    // has dropped again once Select returns.
    entry->callback->AddListener(
        [&](const Ref<EventData>&) { seen.push_back(events->alreadySelecting()); });
    trigger->entries->Add(entry);
  }
  events->firstSelectedObject = first->gameObject();
  events->setEnabled(false);
  // Enabling the event system is what applies firstSelectedObject. Setting the field alone selects
  // nothing, hence the switch off and on.
  events->setEnabled(true);
  EXPECT_EQ(events->selectedObject(), first->gameObject());
  events->Select(nullptr);
  EXPECT_EQ(seen, (std::vector<bool>{true, true}));
  EXPECT_FALSE(events->alreadySelecting());
  events->setEnabled(false);
  events->setEnabled(true);
  EXPECT_EQ(events->selectedObject(), first->gameObject());
}

TEST_F(EventsTest, AListenerMayThrowOrDestroyEverything) {
  const auto button = AddButton({0, 0, 100, 100}, "x");
  button->onClick->AddListener([] { throw InvalidOperationException("broken listener"); });
  Click({50, 50});
  EXPECT_EQ(log.Count("broken listener"), 1);
  // The logged exception was expected. Left in the log, it could count against the check for
  // failures at the end.
  log.Clear();

  button->onClick->RemoveAllListeners();
  button->onClick->AddListener([&] {
    // The listener destroys its own button along with the canvas, and the event system while that
    // is still delivering the click. The reference to the button must then read as empty.
    EngineObject::DestroyImmediate(canvas->gameObject());
    EngineObject::DestroyImmediate(events->gameObject());
  });
  Click({50, 50});
  EXPECT_FALSE(button);
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(EventsTest, ACopyKeepsOnlyPersistentListenersAndPointsThemAtItself) {
  const auto original = AddButton({0, 0, 100, 100}, "x");
  const auto counter = original->gameObject()->AddComponent<Counter>();
  original->onClick->AddPersistentListener(counter, "Count");
  const auto copy = EngineObject::Instantiate(original, canvas->transform());
  EXPECT_EQ(ScreenRectOf(copy), ScreenRectOf(original));
  // The copy is the later sibling at the same place, so it takes the click. Its listener calls the
  // copy's own counter, and the one AddButton added at run time was not copied.
  Click({50, 50});
  EXPECT_EQ(copy->GetComponent<Counter>()->count, 1);
  EXPECT_EQ(counter->count, 0);
  EXPECT_EQ(clicks, "");
}

TEST_F(EventsTest, AGraphicSeenFromBehindIsMissedUnlessTheRaycasterAllowsIt) {
  const auto button = AddButton({0, 0, 100, 100}, "back ");
  button->transform()->setEulerAngles({0, 180, 0});
  Step();
  Click({50, 50});
  EXPECT_EQ(clicks, "");
  canvas->GetComponent<GraphicRaycaster>()->ignoreReversedGraphics = false;
  Click({50, 50});
  EXPECT_EQ(clicks, "back ");
}

TEST_F(EventsTest, ARaycasterOfHigherPriorityGoesBeforeDeeperHits) {
  const auto button = AddButton({0, 0, 100, 100}, "button ");
  const auto claim = AddRect({}, button)->gameObject()->AddComponent<ClaimAll>();
  EXPECT_EQ(claim->rootRaycaster(), canvas->GetComponent<GraphicRaycaster>());
  Step();
  const auto pointer = New<PointerEventData>(events);
  pointer->position = {50, 50};
  const auto hits = New<List<RaycastResult>>();
  events->RaycastAll(pointer, hits);
  ASSERT_EQ(hits->count(), 2);
  // With no priority set, depth decides: the button's graphic lies above the claim's -1. Once the
  // claim has priority 1, it goes first whatever the depth.
  EXPECT_EQ(hits->Get(0).gameObject, button->gameObject());
  EXPECT_EQ(canvas->GetComponent<GraphicRaycaster>()->renderOrderPriority(), 0);

  claim->priority = 1;
  events->RaycastAll(pointer, hits);
  EXPECT_EQ(hits->Get(0).gameObject, claim->gameObject());
}

TEST_F(EventsTest, APressNotesWhatWasHitAndWhetherItMayStillClick) {
  const auto button = AddButton({0, 0, 100, 100}, "b ");
  Listen(button);
  const auto plain = Add<Image>({200, 0, 100, 100});
  Step();
  PressAndMove({50, 50}, {52, 50});
  const Ref<PointerEventData> pointer =
      Cast<PointerInputModule>(events->inputModule())->GetPointer(-1);
  ASSERT_TRUE(pointer);
  EXPECT_TRUE(pointer->eligibleForClick);
  EXPECT_EQ(pointer->rawPressedObject, button->gameObject());
  EXPECT_EQ(pointer->enterObject(), button->gameObject());
  PressAndMove({52, 50}, {90, 50});
  // The longer move became a drag, which ends the chance of a click. The 2 pixels before it did
  // not.
  EXPECT_FALSE(pointer->eligibleForClick);
  Release();

  Click({250, 50});
  EXPECT_EQ(pointer->lastPressedObject, button->gameObject());
  EXPECT_EQ(pointer->clickTime, 0) << "nothing there handles a click";
  Click({50, 50});
  EXPECT_GT(pointer->clickTime, 0);
}

TEST_F(EventsTest, TheEventSystemHandsTheWorkToOneModuleAtATime) {
  const auto noting = events->gameObject()->AddComponent<NotingModule>();
  for (const Ref<Component>& other : events->gameObject()->components()) {
    // The other modules have to go, or one of them could be given the work in place of the noting
    // one.
    if (Cast<InputModule>(other) && other != noting) EngineObject::Destroy(other);
  }
  Step();
  Step();
  EXPECT_EQ(noting->noted, "on ");
  EXPECT_GE(noting->updates, 2);
  noting->wanted = false;
  Step();
  EXPECT_EQ(noting->noted, "on off ");

  const auto second = AddRect({})->gameObject()->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), events);
  EventSystem::setCurrent(second);
  EXPECT_EQ(EventSystem::current(), second);
  second->setEnabled(false);
  // A new event system does not take over by itself, and when the chosen one is disabled the
  // earlier one becomes current again.
  EXPECT_EQ(EventSystem::current(), events);
}

TEST_F(EventsTest, AModuleReadsTheSourceThatOverridesItsOwn) {
  const auto button = AddButton({0, 0, 100, 100}, "b ");
  InputInjector::MoveMouse({300, 250});
  Settle();
  const Ref<InputModule> module = events->inputModule();
  EXPECT_FALSE(module->IsPointerOverObject(-1));
  // The injected mouse stays at {300, 250}, over nothing. The override reports {50, 50}, on the
  // button, so a change in the answer proves that the module asks the override.
  module->inputOverride = AddRect({})->gameObject()->AddComponent<RestingMouse>();
  Settle();
  EXPECT_TRUE(module->IsPointerOverObject(-1));
  EXPECT_EQ(module->source(), module->inputOverride);
}

}  // namespace
}  // namespace kr
