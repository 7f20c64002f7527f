#include <algorithm>

#include "base/composite_format.h"
#include "bindings/engine/services/graphics_facts.h"
#include "bindings/invokers/typed_invoker.h"
#include "platform/engine/rendering/textures/render_texture.h"
#include "platform/engine/scene/engine_object.h"
#include "platform/engine/scene/scene_manager.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/main_thread.h"
#include "platform/engine/services/preferences.h"
#include "platform/engine/services/profiler.h"
#include "platform/engine/services/random.h"
#include "platform/engine/services/screen.h"
#include "platform/engine/services/system_info.h"
#include "platform/engine/services/time.h"

namespace kr {
namespace {

/// A level can stream when its scene is registered.
bool CanLoadScene(int buildIndex) {
  return buildIndex >= 0 && buildIndex < SceneManager::sceneCountInBuildSettings();
}

/// The old way to unload: true if an unload was started.
template <class Key>
bool UnloadLevel(Key key) {
  return SceneManager::UnloadSceneAsync(key) != nullptr;
}

void Describe(Wrap<Application>& w) {
  w.Static("Quit", [] { Application::Quit(); });
  w.Static<&Application::Quit>("Quit(exitCode)");
  w.Static<&Application::RequestAdvertisingId>("RequestAdvertisingId(callback)");
  w.Static("CanStreamedLevelBeLoaded(name)", [](std::string_view name) {
    return CanLoadScene(SceneManager::GetBuildIndexByName(name));
  });
  w.Static<&CanLoadScene>("CanStreamedLevelBeLoaded(buildIndex)");
  w.Static<&UnloadLevel<int>>("UnloadLevel(key)");
  w.Static<&UnloadLevel<std::string_view>>("UnloadLevel(key)");
  // Nobody is there to grant a camera or a microphone, so the answer is always no.
  w.Static("HasUserAuthorization(mode)", [](UserAuthorization) { return false; });
  w.Static("RequestUserAuthorization(mode)", [](UserAuthorization) {
    const Ref<AsyncOperation> operation = New<AsyncOperation>();
    MainThread::Post([operation] { operation->Complete(); });
    return operation;
  });
  w.Static<&Log::stackTraceType>("GetStackTraceLogType(type)");
  w.Static<&Log::setStackTraceType>("SetStackTraceLogType(type, stack)");
  w.Property<&Application::packagePath>("packagePath");
  w.Property<&Application::packagePath>("dataPath");
  w.Property<&Application::packagePath>("streamingAssetsPath");
  w.Property<&Application::persistentDataPath>("persistentDataPath");
  w.Property<&Application::temporaryCachePath>("temporaryCachePath");
  w.Property<&Application::isEditor>("isEditor");
  // A player, not an editor, and always without a window.
  w.Property("isPlaying", [] { return true; });
  w.Property("isBatchMode", [] { return true; });
  w.Property("isMobilePlatform", [] { return Application::platform() == Platform::Android; });
  w.Property("isConsolePlatform", [] { return false; });
  w.Property<&Application::isFocused>("isFocused");
  w.Property<&Application::version>("version");
  w.Property<&Application::identifier>("identifier");
  w.Property<&Application::productName>("productName");
  w.Property<&Application::companyName>("companyName");
  w.Property<&Application::platform>("platform");
  w.Property<&Application::buildId>("buildGUID");
  w.Property("cloudProjectId", [] { return String(""); });
  // Nothing here can vouch for the package, so nothing says that it was tampered with.
  w.Property("genuine", [] { return true; });
  w.Property("genuineCheckAvailable", [] { return false; });
  w.Property<&Application::absoluteUrl>("absoluteURL");
  w.Property<&Application::internetReachability>("internetReachability");
  w.Property<&Application::systemLanguage>("systemLanguage");
  w.Property<&Application::backgroundLoadingPriority, &Application::setBackgroundLoadingPriority>(
      "backgroundLoadingPriority");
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
  w.Property<&Time::fixedUnscaledTimeAsDouble>("fixedUnscaledTimeAsDouble");
  w.Property("realtimeSinceStartup", [] { return static_cast<float>(Time::realtime()); });
  w.Property<&Time::realtime>("realtimeSinceStartupAsDouble");
  w.Property<&Time::frameCount>("renderedFrameCount");
  w.Property<&Time::inFixedTimeStep>("inFixedTimeStep");
  w.Property<&Time::captureDeltaTime, &Time::setCaptureDeltaTime>("captureDeltaTime");
  w.Property<&Time::captureFramerate, &Time::setCaptureFramerate>("captureFramerate");
  w.Property<&Time::maximumParticleDeltaTime, &Time::setMaximumParticleDeltaTime>(
      "maximumParticleDeltaTime");
}

/// The allowance of one orientation under auto-rotation.
template <ScreenOrientation Orientation>
void DescribeAutorotation(Wrap<Screen>& w, std::string_view name) {
  w.Property(
      name, [] { return Screen::autorotates(Orientation); },
      [](bool allowed) { Screen::setAutorotates(Orientation, allowed); });
}

FullScreenMode ModeOf(bool fullScreen) {
  return fullScreen ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed;
}

void Describe(Wrap<Screen>& w) {
  w.Static<Overload<int, int>(&Screen::SetResolution)>("SetResolution(width, height)");
  w.Property<&Screen::width>("width");
  w.Property<&Screen::height>("height");
  w.Property<&Screen::currentResolution>("currentResolution");
  w.Property<&Screen::dpi>("dpi");
  w.Property<&Screen::safeArea>("safeArea");
  w.AutoProperty<&Screen::sleepTimeout>("sleepTimeout");
  w.Static("SetResolution(width, height, fullScreen)", [](int width, int height, bool fullScreen) {
    Screen::SetResolution(width, height, ModeOf(fullScreen));
  });
  w.Property<&Screen::fullScreen, &Screen::setFullScreen>("fullScreen");
  w.Property<&Screen::brightness, &Screen::setBrightness>("brightness");
  w.Static("SetResolution(width, height, mode)", [](int width, int height, FullScreenMode mode) {
    Screen::SetResolution(width, height, mode);
  });
  w.Static<Overload<int, int, FullScreenMode, int>(&Screen::SetResolution)>(
      "SetResolution(width, height, mode, refreshRate)");
  w.Static("SetResolution(width, height, fullScreen, refreshRate)",
           [](int width, int height, bool fullScreen, int refreshRate) {
             Screen::SetResolution(width, height, ModeOf(fullScreen), refreshRate);
           });
  w.Property("resolutions", [] { return Array<Resolution>::Of(Screen::resolutions()); });
  w.Property("cutouts", [] { return Array<Rect>::OfLength(0); });
  w.Property("mainWindowPosition", [] { return Vector2Int(); });
  w.Property<&Screen::fullScreenMode, &Screen::setFullScreenMode>("fullScreenMode");
  w.Property<&Screen::orientation, &Screen::setOrientation>("orientation");
  DescribeAutorotation<ScreenOrientation::Portrait>(w, "autorotateToPortrait");
  DescribeAutorotation<ScreenOrientation::PortraitUpsideDown>(w, "autorotateToPortraitUpsideDown");
  DescribeAutorotation<ScreenOrientation::LandscapeLeft>(w, "autorotateToLandscapeLeft");
  DescribeAutorotation<ScreenOrientation::LandscapeRight>(w, "autorotateToLandscapeRight");
}

void Describe(Wrap<SleepTimeout>& w) {
  w.Field<&SleepTimeout::kNever>("Never");
  w.Field<&SleepTimeout::kSystemSetting>("SystemSetting");
}

/// A feature of the renderer: there with any device, and never with the null one.
template <bool Supported>
bool RendererHas() {
  return Supported && GraphicsFacts::hasDevice();
}

/// A limit of the renderer, 0 without a device.
template <int Limit>
int RendererLimit() {
  return GraphicsFacts::hasDevice() ? Limit : 0;
}

template <class Format>
bool IsFormat(Format format, std::initializer_list<Format> known) {
  return GraphicsFacts::hasDevice() && std::ranges::find(known, format) != known.end();
}

/// What the renderer does with a texture of that format. Colour targets are those that render
/// textures can have; OpenGL ES leaves filtering and blending 32-bit floats to extensions.
bool IsFormatSupported(PixelFormat format, FormatUsage usage) {
  using enum PixelFormat;
  const bool isKnown = format >= Alpha8 && format <= Depth;
  const bool isColorTarget =
      IsFormat(format, {R8, RGBA8, RHalf, RGHalf, RGBAHalf, RFloat, RGBAFloat});
  const bool isFloat = format == RFloat || format == RGBAFloat;
  switch (usage) {
    case FormatUsage::Sample:
      return isKnown && GraphicsFacts::hasDevice();
    case FormatUsage::Linear:
      return isKnown && GraphicsFacts::hasDevice() && !isFloat && format != Depth;
    case FormatUsage::Render:
      return isColorTarget || (GraphicsFacts::hasDevice() && format == Depth);
    case FormatUsage::Blend:
      return isColorTarget && !isFloat;
    case FormatUsage::GetPixels:
    case FormatUsage::SetPixels:
      return isKnown && format != Depth;  // Texels in memory need no device.
    case FormatUsage::ReadPixels:
      return isColorTarget;
  }
  throw ArgumentException("No such format usage.");
}

PixelFormat DefaultFormatOf(DefaultFormat kind) {
  switch (kind) {
    case DefaultFormat::LDR:
      return PixelFormat::RGBA8;
    case DefaultFormat::HDR:
      return PixelFormat::RGBAHalf;
    case DefaultFormat::DepthStencil:
      return PixelFormat::Depth;
  }
  throw ArgumentException("No such default format.");
}

void DescribeGraphics(Wrap<SystemInfo>& w) {
  using enum RenderTextureFormat;
  w.Static("SupportsRenderTextureFormat(format)", [](RenderTextureFormat format) {
    return IsFormat(format, {RGBA8, Depth, RGBAHalf, R8, RHalf, RGHalf, RFloat, Default, RGBAFloat,
                             DefaultHdr});
  });
  w.Static("SupportsTextureFormat(format)", [](PixelFormat format) {
    using enum PixelFormat;
    return IsFormat(format, {Alpha8, R8, RGB8, RGBA8, RHalf, RGHalf, RGBAHalf, RFloat, RGBAFloat});
  });
  w.Static<&IsFormatSupported>("IsFormatSupported(format, usage)");
  w.Static<&DefaultFormatOf>("GetGraphicsFormat(kind)");
  w.Property<&GraphicsFacts::deviceName>("graphicsDeviceName");
  w.Property<&GraphicsFacts::deviceVendor>("graphicsDeviceVendor");
  w.Property<&GraphicsFacts::deviceVersion>("graphicsDeviceVersion");
  w.Property<&GraphicsFacts::deviceType>("graphicsDeviceType");
  w.Property<&GraphicsFacts::deviceId>("graphicsDeviceID");
  w.Property<&GraphicsFacts::vendorId>("graphicsDeviceVendorID");
  w.Property<&GraphicsFacts::memoryMegabytes>("graphicsMemorySize");
  // OpenGL ES 3.1 with compute is the level below geometry and tessellation shaders.
  w.Property<&RendererLimit<45>>("graphicsShaderLevel");
  w.Property<&RendererHas<false>>("graphicsMultiThreaded");
  w.Property<&RendererHas<false>>("graphicsUVStartsAtTop");
  w.Property<&RendererHas<false>>("usesReversedZBuffer");
  w.Property<&RendererLimit<kMaxTextureSize>>("maxTextureSize");
  w.Property<&RendererLimit<kMaxTextureSize>>("maxCubemapSize");
  w.Property<&RendererLimit<1>>("supportedRenderTargetCount");
  // The minimum that every OpenGL ES 3.1 driver has to allow.
  w.Property<&RendererLimit<128>>("maxComputeWorkGroupSize");
  w.Property("npotSupport",
             [] { return GraphicsFacts::hasDevice() ? NpotSupport::Full : NpotSupport::None; });
  w.Property<&RendererHas<true>>("supportsComputeShaders");
  w.Property<&RendererHas<true>>("supportsInstancing");
  w.Property<&RendererHas<true>>("supports3DTextures");
  w.Property<&RendererHas<true>>("supportsShadows");
  w.Property<&RendererHas<true>>("supportsAsyncGPUReadback");
  w.Property<&RendererHas<true>>("supportsGraphicsFence");
  w.Property<&RendererHas<false>>("supports2DArrayTextures");
  w.Property<&RendererHas<false>>("supportsCubemapArrayTextures");
  w.Property<&RendererHas<false>>("supportsMultisampledTextures");
  w.Property<&RendererHas<false>>("supportsMotionVectors");
  w.Property<&RendererHas<false>>("supportsGeometryShaders");
  w.Property<&RendererHas<false>>("supportsTessellationShaders");
  w.Property<&RendererHas<false>>("supportsSparseTextures");
  w.Property<&RendererHas<false>>("supportsRayTracing");
  w.Property<&RendererHas<false>>("supportsMultiview");
  w.Property<&RendererHas<false>>("supportsConservativeRaster");
  w.Property<&RendererHas<false>>("supportsMipStreaming");
  w.Property<&RendererHas<false>>("usesLoadStoreActions");
  w.Property<&RendererHas<true>>("hasMipMaxLevel");
  w.Property<&RendererLimit<0>>("maxTextureArraySlices");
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
  w.Property<&SystemInfo::batteryStatus>("batteryStatus");
  w.Property<&SystemInfo::deviceType>("deviceType");
  w.Property<&SystemInfo::operatingSystemFamily>("operatingSystemFamily");
  w.Property<&SystemInfo::processorFrequency>("processorFrequency");
  w.Property<&SystemInfo::supportsAudio>("supportsAudio");
  w.Property<&SystemInfo::supportsAccelerometer>("supportsAccelerometer");
  w.Property<&SystemInfo::supportsGyroscope>("supportsGyroscope");
  w.Property<&SystemInfo::supportsLocationService>("supportsLocationService");
  w.Property<&SystemInfo::supportsVibration>("supportsVibration");
  DescribeGraphics(w);
}

void Describe(Wrap<Preferences>& w) {
  w.Static("GetInt(key)", [](std::string_view key) { return Preferences::GetInt(key); });
  w.Static<&Preferences::GetInt>("GetInt(key, fallback)");
  w.Static("GetFloat(key)", [](std::string_view key) { return Preferences::GetFloat(key); });
  w.Static<&Preferences::GetFloat>("GetFloat(key, fallback)");
  w.Static("GetString(key)", [](std::string_view key) { return Preferences::GetString(key); });
  w.Static<&Preferences::GetString>("GetString(key, fallback)");
  w.Static<&Preferences::SetInt>("SetInt(key, value)");
  w.Static<&Preferences::SetFloat>("SetFloat(key, value)");
  w.Static<&Preferences::SetString>("SetString(key, value)");
  w.Static<&Preferences::HasKey>("HasKey(key)");
  w.Static<&Preferences::DeleteKey>("DeleteKey(key)");
  w.Static<&Preferences::DeleteAll>("DeleteAll");
  w.Static<&Preferences::Save>("Save");
}

void Describe(Wrap<Random::State>& w) {
  w.HiddenFields<&Random::State::counter>();
}

void Describe(Wrap<Random>& w) {
  w.Static<&Random::Seed>("Seed(seed)");
  w.Static<&Random::Seed>("InitState(seed)");
  w.Static("ColorHSV", [] { return Random::ColorHsv(); });
  w.Static("ColorHSV(hueMin, hueMax)",
           [](float hueMin, float hueMax) { return Random::ColorHsv(hueMin, hueMax); });
  w.Static("ColorHSV(hueMin, hueMax, saturationMin, saturationMax)",
           [](float hueMin, float hueMax, float saturationMin, float saturationMax) {
             return Random::ColorHsv(hueMin, hueMax, saturationMin, saturationMax);
           });
  w.Static("ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax)",
           [](float hueMin, float hueMax, float saturationMin, float saturationMax, float valueMin,
              float valueMax) {
             return Random::ColorHsv(hueMin, hueMax, saturationMin, saturationMax, valueMin,
                                     valueMax);
           });
  w.Static<&Random::ColorHsv>(
      "ColorHSV(hueMin, hueMax, saturationMin, saturationMax, valueMin, valueMax, alphaMin, "
      "alphaMax)");
  w.Static<Overload<float, float>(&Random::Range)>("Range(min, max)");
  w.Static<Overload<int, int>(&Random::Range)>("Range(min, max)");
  w.Property<&Random::state, &Random::setState>("state");
  w.Property<&Random::value>("value");
  w.Property<&Random::insideUnitCircle>("insideUnitCircle");
  w.Property<&Random::insideUnitSphere>("insideUnitSphere");
  w.Property<&Random::onUnitSphere>("onUnitSphere");
  w.Property<&Random::rotationUniform>("rotationUniform");
  w.Property<&Random::rotationUniform>("rotation");
}

/// Stands for a member that does nothing in a release build, which is the only kind there is.
template <class... Parameters>
void Ignore(Parameters...) {}

void Describe(Wrap<Profiler>& w) {
  w.Static<&Ignore<int, bool>>("SetAreaEnabled(area, enabled)");
  w.Static<&Ignore<String>>("ImportFrames(path)");
  w.Static<&Ignore<String, String>>("BeginThread(groupName, threadName)");
  w.Static<&Ignore<String>>("BeginSample(name)");
  w.Static<&Ignore<String, Ref<EngineObject>>>("BeginSample(name, targetObject)");
  w.Static<&Ignore<>>("EndSample");
  w.Property<&Profiler::allocatedBytes>("allocatedBytes");
  w.Property<&Profiler::reservedBytes>("reservedBytes");
  w.Static<&Profiler::allocatedBytes>("GetTotalAllocatedMemoryLong");
  w.Static<&Profiler::reservedBytes>("GetTotalReservedMemoryLong");
  w.Static("GetTotalUnusedReservedMemoryLong", [] {
    return std::max<int64_t>(Profiler::reservedBytes() - Profiler::allocatedBytes(), 0);
  });
  w.Property("supported", [] { return false; });
  w.Property(
      "enabled", [] { return Profiler::settings().enabled; },
      [](bool enabled) { Profiler::settings().enabled = enabled; });
  w.Property(
      "enableBinaryLog", [] { return Profiler::settings().enableBinaryLog; },
      [](bool enabled) { Profiler::settings().enableBinaryLog = enabled; });
  w.Property(
      "logFile", [] { return String(Profiler::settings().logFile); },
      [](std::string_view file) { Profiler::settings().logFile = file; });
  w.Property(
      "maxUsedMemory", [] { return Profiler::settings().maxUsedMemory; },
      [](int bytes) { Profiler::settings().maxUsedMemory = bytes; });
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
  w.Static(Named<1>("(message)").For(plain),
           [](Message message) { WriteLine(Kind, ValueText(message), nullptr); });
  w.Static(Named<2>("(message, context)").For(plain),
           [](Message message, Context context) { WriteLine(Kind, ValueText(message), context); });
  w.Static(Named<2>("(format, arguments)").For(formatted),
           [](const String& format, FormatArguments arguments) {
             WriteLine(Kind, CompositeFormat(format, arguments), nullptr);
           });
  w.Static(Named<3>("(context, format, arguments)").For(formatted),
           [](Context context, const String& format, FormatArguments arguments) {
             WriteLine(Kind, CompositeFormat(format, arguments), context);
           });
}

/// `names` lists all five parameters; the shorter overloads take the leading ones.
void DescribeDebugLines(Wrap<Log>& w, Named<5> names) {
  w.Static<&Ignore<Vector3, Vector3>>(names.Leading<2>());
  w.Static<&Ignore<Vector3, Vector3, Color>>(names.Leading<3>());
  w.Static<&Ignore<Vector3, Vector3, Color, float>>(names.Leading<4>());
  w.Static<&Ignore<Vector3, Vector3, Color, float, bool>>(names);
}

void Describe(Wrap<Log>& w) {
  DescribeLevel<LogType::Log>(w, "Info", "InfoFormat");
  DescribeLevel<LogType::Warning>(w, "Warning", "WarningFormat");
  DescribeLevel<LogType::Error>(w, "Error", "ErrorFormat");
  w.Static("WriteFormat(type, context, format, arguments)",
           [](LogType type, Context context, const String& format, FormatArguments arguments) {
             WriteLine(type, CompositeFormat(format, arguments), context);
           });
  w.Static("Exception(exception)", [](const Exception& exception) { Log::Exception(exception); });
  w.Static("Exception(exception, context)", [](const Exception& exception, Context context) {
    if (!context) return Log::Exception(exception);
    Log::Write(LogType::Exception, exception.ToString() + "\n  in " + context->ToString().text(),
               exception.stackTrace());
  });
  w.Static<&Log::Break>("Break");
  w.Static<&Ignore<>>("ClearDeveloperConsole");
  w.AutoProperty<&Log::consoleVisible>("developerConsoleVisible");
  w.Property("isDebugBuild", [] { return false; });
  // Lines and rays are drawn only in an editor's scene view, which a player has none of.
  DescribeDebugLines(w, "DrawLine(start, end, color, duration, depthTest)");
  DescribeDebugLines(w, "DrawRay(start, direction, color, duration, depthTest)");

  w.Static<&Ignore<bool>>("Assert(condition)");
  w.Static<&Ignore<bool, Context>>("Assert(condition, context)");
  w.Static<&Ignore<bool, Message>>("Assert(condition, message)");
  w.Static<&Ignore<bool, String>>("Assert(condition, message)");
  w.Static<&Ignore<bool, Message, Context>>("Assert(condition, message, context)");
  w.Static<&Ignore<bool, String, Context>>("Assert(condition, message, context)");
  w.Static<&Ignore<bool, String, FormatArguments>>("AssertFormat(condition, format, arguments)");
  w.Static<&Ignore<bool, Context, String, FormatArguments>>(
      "AssertFormat(condition, context, format, arguments)");
  w.Static<&Ignore<Message>>("Assertion(message)");
  w.Static<&Ignore<Message, Context>>("Assertion(message, context)");
  w.Static<&Ignore<String, FormatArguments>>("AssertionFormat(format, arguments)");
  w.Static<&Ignore<Context, String, FormatArguments>>(
      "AssertionFormat(context, format, arguments)");
}

}  // namespace

void AddServiceRows(Rows& rows) {
  rows.Add<Application>(Describe);
  rows.Add<Time>(Describe);
  rows.Add<Screen>(Describe);
  rows.Add<SleepTimeout>(Describe);
  rows.Add<SystemInfo>(Describe);
  rows.Add<Preferences>(Describe);
  rows.Add<Random::State>(Describe);
  rows.Add<Random>(Describe);
  rows.Add<Profiler>(Describe);
  rows.Add<Log>(Describe);

  AddDelegate<LogCallback>(rows, "(message, stackTrace, logType)");
  AddDelegate<Application::LowMemoryCallback>(rows);
  AddDelegate<Application::AdvertisingIdCallback>(rows, "(advertisingId, trackingEnabled, error)");
  AddDelegate<UICallback<>>(rows);
}

}  // namespace kr
