#pragma once

#include <unordered_map>

#include "platform/packages/skeletal/named_item.h"

namespace kr::skeletal {

/// Finds the items of a list by name while a file is read into that list. A file refers to its
/// bones, slots and the rest by name again and again, and a search along the list each time would
/// make a file with many of them take a time that grows with the square of their number.
///
/// Items may be added to the list between lookups; none may be removed or reordered.
template <class T>
class NameIndex {
 public:
  explicit NameIndex(ListOf<T> list) : list_(std::move(list)) {}

  /// The index of the first item named `name`, or -1.
  int IndexOf(const String& name) const {
    if (name.isNull()) ThrowArgumentNull("name");
    for (; indexed_ < list_->count(); ++indexed_) {
      positions_.try_emplace(list_[indexed_]->name(), indexed_);
    }
    const auto found = positions_.find(name);
    return found == positions_.end() ? -1 : found->second;
  }

  /// Like `GetNamed`.
  Ref<T> Get(const String& name, std::string_view kind) const {
    const int index = IndexOf(name);
    if (index < 0) ThrowNotFound(kind, name);
    return list_[index];
  }

 private:
  ListOf<T> list_;
  mutable std::unordered_map<String, int> positions_;
  mutable int indexed_ = 0;
};

}  // namespace kr::skeletal
