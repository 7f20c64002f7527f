/*
 * Checks materials, shaders and compute buffers from scripts. The first two cases run methods of
 * MaterialTests, but the one for buffers calls another script class, ComputeTests.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using MaterialBindingTest = ScriptTest;

TEST_F(MaterialBindingTest, PropertiesCrossByNameByIdAndThroughLists) {
  Run("MaterialTests.PropertiesCrossByNameByIdAndThroughLists");
}

TEST_F(MaterialBindingTest, ShadersDescribeTheirPropertiesPassesAndLimits) {
  Run("MaterialTests.ShadersDescribeTheirPropertiesPassesAndLimits");
}

TEST_F(MaterialBindingTest, BuffersTakeListsRangesAndStagedWrites) {
  Run("ComputeTests.BuffersTakeListsRangesAndStagedWrites");
}

}  // namespace
}  // namespace kr
