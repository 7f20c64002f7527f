#include <fnmatch.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>

#include "bindings/registry/auto_static_code_register.h"
#include "bindings/registry/exposed_types.h"
#include "bindings/wrap/script_names.h"

namespace kr {

/// The names that the shipped script assemblies bind to, in order. A star stands for any name.
std::span<const EmbeddedFile> FrameworkCalls();

namespace {

using CallsByClass = std::map<std::string, std::vector<std::string>>;

CallsByClass ExpectedFrameworkCalls() {
  CallsByClass expected;
  std::istringstream lines{std::string(FrameworkCalls()[0].text)};
  for (std::string scriptClass, call; lines >> scriptClass >> call;) {
    expected[scriptClass].push_back(scriptClass + "::" + call);
  }
  return expected;
}

TEST(Registry, TheFrameworkRegistersTheNamesThatScriptsBindTo) {
  CallsByClass expected = ExpectedFrameworkCalls();
  for (const Row& row : InstallBindings().all()) {
    if (row.group != Group::Framework) continue;
    const auto names = AutoStaticCodeRegister::CallNames(row);
    const auto& wanted = expected[ScriptNamespace(*row.type) + "." + ScriptClassName(*row.type)];
    EXPECT_EQ(names.size(), wanted.size()) << row.type->fullName();
    for (size_t i = 0; i < std::min(names.size(), wanted.size()); ++i) {
      EXPECT_EQ(fnmatch(wanted[i].c_str(), names[i].c_str(), 0), 0)
          << names[i] << " should be " << wanted[i];
    }
  }
}

TEST(Registry, EveryGroupIsComplete) {
  std::map<Group, size_t> rows, calls;
  int delegates = 0;
  int scriptValues = 0;
  for (const Row& row : InstallBindings().all()) {
    ++rows[row.group];
    calls[row.group] += AutoStaticCodeRegister::CallNames(row).size();
    delegates += row.type->kind() == TypeKind::Delegate;
    scriptValues += !row.registerCalls;
  }
  const std::map<Group, size_t> expectedRows = {{Group::Bridge, 1},     {Group::Framework, 151},
                                                {Group::Engine, 339},   {Group::Library, 509},
                                                {Group::Tweening, 101}, {Group::Skeleton, 67}};
  EXPECT_EQ(rows, expectedRows);
  EXPECT_EQ(calls[Group::Framework], 1568);
  EXPECT_EQ(calls[Group::Library], 5741);
  EXPECT_EQ(calls[Group::Tweening], 1103);
  EXPECT_EQ(calls[Group::Skeleton], 1920);
  EXPECT_EQ(delegates, 408);
  EXPECT_EQ(scriptValues, 9);
}

TEST(Registry, DelegateTypesOfOneSignatureShareOneInvoker) {
  struct Kind {
    int rows = 0;
    std::set<std::vector<const Type*>> signatures;
    std::set<Row::Erased> invokers;
  };
  std::map<bool, Kind> kinds;  // by whether the delegate has a result
  for (const Row& row : InstallBindings().all()) {
    if (row.type->kind() != TypeKind::Delegate) continue;
    const std::vector<const Type*> signature = row.type->signature();
    Kind& kind = kinds[signature.front()->kind() != TypeKind::Void];
    ++kind.rows;
    kind.signatures.insert(signature);
    kind.invokers.insert(row.invoker);
  }
  const Kind& actions = kinds[false];
  const Kind& functions = kinds[true];
  EXPECT_EQ(actions.rows, 208);
  EXPECT_EQ(functions.rows, 200);
  EXPECT_EQ(actions.signatures.size(), 142u);
  EXPECT_EQ(functions.signatures.size(), 197u);
  EXPECT_EQ(actions.invokers.size(), actions.signatures.size());
  EXPECT_EQ(functions.invokers.size(), functions.signatures.size());
}

TEST(Registry, NoKeyAndNoCallNameOccursTwice) {
  std::set<std::string> seen;
  for (const Row& row : InstallBindings().all()) {
    EXPECT_TRUE(seen.insert(RegistryKey(*row.type)).second) << row.type->fullName();
    for (const std::string& name : AutoStaticCodeRegister::CallNames(row)) {
      EXPECT_TRUE(seen.insert(name).second) << name;
    }
  }
}

TEST(Registry, OnlyTheExactKeyFindsARow) {
  InstallBindings();
  const auto find = [](const std::string& key) {
    HostToMonoInfo info{.monoClassPtr = reinterpret_cast<ScriptPtr>(&info)};
    AutoStaticCodeRegister::InvokeICallRegistFunc(key, info);
    return info.hostType;
  };
  const Type& array = TypeOf<ArrayObject>();
  const Type* action = find("System.Action");
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(find("System.Array"), &array);
  EXPECT_EQ(find(array.assemblyQualifiedName()), nullptr);
  EXPECT_EQ(find(action->assemblyQualifiedName()), nullptr);
  EXPECT_EQ(find("Engine.GameObject"), nullptr);
  EXPECT_EQ(find(""), nullptr);
}

}  // namespace
}  // namespace kr
