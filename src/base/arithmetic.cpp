/*
 * Throws for a zero divisor, so the templates need no exception header.
 */
#include "base/arithmetic.h"

#include "base/exception.h"

namespace kr {

void ThrowDivideByZero() {
  throw DivideByZeroException("Attempted to divide by zero.");
}

}  // namespace kr
