/*
 * Describes a host List<T> to scripts, member by member, and registers it with the delegate types
 * its members take. AddList is the entry point: it adds the row of the list with DescribeList as
 * its describer, then the rows of the element's callbacks. DescribeList covers the members it has
 * itself and hands the two shared runs to DescribeListSearches and DescribeListRearranging.
 */
#pragma once

#include "base/list.h"
#include "bindings/invokers/typed_invoker.h"

namespace kr {

/// The three delegate types that the members of a list of `T` take.
template <class T>
void AddElementCallbacks(Rows& rows) {
  // For T = int these are Action<int>, Predicate<int> and Comparison<int>. The member texts above
  // call their parameters match, action and comparison.
  AddDelegate<Action<T>>(rows, "(obj)");
  AddDelegate<Predicate<T>>(rows, "(obj)");
  AddDelegate<Comparison<T>>(rows, "(x, y)");
}

// Two runs of members that every kind of list has, in the same order.

template <class T, class L>
void DescribeListSearches(Wrap<L>& w) {
  using Item = const T&;
  using Match = const Predicate<T>&;

  w.Method("Exists(match)", kMember<&L::Exists>);
  w.Method("Find(match)", kMember<&L::Find>);
  w.Method("FindAll(match)", kMember<&L::FindAll>);
  // `&L::FindIndex` alone names three functions, so Overload picks one by its parameter types.
  // They must match the declaration exactly, `const Predicate<T>&` included, or the line does not
  // compile.
  w.Method("FindIndex(match)", kMember<Overload<Match>(&L::FindIndex)>);
  w.Method("FindIndex(startIndex, match)", kMember<Overload<int, Match>(&L::FindIndex)>);
  w.Method("FindIndex(startIndex, count, match)",
           kMember<Overload<int, int, Match>(&L::FindIndex)>);
  w.Method("FindLast(match)", kMember<&L::FindLast>);
  w.Method("FindLastIndex(match)", kMember<Overload<Match>(&L::FindLastIndex)>);
  w.Method("FindLastIndex(startIndex, match)", kMember<Overload<int, Match>(&L::FindLastIndex)>);
  w.Method("FindLastIndex(startIndex, count, match)",
           kMember<Overload<int, int, Match>(&L::FindLastIndex)>);
  w.Method("ForEach(action)", kMember<&L::ForEach>);
  w.Method("GetRange(index, count)", kMember<&L::GetRange>);
  // The three IndexOf overloads differ only in the ints after the item: none, a start index, or an
  // index and a count.
  w.Method("IndexOf(item)", kMember<Overload<Item>(&L::IndexOf)>);
  w.Method("IndexOf(item, index)", kMember<Overload<Item, int>(&L::IndexOf)>);
  w.Method("IndexOf(item, index, count)", kMember<Overload<Item, int, int>(&L::IndexOf)>);
  w.Method("Insert(index, item)", kMember<&L::Insert>);
  w.Method("LastIndexOf(item)", kMember<Overload<Item>(&L::LastIndexOf)>);
  w.Method("LastIndexOf(item, index)", kMember<Overload<Item, int>(&L::LastIndexOf)>);
  w.Method("LastIndexOf(item, index, count)", kMember<Overload<Item, int, int>(&L::LastIndexOf)>);
  w.Method("Remove(item)", kMember<&L::Remove>);
  w.Method("RemoveAll(match)", kMember<&L::RemoveAll>);
  w.Method("RemoveAt(index)", kMember<&L::RemoveAt>, 119283265);
}

// T is named by the caller and L is deduced from `w`, so any list type with these members can be
// described, not just List<T>.
template <class T, class L>
void DescribeListRearranging(Wrap<L>& w) {
  w.Method("RemoveRange(index, count)", kMember<&L::RemoveRange>, 187404444);
  w.Method("Reverse", kMember<Overload<>(&L::Reverse)>, 734922245);
  w.Method("Reverse(index, count)", kMember<Overload<int, int>(&L::Reverse)>, 3142394862);
  // The empty Overload<> picks the Sort without parameters; the next line picks the one that takes
  // a comparison.
  w.Method("Sort", kMember<Overload<>(&L::Sort)>, 1212211072);
  w.Method("Sort(comparison)", kMember<Overload<const Comparison<T>&>(&L::Sort)>);
  w.Method("ToArray", kMember<&L::ToArray>);
  w.Method("TrimExcess", kMember<&L::TrimExcess>, 2207953881);
  w.Method("TrueForAll(match)", kMember<&L::TrueForAll>);
  w.Property("Capacity", kMember<&L::capacity>, kMember<&L::setCapacity>, 373045708, 1306505693);
}

// The describer that AddList gives to Rows::Add. It needs T alone, because the list type follows
// from it.
template <class T>
void DescribeList(Wrap<List<T>>& w) {
  using L = List<T>;
  using Items = const Array<T>&;

  // `template` is required here because the type of `w` depends on T; without it the `<` would be
  // read as a comparison.
  w.template Constructor<>();
  w.template Constructor<int>("(capacity)");
  w.Method("Add(item)", kMember<&L::Add>);
  w.Method("BinarySearch(item)", kMember<&L::BinarySearch>);
  w.Method("Clear", kMember<&L::Clear>);
  w.Method("Contains(item)", kMember<&L::Contains>);
  w.Method("CopyTo(array)", kMember<Overload<Items>(&L::CopyTo)>);
  w.Method("CopyTo(index, array, arrayIndex, count)",
           kMember<Overload<int, Items, int, int>(&L::CopyTo)>);
  w.Method("CopyTo(array, arrayIndex)", kMember<Overload<Items, int>(&L::CopyTo)>);
  // Only T is written out, since L cannot supply it by deduction; L = List<T> comes from `w`.
  DescribeListSearches<T>(w);
  DescribeListRearranging<T>(w);
  w.Property("Count", kMember<&L::count>);
  w.Indexer("[index]", kMember<&L::Get>, kMember<&L::Set>);
}

/// Exposes the list of `T` with its delegate types. Compiling one takes about a second, so each
/// instance is added in one place only.
template <class T>
void AddList(Rows& rows) {
  // Adding the same T from a second place would repeat the list's row and all three delegate rows,
  // besides the compile time.
  rows.Add<List<T>>(DescribeList<T>);
  AddElementCallbacks<T>(rows);
}

}  // namespace kr
