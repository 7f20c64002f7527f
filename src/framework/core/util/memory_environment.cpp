/*
 * Keeps texts in one dictionary inside a service state. Every method reaches it through Values, so
 * all callers share the same entries.
 */
#include "framework/core/util/memory_environment.h"

#include "base/dictionary.h"
#include "base/service.h"

namespace kr {
namespace {

struct EnvironmentState {
  DictionaryRef<String, String> memoryCache = New<Dictionary<String, String>>();
};

Dictionary<String, String>& Values() {
  return *Service<EnvironmentState>().memoryCache;
}

}  // namespace

String MemoryEnvironment::GetValue(const String& key) {
  const String* value = Values().Find(key);
  return value ? *value : nullptr;
}

void MemoryEnvironment::SetValue(const String& key, const String& value) {
  Values().Set(key, value);
}

bool MemoryEnvironment::DeleteValue(const String& key) {
  return Values().Remove(key);
}

bool MemoryEnvironment::HasValue(const String& key) {
  return Values().ContainsKey(key);
}

Array<String> MemoryEnvironment::GetKeys() {
  std::vector<String> keys;
  // The keys are copied out, so a caller may delete entries while it goes through the array.
  for (const auto& entry : Values()) keys.push_back(entry.key);
  return Array<String>::Of(keys);
}

}  // namespace kr
