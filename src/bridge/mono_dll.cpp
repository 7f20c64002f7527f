#include "bridge/mono_dll.h"

namespace kr {

void KR_MonoDLL::AddInternalCall(std::string_view callPath, const void* function) {
  addInternalCall_(std::string(callPath).c_str(), function);
}

void KR_MonoDLL::RefuseInternalCall(std::string_view callPath) {
  refuseInternalCall_(std::string(callPath).c_str());
}

}  // namespace kr
