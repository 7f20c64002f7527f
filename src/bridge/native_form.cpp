/*
 * Puts a native form into words, turning the byte sizes of numbers into bits, so 4 bytes of Signed
 * read as "int32".
 */
#include "bridge/native_form.h"

#include <fmt/format.h>

namespace kr {
namespace {

std::string Named(NativeForm::Kind kind, size_t size) {
  switch (kind) {
    case NativeForm::Kind::None:
      return "void";
    case NativeForm::Kind::Signed:
      return fmt::format("int{}", size * 8);
    case NativeForm::Kind::Unsigned:
      return fmt::format("uint{}", size * 8);
    case NativeForm::Kind::Float:
      return fmt::format("float{}", size * 8);
    case NativeForm::Kind::Struct:
      return fmt::format("{}-byte struct", size);
    case NativeForm::Kind::Address:
      return "pointer";
  }
  // Reached only by a kind outside the enum, as each case returns.
  return "?";
}

}  // namespace

std::string NativeForm::text() const {
  if (kind != Kind::Address) return Named(kind, size);
  // Without this test, script objects and raw memory would read as "pointer to void".
  if (target == Kind::None) return "pointer";
  // An address of an address points to a pointer of this process's width.
  return "pointer to " + Named(target, size);
}

}  // namespace kr
