/*
 * Registers the common dictionaries and hash sets, and describes the untyped Hashtable. Its keys
 * and values are all Ref<Object>, and most of its members are lambdas that forward to the
 * dictionary behind entries().
 */
#include "bindings/library/table_families.h"

namespace kr {

namespace {

void Describe(Wrap<Hashtable>& w) {
  using Any = const Ref<Object>&;
  // Shared by Contains and ContainsKey, which therefore give the same answer; both look at keys
  // and not at values.
  const auto containsKey = [](Hashtable& self, Any key) { return self.entries().ContainsKey(key); };
  // Answers both IsReadOnly and IsFixedSize, whatever the state of the table.
  const auto never = [](Hashtable&) { return false; };
  w.Constructor<>();
  w.Constructor<int>("(capacity)");
  w.Constructor<int, float>("(capacity, loadFactor)", 993263945);
  w.Method("Add(key, value)",
           [](Hashtable& self, Any key, Any value) { self.entries().Add(key, value); });
  w.Method("Clear", [](Hashtable& self) { self.entries().Clear(); });
  w.Method<&Hashtable::Clone>("Clone");
  w.Method("Contains(key)", containsKey);
  w.Method("ContainsKey(key)", containsKey);
  w.Method("ContainsValue(value)",
           [](Hashtable& self, Any value) { return self.entries().ContainsValue(value); });
  // The lambda has no return statement, so scripts get no word on whether the key was there.
  w.Method("Remove(key)", [](Hashtable& self, Any key) { self.entries().Remove(key); });
  w.Static<&Hashtable::Synchronized>("Synchronized(table)");
  DescribeSerialization(w);
  w.Property("IsReadOnly", never);
  w.Property("IsFixedSize", never);
  w.Property<&Hashtable::isSynchronized>("IsSynchronized");
  // The object to lock on is the entries and not the table, so tables that share the same entries
  // also share one lock object.
  w.Property("SyncRoot", [](Hashtable& self) { return Ref<Object>(&self.entries()); });
  w.Property("Count", [](Hashtable& self) { return self.entries().count(); });
  w.Indexer<&Hashtable::Get, &Hashtable::Set>("[key]");
}

}  // namespace

void AddTableRows(Rows& rows) {
  AddDictionary<int, int>(rows);
  AddDictionary<int, float>(rows);
  AddDictionary<String, int>(rows);
  AddDictionary<String, String>(rows);
  // Hash sets have no helper like AddDictionary, so the set and its describer are named together
  // and must have the same element type.
  rows.Add<HashSet<int>>(DescribeHashSet<int>);
  rows.Add<HashSet<String>>(DescribeHashSet<String>);
  rows.Add<Hashtable>(Describe);
}

}  // namespace kr
