/*
 * Exposes the serialization record, its entries, its enumerator and the streaming context to
 * scripts. Each type has its own Describe overload, and AddSerializationRows registers all four. A
 * script fills a record through the AddValue overloads and reads it back by name through the typed
 * getters, or walks its entries with the enumerator.
 */
#include "base/library/serialization.h"

#include "base/library/date_time.h"
#include "bindings/wrap/rows.h"
#include "bindings/wrap/value_equality.h"

namespace kr {

namespace {

// The comma fold registers one Add<T> for each type, from left to right, all under the same text.
// DescribeAdds<bool, int> would register Add<bool> and then Add<int>, which differ only in the
// type of `value`.
template <class... T>
void DescribeAdds(Wrap<SerializationInfo>& w) {
  (w.Method<&SerializationInfo::Add<T>>("AddValue(name, value)"), ...);
}

void Describe(Wrap<SerializationInfo>& w) {
  using Record = SerializationInfo;
  w.Method<&Record::SetType>("SetType(type)");
  w.Method<&Record::GetEnumerator>("GetEnumerator");
  w.Method<&Record::AddValue>("AddValue(name, value, type)");
  // String has a typed getter below but no entry in this pack, so a script's string goes in
  // through the Ref<Object> overload.
  DescribeAdds<Ref<Object>, bool, char16_t, int8_t, uint8_t, int16_t, uint16_t, int, uint32_t,
               int64_t, uint64_t, float, double, Decimal, DateTime>(w);
  w.Method<&Record::GetValue>("GetValue(name, type)");
  // The script name of each getter is written by hand, because it follows the script's type names
  // and not the C++ ones: float is Single, int8_t is SByte and uint8_t is Byte.
  w.Method<&Record::Get<bool>>("GetBoolean(name)");
  w.Method<&Record::Get<char16_t>>("GetChar(name)");
  w.Method<&Record::Get<int8_t>>("GetSByte(name)");
  w.Method<&Record::Get<uint8_t>>("GetByte(name)");
  w.Method<&Record::Get<int16_t>>("GetInt16(name)");
  w.Method<&Record::Get<uint16_t>>("GetUInt16(name)");
  w.Method<&Record::Get<int>>("GetInt32(name)");
  w.Method<&Record::Get<uint32_t>>("GetUInt32(name)");
  w.Method<&Record::Get<int64_t>>("GetInt64(name)");
  w.Method<&Record::Get<uint64_t>>("GetUInt64(name)");
  w.Method<&Record::Get<float>>("GetSingle(name)");
  w.Method<&Record::Get<double>>("GetDouble(name)");
  w.Method<&Record::Get<Decimal>>("GetDecimal(name)");
  w.Method<&Record::Get<DateTime>>("GetDateTime(name)");
  w.Method<&Record::Get<String>>("GetString(name)");
  w.Property<&Record::fullTypeName, &Record::setFullTypeName>("FullTypeName");
  w.Property<&Record::assemblyName, &Record::setAssemblyName>("AssemblyName");
  w.Property<&Record::memberCount>("MemberCount");
  w.Property<&Record::objectType>("ObjectType");
  w.Property<&Record::isFullTypeNameExplicit>("IsFullTypeNameSetExplicit");
  w.Property<&Record::isAssemblyNameExplicit>("IsAssemblyNameSetExplicit");
}

void Describe(Wrap<SerializationEntry>& w) {
  w.Property<&SerializationEntry::value>("Value");
  w.Property<&SerializationEntry::name>("Name");
  // `auto&` makes the lambda return the type object itself; a plain `auto` would try to return a
  // copy. The dereference needs `type` to be set.
  w.Property(
      "ObjectType", [](const SerializationEntry& self) -> auto& { return *self.type; });
}

void Describe(Wrap<SerializationInfoEnumerator>& w) {
  using Walk = SerializationInfoEnumerator;
  w.Method<&Walk::MoveNext>("MoveNext");
  w.Method<&Walk::Reset>("Reset");
  w.Property<&Walk::current>("Current");
  // Name, Value and ObjectType each ask current() afresh, so they keep no entry of their own and
  // follow the enumerator as it moves.
  w.Property("Name", [](Walk& self) { return self.current().name; });
  w.Property("Value", [](Walk& self) { return self.current().value; });
  w.Property(
      "ObjectType", [](Walk & self) -> auto& { return *self.current().type; });
}

void Describe(Wrap<StreamingContext>& w) {
  // Without a context the field is set to null, so both constructors fill the same two fields,
  // state first.
  w.Constructor("(state)", [](StreamingContextStates state) {
    return StreamingContext{state, nullptr};
  });
  w.Constructor("(state, context)", [](StreamingContextStates state, const Ref<Object>& context) {
    return StreamingContext{state, context};
  });
  // Equality and hash code are exposed as a pair: contexts that compare equal must also hash
  // alike, so change them together.
  w.Method<&EqualsObject<StreamingContext>>("Equals(other)");
  w.Method<&StreamingContext::GetHashCode>("GetHashCode");
  w.Property<&StreamingContext::context>("Context");
  w.Property<&StreamingContext::state>("State");
}

}  // namespace

void AddSerializationRows(Rows& rows) {
  // `Describe` names four overloads here, and the type given to Add selects the one that takes its
  // Wrap.
  rows.Add<SerializationInfo>(Describe);
  rows.Add<SerializationEntry>(Describe);
  rows.Add<SerializationInfoEnumerator>(Describe);
  rows.Add<StreamingContext>(Describe);
}

}  // namespace kr
