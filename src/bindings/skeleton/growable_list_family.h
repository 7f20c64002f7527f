/*
 * Describes GrowableList to scripts for whatever element type a caller names, joining the list's
 * own rows with the search and rearranging rows of the general list family.
 */
#pragma once

#include "bindings/library/list_family.h"
#include "platform/packages/skeletal/growable_list.h"

namespace kr::skeletal {

template <class T>
void DescribeGrowableList(Wrap<GrowableList<T>>& w) {
  using L = GrowableList<T>;
  using Items = const Array<T>&;

  // The template keyword is required because the type of w depends on T.
  w.template Constructor<>();
  w.template Constructor<int>("(capacity)");
  w.Method("Add(item)", kMember<&L::Add>);
  w.Method("MakeRoomFor(added)", kMember<&L::MakeRoomFor>, 1860544408);
  w.Method("Resize(size)", kMember<&L::Resize>);
  w.Method("Reserve(minimum)", kMember<&L::Reserve>, 308378834);
  w.Method("BinarySearch(item)", kMember<&L::BinarySearch>);
  w.Method("Clear(wipe)", kMember<&L::Clear>, 2994168304);
  w.Method("Contains(item)", kMember<&L::Contains>);
  // Three overloads share this name and are told apart by their parameter types alone, so Items
  // must match the declared array parameter exactly.
  w.Method("CopyTo(array)", kMember<Overload<Items>(&L::CopyTo)>);
  w.Method("CopyTo(array, arrayIndex)", kMember<Overload<Items, int>(&L::CopyTo)>);
  w.Method("CopyTo(index, array, arrayIndex, count)",
           kMember<Overload<int, Items, int, int>(&L::CopyTo)>);
  DescribeListSearches<T>(w);
  w.Method("RemoveLast", kMember<&L::RemoveLast>);
  DescribeListRearranging<T>(w);
  w.Field("items", kMember<&L::items>);
  // Scripts see the label count, while the runtime member is itemCount.
  w.Field("count", kMember<&L::itemCount>);
}

/// Exposes the growable list of `T` with the delegate types that its members take.
template <class T>
void AddGrowableList(Rows& rows) {
  rows.Add<GrowableList<T>>(DescribeGrowableList<T>);
  AddElementCallbacks<T>(rows);
}

}  // namespace kr::skeletal
