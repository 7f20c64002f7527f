#include "platform/engine/media/audio_source.h"
#include "platform/engine/media/video_player.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using Media = EngineTest;

TEST_F(Media, ASoundPlaysForItsLengthUnlessTheListenerIsPaused) {
  const auto source = GameObject::Create()->AddComponent<AudioSource>();
  source->clip = AudioClip::Create("Beep", 100, 2, 100);
  source->Play();
  StepSeconds(0.5);
  AudioListener::paused() = true;
  StepSeconds(2);
  EXPECT_EQ(source->time(), 0.5f);
  AudioListener::paused() = false;
  StepSeconds(0.5);
  EXPECT_FALSE(source->isPlaying());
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
  player->Play();
  Step();

  player->clip = New<VideoClip>();
  player->clip->frameCount = 3;
  player->Play();
  StepSeconds(1);
  EXPECT_EQ(heard, "error prepared started 1 2 end");
}

}  // namespace
}  // namespace kr
