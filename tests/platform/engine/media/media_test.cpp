/*
 * Drives audio sources, the listener, mixers and video players through simulated frames and checks
 * what they report afterwards. Playback moves on only when a test steps the engine, so the tests
 * step by fractions of a clip's length and then read time, state or recorded events. The
 * listener's pause flag and the time scale are shared by the whole engine, so a test that changes
 * one affects everything it steps afterwards. Film tests share a fixture that records the player's
 * events.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/media/audio_listener.h"
#include "platform/engine/media/audio_mixer.h"
#include "platform/engine/media/audio_source.h"
#include "platform/engine/media/video_player.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using Media = EngineTest;

TEST_F(Media, ASoundPlaysForItsLengthUnlessTheListenerIsPaused) {
  const auto source = GameObject::Create()->AddComponent<AudioSource>();
  // 100 samples at 100 a second last one second, whatever the number of channels.
  source->clip = AudioClip::Create("Beep", 100, 2, 100);
  source->Play();
  StepSeconds(0.5);
  AudioListener::paused() = true;
  StepSeconds(2);
  // Only the half second before the pause counts; the two paused seconds leave the position where
  // it was.
  EXPECT_EQ(source->time(), 0.5f);
  AudioListener::paused() = false;
  StepSeconds(0.5);
  EXPECT_FALSE(source->isPlaying());
  // Four values are two samples of two channels, so a read from 99 would also need sample 100, one
  // past the end.
  EXPECT_THROW(source->clip->GetSamples(Array<float>::OfLength(4), 99),
               ArgumentOutOfRangeException);
}

TEST_F(Media, AFilmRaisesItsEventsInOrder) {
  std::string heard;
  const auto player = GameObject::Create()->AddComponent<VideoPlayer>();
  player->errorReceived += [&](Ref<VideoPlayer>, String) { heard += "error "; };
  player->prepareCompleted += [&](Ref<VideoPlayer>) { heard += "prepared "; };
  player->started += [&](Ref<VideoPlayer>) { heard += "started "; };
  player->frameReady +=
      [&](Ref<VideoPlayer>, int64_t frame) { heard += std::to_string(frame) + " "; };
  player->loopPointReached += [&](Ref<VideoPlayer>) { heard += "end"; };
  // With no clip set, this first call yields the error event and nothing else; the handlers stay
  // subscribed for the second attempt.
  player->Play();
  Step();

  player->clip = New<VideoClip>();
  player->clip->frameCount = 3;
  player->Play();
  StepSeconds(1);
  // Frame 0 is not announced. The last entry has no trailing space, so the comparison also shows
  // that nothing is raised after the end and that the end comes once.
  EXPECT_EQ(heard, "error prepared started 1 2 end");
}

// Each case plays a one-second clip from a call, then reads the source at the stated times.
struct SourceCase {
  const char* name;
  // Runs after the clip is set, and may make several calls in a row, since the result of their
  // order is what some cases test.
  std::function<void(AudioSource&)> start;
  std::vector<std::pair<double, bool>> playingAt;  // Seconds after the start, and isPlaying.
};

TEST_F(Media, ASourceStartsAndStopsOnTheClock) {
  // In the scheduled case the one-second clip runs from 0.5 to 1.5, so it is silent at 0.25, heard
  // at 0.75 and over by 1.75.
  const std::vector<SourceCase> cases = {
      {"delayed", [](AudioSource& s) { s.PlayDelayed(0.5f); }, {{0.25, false}, {0.75, true}}},
      {"scheduled",
       [](AudioSource& s) { s.PlayScheduled(Time::realtime() + 0.5); },
       {{0.25, false}, {0.75, true}, {1.75, false}}},
      {"a past time starts at once",
       [](AudioSource& s) { s.PlayScheduled(Time::realtime() - 1); },
       {{0.1, true}}},
      {"stopped before it starts",
       [](AudioSource& s) {
         s.PlayDelayed(0.5f);
         // Stopping also cancels a start that is still pending; otherwise the clip would be
         // playing at the one-second check.
         s.Stop();
       },
       {{1, false}}},
      {"unpaused",
       [](AudioSource& s) {
         s.Play();
         s.Pause();
         s.UnPause();
       },
       {{0.5, true}}},
      {"unpause without a pause does nothing",
       [](AudioSource& s) {
         s.Play();
         s.Stop();
         // Only a pause can be undone this way; a stopped source must not start again.
         s.UnPause();
       },
       {{0.1, false}}},
  };
  for (const SourceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto source = GameObject::Create()->AddComponent<AudioSource>();
    // Leaves the call under test as the only thing that can start the source.
    source->playOnAwake = false;
    source->clip = AudioClip::Create("Beep", 100, 1, 100);
    c.start(*source);
    // The listed times count from the start, while StepSeconds moves on from now, so the time
    // already stepped is subtracted: 0.25, 0.75 and 1.75 become steps of 0.25, 0.5 and 1.
    double done = 0;
    for (const auto& [seconds, playing] : c.playingAt) {
      StepSeconds(seconds - done);
      done = seconds;
      EXPECT_EQ(source->isPlaying(), playing) << seconds;
    }
  }
}

TEST_F(Media, APauseKeepsTheTimeAndSamplesFollowIt) {
  const auto source = GameObject::Create()->AddComponent<AudioSource>();
  source->clip = AudioClip::Create("Beep", 1000, 2, 1000);
  // Positions count samples per channel: 250 of 1000 is a quarter of a second even though the clip
  // has two channels.
  source->setTimeSamples(250);
  EXPECT_FLOAT_EQ(source->time(), 0.25f);
  source->Play();
  StepSeconds(0.25);
  source->Pause();
  const int paused = source->timeSamples();
  StepSeconds(0.25);
  EXPECT_EQ(source->timeSamples(), paused);
  EXPECT_GT(paused, 250);
  source->UnPause();
  StepSeconds(0.1);
  EXPECT_GT(source->timeSamples(), paused);

  source->setSpatialBlend(2);
  source->setPriority(-3);
  source->setMinDistance(-1);
  // Values outside the range are clamped to its nearest end rather than refused.
  EXPECT_EQ(source->spatialBlend(), 1);
  EXPECT_EQ(source->priority(), 0);
  EXPECT_EQ(source->minDistance(), 0);
}

TEST_F(Media, AOneShotSoundsOverTheClipWithoutMovingIt) {
  std::vector<int> heard;
  const auto source = GameObject::Create()->AddComponent<AudioSource>();
  const auto shot =
      AudioClip::Create("Click", 10, 1, 100, nullptr, [&](int at) { heard.push_back(at); });
  // Drops the data so that the one-shot has to load it again, which the load state below confirms.
  shot->UnloadAudioData();
  source->PlayOneShot(shot);
  // The position callback ran once in all, for the start of the clip.
  EXPECT_EQ(heard, std::vector<int>{0});
  EXPECT_EQ(shot->loadState(), AudioDataLoadState::Loaded);
  // A one-shot does not count as the source's own playback, so neither the playing state nor the
  // time changes.
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), 0);
  EXPECT_THROW(source->PlayOneShot(nullptr), ArgumentNullException);
}

TEST_F(Media, AMixerMovesToItsSnapshotsOverTime) {
  package.Write(std::string(BuiltInResources::kFileName),
                BundleFile::Pack({{"mixer.asset", R"({"$type": "Engine.Audio.AudioMixer",
      "values": [{"name": "volume", "value": 0}, {"name": "echo", "value": 5}],
      "snapshots": [{"name": "Loud", "values": [{"name": "volume", "value": 1}]},
                    {"name": "Quiet", "values": [{"name": "volume", "value": -1}]}]})"}}));
  const auto mixer = BuiltInResources::Load<AudioMixer>("mixer");
  ASSERT_TRUE(mixer);
  // Fails the test if the mixer does not know the name, so a missing value cannot pass as 0.
  const auto read = [&](const char* name) {
    float value = 0;
    EXPECT_TRUE(mixer->GetFloat(name, value));
    return value;
  };
  const auto loud = mixer->FindSnapshot("Loud");
  const auto quiet = mixer->FindSnapshot("Quiet");
  loud->TransitionTo(1);
  StepSeconds(0.5);
  // Halfway through a one-second move from 0 to 1. The tolerance allows for whole frames; past the
  // end the value is exactly the snapshot's.
  EXPECT_NEAR(read("volume"), 0.5, 0.05);
  StepSeconds(1);
  EXPECT_EQ(read("volume"), 1);

  // Three parts loud to one part quiet meet at a half, and what neither names stays put.
  mixer->TransitionToSnapshots(Array<Ref<AudioMixerSnapshot>>::Of({loud, quiet}),
                               Array<float>::Of({3, 1}), 0);
  // The weights are divided by their sum: (3 * 1 + 1 * -1) / 4 = 0.5. A duration of 0 applies the
  // mix at once, with no frame stepped.
  EXPECT_EQ(read("volume"), 0.5);
  EXPECT_EQ(read("echo"), 5);
  EXPECT_THROW(mixer->TransitionToSnapshots(Array<Ref<AudioMixerSnapshot>>::Of({loud}),
                                            Array<float>::Of({1, 1}), 0),
               ArgumentException);

  // A stopped game stops a mixer on the normal clock, but not one on the unscaled clock.
  Time::setTimeScale(0);
  for (const auto mode : {AudioMixerUpdateMode::Normal, AudioMixerUpdateMode::UnscaledTime}) {
    mixer->updateMode = mode;
    // Gives both modes the same starting point, as the mixer keeps its values from one pass to the
    // next.
    mixer->SetFloat("volume", 0);
    loud->TransitionTo(1);
    StepSeconds(2);
    EXPECT_EQ(read("volume"), mode == AudioMixerUpdateMode::Normal ? 0 : 1);
  }
  // The scale belongs to the engine and not to the mixer, so it is put back to normal speed.
  Time::setTimeScale(1);
}

TEST_F(Media, AClearedMixerValueGoesBackToWhatWasAuthored) {
  package.Write(std::string(BuiltInResources::kFileName),
                BundleFile::Pack({{"mixer.asset", R"({"$type": "Engine.Audio.AudioMixer",
      "values": [{"name": "volume", "value": 2}],
      "groups": [{"name": "Music"}, {"name": "Sound"}, {"name": "Music Echo"}],
      "snapshots": [{"name": "Loud", "values": [{"name": "volume", "value": 8}]}]})"}}));
  const auto mixer = BuiltInResources::Load<AudioMixer>("mixer");
  ASSERT_TRUE(mixer);
  float value = 0;
  mixer->SetFloat("volume", 5);
  mixer->SetFloat("volume", 6);
  // Clearing goes straight back to the authored 2, not to the 5 that was set before the 6.
  EXPECT_TRUE(mixer->ClearFloat("volume"));
  EXPECT_TRUE(mixer->GetFloat("volume", value));
  EXPECT_EQ(value, 2);
  // A move under way stops, or it would write over the cleared value on the next frame.
  mixer->FindSnapshot("Loud")->TransitionTo(1);
  StepSeconds(0.5);
  EXPECT_TRUE(mixer->ClearFloat("volume"));
  StepSeconds(1);
  EXPECT_TRUE(mixer->GetFloat("volume", value));
  EXPECT_EQ(value, 2);
  // A name the mixer does not have is reported by the result and not by an exception.
  EXPECT_FALSE(mixer->ClearFloat("pitch"));

  const struct {
    const char* text;
    std::vector<std::string> names;
  } searches[] = {
      {"Music", {"Music", "Music Echo"}}, {"", {"Music", "Sound", "Music Echo"}}, {"Voice", {}}};
  for (const auto& search : searches) {
    // Matches come in the order in which the groups were authored, and a text found in no name
    // gives an array of length 0.
    const auto groups = mixer->FindMatchingGroups(search.text);
    std::vector<std::string> names;
    for (int i = 0; i < groups.length(); ++i) {
      EXPECT_EQ(groups[i]->mixer(), mixer);
      names.push_back(groups[i]->name().text());
    }
    EXPECT_EQ(names, search.names) << search.text;
  }
}

TEST_F(Media, TheListenerHearsSilenceOfTheAskedLength) {
  // A spectrum needs a power of two from 64 to 8192: 100 is no power of two, 32 is too short and
  // 16384 too long. Plain output takes each of these lengths.
  const struct {
    int length;
    bool spectrumFits;
  } cases[] = {{64, true}, {8192, true}, {256, true}, {100, false}, {32, false}, {16384, false}};
  for (const auto& c : cases) {
    const auto output = Array<float>::OfLength(c.length);
    // Starts from ones, so that the zeros found afterwards must have been written by the call.
    std::ranges::fill(output.span(), 1.0f);
    AudioListener::GetOutputData(output, 0);
    EXPECT_TRUE(std::ranges::all_of(output.span(), [](float v) { return v == 0; })) << c.length;

    const auto spectrum = Array<float>::OfLength(c.length);
    std::ranges::fill(spectrum.span(), 1.0f);
    if (c.spectrumFits) {
      AudioListener::GetSpectrumData(spectrum, 0, SpectrumWindow::Hanning);
      EXPECT_TRUE(std::ranges::all_of(spectrum.span(), [](float v) { return v == 0; }));
    } else {
      EXPECT_THROW(AudioListener::GetSpectrumData(spectrum, 0, SpectrumWindow::Hanning),
                   ArgumentException)
          << c.length;
    }
  }
  EXPECT_THROW(AudioListener::GetOutputData(nullptr, 0), ArgumentNullException);
}

// Gives each film test a three-second clip, 30 frames at 10 a second, and records what its player
// raises. The handlers capture the fixture and only append or count, so a test that plays twice
// has to clear the records itself.
class Films : public EngineTest {
 protected:
  Films() {
    player->clip = New<VideoClip>();
    player->clip->frameCount = 30;
    player->clip->frameRate = 10;
    player->frameReady += [&](Ref<VideoPlayer>, int64_t frame) { frames.push_back(frame); };
    player->frameDropped += [&](Ref<VideoPlayer>) { ++dropped; };
    player->errorReceived += [&](Ref<VideoPlayer>, String error) { errors += error.text(); };
  }

  // Initialized after the engine in the base class and before the constructor body, which already
  // needs the player to set its clip and subscribe.
  const Ref<VideoPlayer> player = GameObject::Create()->AddComponent<VideoPlayer>();
  std::vector<int64_t> frames;
  int dropped = 0;
  std::string errors;
};

TEST_F(Films, APausedFilmStepsAFrameAtATime) {
  player->Prepare();
  // Preparing finishes with the next engine frame, and until then there is no frame to step from.
  EXPECT_FALSE(player->canStep());
  Step();
  ASSERT_TRUE(player->canStep());
  player->StepForward();
  player->StepForward();
  // Both frames arrive inside the calls themselves, without an engine step.
  EXPECT_EQ(frames, (std::vector<int64_t>{1, 2}));
  EXPECT_EQ(player->frame(), 2);
  player->setFrame(29);
  Step();
  // Frame 29 is the last of 30, so this step has nowhere to go: the position stays and no event is
  // raised. The seek raised no frame event either.
  player->StepForward();
  EXPECT_EQ(player->frame(), 29);
  EXPECT_EQ(frames.size(), 2u);
}

TEST_F(Films, ASlowFrameDropsFramesOnlyWhenSkippingIsOn) {
  for (const bool skip : {true, false}) {
    SCOPED_TRACE(skip);
    // Both passes share one player and one set of records, so the second would otherwise count the
    // events of the first.
    frames.clear();
    dropped = 0;
    player->skipOnDrop = skip;
    player->Stop();
    player->Play();
    Step(2);
    // One frame of half a second covers five film frames. With skipping on, the film jumps to
    // frame 5 and raises a single drop event for the whole jump; with it off, it shows frame 1 and
    // falls behind.
    Step(1, 0.5);
    EXPECT_EQ(dropped, skip ? 1 : 0);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.back(), skip ? 5 : 1);
  }
}

TEST_F(Films, AFilmAtAnAddressCannotBeDecoded) {
  player->source = VideoSource::Url;
  player->url = "file:///film.mp4";
  player->Play();
  Step();
  // Messages are joined without a separator, so equality also shows that the error came only once.
  EXPECT_EQ(errors, "The video player cannot decode a film from an address.");
  EXPECT_FALSE(player->isPrepared());
}

TEST_F(Media, ASourceCanOutlastAPausedListenerAndStopOnTheClock) {
  const auto source = GameObject::Create()->AddComponent<AudioSource>();
  source->clip = AudioClip::Create("Hum", 400, 1, 100);
  source->ignoreListenerPause = true;
  source->Play();
  AudioListener::paused() = true;
  StepSeconds(1);
  AudioListener::paused() = false;
  // The second that passed under the paused listener counts in full for this source.
  EXPECT_NEAR(source->time(), 1, 0.05);

  // The clip lasts four seconds, so the stop within the next 0.75 seconds can come only from the
  // scheduled end.
  source->SetScheduledEndTime(Time::realtime() + 0.5);
  StepSeconds(0.25);
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(0.5);
  EXPECT_FALSE(source->isPlaying());

  source->Play();
  source->mute = true;
  // A muted source goes on playing but gives no sound, which is what counts as virtual here.
  EXPECT_TRUE(source->isVirtual());
  source->mute = false;
  EXPECT_FALSE(source->isVirtual());
  source->Stop();
  // The delay is counted at 44100 samples a second, so it is one second. At the clip's own rate of
  // 100 it would be 441 seconds.
  source->PlayAfterSamples(44100);
  EXPECT_FALSE(source->isPlaying());
  StepSeconds(1.1);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Media, AClipPlayedAtAPointTakesItsObjectAwayWhenItEnds) {
  const auto clip = AudioClip::Create("Bang", 50, 1, 100);
  AudioSource::PlayClipAtPoint(clip, {1, 2, 3});
  // The call returns nothing to hold, so the object is looked up by its name, and while the
  // half-second clip still plays.
  const auto object = GameObject::Find("One shot audio");
  ASSERT_TRUE(object);
  EXPECT_EQ(object->transform()->position(), Vector3(1, 2, 3));
  EXPECT_TRUE(object->GetComponent<AudioSource>()->isPlaying());
  StepSeconds(1);
  // The reference keeps the object readable after the engine has destroyed it.
  EXPECT_TRUE(object->isDestroyed());
  EXPECT_THROW(AudioSource::PlayClipAtPoint(nullptr, {}), ArgumentNullException);
}

TEST_F(Media, CustomCurvesAndSpatializerValuesAreKeptApartFromTheCaller) {
  const auto source = GameObject::Create()->AddComponent<AudioSource>();
  source->setSpatialBlend(0.25f);
  // With no custom curve set, the curve is flat at the plain value.
  EXPECT_EQ(source->GetCustomCurve(AudioSourceCurveType::SpatialBlend)->Evaluate(0.5f), 0.25f);
  const auto rolloff = AnimationCurve::Linear(0, 1, 10, 0);
  source->SetCustomCurve(AudioSourceCurveType::CustomRolloff, rolloff);
  // The source took its own copy, so this key reaches only the caller's curve and the source still
  // has two. Setting a rolloff curve also switches the rolloff mode to custom.
  rolloff->AddKey({5, 9});
  EXPECT_EQ(source->rolloffMode, AudioRolloffMode::Custom);
  EXPECT_EQ(source->GetCustomCurve(AudioSourceCurveType::CustomRolloff)->length(), 2);
  EXPECT_THROW(source->GetCustomCurve(static_cast<AudioSourceCurveType>(9)),
               ArgumentOutOfRangeException);

  float value = 1;
  EXPECT_TRUE(source->SetSpatializerFloat(3, 0.5f));
  EXPECT_TRUE(source->GetSpatializerFloat(3, value));
  EXPECT_EQ(value, 0.5f);
  // The constant is the number of slots, so as an index it is the first one out of range.
  EXPECT_FALSE(source->SetSpatializerFloat(AudioSource::kSpatializerFloats, 1));
  EXPECT_FALSE(source->GetSpatializerFloat(-1, value));
  // A failed read still writes to its argument, replacing the earlier 0.5 with 0.
  EXPECT_EQ(value, 0);
}

TEST_F(Media, AClipLoadsInTheBackgroundByTheNextFrame) {
  const auto clip = AudioClip::Create("Tune", 100, 1, 100, true);
  EXPECT_EQ(clip->loadType, AudioClipLoadType::Streaming);
  clip->preloadAudioData = false;
  // Without its data the clip has something to load; one that is already loaded would be ready at
  // once.
  clip->UnloadAudioData();
  clip->loadInBackground = true;
  EXPECT_FALSE(clip->isReadyToPlay());
  // True means that loading has begun, not that it is done; the state changes when the next frame
  // runs.
  EXPECT_TRUE(clip->LoadAudioData());
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loading);
  Step();
  EXPECT_EQ(clip->loadState(), AudioDataLoadState::Loaded);
  EXPECT_EQ(New<AudioClip>()->loadState(), AudioDataLoadState::Loaded);
}

TEST_F(Films, TrackSourcesFollowTheFilmAndItsClockCanBeTheScripts) {
  const auto sound = player->gameObject()->AddComponent<AudioSource>();
  // Keeps the sound from starting by itself, so that only the film can start it.
  sound->playOnAwake = false;
  sound->clip = AudioClip::Create("Score", 1000, 1, 100);
  player->SetTargetAudioSource(0, sound);
  player->Play();
  Step();
  EXPECT_TRUE(sound->isPlaying());
  player->Pause();
  // Pausing the film reaches its sound within the call, with no frame in between.
  EXPECT_FALSE(sound->isPlaying());
  player->Stop();
  EXPECT_EQ(sound->time(), 0);
  EXPECT_THROW(player->EnableAudioTrack(VideoPlayer::kMostControlledTracks, true),
               IndexOutOfRangeException);

  player->timeReference = VideoTimeReference::ExternalTime;
  player->sendFrameReadyEvents = false;
  // The first run may have recorded frames while events were still on.
  frames.clear();
  player->Play();
  Step();
  StepSeconds(1);
  // Under an external clock a second of engine time moves nothing; the film follows only
  // externalReferenceTime.
  EXPECT_EQ(player->time(), 0);
  player->externalReferenceTime = 0.5;
  Step();
  EXPECT_NEAR(player->time(), 0.5, 1e-9);
  EXPECT_EQ(player->clockTime(), 0.5);
  EXPECT_TRUE(frames.empty());
}

TEST_F(Films, UnderTheGamesTimeTheSourceDecidesWhetherTheTimeScaleCounts) {
  player->timeReference = VideoTimeReference::InternalTime;
  Time::setTimeScale(0);
  for (const VideoTimeSource source : {VideoTimeSource::GameTime, VideoTimeSource::AudioDspTime}) {
    SCOPED_TRACE(static_cast<int>(source));
    player->timeSource = source;
    player->Stop();
    player->Play();
    // The first frame goes to preparing the film, so the eight that follow are the ones that count
    // towards its time.
    Step();
    Step(8);
    // At a time scale of 0 game time stands still, while the audio clock still gains eight full
    // frames.
    EXPECT_NEAR(player->time(), source == VideoTimeSource::GameTime ? 0 : 8 * kFrameSeconds, 1e-9);
  }
}

TEST_F(Films, ASeekEndsAtTheNextFrameAndASlowFrameResyncsTheClock) {
  std::string heard;
  player->seekCompleted += [&](Ref<VideoPlayer>) { heard += "sought "; };
  player->clockResynced += [&](Ref<VideoPlayer>, double) { heard += "resynced "; };
  player->Play();
  Step();
  player->setTime(2);
  // The seek does not report from inside setTime, so a script has to wait a frame for the event.
  EXPECT_EQ(heard, "");
  Step();
  EXPECT_EQ(heard, "sought ");
  EXPECT_NEAR(player->time(), 2, 0.05);
  // A frame twice as long as the engine's maximum step cannot be followed in full, so the clock is
  // set anew and says so.
  Step(1, Time::maximumDeltaTime() * 2);
  EXPECT_EQ(heard, "sought resynced ");
}

}  // namespace
}  // namespace kr
