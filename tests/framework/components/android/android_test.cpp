/*
 * Runs the Android components against a Java virtual machine: the host calls Java helpers, and
 * Java sends messages to game objects by their name. A message arrives in a later step, so a test
 * must step before it looks for the effect. Many failures end in the log instead of reaching the
 * caller, which is why the tests compare log.Failures() with exactly what they provoked.
 */
#include <gmock/gmock.h>

#include <fmt/format.h>
#include <thread>

#include "framework/components/android/android_keyboard.h"
#include "framework/components/android/android_permission_handler.h"
#include "framework/components/android/exception_handler.h"
#include "framework/components/lifecycle/unique_mono_event_listener.h"
#include "platform/engine/java/java_vm.h"
#include "platform/engine/scene/game_object.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/screen.h"
#include "support/engine_test.h"

namespace kr {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

class AndroidTest : public EngineTest {
 protected:
  static std::vector<String> TakeReports() {
    return AndroidUtil::CallAndroidUtilStatic<Array<String>>("takeReports", MakeJavaArguments())
        .ToVector();
  }

  static void SendFromJava(const char* object, const char* method, const char* argument) {
    JavaClass(JavaVm::kPlayerClass)
        .CallStatic("sendMessage", MakeJavaArguments(object, method, argument));
    // Lets the message that Java has just sent be delivered before the test goes on.
    Step();
  }

  const JavaClass javaKeyboard{"com.android.keyboard.AndroidKeyboard"};
};

TEST_F(AndroidTest, ReportsReachTheJavaSideFromAnyThread) {
  // Throws away earlier reports, so that the list below holds just the two made here.
  TakeReports();
  ExceptionHandler::Handler("on main", "stack");
  // A new thread is not yet attached to the Java machine, so the report has to see to that. The
  // join keeps the two reports in order.
  std::thread([] { ExceptionHandler::Handler("on a worker", nullptr); }).join();
  EXPECT_THAT(TakeReports(), ElementsAre("on main\nstack", "on a worker\nnull"));
}

TEST_F(AndroidTest, AFailingReportIsLoggedOnceAndNotReportedAgain) {
  // Without its list the helper fails.
  const JavaClass helper(AndroidUtil::kHelperClass);
  // Kept to be put back, because a static field would stay broken for later tests.
  const auto reports = helper.GetStatic<Ref<JavaObject>>("reports");
  helper.SetStatic<Ref<JavaObject>>("reports", nullptr);
  int heard = 0;
  // Reports whatever is logged, so a failing report that logs its own failure could go round
  // without end. Hearing one message shows that the circle is cut.
  Log::AddThreadedListener([&](const String& message, const String& stack, LogType) {
    ++heard;
    ExceptionHandler::Handler(message, stack);
  });

  ExceptionHandler::Handler("doomed", "");
  helper.SetStatic("reports", reports);
  EXPECT_EQ(heard, 1);
  EXPECT_THAT(log.Failures(), ElementsAre(HasSubstr("NullPointerException")));
}

TEST_F(AndroidTest, TheActivityNamesThePackageAndStoresPreferences) {
  EXPECT_EQ(AndroidUtil::GetPackageName(), "com.tallowbay.korvalith");
  AndroidUtil::SetSharedPreference("first", "1");
  AndroidUtil::SetSharedPreference("second", "2");
  EXPECT_THAT(Files::Read(data / "activity.properties"),
              AllOf(HasSubstr("first=1"), HasSubstr("second=2")));
  // Unlike the static access in the next test, this failure reaches the caller.
  EXPECT_ANY_THROW(AndroidUtil::SetSharedPreference(nullptr, "1"));
}

TEST_F(AndroidTest, StaticAccessLogsItsFailuresAndGivesZero) {
  EXPECT_EQ(AndroidUtil::GetStatic<int>("java.lang.Integer", "SIZE"), 32);
  // The class may be given as an object as well as by name; a missing field gives zero.
  EXPECT_EQ(AndroidUtil::GetStatic<int>(New<JavaClass>("java.lang.Integer"), "missing"), 0);
  AndroidUtil::CallStatic("no.Such", "method", MakeJavaArguments());
  // One failure is for the missing field, the other for the missing class.
  EXPECT_EQ(log.Failures().size(), 2u);
}

TEST_F(AndroidTest, TheKeyboardFollowsItsJavaSide) {
  const Ref<AndroidKeyboard> keyboard = AndroidKeyboard::instance();
  keyboard->Open();
  keyboard->SetText("hello");
  keyboard->SetInputAndSendBtnLayout(1, 2, 3, 4, 5);
  // Opening alone does not make it visible: Java has reported no height so far.
  EXPECT_TRUE(keyboard->IsOpen() && !keyboard->IsVisible());
  EXPECT_EQ(keyboard->Text(), "hello");
  EXPECT_THAT(javaKeyboard.CallStatic<Array<float>>("getLayout").ToVector(),
              ElementsAre(1, 2, 3, 4, 5));

  javaKeyboard.CallStatic("onHeightChanged", MakeJavaArguments(540));
  Screen::SetResolution(1920, 1080);
  // The 540 reported by Java is converted with the resolution at the time of the question, so the
  // answer changes below without another report.
  EXPECT_EQ(keyboard->KeyboardHeight(), 320);
  Screen::SetResolution(1080, 1920);
  EXPECT_EQ(keyboard->KeyboardHeight(), 319);

  int clicks = 0;
  keyboard->onSendButtonClickEvent += [&] { ++clicks; };
  javaKeyboard.CallStatic("onSendButtonPressed");
  // The click comes as a message and needs a step, whereas onDone further down takes effect at
  // once.
  Step();
  EXPECT_EQ(clicks, 1);

  javaKeyboard.CallStatic("onDone");
  EXPECT_TRUE(keyboard->IsDone() && !keyboard->IsCanceled() && !keyboard->IsOpen());
}

TEST_F(AndroidTest, PluginMessagesReachTheRelayInUseAfterTheScriptsClearedTheLastOne) {
  std::vector<std::string> heard;
  const auto hearing = [&](const char* relay) {
    // Copies the relay's name, since the handler outlives the call that makes it.
    return [&heard, relay](const String& name, const String& content) {
      heard.push_back(fmt::format("{} {} {}", relay, name.text(), content.text()));
    };
  };
  using Relay = UniqueMonoEventListener;
  Relay::instance()->scriptOnNativePluginMessage = hearing("first");
  // Outside a reset, so the forgotten relay keeps its object and its name.
  Relay::ClearAll();
  // No new relay has been asked for yet, and the handler of the forgotten one must not hear this.
  SendFromJava("UniqueMonoEventListener", "OnNativePluginMessage", R"({"name":"lost"})");
  // A new relay now shares its name with the forgotten object, and the message has to reach the
  // new one.
  Relay::instance()->scriptOnNativePluginMessage = hearing("second");
  SendFromJava("UniqueMonoEventListener", "OnNativePluginMessage",
               R"({"name":"pay","content":"ok"})");
  EXPECT_THAT(heard, ElementsAre("second pay ok"));
  EXPECT_THAT(log.Failures(), testing::IsEmpty());
}

TEST_F(AndroidTest, PermissionResultsArriveByMessage) {
  // Needs the PlatformFacade object to exist and throws without it, instead of creating one.
  EXPECT_THROW(AndroidPermissionHandler::instance(), NullReferenceException);
  GameObject::Create("PlatformFacade");
  const auto handler = AndroidPermissionHandler::instance();
  // The text is no number, but it is not parsed while nobody listens, so no failure is logged.
  SendFromJava("PlatformFacade", "OnRequestPermissionsFailed", "unparsed without listeners");
  EXPECT_THAT(log.Failures(), ElementsAre());

  std::vector<std::pair<bool, int>> results;
  handler->onRequestPermissionsCallback +=
      [&](bool granted, int code) { results.emplace_back(granted, code); };
  SendFromJava("PlatformFacade", "OnRequestPermissionsSuccess", "3");
  SendFromJava("PlatformFacade", "OnRequestPermissionsFailed", "7");
  // With a listener present the text is parsed: the failure goes to the log and the listener hears
  // nothing, which leaves two results.
  SendFromJava("PlatformFacade", "OnRequestPermissionsFailed", "seven");
  EXPECT_THAT(results, ElementsAre(Pair(true, 3), Pair(false, 7)));
  // The refusal is logged too, but not as a failure, as the next check shows.
  EXPECT_TRUE(log.Contains("OnRequestPermissionsFailed requestCode 7"));
  EXPECT_THAT(log.Failures(), ElementsAre(HasSubstr("FormatException")));
}

}  // namespace
}  // namespace kr
