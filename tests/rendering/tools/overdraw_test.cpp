#include "panel_test.h"
#include "platform/engine/particles/particle_system.h"
#include "platform/engine/rendering/pipeline/per_camera_data.h"
#include "platform/engine/rendering/pipeline/quality_settings.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/ui/canvas/rect_transform.h"
#include "platform/engine/ui/graphics/image.h"
#include "rendering/overdraw/overdraw_monitor_builtin_rp.h"
#include "rendering/overdraw/overdraw_monitor_manager.h"
#include "rendering/overdraw/overdraw_monitor_pipeline.h"

namespace kr {
namespace {

using Manager = OverdrawMonitorManager;
using testing::SizeIs;

class OverdrawTest : public PanelTest {
 protected:
  OverdrawTest() {
    Application::setEditor(true);
    Manager::switches().forceGetODResultInSyncMode = true;
  }

  static void AddLayers(int count) {
    for (int i = 0; i < count; ++i) AddQuad(Translucent({1, 1, 1, 0.2f}), {}, {8, 8});
  }

  static float Measure() {
    Manager::SetShowEnabled();
    Step(2);
    return Manager::GetAllCameraTotalOverdraw();
  }

  template <class Monitor>
  float MeasureWith() {
    const auto monitor = GameObject::Create()->AddComponent<Monitor>(
        [&](Monitor& added) { added.Configure(camera, nullptr); });
    Step();
    return monitor->lastFrameOverdraw();
  }
};

TEST_F(OverdrawTest, ThreeTranslucentLayersMeasureThreeWithoutWaitingForTheDevice) {
  Manager::switches().forceGetODResultInSyncMode = false;
  AddLayers(3);
  Manager::SetShowEnabled();
  StepUntil([] { return Manager::GetAllCameraTotalOverdraw() > 0; });
  EXPECT_EQ(Manager::GetAllCameraTotalOverdraw(), 3);
  EXPECT_EQ(QualitySettings::pipeline()->defaultRendererIndex, 0);
}

TEST_F(OverdrawTest, HalfTheScreenMeasuresAHalfAtEveryQualityLevelAndHiddenPixelsAreFree) {
  AddQuad(Solid(Color::white()), {-2, 0, 0}, {4, 8});
  EXPECT_EQ(Measure(), 0.5f);
  AddQuad(Solid(Color::white()), {0, 0, 1}, {8, 8});
  QualitySettings::SetLevel(0);
  EXPECT_EQ(Measure(), 1);
}

TEST_F(OverdrawTest, MeasuringLeavesThePipelineAssetAsTheGameAuthoredIt) {
  const Ref<PipelineAsset> asset = QualitySettings::pipeline();
  const Ref<PipelineRenderer> authored = asset->renderers[0];
  asset->defaultRendererIndex = 3;
  // Past the list, so the camera draws with the default renderer.
  camera->gameObject()->GetOrAddComponent<PerCameraData>()->rendererIndex = 2;
  AddLayers(1);

  EXPECT_EQ(Measure(), 1);
  EXPECT_EQ(asset->renderers.length(), 1) << "The game's cameras never see the overdraw renderer.";
  for (const auto stop : {&Manager::SetShowDisabled, &Manager::DestroyInstance}) {
    stop();
    EXPECT_EQ(asset->defaultRendererIndex, 3);
    EXPECT_THAT(asset->renderers.ToVector(), testing::ElementsAre(authored));
  }
}

TEST_F(OverdrawTest, ALevelWithoutAPipelineAssetOfItsOwnIsMeasuredAndNoReadingIsNoNumber) {
  QualitySettings::setPipeline(nullptr);
  Manager::switches().forceGetODResultInSyncMode = false;
  AddLayers(2);
  Manager::SetShowEnabled();
  Step();
  EXPECT_EQ(Manager::GetAllCameraTotalOverdraw(), 0) << "A monitor without a reading adds nothing.";
  EXPECT_EQ(Manager::instance()->FindOverdrawMonitor(camera)->lastFrameOverdraw(), -1);
  EXPECT_THAT(Manager::instance()->GetShowText(),
              testing::EndsWith(fmt::format("O-{}: -1.0\n", camera->name().text())));

  StepUntil([] { return Manager::GetAllCameraTotalOverdraw() > 0; });
  EXPECT_EQ(Manager::GetAllCameraTotalOverdraw(), 2);
}

TEST_F(OverdrawTest, TheOtherVariantsAgree) {
  AddLayers(2);
  EXPECT_EQ(MeasureWith<OverdrawMonitorPipeline>(), 2);
  EXPECT_EQ(MeasureWith<OverdrawMonitorBuiltinRP>(), 2);
}

TEST_F(OverdrawTest, ACamerasRootCanvasIsMeasuredAndLeftAsItWas) {
  const auto canvas = GameObject::Create("UIContainer")->AddComponent<Canvas>();
  canvas->setRenderMode(Canvas::RenderMode::CameraPlane);
  canvas->setWorldCamera(camera);
  const auto rect = RectTransform::Create("Cover", canvas->transform());
  rect->FillParent();
  rect->gameObject()->AddComponent<Image>();

  EXPECT_EQ(Measure(), 1);
  EXPECT_EQ(canvas->renderMode(), Canvas::RenderMode::CameraPlane);
}

TEST_F(OverdrawTest, MonitorsAndChartsFollowTheCamerasEvenOfOneName) {
  Screen::SetResolution(800, 800);
  AddLayers(1);
  const Ref<Camera> second = AddCamera(1);
  for (const Ref<Camera>& each : {camera, second}) each->setName("Main Camera");
  second->cullingMask = 0;
  EXPECT_EQ(Measure(), 1);
  EXPECT_THAT(Controls("Main:"), SizeIs(2));

  Manager::instance()->FindOverdrawMonitor(second)->Stop();
  EXPECT_EQ(Measure(), 1) << "A stopped monitor has no result to add.";
  second->setEnabled(false);
  StepSeconds(0.3);
  EXPECT_EQ(Manager::instance()->GetShowText(), "P-Particle total: 0\nO-Main Camera: 1.0\n");
  Click("+");
  EXPECT_THAT(Controls("当前：1.0"), SizeIs(1));
}

TEST_F(OverdrawTest, ItPausesResumesAndEndsButNeverRunsInAPlayer) {
  AddLayers(1);
  Measure();
  Manager::SetShowDisabled();
  EXPECT_EQ(Manager::GetAllCameraTotalOverdraw(), -1);
  EXPECT_EQ(Measure(), 1);
  Manager::DestroyInstance();
  EXPECT_THAT(Camera::allCameras(), SizeIs(1));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());

  Application::setEditor(false);
  EXPECT_FALSE(Manager::SetShowEnabled());
  EXPECT_TRUE(log.Contains("overdraw monitor can only be used in editor"));
  log.Clear();
}

TEST_F(OverdrawTest, AChartKeepsItsLatestRecordsAndForgetsAnOldPeak) {
  const auto chart = New<ProfilingChartRenderer_Particle>("", nullptr, nullptr, nullptr);
  chart->RecordChartValue(500);
  EXPECT_EQ(chart->FillChartValues().back(), 500);
  for (int i = 2; i <= 139; ++i) chart->RecordChartValue(i);
  EXPECT_EQ(chart->FillChartValues().front(), 12);
  EXPECT_EQ(chart->maxRecordedPeakValue(), 500);
  chart->RecordChartValue(0);
  EXPECT_EQ(chart->maxRecordedPeakValue(), 139);
  EXPECT_EQ(chart->GetLevelRichtextColorString(9), "#ff0000ff");
}

TEST_F(OverdrawTest, ParticlesAreCountedOnceTheIntervalIsExceeded) {
  const auto system = GameObject::Create()->AddComponent<ParticleSystem>();
  system->Play();
  system->Emit(7);
  GameObject::CreateTemplate("Spark")->AddComponent<ParticleSystem>();
  const auto monitor = ParticleMonitor::GetMonitor(nullptr, nullptr);
  Step(2, 0.25);
  EXPECT_EQ(monitor->particleCount(), 0);
  Step(1, 0.25);
  EXPECT_GE(monitor->particleCount(), 7);
  EXPECT_EQ(monitor->particleSystemCountPlaying(), 1);
  EXPECT_EQ(monitor->particleSystemCountNotPlaying(), 1);
}

}  // namespace
}  // namespace kr
