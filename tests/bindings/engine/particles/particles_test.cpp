#include "bindings/support/script_test.h"

namespace kr {
namespace {

using ParticleScripts = ScriptTest;

TEST_F(ParticleScripts, ModuleHandlesShareTheSystemButCurvesAreCopies) {
  Run("ParticleTests.TwoHandles");
}

TEST_F(ParticleScripts, TheCountFollowsRateBurstsAndLifetime) {
  Run("ParticleTests.Counting");
}

}  // namespace
}  // namespace kr
