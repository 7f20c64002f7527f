/*
 * Registers delegate types over bools, ints and strings. Those of bool and String alone pass
 * kCrossesAsValue, so another thread can call their scripts without waiting for a frame.
 */
#include "bindings/invokers/typed_invoker.h"

namespace kr {

void AddPrimitiveDelegateRows(Rows& rows) {
  // Uses the overload without a text, which fills in the empty parameter list itself.
  AddDelegate<Action<>>(rows);
  AddDelegate<Action<bool, bool>>(rows, "(active, finished)");
  AddDelegate<Action<String, String>>(rows, "(name, message)");
  AddDelegate<Func<bool>>(rows);
  AddDelegate<Func<String, bool>>(rows, "(name)");
  AddDelegate<Func<String, String, int>>(rows, "(left, right)");
}

}  // namespace kr
