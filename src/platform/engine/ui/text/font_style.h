/*
 * Declares the bold and italic combinations as an enum for the type system.
 */
#pragma once

#include "base/type_decl.h"

namespace kr {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

constexpr TypeDecl DeclareType(FontStyle) {
  return DeclareEnum("Engine.FontStyle", Module::Engine);
}

}  // namespace kr
