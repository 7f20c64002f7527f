/*
 * Plays baked vertex animations frame by frame and tells from the shown mesh which baked frame was
 * picked. The fixture builds clips, one player over them and a way to add more players, which
 * share the clip objects but have a model each. A case sets a time, speed or queue, steps the
 * engine, and then reads the mesh or the current clip, since the choice is made in the step.
 */
#include <gmock/gmock.h>

#include "framework/components/baked/baked_animation_player.h"
#include "framework/components/baked/sequence_play_animation_component.h"
#include "platform/engine/rendering/components/mesh_filter.h"
#include "platform/engine/rendering/meshes/mesh.h"
#include "platform/engine/scene/game_object.h"
#include "support/engine_test.h"

namespace kr {
namespace {

class BakedAnimationTest : public EngineTest {
 protected:
  /// Ten frames a second; a frame's first vertex has its index as x.
  static Ref<BakedAnimationClip> Clip(const String& name, int frames, bool loop = true) {
    auto clip = New<BakedAnimationClip>();
    clip->clipName = name;
    clip->fps = 10;
    clip->loop = loop;
    clip->frames = Array<Ref<BakedFrameInfo>>::OfLength(frames);
    for (int i = 0; i < frames; ++i) {
      clip->frames.Set(i, New<BakedFrameInfo>());
      clip->frames[i]->vertices = Array<Vector3>::Of({{static_cast<float>(i), 0, 0}, {}, {}});
    }
    return clip;
  }

  Ref<BakedAnimationPlayer> AddPlayer() const {
    const auto object = GameObject::Create();
    object->AddComponent<MeshFilter>();
    auto added = object->AddComponent<BakedAnimationPlayer>();
    added->clips = clips;
    added->model = New<BakedAnimationModel>();
    added->model->triangles = Array<int>::Of({0, 1, 2});
    return added;
  }

  static Ref<Mesh> Shown(const Ref<BakedAnimationPlayer>& by) {
    return by->GetComponent<MeshFilter>()->sharedMesh();
  }

  // Must stand before the player, whose initializer reads this list. The second "loop" has one
  // frame and would show 0 throughout, so the cases also prove that the first clip of a name wins.
  Array<Ref<BakedAnimationClip>> clips = Array<Ref<BakedAnimationClip>>::Of(
      {Clip("loop", 10), nullptr, Clip("once", 10, false), Clip("empty", 0), Clip("loop", 1)});
  Ref<BakedAnimationPlayer> player = AddPlayer();
};

TEST_F(BakedAnimationTest, TimeWrapsOrClampsAndAClipWithoutFramesChangesNothing) {
  // At ten frames a second 1.35 s is frame 13, which wraps to 3, and -0.25 s is frame -2.5, taken
  // as -2 and wrapped to 8. The rows share one player, so "empty" and "unknown" expect the 9 left
  // by the row before them; keep the order.
  const std::tuple<const char*, float, float> cases[] = {
      {"loop", 1.35f, 3}, {"loop", 2.05f, 0}, {"loop", -0.25f, 8}, {"once", -3, 0},
      {"once", 7, 9},     {"empty", 0, 9},    {"unknown", 0, 9},   {"loop", 0.15f, 1}};
  for (const auto& [name, time, frame] : cases) {
    player->Play(name, time);
    Step();
    EXPECT_EQ(Shown(player)->vertices()[0].x, frame) << name << " at " << time;
  }
}

TEST_F(BakedAnimationTest, ASpeedFactorLastsUntilTheNextPlay) {
  Step();
  clips[0]->speed = 1.5f;
  player->SetRuntimeClipSpeed("loop", 2);
  player->SetRuntimeClipSpeed("unknown", 2);
  // Ten frames at 10 a second last 1 s, divided by the clip's 1.5 times the factor 2.
  EXPECT_FLOAT_EQ(player->GetRuntimeClipLength("loop"), 1.f / 3);
  EXPECT_EQ(player->GetRuntimeClipSpeed("unknown"), 1);
  // A misspelt name is told of, once, by the name.
  EXPECT_THAT(log.Lines(LogType::Warning), testing::ElementsAre(testing::HasSubstr("\"unknown\"")));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());

  // Playing the current clip again drops the factor and reads the clip afresh: at 20 frames a
  // second and no longer looping, 0.5 s and a step of a tenth at 1.5 hold the last frame.
  clips[0]->fps = 20;
  clips[0]->loop = false;
  player->Play("loop", 0.5f);
  EXPECT_EQ(player->GetRuntimeClipSpeed("loop"), 1.5f);
  StepSeconds(0.1);
  EXPECT_EQ(Shown(player)->vertices()[0].x, 9);
}

TEST_F(BakedAnimationTest, PlayersShareMeshesAndRebuildThemDespiteABrokenOne) {
  const auto second = AddPlayer();
  StepSeconds(0.15);
  EXPECT_EQ(Shown(player).get(), Shown(second).get());

  BakedAnimationUpdateFacade::ClearAllMesh();
  Step();
  EXPECT_FALSE(Shown(second));
  // Index 99 has no vertex among the three. The first player alone has this model, and its failure
  // must not keep the second from getting a mesh.
  player->model->triangles = Array<int>::Of({0, 1, 99});
  StepSeconds(0.1);
  EXPECT_TRUE(Shown(second));
}

TEST_F(BakedAnimationTest, ASequenceGoesRoundItsQueue) {
  const auto sequence = player->gameObject()->AddComponent<SequencePlayAnimationComponent>();
  sequence->player = player;
  // Two rounds of a one-second clip make 2 s an action, so 1.8 s is still inside it and the next
  // 0.2 s ends it.
  sequence->cyclePerAction = 2;
  sequence->animationQueue = Array<String>::OfLength(0);
  Step(2);
  sequence->animationQueue = Array<String>::Of({"once", "loop"});
  for (const char* expected : {"once", "loop", "once"}) {
    StepSeconds(1.8);
    EXPECT_EQ(player->currentClip()->clipName, expected);
    StepSeconds(0.2);
  }
}

}  // namespace
}  // namespace kr
