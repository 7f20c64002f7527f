#include "bindings/mirror/bindings_tool.h"

#include "bindings/mirror/mirror.h"
#include "bindings/mirror/native_forms.h"
#include "bindings/registry/auto_static_code_register.h"
#include "bindings/wrap/script_names.h"

namespace kr {
namespace {

constexpr const char* kUsage =
    "usage: korvalith-bindings mirror OUT_DIR   write the C# source of ScriptInterface\n"
    "       korvalith-bindings list             print group, registry key and name of each call\n"
    "       korvalith-bindings list --native    print each call's name and native form\n"
    "       korvalith-bindings unbound          print the types that are mentioned but have no "
    "row\n";

void List(const Rows& rows) {
  for (const Row& row : rows.all()) {
    std::vector<std::string> names = AutoStaticCodeRegister::CallNames(row);
    if (names.empty()) names.emplace_back();
    const std::string key = RegistryKey(*row.type);
    for (const std::string& name : names) {
      fmt::print("{}\t{}\t{}\n", GroupName(row.group), key, name);
    }
  }
}

}  // namespace

int RunBindingsTool(const Rows& rows, int argc, char** argv) try {
  const std::string_view verb = argc > 1 ? argv[1] : "";
  if (verb == "mirror" && argc == 3) {
    Mirror(rows).WriteTo(argv[2]);
  } else if (verb == "list" && argc == 2) {
    List(rows);
  } else if (verb == "list" && argc == 3 && std::string_view(argv[2]) == "--native") {
    for (const std::string& line : NativeFormLines(rows)) fmt::print("{}\n", line);
  } else if (verb == "unbound" && argc == 2) {
    for (const Type* type : Mirror(rows).TypesWithoutRows()) fmt::print("{}\n", type->fullName());
  } else {
    fmt::print(verb == "--help" ? stdout : stderr, "{}", kUsage);
    return verb == "--help" ? 0 : 2;
  }
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "korvalith-bindings: error: {}\n", failure.what());
  return 1;
}

}  // namespace kr
