#pragma once

#include "base/type.h"
#include "platform/glue/kr_mono_glue.h"

namespace kr {

/// How the values of one of the 14 primitive types cross as objects.
struct PrimitiveConversion {
  /// Null for any other type or kind.
  static const PrimitiveConversion* For(const Type& type);
  static const PrimitiveConversion* For(MonoValueType kind);

  TypeGetter type;
  MonoValueType kind;
  ScriptPtr (*box)(const void* value);
  void (*unbox)(ScriptPtr boxed, void* variable);
};

}  // namespace kr
