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

}  // namespace
}  // namespace kr::skeletal

int main() {
  const kr::Engine engine;
  kr::skeletal::CompareSizes();
}
