#include "bindings/invokers/typed_invoker.h"

namespace kr {

void AddPrimitiveDelegateRows(Rows& rows) {
  AddDelegate<Action<>>(rows);
  AddDelegate<Action<bool, bool>>(rows);
  AddDelegate<Action<String, String>>(rows);
  AddDelegate<Func<bool>>(rows);
  AddDelegate<Func<String, bool>>(rows);
  AddDelegate<Func<String, String, int>>(rows);
}

}  // namespace kr
