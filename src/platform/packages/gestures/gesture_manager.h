#pragma once

#include <map>

#include "platform/engine/input/key_code.h"
#include "platform/engine/rendering/textures/texture.h"
#include "platform/engine/scene/layer_mask.h"
#include "platform/engine/scene/scripted_behaviour.h"
#include "platform/engine/ui/graphics/raw_image.h"
#include "platform/packages/gestures/gesture.h"
#include "platform/packages/gestures/touch_reader.h"

namespace kr::gestures {

/// A camera through which touches pick objects.
class CameraEntry : public Extends<CameraEntry> {
 public:
  static constexpr TypeDecl kType = DeclareClass("CameraEntry", Module::GameFirstPass);
  static void Reflect(MemberTable& members);

  CameraEntry() = default;
  CameraEntry(const Ref<Camera>& entered, bool forUI) : camera(entered), isUICamera(forUI) {}

  Ref<Camera> camera;
  bool isUICamera = false;
};

/// Recognises what one or two fingers do and raises the gesture events, which are static. The first
/// manager to wake serves the game. There is no physics: a touch picks the nearest renderer whose
/// bounds lie under it.
class GestureManager : public Extends<GestureManager, ScriptedBehaviour> {
 public:
  static constexpr TypeDecl kType = DeclareClass("GestureManager", Module::GameFirstPass);
  static void Reflect(MemberTable& members);

  static Ref<GestureManager>& instance();

  /// Each event has a delegate type of its own; all but `Ready` take the gesture.
  static void AddListener(GestureEvent event, const Handle& listener);
  static void RemoveListener(GestureEvent event, const Handle& listener);
  void Raise(GestureEvent event, const Ref<Gesture>& gesture);

  /// Null for a finger that is not down.
  Ref<FingerState> FindFinger(int index) const;
  int touchCount() const { return static_cast<int>(fingers_.size()); }
  /// The touch raises nothing more.
  void ResetTouch(int index);
  void ResetTouches();

  void AddCamera(const Ref<Camera>& camera, bool isUICamera);
  void RemoveCamera(const Ref<Camera>& camera);

  /// These fill in what lies under the record's position.
  void PickObject(TouchRecord& record) const;
  void PickUI(TouchRecord& record) const;

  void Awake() override;
  void Start() override { Raise(GestureEvent::Ready, nullptr); }
  void Update() override;
  void OnDisable() override {
    ResetTouches();
    MarkSecondFinger(std::nullopt);
  }

  bool recognizing = true;
  GesturePriority priority = GesturePriority::Taps;
  /// In pixels.
  float stationaryTolerance = 15;
  float longTapTime = 1;
  /// The cosine of the angle by which a swipe may miss a direction.
  float swipeTolerance = 0.85f;
  float minPinchLength = 0;
  float minTwistAngle = 0;
  DoubleTapMode doubleTapMode = DoubleTapMode::ByTime;
  float doubleTapTime = 0.3f;
  bool pairGestures = true;
  bool twistEnabled = true;
  bool pinchEnabled = true;
  bool pairSwipeEnabled = true;
  PairPickMethod pairPickMethod = PairPickMethod::BothFingers;
  /// Tried in order. Without any, the main camera.
  ListRef<Ref<CameraEntry>> cameras = New<List<Ref<CameraEntry>>>();
  bool autoPick = true;
  LayerMask pickableLayers = -1;
  bool pickSprites = false;
  LayerMask pickableSpriteLayers = -1;
  /// Picks again in every frame of a touch.
  bool repickObject = false;
  bool detectUI = true;
  /// A touch that starts on the UI raises only the UI events.
  bool uiMode = true;
  bool repickUI = false;
  /// Renderers on these layers, seen by these cameras, count as UI.
  bool foreignUI = false;
  LayerMask foreignUILayers;
  ListRef<Ref<Camera>> foreignUICameras = New<List<Ref<Camera>>>();
  /// Picks sprites only.
  bool flatMode = false;
  /// The mouse is a finger, and one of the two keys adds a second.
  bool simulateTouches = true;
  KeyCode twistKey = KeyCode::Alt;
  KeyCode swipeKey = KeyCode::Control;
  bool suspended = false;
  /// True keeps the event from its listeners.
  Func<GestureEvent, Ref<Gesture>, bool> interceptor;

  /// Marks where the mouse's second finger is, while it is down, at the texture's own size.
  Ref<Texture> secondFingerTexture;

  /// The touches come from a device alone, which the mouse never stands in for.
  bool remoteInput = false;

  // Only stored: they belong to an editor.
  bool showGeneral = false;
  bool showSelection = false;
  bool showGestures = false;
  bool showPairs = false;
  bool showSecondFinger = false;

 protected:
  void DropReferences() override;

 private:
  struct Events;

  void Track(const Touch& touch, int touchCount);
  /// Shows the second finger's texture there, or hides it for none.
  void MarkSecondFinger(std::optional<Vector2> position);
  void StepFinger(FingerState& finger);
  /// Takes a finger, or a pair's midpoint, through tap, long tap, drag and swipe.
  void Step(FingerState& touch, const Events& events, bool maySwipe);
  void Decide(FingerState& touch, const Events& events, bool maySwipe);
  void Finish(FingerState& touch, const Events& events);
  void Repick(FingerState& touch) const;

  void BeginPair(FingerState& first, FingerState& second);
  void StepPair(const FingerState& first, const FingerState& second);
  void StepPinchAndTwist(FingerState& midpoint, Vector2 span);

  void Announce(GestureEvent event, const FingerState& touch);
  SwipeDirection DirectionOf(Vector2 vector) const;

  TouchReader reader_;
  Ref<RawImage> secondFingerMark_;
  std::map<int, Ref<FingerState>> fingers_;
  float lastTapTime_ = 0;

  PairState pair_;
  Ref<FingerState> midpoint_;  // Null unless two fingers act together.
  Vector2 span_;               // From the first finger to the second.
  float pinchDelta_ = 0;
  float twistAngle_ = 0;
};

}  // namespace kr::gestures
