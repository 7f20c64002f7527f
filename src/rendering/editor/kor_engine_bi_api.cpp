/*
 * Turns usage events into JSON and posts them, logs them or drops them, as the configuration says.
 * The public senders all end in SendGroupEvents, which wraps each event in a numbered record, puts
 * the batch into one envelope and hands the text to Deliver. Until ToJson runs, the data are
 * dictionaries of boxed values. EventState is shared by all calls and holds the record counter,
 * the project name found in the folders and whether the missing host was reported.
 */
#include "rendering/editor/kor_engine_bi_api.h"

#include <fmt/core.h>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "base/arithmetic.h"
#include "base/box.h"
#include "platform/engine/assets/json.h"
#include "platform/engine/net/web_request.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"
#include "platform/engine/services/system_info.h"
#include "platform/engine/services/time.h"
#include "rendering/config/base_util_runtime_cfg.h"

namespace kr {

namespace {

using Information = KorEngineBIApi::Information;
using Record = Dictionary<String, Ref<Object>>;

struct EventState {
  int recordCount = 0;
  std::string projectName;
  bool toldOfMissingHost = false;
};

/// Empty for a game without the settings.
String SettingOf(String BaseUtilRuntimeCfg::*field) {
  const Ref<BaseUtilRuntimeCfg> config = BaseUtilRuntimeCfg::instance();
  return config ? (*config).*field : String("");
}

template <class T>
void Put(Record& record, const char* key, const T& value) {
  // Literals and other texts are boxed as one type, String; numbers keep their own type, by which
  // ScalarToJson later decides on quotes.
  if constexpr (std::is_convertible_v<T, String>) {
    record.Set(key, BoxValue(String(value)));
  } else {
    record.Set(key, BoxValue(value));
  }
}

std::string ScalarToJson(const Ref<Object>& value) {
  if (const bool* flag = TryUnbox<bool>(value)) return *flag ? "true" : "false";
  const String text = value->ToString();
  const Type& type = value->GetType();
  // A character such as '7' is primitive and looks like a number, but must be quoted. So must a
  // number whose text is not made of digits and signs, such as NaN, which JSON does not know.
  const bool isNumber = type.isPrimitive() && &type != &TypeOf<char16_t>() &&
                        text.text().find_first_not_of("0123456789+-.eE") == std::string::npos;
  return isNumber ? text.text() : QuoteJson(text);
}

std::string ToJson(const Ref<Object>& value, int depth = 0) {
  constexpr int kDeepest = 32;  // A dictionary may hold itself.
  // The outermost value has depth 0, so containers nested deeper than 32 are written as null, and
  // a cycle ends.
  if (!value || depth > kDeepest) return "null";

  std::string items;
  const auto append = [&](const std::string& item) { items += items.empty() ? item : "," + item; };
  if (const Information record = Cast<Record>(value)) {
    for (const auto& [key, entry] : record) append(QuoteJson(key) + ":" + ToJson(entry, depth + 1));
    return "{" + items + "}";
  }
  if (const auto* list = dynamic_cast<const UntypedList*>(value.get())) {
    const Ref<ArrayObject> elements = list->ToUntypedArray();
    for (int i = 0; i < elements->length(); ++i) append(ToJson(elements->GetValue(i), depth + 1));
    return "[" + items + "]";
  }
  return ScalarToJson(value);
}

int64_t GetTimestampSince1970() {
  const auto elapsed = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

Information GetCommonData() {
  const String device = SystemInfo::deviceId();
  const Information record = New<Record>();
  Put(*record, "temp_id", device);
  Put(*record, "platform", "OrreryEditor");
  // Each record uses up a number, starting with 1, so call this once per event.
  Put(*record, "qn", ++Service<EventState>().recordCount);
  Put(*record, "time", ToInt(Time::realtime() * 1000));
  Put(*record, "network_type", "wifi");
  Put(*record, "debug", 0);
  Put(*record, "uid", "");
  Put(*record, "device_id", device);
  Put(*record, "sid", -1);
  Put(*record, "app_version", fmt::format("1.0.{}", KorEngineBIApi::kVersionCode));
  return record;
}

Information MakeEventRecord(const String& name, Information information) {
  // A dictionary from the caller is extended in place, not copied: it keeps the two entries below,
  // which replace entries of the same name.
  if (!information) information = New<Record>();
  Put(*information, "_ProjectName", KorEngineBIApi::FindProjectName());
  Put(*information, "_VersionCode", KorEngineBIApi::kVersionCode);

  const Information record = GetCommonData();
  Put(*record, "event", name);
  record->Set("eventinfo", information);
  return record;
}

std::string GenBiMsgJson(const ListRef<Information>& batch) {
  if (!Application::isEditor()) return "error: engine bi shouldn't be used in player";

  const Information envelope = New<Record>();
  // Milliseconds of the wall clock followed by the device's id, unlike the records' time, which
  // comes from the engine's clock.
  Put(*envelope, "rid", std::to_string(GetTimestampSince1970()) + SystemInfo::deviceId().text());
  Put(*envelope, "v", "0.1.0");
  Put(*envelope, "s", "client");
  Put(*envelope, "rc", 0);
  Put(*envelope, "app", "114");
  envelope->Set("l", batch);
  return ToJson(envelope);
}

void Deliver(const std::string& message) {
  const Ref<BaseUtilRuntimeCfg> config = BaseUtilRuntimeCfg::instance();
  const Ref<EngineBIConfig> settings = config ? config->biConfig : nullptr;
  // The message is passed as an argument because its braces would be taken for placeholders in a
  // format string.
  if (settings && settings->onlyLoggingNotSend) return Log::Info("{}", message);

  const String host = settings ? settings->trackerHost : String("");
  if (!host.empty()) {
    // The host setting brings its own scheme; only the path is added here. The reply is not looked
    // at.
    WebRequest::Post(host.text() + "/event/tracker", message, "application/json")->Send();
  } else if (!std::exchange(Service<EventState>().toldOfMissingHost, true)) {
    // The exchange returns the former flag, so the warning appears once and not for each event.
    Log::Warning("Usage events are not sent: BaseUtilRuntimeCfg has no biConfig.trackerHost");
  }
}

/// Never the whole address, which may hold credentials.
std::optional<std::string> ProjectInAddress(const std::string& line) {
  const std::string domain = SettingOf(&BaseUtilRuntimeCfg::sourceHostingDomain).text();
  // Credentials end at the last '@', and may contain the domain themselves.
  const std::string address = line.substr(line.rfind('@') + 1);
  const size_t hit = domain.empty() ? std::string::npos : address.find(domain);
  // With the domain "host", "host:team/game" gives "team/game"; with no domain set or found, the
  // text after the last slash remains, "game". If there is no slash either, npos fails the size
  // check below.
  const size_t separator = hit == std::string::npos ? address.rfind('/') : hit + domain.size();
  if (separator >= address.size()) return std::nullopt;
  return address.substr(separator + 1);
}

std::optional<std::string> ProjectOfRepository(const std::filesystem::path& folder) {
  const std::string file = folder / ".git/config";
  if (!Files::Exists(file)) return std::nullopt;

  std::istringstream lines(Files::Read(file));
  bool followsOrigin = false;
  for (std::string line; std::getline(lines, line);) {
    // With Windows line endings, getline leaves a '\r' that would spoil the exact comparison with
    // the header.
    if (line.ends_with('\r')) line.pop_back();
    // Only the line directly after the origin header is examined, whatever it yields.
    if (followsOrigin) return ProjectInAddress(line);
    followsOrigin = line == R"([remote "origin"])";
  }
  return std::nullopt;
}

std::string ProjectNameFromFolders() {
  constexpr int kMostFolders = 20;
  // Without a package there is no project folder, and the working folder is not one.
  const std::string& package = Application::packagePath();
  std::error_code failure;
  if (package.empty()) return "";
  std::filesystem::path folder = std::filesystem::absolute(package, failure).parent_path();
  if (failure) return "";
  // The package's own folder names the project if no repository does.
  std::string name = folder.filename();
  for (int i = 0; i < kMostFolders; ++i, folder = folder.parent_path()) {
    // The climb goes on after a hit, so the outermost repository wins: for one named "lib" inside
    // one named "game", the result is "game".
    name = ProjectOfRepository(folder).value_or(name);
    // Tested after the lookup, so the root folder is examined too.
    if (!folder.has_relative_path()) break;
  }
  return name;
}

}  // namespace

void KorEngineBIApi::SendEditorUseFunctionEvent(const String& funcName,
                                                const Information& information) {
  if (!Application::isEditor()) return;
  if (funcName.empty()) return Log::Error("invalid funcName");
  const Information filled = information ? information : New<Record>();
  // A dictionary from the caller receives this entry as well.
  Put(*filled, "funcName", funcName);
  SendEvent("UseFunction", filled);
}

void KorEngineBIApi::SendEvent(const String& name, const Information& information) {
  // The information may be null; MakeEventRecord then starts an empty dictionary.
  SendGroupEvents(*List<String>::Of({name}), List<Information>::Of({information}));
}

void KorEngineBIApi::SendGroupEvents(const List<String>& names,
                                     const ListRef<Information>& informations) {
  int count = names.count();
  if (informations && informations->count() != count) {
    Log::Error("bi events and info not the same count, some will be ignored");
    // Three names with two informations give two events. A null list is no mismatch: all names are
    // sent, without information of their own.
    count = std::min(count, informations->count());
  }

  const ListRef<Information> batch = New<List<Information>>();
  for (int i = 0; i < count; ++i)
    batch->Add(MakeEventRecord(names[i], informations ? informations->Get(i) : nullptr));
  Deliver(GenBiMsgJson(batch));
}

String KorEngineBIApi::FindProjectName() {
  const String codeName = SettingOf(&BaseUtilRuntimeCfg::devCodeName);
  // The configured name is read at each call and goes before the remembered one.
  if (!codeName.empty()) return codeName;

  std::string& name = Service<EventState>().projectName;
  // The folder search reads files, so its result is kept; an empty result is not, and the next
  // call searches again.
  if (name.empty()) name = ProjectNameFromFolders();
  return name;
}

}  // namespace kr
