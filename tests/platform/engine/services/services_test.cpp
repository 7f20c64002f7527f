/*
 * Drives the engine's static services, from preferences and files to time, random numbers, screen
 * and log, and checks the edges of what they promise. The tests share the fixture EngineTest and
 * lean on its helpers: `data` is the folder on disk, `log` counts lines, Step advances frames and
 * RestartEngine starts again over the same saved data. A test usually sets a service's state,
 * triggers a step or a restart, and reads the result back through the same service. Work handed to
 * a later frame, such as a posted task or a deep link, shows its effect only after Step.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/exception.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/main_thread.h"
#include "platform/engine/services/preferences.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/system_info.h"
#include "platform/engine/services/thread_pool.h"
#include "platform/engine/services/time.h"
#include "support/disk_journal.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using Services = EngineTest;

TEST_F(Services, PreferencesLastOnceSaved) {
  Preferences::SetInt("level", 7);
  Preferences::SetString("name", "Marten");
  Preferences::Save();
  // Set after the save, so the restart has to drop it: 7 comes back, not 8.
  Preferences::SetInt("level", 8);

  RestartEngine();
  EXPECT_EQ(Preferences::GetInt("level"), 7);
  EXPECT_EQ(Preferences::GetString("name"), "Marten");
  // The key holds an integer, so a read as a float gives the caller's default rather than 7
  // converted.
  EXPECT_EQ(Preferences::GetFloat("level", 0.5f), 0.5f);
}

TEST_F(Services, ADamagedPreferencesFileReadsAsEmpty) {
  Preferences::SetInt("level", 7);
  Preferences::Save();
  const std::string whole = Files::Read(data / "Preferences.bytes");
  // Two files cut short and one with a byte too many: trailing data counts as damage as well.
  for (const std::string& damaged : {whole.substr(0, 2), whole.substr(0, 9), whole + "x"}) {
    data.Write("Preferences.bytes", damaged);
    RestartEngine();
    // Cleared between the restart and the first read, so the one line counted below has to come
    // from using the preferences, not from starting up.
    log.Clear();
    EXPECT_FALSE(Preferences::HasKey("level"));
    EXPECT_EQ(log.Count("counts as empty"), 1);
  }
}

// A move from another device is a copy, which a full disk can end halfway: the name that it
// replaces keeps the old file until the copy is whole, and no draft is left beside it. So too for
// a copy, and for the move of a download whose content has reached the disk.
TEST_F(Services, ACopyOrAMoveAcrossDevicesThatEndsHalfwayLeavesTheTargetAsItWas) {
  const std::string from = data / "temp/file";
  const std::string to = data / "store/file";
  using Place = void (*)(const std::string&, const std::string&);
  // The first entry spells out its type, and the braced entries after it take theirs from it.
  for (const auto& [name, place, keepsSource] : {std::tuple{"copy", Place{&Files::Copy}, true},
                                                 {"move", &Files::Move, false},
                                                 {"flushed move", &Files::MoveFlushed, false}}) {
    SCOPED_TRACE(name);
    data.Write("temp/file", std::string(100, 'n'));
    data.Write("store/file", "old");
    {
      DiskJournal journal(data.path());
      // With the source on another device a move can't be a plain rename and has to copy, which is
      // the step that gets torn.
      journal.PutOnAnotherDevice(data / "temp");
      journal.TearChange(0, "/store/");
      EXPECT_THROW(place(from, to), IOException);
      // Shows that the call failed while copying; an earlier failure would leave the target
      // untouched too and prove nothing.
      EXPECT_THAT(journal.steps(), testing::Contains(testing::Field(&DiskJournal::Step::operation,
                                                                    testing::StrEq("copy"))));
    }
    EXPECT_EQ(Files::Read(to), "old");
    EXPECT_EQ(Files::List(data / "store"), std::vector<std::string>{"file"});
    // Even a move may give up its source only once the copy is whole, so a failed one can be
    // repeated, as happens next.
    EXPECT_EQ(Files::Read(from), std::string(100, 'n'));

    place(from, to);
    EXPECT_EQ(Files::Read(to), std::string(100, 'n'));
    EXPECT_EQ(Files::Exists(from), keepsSource);
    EXPECT_EQ(Files::List(data / "store"), std::vector<std::string>{"file"});
  }
}

TEST_F(Services, OnlyThreadedListenersHearWorkersAndNoneHearsItself) {
  int heardOnMain = 0;
  std::vector<bool> onMainThread;
  Log::AddListener([&](String, String, LogType) { ++heardOnMain; });
  Log::AddThreadedListener([&](String, String, LogType) {
    onMainThread.push_back(MainThread::IsCurrent());
    // The throw causes a further log line while the listener is being called. That line must not
    // come back to the same listener, or it would throw again without end.
    throw InvalidOperationException("listener");
  });

  ThreadPool::Run([] { MainThread::Post([] { Log::Info("posted"); }); });
  ThreadPool::Run([] { throw IOException("worker"); });
  // Waiting first puts the worker's failure in the log and the posted task in the queue before
  // Step runs it, which fixes the order false, true below.
  ThreadPool::WaitUntilIdle();
  Step();
  EXPECT_THAT(onMainThread, testing::ElementsAre(false, true));
  // Only "posted" counts here: neither the worker's line nor the reports of the throwing listener
  // reach the plain one.
  EXPECT_EQ(heardOnMain, 1);
  EXPECT_EQ(log.Count("listener"), 2);
}

TEST_F(Services, ScaledTimeIsCappedButUnscaledTimeIsNot) {
  Time::setTimeScale(2);
  Time::setMaximumDeltaTime(0.25f);
  Step(1, 10);
  // The cap comes before the scale: 10 seconds become 0.25, and doubled that is 0.5. The other
  // order would give 0.25.
  EXPECT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 10);
  EXPECT_THROW(Time::setFixedDeltaTime(0), ArgumentOutOfRangeException);
}

TEST_F(Services, RandomIntegersLeaveOutTheUpperBound) {
  std::set<int> drawn;
  // With three possible values, 200 draws leave practically no chance of missing one.
  for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-1, 2));
  EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
  // The width of this range, 4294967295, doesn't fit a signed 32-bit integer, so computing it as
  // one would overflow.
  EXPECT_LT(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX);
}

TEST_F(Services, ACapturedFrameLastsItsFixedLengthInGameTimeOnly) {
  Time::setCaptureFramerate(50);
  EXPECT_EQ(Time::captureDeltaTime(), 0.02f);
  Time::setTimeScale(2);
  const double before = Time::timeAsDouble();
  Step(1, 10);
  // 1/50 of a second times the scale of 2, whatever the real 10 seconds were.
  EXPECT_EQ(Time::deltaTime(), 0.04f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 10);
  EXPECT_NEAR(Time::timeAsDouble() - before, 0.04, 1e-6);
  // Zero ends the capture, and the frame rate reads 0 with it. The next frame follows real time
  // again: 0.1 times 2 is 0.2.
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
  // The mean of 4000 evenly spread unit vectors is about 1/sqrt(4000), or 0.016, long, so 0.05
  // leaves room for chance but not for a clear bias.
  EXPECT_LT((sum / kDraws).magnitude(), 0.05f);
}

TEST_F(Services, TheMachinesNamesComeTrimmedAndTheBatteryWithinItsRange) {
  for (const String& name : {SystemInfo::deviceModel(), SystemInfo::processorType()}) {
    const std::string text = name.text();
    // Has to stop the test here, since front and back are undefined on an empty string.
    ASSERT_FALSE(text.empty());
    // std::isspace is undefined for negative values, which a plain char may hold, hence the cast.
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.front()))) << text;
    EXPECT_FALSE(std::isspace(static_cast<unsigned char>(text.back()))) << text;
  }
  const float battery = SystemInfo::batteryLevel();
  EXPECT_TRUE(battery == -1 || (battery >= 0 && battery <= 1)) << battery;
}

TEST_F(Services, AFixedOrientationTurnsTheSurfaceAndAutoRotationKeepsOneAllowed) {
  Screen::SetResolution(1280, 720);
  Screen::setOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::width(), 720);
  EXPECT_EQ(Screen::height(), 1280);
  // The size is given unturned even while portrait is in force, so 1920 by 1080 yields a width of
  // 1080.
  Screen::SetResolution(1920, 1080, FullScreenMode::Windowed, 30);
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::currentResolution().refreshRate, 30);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(Screen::resolutions().back().width, 2160);

  Screen::setOrientation(ScreenOrientation::AutoRotation);
  Screen::setAutorotates(ScreenOrientation::Portrait, false);
  // The screen stood in the direction just forbidden and has to move to one still allowed.
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::PortraitUpsideDown);
  for (const auto each : {ScreenOrientation::PortraitUpsideDown, ScreenOrientation::LandscapeLeft,
                          ScreenOrientation::LandscapeRight}) {
    Screen::setAutorotates(each, false);
  }
  // The loop forbids this one last, when no other is left, so that request has no effect.
  EXPECT_TRUE(Screen::autorotates(ScreenOrientation::LandscapeRight));
  EXPECT_THROW(Screen::setAutorotates(ScreenOrientation::AutoRotation, true),
               ArgumentOutOfRangeException);
}

TEST_F(Services, LowMemoryIsReportedOnceEachTimeItRunsShort) {
  int reports = 0;
  Application::events().lowMemory += [&] { ++reports; };
  struct Reading {
    int64_t available;
    int64_t total;
    int reportsAfter;
  };
  // The rows build on one another. 40 of 1000 is short and reports; 10 is still the same shortage
  // and stays silent. The reading of -1 isn't a shortage and ends the previous one, so the next 10
  // reports again. A total of 0 adds no report.
  for (const Reading& reading : std::initializer_list<Reading>{{500, 1000, 0},
                                                               {40, 1000, 1},
                                                               {10, 1000, 1},
                                                               {-1, 1000, 1},
                                                               {10, 1000, 2},
                                                               {10, 0, 2}}) {
    Application::CheckMemory(reading.available, reading.total);
    EXPECT_EQ(reports, reading.reportsAfter) << reading.available << " of " << reading.total;
  }
}

TEST_F(Services, ADeepLinkArrivesInTheNextFrame) {
  std::vector<std::string> heard;
  Application::events().deepLinkActivated += [&](String url) { heard.push_back(url.text()); };
  Application::ActivateDeepLink("korvalith://open?level=3");
  // Nothing is heard during the call itself; listeners are told when the next frame runs.
  EXPECT_TRUE(heard.empty());
  Step();
  EXPECT_THAT(heard, testing::ElementsAre("korvalith://open?level=3"));
  EXPECT_EQ(Application::absoluteUrl(), "korvalith://open?level=3");
}

TEST_F(Services, TheLanguageComesFromTheMostSpecificLocaleVariable) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  const char* before = std::getenv("LC_ALL");
  // Copied because setenv may invalidate the pointer from getenv; afterwards `before` only tells
  // whether the variable was set.
  const std::string saved = before ? before : "";
  // The encoding and modifier after the language and region don't matter, while the region can, as
  // for Chinese. "english" isn't taken for "en" just because it starts that way.
  for (const Case& each : {Case{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                           {"zh", SystemLanguage::Chinese},
                           {"pt_BR.UTF-8@euro", SystemLanguage::Portuguese},
                           {"C", SystemLanguage::English},
                           {"eo", SystemLanguage::Unknown},
                           {"english", SystemLanguage::Unknown}}) {
    setenv("LC_ALL", each.locale, 1);
    EXPECT_EQ(Application::systemLanguage(), each.language) << each.locale;
  }
  // The environment outlives the test, so a variable that was unset is removed again rather than
  // left empty.
  before ? setenv("LC_ALL", saved.c_str(), 1) : unsetenv("LC_ALL");
}

TEST_F(Services, ALineKindWithoutStackTracesLosesItsStack) {
  std::vector<std::string> stacks;
  Log::AddListener([&](String, String stack, LogType) { stacks.push_back(stack.text()); });
  Log::setStackTraceType(LogType::Warning, StackTraceLogType::None);
  Log::Write(LogType::Warning, "a", "at here");
  Log::Write(LogType::Error, "b", "at there");
  // The setting holds per kind of line: the warning loses the stack it was given, the error keeps
  // its own.
  EXPECT_THAT(stacks, testing::ElementsAre("", "at there"));
  EXPECT_THROW(Log::setStackTraceType(LogType(9), StackTraceLogType::Full),
               ArgumentOutOfRangeException);
}

TEST_F(Services, RandomColoursKeepWithinTheirBounds) {
  // The bounds come in pairs for hue, saturation, value and, optionally, alpha; equal bounds pin
  // the result. Without alpha bounds the colour is opaque.
  const Color red = Random::ColorHsv(0, 0, 1, 1, 1, 1);
  EXPECT_EQ(red, (Color{1, 0, 0, 1}));
  // A hue of 1/3 is pure green, so a value of 0.5 lands in g alone.
  const Color green = Random::ColorHsv(1.0f / 3, 1.0f / 3, 1, 1, 0.5f, 0.5f, 0.25f, 0.25f);
  EXPECT_NEAR(green.g, 0.5f, 1e-5);
  EXPECT_NEAR(green.r + green.b, 0, 1e-5);
  EXPECT_EQ(green.a, 0.25f);
  for (int i = 0; i < 200; ++i) {
    // Bounds that are NaN or outside 0 to 1 must still give a usable colour. The largest channel
    // equals the value, so it can't pass 0.5.
    const Color drawn = Random::ColorHsv(0, NAN, 0, 2, -1, 0.5f);
    ASSERT_LE(std::max({drawn.r, drawn.g, drawn.b}), 0.5f + 1e-6f);
    ASSERT_GE(std::min({drawn.r, drawn.g, drawn.b}), 0);
  }
}

}  // namespace
}  // namespace kr
