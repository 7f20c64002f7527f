#pragma once

#include <gmock/gmock.h>

#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "support/captured_log.h"
#include "zoo.h"

namespace kr {

/// A script domain with the assembly BridgeScripts. A script's failed check is a logged error.
class BridgeTest : public testing::Test {
 protected:
  BridgeTest();
  ~BridgeTest() override;

  /// Starts a new domain, looking for assemblies in `folder` first.
  static void Restart(const std::string& folder = "");

  /// `method` is "Class.Method".
  static ScriptPtr Run(const std::string& method, const std::vector<Ref<Object>>& arguments = {});
  template <class T>
  static T Get(const std::string& method, const std::vector<Ref<Object>>& arguments = {}) {
    return KR_MonoHelper::GetGenericReturn<T>(Run(method, arguments));
  }

  /// A full collection, and the tick that follows it.
  static void Collect();

  /// Expects the errors logged since the last call to contain these texts, one each.
  void ExpectErrors(const std::vector<std::string>& texts);

  CapturedLog log;
};

}  // namespace kr
