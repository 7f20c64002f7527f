#include "platform/engine/scene/engine.h"
#include "platform/packages/skeletal/loading/skeleton_reader.h"
#include "platform/packages/skeletal/long_chain.h"
#include "platform/packages/skeletal/pose/skeleton.h"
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

}  // namespace
}  // namespace kr::skeletal

int main() {
  const kr::Engine engine;
  kr::skeletal::CompareSizes();
  kr::skeletal::CompareSkinChanges();
}
