/*
 * Checks particle systems as scripts see them, with one ParticleTests method behind each case. The
 * methods have shorter names than the tests, so the string in Run is the only link between the
 * two.
 */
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

TEST_F(ParticleScripts, TheTotalVelocityAddsWhatTheModulesGaveToTheParticlesOwn) {
  Run("ParticleTests.TotalVelocity");
}

TEST_F(ParticleScripts, MultipliersAreScalesAndEntriesKeepTheirSettings) {
  Run("ParticleTests.SettingsAndLists");
}

TEST_F(ParticleScripts, AModuleWithoutASystemFailsOnceAndGivesZero) {
  Run("ParticleTests.NoReceiver");
}

}  // namespace
}  // namespace kr
