/*
 * Registers the lists of bools, numbers, characters and strings, and the lists of int arrays and
 * string lists.
 */
#include "bindings/library/list_family.h"

namespace kr {

void AddPrimitiveListRows(Rows& rows) {
  AddList<bool>(rows);
  AddList<char16_t>(rows);
  AddList<uint16_t>(rows);
  AddList<int>(rows);
  AddList<float>(rows);
  AddList<String>(rows);
  AddList<Array<int>>(rows);
  AddList<ListRef<String>>(rows);
}

}  // namespace kr
