/*
 * Compares the native form of every call that the installed bindings give with a pinned list, read
 * from embedded text as lines of a name, a tab and a form. The pinned lines go into a map by name,
 * each current line strikes its own entry off, and what is new, changed or left over becomes a
 * difference. The second test ties the order of the lines to that of the call names, row by row.
 */
#include <gtest/gtest.h>

#include <map>

#include "base/embedded_file.h"
#include "bindings/mirror/native_forms.h"
#include "bindings/registry/auto_static_code_register.h"
#include "bindings/registry/exposed_types.h"

namespace kr {

/// The native form of every call, as compiled scripts expect it.
std::span<const EmbeddedFile> PinnedNativeForms();

namespace {

constexpr size_t kShown = 20;

// Cuts at the first tab, so "a\tb\tc" gives "a" and "b\tc"; a line without a tab is all name. Both
// halves are views into `line`, whose text must outlive them.
std::pair<std::string_view, std::string_view> Split(std::string_view line) {
  const size_t tab = line.find('\t');
  return {line.substr(0, tab), tab == std::string_view::npos ? "" : line.substr(tab + 1)};
}

std::map<std::string_view, std::string_view> PinnedByName() {
  std::map<std::string_view, std::string_view> forms;
  std::string_view text = PinnedNativeForms()[0].text;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    if (!line.empty()) forms.insert(Split(line));
    // A last line without a line break takes all that is left; `npos + 1` would wrap to 0 and the
    // loop would not end.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return forms;
}

TEST(NativeForms, EveryCallKeepsTheFormThatCompiledScriptsExpect) {
  const std::vector<std::string> lines = NativeFormLines(InstallBindings());
  std::map<std::string_view, std::string_view> pinned = PinnedByName();
  std::vector<std::string> differences;
  for (const std::string& line : lines) {
    const auto [name, form] = Split(line);
    const auto found = pinned.find(name);
    if (found == pinned.end()) {
      differences.push_back("new:     " + line);
      continue;
    }
    if (found->second != form) {
      differences.push_back(std::string("changed: ") + std::string(name) + "\n    was " +
                            std::string(found->second) + "\n    now " + std::string(form));
    }
    // Only unmatched names may stay, as the loop below reports them as gone.
    pinned.erase(found);
  }
  for (const auto& [name, form] : pinned) {
    differences.push_back("gone:    " + std::string(name) + "\t" + std::string(form));
  }

  std::string shown;
  for (size_t i = 0; i < differences.size() && i < kShown; ++i) shown += differences[i] + "\n";
  EXPECT_TRUE(differences.empty())
      << differences.size() << " calls differ from tests/bindings/mirror/native_forms.tsv"
      << (differences.size() > kShown ? ", the first of them:\n" : ":\n") << shown
      << "A script compiled against the file's forms calls a changed one wrongly. Where a change "
         "is meant, write the file again in the same commit as the binding:\n"
         "  build/release/bin/korvalith-bindings list --native > "
         "tests/bindings/mirror/native_forms.tsv";
}

TEST(NativeForms, ListEveryCallInTheOrderOfTheListOfNames) {
  std::vector<std::string> names;
  for (const Row& row : InstallBindings().all()) {
    for (std::string& name : AutoStaticCodeRegister::CallNames(row)) names.push_back(name);
  }
  std::vector<std::string> formed;
  for (const std::string& line : NativeFormLines(InstallBindings())) {
    formed.emplace_back(Split(line).first);
  }
  EXPECT_EQ(formed, names);
}

}  // namespace
}  // namespace kr
