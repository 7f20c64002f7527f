#pragma once

// A proxy has one class, but the host may know its object as an interface that the class lacks, as
// an array of a base type, or as a delegate. Script code must then be given a view of it.

#include "platform/glue/mono.h"

namespace kr::glue {

/// Whether a proxy that the host means as a `wanted` may not be one.
bool MayNeedView(MonoClass* wanted);

/// `object` if it is a `wanted`, else a view of it that is, else null. A proxy's object has one
/// view a class, for as long as the view lives.
MonoObject* ViewAs(MonoObject* object, MonoClass* wanted);

}  // namespace kr::glue
