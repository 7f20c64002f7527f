#pragma once

#include "base/box.h"
#include "base/dictionary.h"
#include "base/hash_set.h"
#include "base/hashtable.h"
#include "base/library/conversion.h"

namespace kr {

enum class StreamingContextStates {
  CrossProcess = 1,
  CrossMachine = 2,
  File = 4,
  Persistence = 8,
  Remoting = 16,
  Other = 32,
  Clone = 64,
  CrossAppDomain = 128,
  All = 255,
};

constexpr TypeDecl DeclareType(StreamingContextStates) {
  return DeclareBoxedEnum("System.Runtime.Serialization.StreamingContextStates", Module::Core, 255);
}

/// Where serialized values are going.
struct StreamingContext {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("System.Runtime.Serialization.StreamingContext", Module::Core);

  bool operator==(const StreamingContext&) const = default;
  int GetHashCode() const { return int(state); }

  StreamingContextStates state{};
  Ref<Object> context;
};

struct SerializationEntry {
  static constexpr TypeDecl kType =
      DeclareBoxedStruct("System.Runtime.Serialization.SerializationEntry", Module::Core);

  String name;
  Ref<Object> value;
  const Type* type = &TypeOf<Object>();
};

using SerializationException = ExceptionKind<"System.Runtime.Serialization.SerializationException">;

/// Walks the entries that a record had when the walk was asked for.
class SerializationInfoEnumerator final : public Extends<SerializationInfoEnumerator> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("System.Runtime.Serialization.SerializationInfoEnumerator", Module::Core);

  explicit SerializationInfoEnumerator(std::vector<SerializationEntry> entries)
      : entries_(std::move(entries)) {}

  bool MoveNext();
  void Reset() { moves_ = 0; }
  /// Throws before the first move and after the last.
  const SerializationEntry& current() const;

 private:
  std::vector<SerializationEntry> entries_;
  size_t moves_ = 0;
};

/// The named values that describe one object.
class SerializationInfo final : public Extends<SerializationInfo> {
 public:
  static constexpr TypeDecl kType =
      DeclareClass("System.Runtime.Serialization.SerializationInfo", Module::Core);

  explicit SerializationInfo(const Type& type) : type_(&type) {}

  const Type& objectType() const { return *type_; }
  /// Another type brings its own names.
  void SetType(const Type& type);
  String fullTypeName() const { return typeName_.value_or(type_->fullName()); }
  void setFullTypeName(const String& name) { typeName_ = name.value(); }
  bool isFullTypeNameExplicit() const { return typeName_.has_value(); }
  String assemblyName() const { return assemblyName_.value_or(ModuleFullName(type_->module())); }
  void setAssemblyName(const String& name) { assemblyName_ = name.value(); }
  bool isAssemblyNameExplicit() const { return assemblyName_.has_value(); }

  int memberCount() const { return int(entries_.size()); }
  Ref<SerializationInfoEnumerator> GetEnumerator() const;

  /// Throws for a name that is taken.
  void AddValue(const String& name, const Ref<Object>& value, const Type& type);
  /// Converts as `ChangeType` does. Throws for a name that is missing.
  Ref<Object> GetValue(const String& name, const Type& type) const;

  template <class T>
  void Add(const String& name, T value) {
    const Ref<Object> box = BoxValue(value);
    AddValue(name, box, box.get() ? box->GetType() : TypeOf<Object>());
  }

  template <class T>
  T Get(const String& name) const {
    return Unbox<T>(GetValue(name, TypeOf<T>()));
  }

 private:
  const SerializationEntry* Find(const String& name) const;

  const Type* type_;
  std::optional<std::string> typeName_;
  std::optional<std::string> assemblyName_;
  std::vector<SerializationEntry> entries_;
};

/// Adds the arrays "Keys" and "Values".
template <class Key, class Value>
void Serialize(const Dictionary<Key, Value>& dictionary, SerializationInfo& record) {
  std::vector<Key> keys;
  std::vector<Value> values;
  for (const auto& [key, value] : dictionary) {
    keys.push_back(key);
    values.push_back(value);
  }
  record.Add("Keys", Array<Key>::Of(keys));
  record.Add("Values", Array<Value>::Of(values));
}

inline void Serialize(const Hashtable& table, SerializationInfo& record) {
  Serialize(table.entries(), record);
}

/// Adds the array "Elements".
template <class T>
void Serialize(const HashSet<T>& set, SerializationInfo& record) {
  const auto elements = Array<T>::OfLength(set.count());
  set.CopyTo(elements);
  record.Add("Elements", elements);
}

}  // namespace kr
