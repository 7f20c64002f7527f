/*
 * Keeps the set of withheld names in a shared service. Names are normalised alike when added and
 * when looked up, so "a//b" and "a/./b" both match "a/b".
 */
#include "framework/core/files/withheld_files.h"

#include <unordered_set>

#include "base/service.h"
#include "framework/core/files/store_paths.h"

namespace kr {
namespace {

struct Withheld {
  std::unordered_set<std::string> names;
};

/// Spellings that name the same place in the store are one name.
std::string NameInStore(std::string_view name) {
  // A name that fails the test is kept as it was given.
  return StaysInsideFolder(name) ? LexicalForm(name) : std::string(name);
}

}  // namespace

void WithheldFiles::Add(const std::vector<std::string>& names) {
  std::unordered_set<std::string>& withheld = Service<Withheld>().names;
  for (const std::string& name : names) withheld.insert(NameInStore(name));
}

bool WithheldFiles::Contains(std::string_view name) {
  // A lookup doesn't create the service; without one, nothing is withheld.
  const Withheld* withheld = ExistingService<Withheld>();
  return withheld && !withheld->names.empty() && withheld->names.contains(NameInStore(name));
}

void WithheldFiles::Clear() {
  if (Withheld* withheld = ExistingService<Withheld>()) withheld->names.clear();
}

}  // namespace kr
