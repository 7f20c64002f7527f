/*
 * Each test runs one script method on its own fixture, and nothing is asserted on this side.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using MotionScripts = ScriptTest;

TEST_F(MotionScripts, PlayABakedAnimation) {
  Run("MotionTests.PlayBaked");
}

TEST_F(MotionScripts, ReceiveFrameEvents) {
  Run("MotionTests.ReceiveFrameEvents");
}

TEST_F(MotionScripts, ShakeACamera) {
  Run("MotionTests.Shake");
}

}  // namespace
}  // namespace kr
