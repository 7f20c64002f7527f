// A skeleton file comes in a downloaded bundle and may be any text at all. Reading one either gives
// the skeleton's data or throws the invalid-data exception. What is read must then pose, animate
// and turn into vertices as a game's first frames do, which is where a bad index or count in the
// file would show.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/exception.h"
#include "platform/packages/skeletal/animation/animation.h"
#include "platform/packages/skeletal/loading/atlas_reader.h"
#include "platform/packages/skeletal/loading/skeleton_reader.h"
#include "platform/packages/skeletal/mesh/mesh_generator.h"
#include "platform/packages/skeletal/mesh/mesh_planning.h"
#include "platform/packages/skeletal/pose/skeleton.h"

namespace kr::skeletal {
namespace {

// Regions for the images that the seeds name; one of them lies turned on its page.
constexpr char kAtlas[] = R"({"pages": [{"name": "page", "width": 64, "height": 64, "regions": [
  {"name": "block", "width": 1, "height": 1}, {"name": "calm", "y": 2, "width": 2, "height": 2},
  {"name": "grin", "x": 4, "y": 2, "width": 2, "height": 2},
  {"name": "flag", "x": 2, "y": 0, "width": 2, "height": 2},
  {"name": "arm", "x": 8, "y": 8, "width": 8, "height": 4, "rotated": true,
   "offsetX": 1, "offsetY": 2, "originalWidth": 10, "originalHeight": 8}]}]})";

/// Enough to reach every timeline of a file; more would only repeat the same work.
constexpr int kAnimationsPlayed = 4;

std::span<const Ref<Atlas>> Atlases() {
  static const std::array<Ref<Atlas>, 1> atlases{ReadAtlas(kAtlas)};
  return atlases;
}

void Draw(const Ref<Skeleton>& skeleton, const Ref<RendererInstruction>& instruction,
          MeshGenerator& generator) {
  skeleton->RecomputeWorldTransform();
  PlanSingleSubmesh(instruction, skeleton, nullptr);
  generator.Build(instruction, true);
}

void Play(const Ref<SkeletonData>& data) {
  const auto skeleton = New<Skeleton>(data);
  const auto instruction = New<RendererInstruction>();
  const auto generator = New<MeshGenerator>();
  skeleton->ResetToSetup();
  Draw(skeleton, instruction, *generator);

  const auto events = NewListOf<KeyedEvent>();
  constexpr std::array blends{MixBlend::OverSetup, MixBlend::OverCurrent,
                              MixBlend::OverCurrentOnceKeyed, MixBlend::Additive};
  int played = 0;
  for (const Ref<Animation>& animation : data->animations->view()) {
    if (played++ == kAnimationsPlayed) break;
    const float duration = animation->duration;
    const std::array times{0.f, duration / 3, duration / 2, duration, duration + 0.25f};
    float lastTime = -1;
    for (size_t i = 0; i < times.size(); ++i) {
      animation->Apply(skeleton, lastTime, times[i], i % 2 == 1, events, i == 2 ? 0.5f : 1,
                       blends[i % blends.size()], i == 3 ? MixDirection::Out : MixDirection::In);
      Draw(skeleton, instruction, *generator);
      lastTime = times[i];
    }
    events->Clear();
  }
  for (const Ref<Skin>& skin : data->skins->view()) {
    skeleton->ChangeSkin(skin);
    skeleton->ResetSlotsToSetup();
    Draw(skeleton, instruction, *generator);
  }
  float left, bottom, width, height;
  Array<float> buffer;
  skeleton->ComputeBounds(left, bottom, width, height, buffer);
}

void Check(std::string_view text, std::span<const Ref<Atlas>> atlases) {
  Ref<SkeletonData> data;
  try {
    data = ReadSkeleton(text, atlases);
  } catch (const InvalidDataException&) {
    return;
  }
  Play(data);
}

}  // namespace
}  // namespace kr::skeletal

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // With atlases the images are looked up and measured; without, only the motion is read.
  kr::skeletal::Check(text, kr::skeletal::Atlases());
  kr::skeletal::Check(text, {});
  return 0;
}
