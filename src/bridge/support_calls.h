#pragma once

#include <span>
#include <string>

namespace kr {

/// One internal call that the support assembly's own classes declare, "Namespace.Class::Call",
/// and the host's function behind it.
struct SupportCall {
  std::string name;
  const void* function;
};

/// Binds each call under the parameter list with which the support assembly declares it, as the
/// mirror's calls are bound: an extern of the same name in another assembly reaches the host's
/// function only where it declares the same list and passes its values as the support class does,
/// and every other form is refused with a line. A call that the support assembly does not declare
/// exactly once is refused in every form.
void BindSupportCalls(std::span<const SupportCall> calls);

}  // namespace kr
