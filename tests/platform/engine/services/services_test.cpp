#include <gmock/gmock.h>

#include <set>

#include "platform/engine/services/files.h"
#include "platform/engine/services/main_thread.h"
#include "platform/engine/services/preferences.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/system_info.h"
#include "platform/engine/services/thread_pool.h"
#include "platform/engine/services/time.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using Services = EngineTest;

TEST_F(Services, PreferencesLastOnceSaved) {
  Preferences::SetInt("level", 7);
  Preferences::SetString("name", "Marten");
  Preferences::Save();
  Preferences::SetInt("level", 8);

  RestartEngine();
  EXPECT_EQ(Preferences::GetInt("level"), 7);
  EXPECT_EQ(Preferences::GetString("name"), "Marten");
  EXPECT_EQ(Preferences::GetFloat("level", 0.5f), 0.5f);
}

TEST_F(Services, ADamagedPreferencesFileReadsAsEmpty) {
  Preferences::SetInt("level", 7);
  Preferences::Save();
  const std::string whole = Files::Read(data / "Preferences.bytes");
  for (const std::string& damaged : {whole.substr(0, 2), whole.substr(0, 9), whole + "x"}) {
    data.Write("Preferences.bytes", damaged);
    RestartEngine();
    log.Clear();
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(log.Count("counts as empty"), 1);
  }
}

TEST_F(Services, OnlyThreadedListenersHearWorkersAndNoneHearsItself) {
  int heardOnMain = 0;
  std::vector<bool> onMainThread;
  Log::AddListener([&](String, String, LogType) { ++heardOnMain; });
  Log::AddThreadedListener([&](String, String, LogType) {
    onMainThread.push_back(MainThread::IsCurrent());
    throw InvalidOperationException("listener");
  });

  ThreadPool::Run([] { MainThread::Post([] { Log::Info("posted"); }); });
  ThreadPool::Run([] { throw IOException("worker"); });
  ThreadPool::WaitUntilIdle();
  Step();
  EXPECT_THAT(onMainThread, testing::ElementsAre(false, true));
  EXPECT_EQ(heardOnMain, 1);
  EXPECT_EQ(log.Count("listener"), 2);
}

TEST_F(Services, ScaledTimeIsCappedButUnscaledTimeIsNot) {
  Time::setTimeScale(2);
  Time::setMaximumDeltaTime(0.25f);
  Step(1, 10);
  EXPECT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 10);
  EXPECT_THROW(Time::setFixedDeltaTime(0), ArgumentOutOfRangeException);
}

TEST_F(Services, RandomIntegersLeaveOutTheUpperBound) {
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST_F(Services, ACapturedFrameLastsItsFixedLengthInGameTimeOnly) {
  Time::setCaptureFramerate(50);
  EXPECT_EQ(Time::captureDeltaTime(), 0.02f);
  Time::setTimeScale(2);
  const double before = Time::timeAsDouble();
  Step(1, 10);
  EXPECT_EQ(Time::deltaTime(), 0.04f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 10);
  EXPECT_NEAR(Time::timeAsDouble() - before, 0.04, 1e-6);
  Time::setCaptureDeltaTime(0);
  EXPECT_EQ(Time::captureFramerate(), 0);
  Step(1, 0.1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.2f);
  EXPECT_THROW(Time::setCaptureFramerate(-1), ArgumentOutOfRangeException);
}

TEST_F(Services, RandomRotationsAreUnitAndFavourNoDirection) {
  Vector3 sum;
  constexpr int kDraws = 4000;
  for (int i = 0; i < kDraws; ++i) {
    const Quaternion rotation = Random::rotationUniform();
    const float norm = rotation.x * rotation.x + rotation.y * rotation.y + rotation.z * rotation.z +
                       rotation.w * rotation.w;
    ASSERT_NEAR(norm, 1, 1e-4);
    sum = sum + rotation * Vector3::forward();
  }
  EXPECT_LT((sum / kDraws).magnitude(), 0.05f);
}

TEST_F(Services, TheMachinesNamesComeTrimmedAndTheBatteryWithinItsRange) {
  for (const String& name : {SystemInfo::deviceModel(), SystemInfo::processorType()}) {
    const std::string text = name.text();
    ASSERT_FALSE(text.empty());
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front()))) << text;
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back()))) << text;
  }
  const float battery = SystemInfo::batteryLevel();
  EXPECT_TRUE(battery == -1 || (battery >= 0 && battery <= 1)) << battery;
}

}  // namespace
}  // namespace kr
