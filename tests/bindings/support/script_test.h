#pragma once

#include <string>

#include "base/box.h"
#include "support/engine_test.h"

namespace kr {

class Rows;

const Rows& InstallBindings();

/// The name of this program's assembly of C# tests.
std::string TestAssembly();

/// Starts a new script domain with the mirror and this program's C# in it, after unloading the
/// last one. For fixtures that cannot be a `ScriptTest`.
void StartTestScripts(const char* mirror = "ScriptInterface",
                      const std::string& scripts = TestAssembly());
/// Calls the static method "Class.Method" of this program's C#, and gives its result.
Ref<Object> RunTestScript(const std::string& method, const std::vector<Ref<Object>>& arguments,
                          const std::string& scripts = TestAssembly());

/// A fresh engine and a fresh script domain with the mirror and this program's C# in it. The C#
/// asserts and steps frames through `Check` (see Check.cs).
class ScriptTest : public EngineTest {
 protected:
  explicit ScriptTest(const char* mirror = "ScriptInterface");
  ~ScriptTest() override;

  /// Replaces the script domain by a new one, as a hot update does.
  void Reload();
  /// The same with another mirror and another assembly of tests, which `Run` then calls.
  void Reload(const char* mirror, std::string scripts);

  /// Calls the static method "Class.Method". The test fails if that throws, or if the host logs a
  /// failure that the script did not expect.
  template <class... Arguments>
  Ref<Object> Run(const std::string& method, const Arguments&... arguments) {
    return RunWith(method, {BoxValue(arguments)...});
  }

 private:
  Ref<Object> RunWith(const std::string& method, const std::vector<Ref<Object>>& arguments);

  const char* mirror_;
  std::string scripts_;
};

}  // namespace kr
