/*
 * Times repeated loads of assets already held, with 20,000 held against 200, and frames of 10,000
 * scheduled functions against a plain loop over as many. The held assets are packed into a bundle,
 * listed in a catalogue and loaded once before timing starts, so the timed part is the repeated
 * request alone. One engine serves both comparisons, and the scheduler component is added before
 * functions are registered with it.
 */
#include <fmt/core.h>

#include "framework/core/bundle_mode/asset_bundle_init_config.h"
#include "framework/core/catalogue/asset_config.h"
#include "framework/core/resources/resource_facade.h"
#include "framework/core/scheduler/global_scheduler.h"
#include "platform/engine/assets/bundle_file.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/engine.h"
#include "platform/engine/scene/game_object.h"
#include "support/compare.h"
#include "support/scratch_folder.h"

namespace kr {
namespace {

/// A facade in bundle mode that holds `count` assets, of which the same number is asked for again
/// whatever the count, spread evenly over all.
class HeldAssets {
 public:
  HeldAssets(const ScratchFolder& package, int count) {
    // Named after the count, so that two sets of different sizes can share one package folder.
    const std::string bundleName = fmt::format("{}.ab", count);
    const auto nodes = Array<Ref<AssetNode>>::OfLength(count);
    BundleFile::Contents contents;
    for (int i = 0; i < count; ++i) {
      nodes.Set(i, New<AssetNode>());
      nodes[i]->id = fmt::format("Assets/BundleResources/{}.txt", PathOf(i));
      nodes[i]->setUrl(bundleName);
      contents[nodes[i]->id.text()] = "text";
    }
    package.Write(bundleName, BundleFile::Pack(contents));

    const auto config = New<AssetBundleInitConfig>("");
    config->config = New<AssetConfig>();
    config->config->resList = New<AssetList>();
    config->config->resList->nodes = nodes;
    config->AddBundleSearchPath("", true);
    facade_->Initialize(config);

    for (int i = 0; i < count; ++i) facade_->LoadTextAsset(PathOf(i), "")->RequireAlive();
    // A step of count / 200 picks 200 paths: 0, 100, 200 and so on for 20,000, and every one for
    // 200. The count must be a multiple of 200: a smaller one gives a step of zero, and the loop
    // would not end.
    for (int i = 0; i < count; i += count / kAskedFor) paths_.push_back(PathOf(i));
  }

  double LoadAgain() const {
    constexpr int kPasses = 50;
    for (int pass = 0; pass < kPasses; ++pass) {
      for (const String& path : paths_) Keep(facade_->LoadTextAsset(path, "").get());
    }
    // 50 * 200 = 10,000 loads whatever the count, so only the number of assets held differs
    // between the sides.
    return kPasses * kAskedFor;
  }

 private:
  static constexpr int kAskedFor = 200;

  // Padding to five digits keeps paths equally long in both sets: 7 gives `text00007`.
  static std::string PathOf(int index) { return fmt::format("Tables/Chapter/text{:05}", index); }

  Ref<ResourceFacade> facade_ = New<ResourceFacade>();
  std::vector<String> paths_;
};

void CompareCachedLoads(const ScratchFolder& package) {
  package.Write("BundleOffsetTable.bytes", std::string(sizeof(int32_t), '\0'));
  const HeldAssets many(package, 20'000);
  const HeldAssets few(package, 200);
  Compare(
      "resource.cached", [&] { return many.LoadAgain(); }, [&] { return few.LoadAgain(); });
}

void CompareSchedulerFrames() {
  constexpr int kUpdators = 10'000;
  constexpr int kFrames = 20;
  // Sized once and never grown, since the functions below hold references to its elements.
  std::vector<int> counters(kUpdators);
  std::vector<std::function<void()>> functions;
  for (int& counter : counters) {
    GlobalScheduler::AddFrameLimitUpdator(1, [&counter](const auto&) { ++counter; });
    functions.emplace_back([&counter] { ++counter; });
  }

  const auto frames = [] {
    for (int frame = 0; frame < kFrames; ++frame) Engine::RunFrame();
    // Frames are the operations here, so a row shows the time of all 10,000 calls together.
    return kFrames;
  };
  const auto loops = [&] {
    for (int frame = 0; frame < kFrames; ++frame) {
      for (const auto& function : functions) function();
    }
    return kFrames;
  };
  Compare("scheduler.frame", frames, loops);
}

}  // namespace
}  // namespace kr

int main() {
  const kr::ScratchFolder package;
  const kr::Engine engine({.packagePath = package.path()}, /*steppedClock=*/true);
  kr::GameObject::Create()->AddComponent<kr::GlobalScheduler>();
  kr::CompareSchedulerFrames();
  kr::CompareCachedLoads(package);
}
