#pragma once

#include "base/dictionary.h"
#include "base/list.h"

namespace kr {

/// Reports the use of the editor's tools to the analytics tracker, without waiting for an answer.
/// Its settings are those of the package's `BaseUtilRuntimeCfg`.
struct KorEngineBIApi {
  static constexpr int kVersionCode = 8;

  /// Its values may be texts, numbers, booleans, lists and further such dictionaries; anything
  /// else is sent as its text. Sending adds the project's name and the version to it.
  using Information = DictionaryRef<String, Ref<Object>>;

  /// Does nothing outside the editor. In all three the information may be null.
  static void SendEditorUseFunctionEvent(const String& funcName,
                                         const Information& information = nullptr);
  static void SendEvent(const String& name, const Information& information = nullptr);
  static void SendGroupEvents(const List<String>& names,
                              const ListRef<Information>& informations = nullptr);

  /// The configured name, else that of the outermost repository around the project, else that of
  /// the project's folder.
  static String FindProjectName();
};

}  // namespace kr
