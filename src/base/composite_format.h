#pragma once

#include <span>

#include "base/ref.h"

namespace kr {

/// Formats as the scripts' language does in its invariant culture: "{0,-8:F2}" takes argument 0,
/// with two decimals, padded to eight places. Throws a format exception for a malformed text.
String CompositeFormat(const String& format, std::span<const Ref<Object>> arguments);

/// One value under one format. Numbers know D, X, F, N, E, P, G and R with an optional precision,
/// and patterns of '0', '#', ',' and '.'; all other values give their own text.
String FormatValue(const Ref<Object>& value, std::string_view format);

}  // namespace kr
