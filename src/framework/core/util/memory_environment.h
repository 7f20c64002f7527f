#pragma once

#include "base/array.h"

namespace kr {

/// Texts by key that outlive a host reset, which is how one generation of scripts leaves word for
/// the next. A null key is an error. Main thread only.
struct MemoryEnvironment {
  /// Null for a key that is not there.
  static String GetValue(const String& key);
  static void SetValue(const String& key, const String& value);
  /// False if the key was not there.
  static bool DeleteValue(const String& key);
  static bool HasValue(const String& key);
  static Array<String> GetKeys();
};

}  // namespace kr
