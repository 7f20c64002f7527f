#include "base/composite_format.h"
#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/preferences.h"
#include "platform/engine/services/profiler.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/system_info.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

void Describe(Wrap<Application>& w) {
  w.Static<&Application::Quit>("Quit");
  w.Static<&Application::RequestAdvertisingId>("RequestAdvertisingId");
  w.Property<&Application::packagePath>("packagePath");
  w.Property<&Application::persistentDataPath>("persistentDataPath");
  w.Property<&Application::temporaryCachePath>("temporaryCachePath");
  w.Property<&Application::isEditor>("isEditor");
  w.Property<&Application::isFocused>("isFocused");
  w.Property<&Application::targetFrameRate, &Application::setTargetFrameRate>("targetFrameRate");
  w.Property<&Application::runInBackground, &Application::setRunInBackground>("runInBackground");
  w.Event(
      "lowMemory", []() -> auto& { return Application::events().lowMemory; });
  w.Event<&Log::AddListener, &Log::RemoveListener>("logged");
  w.Event<&Log::AddThreadedListener, &Log::RemoveThreadedListener>("loggedOnAnyThread");
  w.Event(
      "beforeRender", []() -> auto& { return Application::events().beforeRender; });
  w.Event(
      "focusChanged", []() -> auto& { return Application::events().focusChanged; });
  w.Event(
      "deepLinkActivated", []() -> auto& { return Application::events().deepLinkActivated; });
  w.Event(
      "wantsToQuit", []() -> auto& { return Application::events().wantsToQuit; });
  w.Event(
      "quitting", []() -> auto& { return Application::events().quitting; });
}

void Describe(Wrap<Time>& w) {
  w.Property<&Time::time>("time");
  w.Property<&Time::deltaTime>("deltaTime");
  w.Property<&Time::smoothDeltaTime>("smoothDeltaTime");
  w.Property<&Time::timeSinceLevelLoad>("timeSinceLevelLoad");
  w.Property<&Time::unscaledTime>("unscaledTime");
  w.Property<&Time::unscaledDeltaTime>("unscaledDeltaTime");
  w.Property<&Time::realtime>("realtime");
  w.Property<&Time::frameCount>("frameCount");
  w.Property<&Time::timeScale, &Time::setTimeScale>("timeScale");
  w.Property<&Time::fixedTime>("fixedTime");
  w.Property<&Time::fixedUnscaledTime>("fixedUnscaledTime");
  w.Property<&Time::fixedUnscaledDeltaTime>("fixedUnscaledDeltaTime");
  w.Property<&Time::fixedDeltaTime, &Time::setFixedDeltaTime>("fixedDeltaTime");
  w.Property<&Time::maximumDeltaTime, &Time::setMaximumDeltaTime>("maximumDeltaTime");
  w.Property<&Time::timeAsDouble>("timeAsDouble");
  w.Property<&Time::unscaledTimeAsDouble>("unscaledTimeAsDouble");
  w.Property<&Time::fixedTimeAsDouble>("fixedTimeAsDouble");
  w.Property<&Time::timeSinceLevelLoadAsDouble>("timeSinceLevelLoadAsDouble");
  w.Property("realtimeSinceStartup", [] { return static_cast<float>(Time::realtime()); });
  w.Property<&Time::inFixedTimeStep>("inFixedTimeStep");
  w.Property<&Time::captureDeltaTime, &Time::setCaptureDeltaTime>("captureDeltaTime");
  w.Property<&Time::captureFramerate, &Time::setCaptureFramerate>("captureFramerate");
  w.Property<&Time::maximumParticleDeltaTime, &Time::setMaximumParticleDeltaTime>(
      "maximumParticleDeltaTime");
}

void Describe(Wrap<Resolution>& w) {
  w.Method("ToString", [](const Resolution& self) {
    return fmt::format("{} x {} @ {}Hz", self.width, self.height, self.refreshRate);
  });
  w.AutoProperty<&Resolution::width>("width");
  w.AutoProperty<&Resolution::height>("height");
  w.AutoProperty<&Resolution::refreshRate>("refreshRate");
}

void Describe(Wrap<Screen>& w) {
  w.Static<&Screen::SetResolution>("SetResolution");
  w.Property<&Screen::width>("width");
  w.Property<&Screen::height>("height");
  w.Property<&Screen::currentResolution>("currentResolution");
  w.Property<&Screen::dpi>("dpi");
  w.Property<&Screen::safeArea>("safeArea");
  w.AutoProperty<&Screen::sleepTimeout>("sleepTimeout");
  w.Static("SetResolution", [](int width, int height, bool fullScreen) {
    Screen::SetResolution(width, height);
    Screen::fullScreen() = fullScreen;
  });
  w.AutoProperty<&Screen::fullScreen>("fullScreen");
  w.Property<&Screen::brightness, &Screen::setBrightness>("brightness");
}

void Describe(Wrap<SleepTimeout>& w) {
  w.Field<&SleepTimeout::kNever>("Never");
  w.Field<&SleepTimeout::kSystemSetting>("SystemSetting");
}

void Describe(Wrap<SystemInfo>& w) {
  w.Property<&SystemInfo::operatingSystem>("operatingSystem");
  w.Property<&SystemInfo::deviceName>("deviceName");
  w.Property<&SystemInfo::deviceId>("deviceId");
  w.Property<&SystemInfo::processorArchitecture>("processorArchitecture");
  w.Property<&SystemInfo::processorCount>("processorCount");
  w.Property<&SystemInfo::memoryMegabytes>("memoryMegabytes");
  w.Property<&SystemInfo::deviceModel>("deviceModel");
  w.Property<&SystemInfo::processorType>("processorType");
  w.Property<&SystemInfo::batteryLevel>("batteryLevel");
}

void Describe(Wrap<Preferences>& w) {
  w.Static("GetInt", [](std::string_view key) { return Preferences::GetInt(key); });
  w.Static<&Preferences::GetInt>("GetInt");
  w.Static("GetFloat", [](std::string_view key) { return Preferences::GetFloat(key); });
  w.Static<&Preferences::GetFloat>("GetFloat");
  w.Static("GetString", [](std::string_view key) { return Preferences::GetString(key); });
  w.Static<&Preferences::GetString>("GetString");
  w.Static<&Preferences::SetInt>("SetInt");
  w.Static<&Preferences::SetFloat>("SetFloat");
  w.Static<&Preferences::SetString>("SetString");
  w.Static<&Preferences::HasKey>("HasKey");
  w.Static<&Preferences::DeleteKey>("DeleteKey");
  w.Static<&Preferences::DeleteAll>("DeleteAll");
  w.Static<&Preferences::Save>("Save");
}

void Describe(Wrap<Random::State>& w) {
  w.HiddenFields<&Random::State::counter>();
}

void Describe(Wrap<Random>& w) {
  w.Static<&Random::Seed>("Seed");
  w.Static<Overload<float, float>(&Random::Range)>("Range");
  w.Static<Overload<int, int>(&Random::Range)>("Range");
  w.Property<&Random::state, &Random::setState>("state");
  w.Property<&Random::value>("value");
  w.Property<&Random::insideUnitCircle>("insideUnitCircle");
  w.Property<&Random::insideUnitSphere>("insideUnitSphere");
  w.Property<&Random::onUnitSphere>("onUnitSphere");
  w.Property<&Random::rotationUniform>("rotationUniform");
}

/// Stands for a member that does nothing in a release build, which is the only kind there is.
template <class... Parameters>
void Ignore(Parameters...) {}

void Describe(Wrap<Profiler>& w) {
  w.Static<&Ignore<int, bool>>("SetAreaEnabled");
  w.Static<&Ignore<String>>("ImportFrames");
  w.Static<&Ignore<String, String>>("BeginThread");
  w.Static<&Ignore<String>>("BeginSample");
  w.Static<&Ignore<String, Ref<EngineObject>>>("BeginSample");
  w.Static<&Ignore<>>("EndSample");
  w.Property<&Profiler::allocatedBytes>("allocatedBytes");
  w.Property<&Profiler::reservedBytes>("reservedBytes");
}

using Message = const Ref<Object>&;
using Context = const Ref<EngineObject>&;
using FormatArguments = const std::vector<Ref<Object>>&;

/// A context object is named on the line below the message.
void WriteLine(LogType type, const String& text, Context context) {
  Log::Write(type, text, context ? "  in " + context->ToString() : String());
}

template <LogType Kind>
void DescribeLevel(Wrap<Log>& w, std::string_view plain, std::string_view formatted) {
  w.Static(plain, [](Message message) { WriteLine(Kind, ValueText(message), nullptr); });
  w.Static(plain,
           [](Message message, Context context) { WriteLine(Kind, ValueText(message), context); });
  w.Static(formatted, [](const String& format, FormatArguments arguments) {
    WriteLine(Kind, CompositeFormat(format, arguments), nullptr);
  });
  w.Static(formatted, [](Context context, const String& format, FormatArguments arguments) {
    WriteLine(Kind, CompositeFormat(format, arguments), context);
  });
}

void Describe(Wrap<Log>& w) {
  DescribeLevel<LogType::Log>(w, "Info", "InfoFormat");
  DescribeLevel<LogType::Warning>(w, "Warning", "WarningFormat");
  DescribeLevel<LogType::Error>(w, "Error", "ErrorFormat");
  w.Static("WriteFormat",
           [](LogType type, Context context, const String& format, FormatArguments arguments) {
             WriteLine(type, CompositeFormat(format, arguments), context);
           });
  w.Static("Exception", [](const Exception& exception) { Log::Exception(exception); });

  w.Static<&Ignore<bool>>("Assert");
  w.Static<&Ignore<bool, Context>>("Assert");
  w.Static<&Ignore<bool, Message>>("Assert");
  w.Static<&Ignore<bool, String>>("Assert");
  w.Static<&Ignore<bool, Message, Context>>("Assert");
  w.Static<&Ignore<bool, String, Context>>("Assert");
  w.Static<&Ignore<bool, String, FormatArguments>>("AssertFormat");
  w.Static<&Ignore<bool, Context, String, FormatArguments>>("AssertFormat");
  w.Static<&Ignore<Message>>("Assertion");
  w.Static<&Ignore<Message, Context>>("Assertion");
  w.Static<&Ignore<String, FormatArguments>>("AssertionFormat");
  w.Static<&Ignore<Context, String, FormatArguments>>("AssertionFormat");
}

}  // namespace

void AddServiceRows(Rows& rows) {
  rows.Add<Application>(Describe);
  rows.Add<Time>(Describe);
  rows.Add<Resolution>(Describe);
  rows.Add<Screen>(Describe);
  rows.Add<SleepTimeout>(Describe);
  rows.Add<SystemInfo>(Describe);
  rows.Add<Preferences>(Describe);
  rows.Add<Random::State>(Describe);
  rows.Add<Random>(Describe);
  rows.Add<Profiler>(Describe);
  rows.Add<Log>(Describe);

  AddDelegate<LogCallback>(rows);
  AddDelegate<Application::LowMemoryCallback>(rows);
  AddDelegate<Application::AdvertisingIdCallback>(rows);
  AddDelegate<UICallback<>>(rows);
}

}  // namespace kr
