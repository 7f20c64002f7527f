/*
 * Checks from scripts how render targets are set up, bound, cleared and copied. Each case is one
 * call of the RenderTargetTests method that bears its name.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using RenderTargetBindingTest = ScriptTest;

TEST_F(RenderTargetBindingTest, SetupsAndBindingsClearAsTheirLoadActionsSay) {
  Run("RenderTargetTests.SetupsAndBindingsClearAsTheirLoadActionsSay");
}

TEST_F(RenderTargetBindingTest, BuffersAndDrawingCopyClearAndTargetInEachForm) {
  Run("RenderTargetTests.BuffersAndDrawingCopyClearAndTargetInEachForm");
}

TEST_F(RenderTargetBindingTest, RecordsKeepWhatTheirMembersSet) {
  Run("RenderTargetTests.RecordsKeepWhatTheirMembersSet");
}

}  // namespace
}  // namespace kr
