#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "platform/packages/skeletal/components/animated_skeleton.h"
#include "platform/packages/skeletal/loading/skeleton_reader.h"
#include "platform/packages/skeletal/long_chain.h"
#include "platform/packages/skeletal/pose/skeleton.h"
#include "platform/packages/skeletal/puppet.h"
#include "support/compare.h"

namespace kr::skeletal {
namespace {

double ReadAndReskin(const std::string& text) {
  const auto skeleton = New<Skeleton>(ReadSkeleton(text));
  skeleton->ChangeSkin(skeleton->data()->defaultSkin);
  Keep(skeleton.get());
  return skeleton->bones->count();
}

/// One file of 4,000 parts against four of 1,000: a ratio near 1 is work in proportion to the
/// parts, and one near 4 is work that grows with their square.
void CompareSizes() {
  const std::string large = LongChain(4000);
  const std::string small = LongChain(1000);
  const auto ours = [&] { return ReadAndReskin(large); };
  const auto reference = [&] {
    double parts = 0;
    for (int file = 0; file < 4; ++file) parts += ReadAndReskin(small);
    return parts;
  };
  Compare("skeleton.read_per_part", ours, reference, 5);
}

/// A skin change of a skeleton of 4,000 parts against those of four of 1,000, the files read
/// beforehand: reading would hide a change whose work grows with the square of the parts.
void CompareSkinChanges() {
  const auto skeletonOf = [](int parts) { return New<Skeleton>(ReadSkeleton(LongChain(parts))); };
  const Ref<Skeleton> large = skeletonOf(4000);
  const std::vector<Ref<Skeleton>> small = {skeletonOf(1000), skeletonOf(1000), skeletonOf(1000),
                                            skeletonOf(1000)};
  const auto reskin = [](const Ref<Skeleton>& skeleton) {
    skeleton->ChangeSkin(Ref<Skin>());
    skeleton->ChangeSkin(skeleton->data()->defaultSkin);
    return skeleton->slots->count();
  };
  const auto ours = [&] { return static_cast<double>(reskin(large)); };
  const auto reference = [&] {
    double parts = 0;
    for (const Ref<Skeleton>& skeleton : small) parts += reskin(skeleton);
    return parts;
  };
  Compare("skeleton.skin_per_part", ours, reference, 20);
}

/// A scene of 800 animated skeletons made and ended against four of 200, the scripts holding each
/// skeleton's state as they do once they have read it: a skeleton's end that looks at every other
/// one, or at every object of the engine, would grow with the square of the skeletons.
void CompareTeardowns() {
  const Ref<SkeletonDataAsset> asset = NewPuppetAsset();
  const auto makeAndEnd = [&](int count) {
    std::vector<Ref<AnimationState>> heldByScripts;
    std::vector<Ref<GameObject>> objects;
    for (int i = 0; i < count; ++i) {
      const Ref<AnimatedSkeleton> skeleton = AnimatedSkeleton::Create(asset);
      heldByScripts.push_back(skeleton->animationState);
      objects.push_back(skeleton->gameObject());
    }
    for (const Ref<GameObject>& object : objects) EngineObject::DestroyImmediate(object);
    // Which lets go of the destroyed components, as the end of a scene's frame does.
    Engine::RunFrame();
    return static_cast<double>(count);
  };
  const auto ours = [&] { return makeAndEnd(800); };
  const auto reference = [&] {
    double skeletons = 0;
    for (int scene = 0; scene < 4; ++scene) skeletons += makeAndEnd(200);
    return skeletons;
  };
  Compare("skeleton.end_per_skeleton", ours, reference, 10);
}

}  // namespace
}  // namespace kr::skeletal

int main() {
  const kr::Engine engine;
  kr::skeletal::CompareSizes();
  kr::skeletal::CompareSkinChanges();
  kr::skeletal::CompareTeardowns();
}
