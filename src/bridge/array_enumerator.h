#pragma once

#include "base/array.h"
#include "base/members.h"

namespace kr {

/// Walks an array of any rank for the scripts, which reach it by reflection.
class ArrayEnumerator final : public Extends<ArrayEnumerator> {
 public:
  static constexpr TypeDecl kType = DeclareClass("System.ArrayEnumerator", Module::Core);

  static void Reflect(MemberTable& members) {
    members.Method<&ArrayEnumerator::MoveNext>("MoveNext");
    members.Method<&ArrayEnumerator::current>("get_Current");
    members.Method<&ArrayEnumerator::Reset>("Reset");
  }

  explicit ArrayEnumerator(ArrayObject& array) : array_(&array) {}

  bool MoveNext() {
    if (position_ < array_->length()) ++position_;
    return position_ < array_->length();
  }
  Ref<Object> current() const { return array_->GetValue(position_); }
  void Reset() { position_ = -1; }

 private:
  Ref<ArrayObject> array_;
  int position_ = -1;
};

}  // namespace kr
