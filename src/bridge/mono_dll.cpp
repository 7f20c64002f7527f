#include "bridge/mono_dll.h"

namespace kr {

void KR_MonoDLL::AddInternalCall(std::string_view callPath, const void* function) {
  addInternalCall_(std::string(callPath).c_str(), function);
}

}  // namespace kr
