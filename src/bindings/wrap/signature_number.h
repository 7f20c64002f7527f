#pragma once

#include "bindings/wrap/class_binding.h"

namespace kr {

/// The number that ends the name of a call whose binding gives none. It depends on the member's
/// kind, name, parameters and result and never on its class; a field's only on its type.
uint32_t SignatureNumber(const BoundMember& member, const BoundCall& call);

}  // namespace kr
