/*
 * Hands each case to a method of the script class AnimationTests. Nothing is expected on this
 * side, so the cause of a failure has to be sought in the script.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using AnimationScripts = ScriptTest;

TEST_F(AnimationScripts, KeysAreCopiedInAndClipsAreFoundByNameOrByClip) {
  Run("AnimationTests.KeysAndOverrides");
}

TEST_F(AnimationScripts, AnAnimatorAndItsGraphTakeTheirSettingsFromScripts) {
  Run("AnimationTests.AnimatorAndGraph");
}

TEST_F(AnimationScripts, AnOutValueIsZeroWhereThereIsNone) {
  Run("AnimationTests.OutValues");
}

TEST_F(AnimationScripts, AHandlerAddedTwiceAndRemovedOnceIsHeardOnce) {
  Run("AnimationTests.HandlerAddedTwice");
}

}  // namespace
}  // namespace kr
