#pragma once

#include "base/dictionary.h"

namespace kr {

/// The scripts' table whose keys and values are any objects. A null key is an error.
class Hashtable final : public Extends<Hashtable> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.Collections.Hashtable", Module::Core);
  using Entries = Dictionary<Ref<Object>, Ref<Object>>;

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
};

}  // namespace kr
