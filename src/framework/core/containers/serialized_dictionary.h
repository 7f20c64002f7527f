/*
 * Wraps a dictionary for a serializer that handles lists: one hook copies the entries out to the
 * lists, the other builds a dictionary from them. Between the hooks only the dictionary is
 * current.
 */
#pragma once

#include <algorithm>

#include "base/dictionary.h"
#include "base/list.h"
#include "base/members.h"
#include "platform/engine/scene/serialization_hooks.h"

namespace kr {

/// A dictionary that is authored and stored as two parallel lists.
template <class Key, class Value>
class SerializedDictionary
    : public Extends<SerializedDictionary<Key, Value>, Object, ISerializationHooks> {
 public:
  static constexpr TypeDecl kType = DeclareClass("SerializedDictionary", Module::Framework);

  static void Reflect(MemberTable& members) {
    members.Field<&SerializedDictionary::keys_>("_keys");
    members.Field<&SerializedDictionary::values_>("_values");
  }

  SerializedDictionary() : target_(New<Dictionary<Key, Value>>()) {}
  // Wraps the given dictionary itself, without copying its entries.
  explicit SerializedDictionary(DictionaryRef<Key, Value> target) : target_(std::move(target)) {}

  DictionaryRef<Key, Value> ToDictionary() const { return target_; }

  void OnBeforeSerialize() override {
    // Fresh lists each time, so entries of an earlier save do not pile up.
    keys_ = New<List<Key>>();
    values_ = New<List<Value>>();
    for (const auto& entry : target_) {
      keys_->Add(entry.key);
      values_->Add(entry.value);
    }
  }

  /// Surplus keys or values are dropped. Throws for a key that occurs twice.
  void OnAfterDeserialize() override {
    // Three keys and two values give two entries; a missing list gives none.
    const int count = keys_ && values_ ? std::min(keys_->count(), values_->count()) : 0;
    // A new object: a dictionary obtained earlier from `ToDictionary` is not updated.
    target_ = New<Dictionary<Key, Value>>(count);
    for (int i = 0; i < count; ++i) target_->Add(keys_[i], values_[i]);
  }

 private:
  ListRef<Key> keys_;
  ListRef<Value> values_;
  DictionaryRef<Key, Value> target_;
};

}  // namespace kr
