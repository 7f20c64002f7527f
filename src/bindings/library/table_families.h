/*
 * Describes the hashed collections and the key-value pair to scripts. Dictionary and HashSet each
 * have a describer, and both call DescribeSerialization for the two members that tables have in
 * common. AddDictionary ties a describer to its row; the other describers are handed to Rows::Add
 * by whoever registers the type.
 */
#pragma once

#include "base/library/serialization.h"
#include "bindings/invokers/typed_invoker.h"

namespace kr {

// Works for any table type that has a matching Serialize overload, since the call below is
// resolved by the type of `self`.
template <class Table>
void DescribeSerialization(Wrap<Table>& w) {
  // The streaming context is part of the signature that scripts expect, but it is ignored: the
  // record gets the same content whatever the state.
  w.Method(
      "GetObjectData(info, context)",
      [](Table& self, SerializationInfo& record, StreamingContext) { Serialize(self, record); },
      3055142716);
  // A table is whole from its construction on, so there is never anything to finish.
  w.Method(
      "OnDeserialization(sender)", [](Table&, const Ref<Object>&) {}, 1158551303);
}

template <class Key, class Value>
void DescribeDictionary(Wrap<Dictionary<Key, Value>>& w) {
  using D = Dictionary<Key, Value>;
  // As the type of `w` depends on Key and Value, `template` must precede the explicit arguments.
  w.template Constructor<>();
  w.template Constructor<int>("(capacity)");
  w.Method("Add(key, value)", kMember<&D::Add>);
  w.Method("Clear", kMember<&D::Clear>);
  w.Method("ContainsKey(key)", kMember<&D::ContainsKey>);
  w.Method("ContainsValue(value)", kMember<&D::ContainsValue>);
  DescribeSerialization(w);
  w.Method("Remove(key)", kMember<&D::Remove>);
  w.Method("TryGetValue(key, value)", kMember<&D::TryGetValue>);
  w.Property("Count", kMember<&D::count>);
  w.Indexer("[key]", kMember<&D::Get>, kMember<&D::Set>);
}

template <class T>
void DescribeHashSet(Wrap<HashSet<T>>& w) {
  using S = HashSet<T>;
  using Items = const Array<T>&;
  w.template Constructor<>();
  w.Method("Clear", kMember<&S::Clear>);
  w.Method("Contains(item)", kMember<&S::Contains>);
  // CopyTo has three overloads, told apart by the ints after the array: none, a start in the
  // array, or a start and a count.
  w.Method("CopyTo(array, arrayIndex)", kMember<Overload<Items, int>(&S::CopyTo)>);
  w.Method("Remove(item)", kMember<&S::Remove>);
  DescribeSerialization(w);
  w.Method("Add(item)", kMember<&S::Add>);
  w.Method("CopyTo(array)", kMember<Overload<Items>(&S::CopyTo)>);
  w.Method("CopyTo(array, arrayIndex, count)", kMember<Overload<Items, int, int>(&S::CopyTo)>);
  w.Method("RemoveWhere(match)", kMember<&S::RemoveWhere>);
  w.Method("TrimExcess", kMember<&S::TrimExcess>, 2207953881);
  w.Property("Count", kMember<&S::count>);
}

// A pair has a constructor from both parts and read access to each; no setter is given, so scripts
// cannot change one in place through these properties.
template <class Key, class Value>
void DescribePair(Wrap<KeyValuePair<Key, Value>>& w) {
  using Pair = KeyValuePair<Key, Value>;
  w.Constructor(
      "(key, value)",
      [](const Key& key, const Value& value) {
        // Brace initialization goes by position, so the key must stay first.
        return Pair{key, value};
      },
      3655886317);
  w.Method("ToString", kMember<&Pair::ToString>);
  w.Property("Key", kMember<&Pair::key>);
  w.Property("Value", kMember<&Pair::value>);
}

// Key and Value must be spelled out for the describer too, because it is passed as a function and
// not called with a `w` to deduce them from.
template <class Key, class Value>
void AddDictionary(Rows& rows) {
  rows.Add<Dictionary<Key, Value>>(DescribeDictionary<Key, Value>);
}

}  // namespace kr
