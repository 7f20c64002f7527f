/*
 * Answers questions about the running process, with the state that has to last held in one
 * `ApplicationState` behind `State()`. `Configure` fills in the settings; until then the folders
 * are empty strings. Language, memory and network are read from the system at each call. Focus and
 * memory events are raised at once, while links and the advertising answer go through a task
 * posted to the main thread. `Quit` ends nothing itself: it records the request for the main loop
 * to read.
 */
#include "platform/engine/services/application.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/exception.h"
#include "base/service.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/main_thread.h"

namespace kr {
namespace {

struct ApplicationState {
  ApplicationSettings settings;
  Application::Events events;
  std::string absoluteUrl;
  LoadingPriority loadingPriority = LoadingPriority::Normal;
  int targetFrameRate = 60;
  int exitCode = 0;
  bool isFocused = true;
  bool runInBackground = false;
  bool quitRequested = false;
  bool memoryShort = false;
};

ApplicationState& State() {
  return Service<ApplicationState>();
}

// Memory counts as short below this share of the whole.
constexpr int64_t kShortMemoryDivisor = 20;

uint64_t Fnv1a(std::string_view bytes, uint64_t hash) {
  // The cast keeps a byte such as 0xE9 from being sign-extended where `char` is signed, which
  // would flip the upper bits of the hash too.
  for (const char byte : bytes) hash = (hash ^ static_cast<uint8_t>(byte)) * 0x100000001B3;
  return hash;
}

struct LanguageName {
  std::string_view code;
  SystemLanguage language;
};

// Searched from the top, and the first match wins. The row "zh" catches Chinese locales without a
// row of their own, such as "zh_MO".
constexpr LanguageName kLanguages[] = {
    {"ar", SystemLanguage::Arabic},
    {"zh_CN", SystemLanguage::ChineseSimplified},
    {"zh_SG", SystemLanguage::ChineseSimplified},
    {"zh_TW", SystemLanguage::ChineseTraditional},
    {"zh_HK", SystemLanguage::ChineseTraditional},
    {"zh", SystemLanguage::Chinese},
    {"cs", SystemLanguage::Czech},
    {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},
    {"C", SystemLanguage::English},
    {"POSIX", SystemLanguage::English},
    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},
    {"hu", SystemLanguage::Hungarian},
    {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},
    {"nb", SystemLanguage::Norwegian},
    {"nn", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},
    {"pt", SystemLanguage::Portuguese},
    {"ru", SystemLanguage::Russian},
    {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},
    {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
};

/// A locale such as "pt_BR.UTF-8@euro" matches a code as a whole part, so "ar" is not "arn".
/// Regions come before their language in the table, so that "zh_TW" wins over "zh".
SystemLanguage LanguageOf(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  for (const LanguageName& entry : kLanguages) {
    if (locale.starts_with(entry.code) &&
        (locale.size() == entry.code.size() || locale[entry.code.size()] == '_')) {
      return entry.language;
    }
  }
  return SystemLanguage::Unknown;
}

// Gives -1 if the file can't be read or has no such line. The colon makes the whole name match, so
// "Active" passes over "Active(anon)". The values are in kB: 2048 gives 2048 * 1024 = 2097152.
int64_t MeminfoBytes(std::string_view field) {
  std::ifstream info("/proc/meminfo");
  for (std::string line; std::getline(info, line);) {
    if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
      return std::atoll(line.c_str() + field.size() + 1) * 1024;
    }
  }
  return -1;
}

}  // namespace

void Application::Configure(ApplicationSettings settings) {
  // Other paths are built by appending "/" and a name, so "/data//" is cut to "/data". A lone "/"
  // stays, since it names the root.
  for (std::string* path : {&settings.packagePath, &settings.persistentDataPath}) {
    while (path->size() > 1 && path->ends_with('/')) path->pop_back();
  }
  State().settings = std::move(settings);
}

const std::string& Application::packagePath() {
  return State().settings.packagePath;
}

const std::string& Application::persistentDataPath() {
  return State().settings.persistentDataPath;
}

std::string Application::temporaryCachePath() {
  return persistentDataPath() + "/Cache";
}

std::string Application::installPath() {
  // Drops the program's name and its folder: "/opt/game/bin/run" gives "/opt/game". Throws if the
  // link can't be read.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

bool Application::isEditor() {
  return State().settings.isEditor;
}

void Application::setEditor(bool isEditor) {
  State().settings.isEditor = isEditor;
}

bool Application::isFocused() {
  return State().isFocused;
}

void Application::setFocused(bool focused) {
  // The new value is stored before the event, so a listener that calls `isFocused()` sees it.
  // Setting the same value again raises nothing.
  if (std::exchange(State().isFocused, focused) != focused) {
    RaiseGuarded(events().focusChanged, focused);
  }
}

bool Application::runInBackground() {
  return State().runInBackground;
}

void Application::setRunInBackground(bool run) {
  State().runInBackground = run;
}

int Application::targetFrameRate() {
  return State().targetFrameRate;
}

void Application::setTargetFrameRate(int rate) {
  State().targetFrameRate = rate;
}

void Application::Quit(int exitCode) {
  bool agreed = true;
  for (const Func<bool>& listener : events().wantsToQuit.InvocationList()) {
    // `&=` still calls the listeners that come after a refusal. With no listeners the request is
    // agreed.
    Guarded([&] { agreed &= listener(); });
  }
  // A refusal leaves an earlier agreed request and its exit code in place.
  if (!agreed) return;
  State().quitRequested = true;
  State().exitCode = exitCode;
}

bool Application::quitRequested() {
  return State().quitRequested;
}

int Application::exitCode() {
  return State().exitCode;
}

const std::string& Application::version() {
  return State().settings.version;
}

const std::string& Application::identifier() {
  return State().settings.identifier;
}

const std::string& Application::productName() {
  return State().settings.productName;
}

const std::string& Application::companyName() {
  return State().settings.companyName;
}

String Application::buildId() {
  const std::string catalogue = packagePath() + "/AssetConfig.bytes";
  // Without a catalogue the folder's path is hashed instead. The two passes below differ only in
  // their starting value and give 16 hexadecimal digits each.
  const std::string content = Files::Exists(catalogue) ? Files::Read(catalogue) : packagePath();
  return fmt::format("{:016x}{:016x}", Fnv1a(content, 0xCBF29CE484222325),
                     Fnv1a(content, 0x84222325CBF29CE4));
}

LoadingPriority Application::backgroundLoadingPriority() {
  return State().loadingPriority;
}

void Application::setBackgroundLoadingPriority(LoadingPriority priority) {
  if (priority < LoadingPriority::Low || priority > LoadingPriority::High) {
    throw ArgumentOutOfRangeException("There is no such loading priority.");
  }
  State().loadingPriority = priority;
}

double Application::backgroundLoadingBudget() {
  constexpr double kSeconds[] = {0.002, 0.004, 0.008, 0.050};
  // Indexed by the order of the enum, so the two must be kept in step: Normal, the third, gives
  // 0.008. The setter's range check keeps the index inside the table.
  return kSeconds[static_cast<size_t>(State().loadingPriority)];
}

NetworkReachability Application::internetReachability() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool reachable = false;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    const unsigned flags = each->ifa_flags;
    reachable |=
        each->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(interfaces);
  return reachable ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

SystemLanguage Application::systemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // The first variable that is set and not empty decides, even if the table lacks its language:
    // "xx" in LC_ALL gives Unknown whatever LANG says.
    if (value && *value) return LanguageOf(value);
  }
  return SystemLanguage::Unknown;
}

String Application::absoluteUrl() {
  return State().absoluteUrl;
}

void Application::ActivateDeepLink(std::string_view url) {
  // The parameter is only a view, so the task takes its own copy. The address is stored before the
  // event, so that listeners find it in `absoluteUrl()`.
  MainThread::Post([url = std::string(url)] {
    State().absoluteUrl = url;
    RaiseGuarded(events().deepLinkActivated, String(url));
  });
}

bool Application::CheckMemory() {
  return CheckMemory(MeminfoBytes("MemAvailable"), MeminfoBytes("MemTotal"));
}

bool Application::CheckMemory(int64_t availableBytes, int64_t totalBytes) {
  // A reading of -1 counts as not short. With a total of 8000 the limit is 8000 / 20 = 400: 399 is
  // short, 400 isn't.
  const bool isShort =
      availableBytes >= 0 && totalBytes > 0 && availableBytes < totalBytes / kShortMemoryDivisor;
  // Raised only on the step from enough to short, so a lasting shortage is reported once; a
  // reading that isn't short arms it again.
  if (isShort && !State().memoryShort) RaiseGuarded(events().lowMemory);
  State().memoryShort = isShort;
  return isShort;
}

void Application::RequestAdvertisingId(const AdvertisingIdCallback& callback) {
  MainThread::Post(
      [callback] { callback.Raise("", false, "There is no advertising identifier."); });
}

Application::Events& Application::events() {
  return State().events;
}

}  // namespace kr
