#include "base/library/serialization.h"

#include <algorithm>

namespace kr {

bool SerializationInfoEnumerator::MoveNext() {
  moves_ = std::min(moves_, entries_.size()) + 1;
  return moves_ <= entries_.size();
}

const SerializationEntry& SerializationInfoEnumerator::current() const {
  if (moves_ == 0 || moves_ > entries_.size())
    throw InvalidOperationException("The enumerator stands on no entry.");
  return entries_[moves_ - 1];
}

void SerializationInfo::SetType(const Type& type) {
  if (std::exchange(type_, &type) == &type) return;
  typeName_.reset();
  assemblyName_.reset();
}

Ref<SerializationInfoEnumerator> SerializationInfo::GetEnumerator() const {
  return New<SerializationInfoEnumerator>(entries_);
}

void SerializationInfo::AddValue(const String& name, const Ref<Object>& value, const Type& type) {
  if (Find(name)) throw SerializationException("The record already has a value " + name.text());
  entries_.push_back({name, value, &type});
}

Ref<Object> SerializationInfo::GetValue(const String& name, const Type& type) const {
  const SerializationEntry* entry = Find(name);
  if (!entry) throw SerializationException("The record has no value " + name.text());
  return ChangeType(entry->value, type);
}

const SerializationEntry* SerializationInfo::Find(const String& name) const {
  if (name.isNull()) ThrowArgumentNull("name");
  const auto found = std::ranges::find(entries_, name, &SerializationEntry::name);
  return found == entries_.end() ? nullptr : &*found;
}

}  // namespace kr
