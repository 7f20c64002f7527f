/*
 * Checks unmanaged arrays through two script methods, one for shared views and ranges, one for
 * disposal.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using UnmanagedArrays = ScriptTest;

TEST_F(UnmanagedArrays, ViewsShareTheirBufferAndRangesAreChecked) {
  Run("UnmanagedArrayTests.ShareAndCheck");
}

TEST_F(UnmanagedArrays, DisposalEndsEveryView) {
  Run("UnmanagedArrayTests.Dispose");
}

}  // namespace
}  // namespace kr
