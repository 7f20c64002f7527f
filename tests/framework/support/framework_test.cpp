/*
 * Puts a running GlobalScheduler into each test's engine, and packs built-in resources into the
 * package folder under the name the engine looks for.
 */
#include "framework/support/framework_test.h"

#include "framework/core/scheduler/global_scheduler.h"
#include "framework/core/scheduler/real_timer.h"
#include "platform/engine/assets/built_in_resources.h"
#include "platform/engine/scene/game_object.h"

namespace kr {

FrameworkTest::FrameworkTest() {
  StartScheduler();
}

void FrameworkTest::StartScheduler() {
  // The timer is reset first, so that no scheduler is added while it holds an earlier state.
  RealTimer::Reset();
  GameObject::Create("GlobalScheduler")->AddComponent<GlobalScheduler>();
}

void FrameworkTest::WriteBuiltInResources(const BundleFile::Contents& contents) const {
  package.Write(std::string(BuiltInResources::kFileName), BundleFile::Pack(contents));
}

}  // namespace kr
