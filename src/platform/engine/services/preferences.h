#pragma once

#include "base/string.h"
#include "base/type_decl.h"

namespace kr {

/// The player's settings: values by key, kept in one file of the persistent data folder.
/// Changes reach the disk on `Save` and when the application pauses or quits. Reading a key that
/// holds another kind of value gives the fallback.
struct Preferences {
  static constexpr TypeDecl kType = DeclareStaticClass("Engine.Preferences", Module::Engine);

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static String GetString(std::string_view key, const String& fallback = "");

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Replaces the file in one step, if anything changed.
  static void Save();
};

}  // namespace kr
