#include "platform/engine/services/preferences.h"

#include <zlib.h>

#include <map>

#include "base/service.h"
#include "platform/engine/services/application.h"
#include "platform/engine/services/files.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

// The file is a CRC-32 of the rest, then keys and values in turn, each behind its 32-bit length.
// A value's first byte says what kind it is.
constexpr char kInt = 'i';
constexpr char kFloat = 'f';
constexpr char kText = 's';

using Values = std::map<std::string, std::string, std::less<>>;

std::string FilePath() {
  return Application::persistentDataPath() + "/Preferences.bytes";
}

template <class T>
std::string BytesOf(T number) {
  return {reinterpret_cast<const char*>(&number), sizeof(T)};
}

template <class T>
T NumberFrom(std::string_view bytes) {
  T number{};
  std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof(T)));
  return number;
}

uint32_t Checksum(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string_view Take(std::string_view& rest, size_t count) {
  if (count > rest.size()) throw InvalidDataException("it ends too early");
  return std::exchange(rest, rest.substr(count)).substr(0, count);
}

std::string_view TakeItem(std::string_view& rest) {
  return Take(rest, NumberFrom<uint32_t>(Take(rest, sizeof(uint32_t))));
}

Values Decode(std::string_view rest) {
  const auto checksum = NumberFrom<uint32_t>(Take(rest, sizeof(uint32_t)));
  if (checksum != Checksum(rest)) throw InvalidDataException("its checksum is wrong");
  Values values;
  while (!rest.empty()) {
    const std::string_view key = TakeItem(rest);
    values.emplace(key, TakeItem(rest));
  }
  return values;
}

std::string Encode(const Values& values) {
  std::string body;
  for (const auto& [key, value] : values) {
    body += BytesOf<uint32_t>(key.size()) + key + BytesOf<uint32_t>(value.size()) + value;
  }
  return BytesOf(Checksum(body)) + body;
}

struct Store {
  Store() {
    try {
      if (Files::Exists(FilePath())) values = Decode(Files::Read(FilePath()));
    } catch (const Exception& failure) {
      Log::Warning("The preferences file cannot be used and counts as empty: {}", failure.what());
    }
  }

  Values values;
  bool changed = false;
};

Values& ValuesToChange() {
  Service<Store>().changed = true;
  return Service<Store>().values;
}

std::optional<std::string_view> Find(std::string_view key, char kind) {
  const Values& values = Service<Store>().values;
  const auto found = values.find(key);
  if (found == values.end() || !found->second.starts_with(kind)) return std::nullopt;
  return std::string_view(found->second).substr(1);
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
  const auto bytes = Find(key, kInt);
  return bytes ? NumberFrom<int>(*bytes) : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
  const auto bytes = Find(key, kFloat);
  return bytes ? NumberFrom<float>(*bytes) : fallback;
}

String Preferences::GetString(std::string_view key, const String& fallback) {
  const auto text = Find(key, kText);
  return text ? String(*text) : fallback;
}

void Preferences::SetInt(std::string_view key, int value) {
  ValuesToChange()[std::string(key)] = kInt + BytesOf(value);
}

void Preferences::SetFloat(std::string_view key, float value) {
  ValuesToChange()[std::string(key)] = kFloat + BytesOf(value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  ValuesToChange()[std::string(key)] = kText + std::string(value);
}

bool Preferences::HasKey(std::string_view key) {
  return Service<Store>().values.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
  ValuesToChange().erase(std::string(key));
}

void Preferences::DeleteAll() {
  ValuesToChange().clear();
}

void Preferences::Save() {
  Store* store = ExistingService<Store>();
  if (!store || !store->changed) return;
  Files::CreateDirectoryFor(FilePath());
  Files::WriteAtomically(FilePath(), Encode(store->values));
  store->changed = false;
}

}  // namespace kr
