#pragma once

#include "base/dictionary.h"

namespace kr {

/// The scripts' table whose keys and values are any objects. A null key is an error.
class Hashtable final : public Extends<Hashtable> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Collections.Hashtable", Module::Core);
  using Entries = Dictionary<Ref<Object>, Ref<Object>>;

  Hashtable() = default;
  /// The two numbers are only checked: the table finds its own size.
  explicit Hashtable(int capacity, float loadFactor = 1) : entries_(New<Entries>(capacity)) {
    if (!(loadFactor >= 0.1f && loadFactor <= 1))
      throw ArgumentOutOfRangeException("The load factor must lie between 0.1 and 1.");
  }

  /// A second table over the same entries. It needs no lock, as tables stay on the main thread.
  static Ref<Hashtable> Synchronized(const Ref<Hashtable>& table) {
    Ref<Hashtable> view = New<Hashtable>(*table);
    view->isSynchronized_ = true;
    return view;
  }

  Ref<Object> Clone() const {
    Ref<Hashtable> copy = New<Hashtable>(*this);
    copy->entries_ = New<Entries>(*entries_);
    return copy;
  }

  bool isSynchronized() const { return isSynchronized_; }
  Entries& entries() const { return *entries_; }

  /// Null for a missing key.
  Ref<Object> Get(const Ref<Object>& key) const {
    const Ref<Object>* value = entries_->Find(key);
    return value ? *value : nullptr;
  }
  /// Adds or replaces.
  void Set(const Ref<Object>& key, const Ref<Object>& value) { entries_->Set(key, value); }

 private:
  Ref<Entries> entries_ = New<Entries>();
  bool isSynchronized_ = false;
};

}  // namespace kr
