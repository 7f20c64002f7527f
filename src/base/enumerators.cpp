#include "base/enumerators.h"

#include <algorithm>
#include <map>

#include "base/type.h"

namespace kr::detail {
namespace {

int64_t Narrow(int64_t value, size_t size, bool isSigned) {
  const int spare = static_cast<int>(64 - 8 * size);
  const uint64_t shifted = static_cast<uint64_t>(value) << spare;
  return isSigned ? static_cast<int64_t>(shifted) >> spare : static_cast<int64_t>(shifted >> spare);
}

}  // namespace

std::vector<Enumerator> ParseEnumerators(const char* spelling, size_t size, bool isSigned) {
  // g++ writes "[with auto ...Values = {A::B, (A)2}]", and clang "[Values = <A::B, (A)2>]".
  std::string_view list = spelling;
  list = list.substr(list.rfind(" = ") + 4);
  list = list.substr(0, list.size() - 2);

  std::map<int64_t, std::string_view> names;
  for (size_t index = 0; !list.empty(); ++index) {
    const std::string_view item = list.substr(0, list.find(", "));
    list.remove_prefix(std::min(list.size(), item.size() + 2));
    if (item.starts_with('(')) continue;
    names.emplace(Narrow(EnumeratorProbe(index), size, isSigned), item.substr(item.rfind(':') + 1));
  }

  std::vector<Enumerator> enumerators;
  enumerators.reserve(names.size());
  for (const auto& [value, name] : names) enumerators.push_back({std::string(name), value});
  return enumerators;
}

}  // namespace kr::detail
