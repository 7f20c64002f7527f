#pragma once

#include "platform/packages/skeletal/growable_list.h"

namespace kr::skeletal {

/// Something with a name that never changes and is never null. Its text is that name.
class NamedItem : public Object {
 public:
  explicit NamedItem(String name) : name_(std::move(name)) {
    if (name_.isNull()) ThrowArgumentNull("name");
  }

  const String& name() const { return name_; }
  String ToString() const override { return name_; }

 private:
  String name_;
};

/// The reference, if it is not null.
template <class T>
const Ref<T>& Required(const Ref<T>& argument, const char* name) {
  if (!argument.object()) ThrowArgumentNull(name);
  return argument;
}

/// The index of the first entry whose `name()` is `name`, or -1.
template <class T>
int IndexOfNamed(const ListOf<T>& list, const String& name) {
  if (name.isNull()) ThrowArgumentNull("name");
  const auto entries = list->view();
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Ref<T>& entry) { return entry->name() == name; });
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

template <class T>
Ref<T> FindNamed(const ListOf<T>& list, const String& name) {
  const int index = IndexOfNamed(list, name);
  return index < 0 ? nullptr : list[index];
}

[[noreturn]] void ThrowNotFound(std::string_view kind, std::string_view name);

/// Like `FindNamed`, but throws an exception that names the `kind` of thing that is missing.
template <class T>
Ref<T> GetNamed(const ListOf<T>& list, const String& name, std::string_view kind) {
  Ref<T> found = FindNamed(list, name);
  if (!found) ThrowNotFound(kind, name);
  return found;
}

}  // namespace kr::skeletal
