/*
 * Checks quality levels, cameras, lights and probes as scripts use them. The cases are single
 * calls into CameraLightingTests, named by strings that the compiler cannot compare with the
 * script, so both sides have to be changed together.
 */
#include "bindings/support/script_test.h"

namespace kr {
namespace {

using CameraLightingBindingTest = ScriptTest;

TEST_F(CameraLightingBindingTest, QualityLevelsSwitchTheSettingsThatTheRendererUses) {
  Run("CameraLightingTests.QualityLevelsSwitchTheSettingsThatTheRendererUses");
}

TEST_F(CameraLightingBindingTest, CamerasConvertForAnEyeAndThroughTheirLens) {
  Run("CameraLightingTests.CamerasConvertForAnEyeAndThroughTheirLens");
}

TEST_F(CameraLightingBindingTest, CamerasRunTheirCommandBuffersAndDrawCubeMaps) {
  Run("CameraLightingTests.CamerasRunTheirCommandBuffersAndDrawCubeMaps");
}

TEST_F(CameraLightingBindingTest, LightsProbesAndCameraDataKeepTheirSettingsAndAct) {
  Run("CameraLightingTests.LightsProbesAndCameraDataKeepTheirSettingsAndAct");
}

}  // namespace
}  // namespace kr
