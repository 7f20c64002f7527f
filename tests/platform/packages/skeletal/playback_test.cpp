/*
 * Plays small animations on numbered tracks and compares the resulting pose, and the news sent to
 * listeners, with values worked out by hand. `Advance` is the usual step: it moves the time on and
 * then applies the state to the skeleton. Listeners set in the fixture's constructor write what
 * they hear into one list, whose order the tests check. Since the setup position is x = 1 and the
 * keys are 10 for walk and 20 for jump, a value of `root.x` tells how the tracks and mixes were
 * combined.
 */
#include "platform/packages/skeletal/playback/animation_state.h"
#include "platform/packages/skeletal/skeletal_test.h"

namespace kr::skeletal {
namespace {

using testing::ElementsAre;

// Position and scale keys replace the setup values and are not added to them, so walk puts the
// root at x = 10 and not at 11. The draw order key at 2 has no value, which brings back the setup
// order.
constexpr char kActor[] = R"({
  "bones": [{"name": "root", "position": [1, 0]}],
  "slots": [{"name": "face", "bone": "root", "shows": "calm"},
            {"name": "flag", "bone": "root", "shows": "flag"}],
  "skins": [{"name": "default", "attachments": [
    {"slot": "face", "name": "calm"}, {"slot": "face", "name": "grin"},
    {"slot": "flag", "name": "flag", "kind": "Outline", "points": [0, 0, 1, 0, 0, 1]}]}],
  "events": [{"name": "step", "intValue": 1}, {"name": "land"}],
  "animations": [
    {"name": "walk", "duration": 1, "timelines": [
      {"property": "Position", "of": "root", "keys": [{"value": [10, 0]}]},
      {"property": "Scale", "of": "root", "keys": [{"value": [3, 3]}]},
      {"property": "Attachment", "of": "face", "keys": [{"value": "grin"}]},
      {"property": "Events", "keys": [{"value": "step"}, {"at": 0.75, "value": "land"}]}]},
    {"name": "jump", "duration": 1, "timelines": [
      {"property": "Position", "of": "root", "keys": [{"value": [20, 0]}]},
      {"property": "Events", "keys": [{"at": 1, "value": "land"}]}]},
    {"name": "spin", "timelines": [
      {"property": "Rotation", "of": "root", "keys": [{"value": 160}, {"at": 1, "value": 200}]}]},
    {"name": "show", "timelines": [
      {"property": "Tint", "of": "face", "keys": [
        {"at": 1, "value": [0, 0, 0, 0], "easing": "Step"},
        {"at": 2, "value": [0, 0, 0, 0.5], "easing": [1, 0, 1, 0]},
        {"at": 3, "value": [0, 0, 0, 1]}]},
      {"property": "Deform", "of": "flag", "attachment": "flag", "keys": [
        {"value": [0, 0, 0, 0, 0, 0]}, {"at": 3, "value": [6, 0, 0, 0, 0, 0]}]},
      {"property": "DrawOrder", "keys": [{"at": 1, "value": ["flag", "face"]}, {"at": 2}]}]}]})";

class PlaybackTest : public SkeletalTest {
 protected:
  // The members are initialized before this body runs, so the state is there to take the
  // listeners.
  PlaybackTest() {
    TrackListeners& listeners = state->listeners;
    listeners.started = Note("started");
    listeners.interrupted = Note("interrupted");
    listeners.ended = Note("ended");
    listeners.disposed = Note("disposed");
    listeners.completed = Note("completed");
    listeners.eventReached = [this](Ref<TrackEntry> entry, Ref<KeyedEvent> event) {
      // Makes a listener for the event's name and calls it at once, so events land in `heard` in
      // the same form as the rest, such as "walk step".
      Note(event->ToString().text())(entry);
    };
  }

  TrackListener Note(std::string what) {
    return [this, what](Ref<TrackEntry> entry) {
      heard.push_back(entry->ToString().text() + " " + what);
    };
  }

  void Advance(float seconds) {
    state->Update(seconds);
    state->Apply(skeleton);
  }

  // The skeleton has to come first: the root pose is a reference into it, and the face and the
  // state are made from it.
  const Ref<Skeleton> skeleton = Load(kActor);
  const LocalPose& root = skeleton->rootBone()->local;
  const Ref<Slot> face = skeleton->FindSlot("face");
  Ref<AnimationState> state = New<AnimationState>(New<AnimationStateData>(skeleton->data()));
  std::vector<std::string> heard;
};

TEST_F(PlaybackTest, TimelinesFollowTheirKeysAndEasings) {
  // The times do not rise on purpose: 0.5 follows 1.5, so the tint and draw order from before the
  // first key have to be restored. At 1.5 the step easing still holds alpha 0. At 2.875 the curve
  // with both handles at (1, 0) is halfway along its parameter, where 0.875 of the time gives
  // 0.125 of the change: 0.5 + 0.5 * 0.125 = 0.5625. The deform grows by 2 a second throughout.
  const struct {
    float time;
    float alpha;
    float shift;
    const char* back;
  } cases[] = {{1.5f, 0, 3, "flag"},
               {0.5f, 1, 1, "face"},
               {2.875f, 0.5625f, 5.75f, "face"},
               {9, 1, 6, "face"}};
  for (const auto& [time, alpha, shift, back] : cases) {
    SCOPED_TRACE(time);
    skeleton->data()->FindAnimation("show")->Apply(skeleton, 0, time, false, nullptr, 1,
                                                   MixBlend::OverCurrent, MixDirection::In);
    EXPECT_NEAR(face->tint.a, alpha, 1e-3);
    EXPECT_NEAR(skeleton->FindSlot("flag")->deform[0], shift, 1e-3);
    EXPECT_EQ(skeleton->drawOrder[0]->name(), back);
  }
}

TEST_F(PlaybackTest, AMixGoesStraightAcrossAndGivesBackWhatOnlyTheOldAnimationKeyed) {
  state->data()->SetMixDuration("walk", "jump", 1);
  state->Play(0, "walk", true)->attachmentThreshold = 0.5f;
  Advance(0);
  const Ref<TrackEntry> jump = state->Play(0, "jump", true);

  // A quarter of the mix gives 10 + 0.25 * 10 = 12.5 for x. Jump does not key the scale, so it
  // goes back from 3 towards the setup value 1 and reaches 2.5. The mix is still below walk's
  // threshold of 0.5, so its attachment stays.
  Advance(0.25f);
  EXPECT_FLOAT_EQ(root.x, 12.5f);
  EXPECT_FLOAT_EQ(root.scaleX, 2.5f);
  EXPECT_EQ(face->attachment()->name(), "grin");
  EXPECT_EQ(jump->mixingFrom()->mixingTo(), jump);

  // Holding keeps the old animation at full strength under the new one, so the scale returns to 3
  // while x still moves on to 10 + 0.75 * 10 = 17.5.
  jump->holdPrevious = true;
  Advance(0.5f);
  EXPECT_FLOAT_EQ(root.x, 17.5f);
  EXPECT_FLOAT_EQ(root.scaleX, 3);
  EXPECT_EQ(face->attachment()->name(), "calm");

  Advance(0.5f);
  EXPECT_FLOAT_EQ(root.x, 20);
  EXPECT_FLOAT_EQ(root.scaleX, 1);
  EXPECT_FALSE(jump->mixingFrom());
}

TEST_F(PlaybackTest, InterruptingAMixDoesNotMakeThePoseJump) {
  state->data()->defaultMixDuration = 1;
  state->Play(0, "walk", true);
  Advance(0);
  state->Play(0, "jump", true);
  Advance(0.5f);
  // Two changes without a step between them. Neither animation keys position or scale, yet at the
  // start of the new mix the half mixed pose must still stand: x = 15 and scale 2.
  state->Play(0, "show", true);
  state->Play(0, "spin", true);
  Advance(0);
  EXPECT_FLOAT_EQ(root.x, 15);
  EXPECT_FLOAT_EQ(root.scaleX, 2);
}

TEST_F(PlaybackTest, HigherTracksLieOverLowerOnesAndFadeOutToThem) {
  state->Play(0, "walk", true);
  // Track 1 stays empty, so the state also has to cope with a gap.
  const Ref<TrackEntry> upper = state->Play(2, "jump", true);
  upper->alpha = 0.5f;
  Advance(0.1f);
  EXPECT_FLOAT_EQ(root.x, 15);

  // An additive entry adds its distance from the setup pose: 10 + 0.5 * (20 - 1) = 19.5.
  upper->mixBlend = MixBlend::Additive;
  Advance(0.1f);
  EXPECT_FLOAT_EQ(root.x, 19.5f);

  state->ClearTrack(0);
  // Without walk the sum starts from the setup value: 1 + 0.5 * 19 = 10.5. The second step shows
  // that the addition does not pile up from one application to the next.
  Advance(0.1f);
  Advance(0.1f);
  EXPECT_FLOAT_EQ(root.x, 10.5f);

  state->PlayEmptyOnAllTracks(1);
  Advance(1);
  Advance(0.1f);
  EXPECT_FLOAT_EQ(root.x, 1);
  EXPECT_FALSE(state->CurrentEntry(2));
}

TEST_F(PlaybackTest, AMixedRotationKeepsItsWayRoundUntilReset) {
  const Ref<TrackEntry> spin = state->Play(0, "spin", false);
  spin->alpha = 0.5f;
  Advance(0);
  // The key has passed from 160 to 200 and half of that is 100. Once the direction is forgotten,
  // 200 counts as the shorter turn of -160, and half of that is -80.
  Advance(1);
  EXPECT_FLOAT_EQ(root.rotation, 100);
  spin->ResetRotationDirections();
  Advance(0);
  EXPECT_FLOAT_EQ(root.rotation, -80);
}

TEST_F(PlaybackTest, NewsComesInOrderOfOccurrence) {
  state->Play(0, "walk", true);
  const Ref<TrackEntry> jump = state->Queue(0, "jump", false, 2);
  // Seven steps of 0.3 make 2.1 seconds, so jump, queued at 2, has run for 0.1.
  for (int i = 0; i < 7; ++i) Advance(0.3f);
  EXPECT_NEAR(jump->trackTime, 0.1f, 1e-4);
  // With a delay of 10 spin never starts before the tracks are cleared, so it is only heard as
  // disposed, without a start or an end.
  state->Queue(0, "spin", false, 10);
  for (int i = 0; i < 7; ++i) Advance(0.3f);
  state->ClearTracks();

  EXPECT_THAT(heard, ElementsAre("walk started", "walk step", "walk land", "walk completed",
                                 "walk step", "walk land", "walk completed", "walk interrupted",
                                 "jump started", "walk ended", "walk disposed", "jump land",
                                 "jump completed", "jump ended", "jump disposed", "spin disposed"));
}

TEST_F(PlaybackTest, AQueuedMixEndsAsTheEntryBeforeCompletes) {
  state->data()->defaultMixDuration = 0.25f;
  state->Play(0, "walk", true);
  Advance(1.5f);
  // Walk is 1.5 seconds in and completes its second round at 2. A mix of 0.25 has to start at 1.75
  // to end there. For the empty entry it is jump's length of 1, less the mix of 0.5 and the extra
  // 0.25.
  EXPECT_FLOAT_EQ(state->Queue(0, "jump", false, 0)->delay, 1.75f);
  EXPECT_FLOAT_EQ(state->QueueEmpty(0, 0.5f, -0.25f)->delay, 0.25f);

  // On an empty track the delay still counts. After 1.25 seconds spin is 0.25 in, at 160 + 0.25 *
  // 40 = 170.
  state->Queue(1, "spin", false, 1);
  Advance(0.5f);
  EXPECT_EQ(root.rotation, 0);
  Advance(0.75f);
  EXPECT_FLOAT_EQ(root.rotation, 170);
}

TEST_F(PlaybackTest, AListenerMayClearItsTrackAndDropTheState) {
  state->Play(0, "walk", true)->listeners.eventReached = [&](Ref<TrackEntry>, Ref<KeyedEvent>) {
    // The exchange empties `state` before the track is cleared, so the test's own reference goes
    // while the state is still at work. The check is needed because "land" is still delivered
    // after "step" has done this.
    if (state) std::exchange(state, nullptr)->ClearTrack(0);
  };
  Advance(0.8f);
  EXPECT_THAT(heard,
              ElementsAre("walk started", "walk step", "walk land", "walk ended", "walk disposed"));
}

TEST_F(PlaybackTest, AbuseIsRefused) {
  EXPECT_THROW(state->Play(-1, "walk", true), Exception);
  EXPECT_THROW(state->Play(INT32_MAX, "walk", true), Exception);
  EXPECT_THROW(state->Play(0, "fly", true), ArgumentException);

  const Ref<TrackEntry> walk = state->Play(0, "walk", true);
  // Steps that are not finite must pass without an exception.
  for (const float step : {NAN, INFINITY, -INFINITY}) Advance(step);
  walk->Reset();
  EXPECT_THROW(Advance(0), NullReferenceException);

  state->listeners = {};
  // Each start plays the animation again from inside its own news, which would never come to an
  // end, so the state has to break it off with an exception.
  state->listeners.started = [&](Ref<TrackEntry>) { state->Play(1, "jump", false); };
  EXPECT_THROW(state->Play(1, "jump", false), InvalidOperationException);
}

}  // namespace
}  // namespace kr::skeletal
