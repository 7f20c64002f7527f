#include "bridge/delegate_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/delegate.h"
#include "bridge/delegate_adapter.h"
#include "bridge/guarded_call.h"
#include "bridge/mono_dll.h"
#include "bridge/mono_env.h"
#include "bridge/mono_helper.h"
#include "platform/engine/services/log.h"

namespace kr {
namespace {

/// The host type's name goes into the hint: variance lets one script delegate serve as several.
DelegateHash HashOf(const KR_MonoDelegateInfo& info, std::string_view hostTypeName) {
  return {reinterpret_cast<intptr_t>(info.deleCls),
          info.hint ^ std::hash<std::string_view>()(hostTypeName),
          reinterpret_cast<intptr_t>(info.bindObj)};
}

/// Only the registry makes host delegates; this says why a type that it lacks gets none.
void ReportUnboundType(std::string_view hostTypeName, ScriptPtr scriptClass) {
  constexpr size_t kMaxParameters = 6;
  const Type* type = KR_MonoEnv::TryGetHostTypeByClassPtr(scriptClass, hostTypeName);
  if (!type) {
    Log::Error("Can't find delegate type {}", hostTypeName);
  } else if (type->signature().empty()) {
    Log::Error("Can't find invoke method in delegate type {}", type->fullName());
  } else if (type->signature().size() - 1 > kMaxParameters) {
    Log::Error("delegate type {} param count overflow", type->fullName());
  }
}

/// The first value of the signature that the scripts lay out otherwise than the host, if any. The
/// invoker hands the values over as raw bytes.
const Type* FirstOfAnotherSize(const Type& delegateType) {
  const std::vector<const Type*>& signature = delegateType.signature();
  const auto found = std::find_if(signature.begin(), signature.end(),
                                  [](const Type* type) { return !KR_MonoEnv::HasHostSize(*type); });
  return found == signature.end() ? nullptr : *found;
}

void Unpin(uint64_t pair) {
  KR_MonoDLL::FreePinedMonoObjectPair(pair, nullptr, nullptr, nullptr);
}

}  // namespace

bool KR_MonoDelegateManager::Fits(ScriptPtr delegate, ScriptPtr scriptClass, const Type& hostType) {
  const Type* resized = FirstOfAnotherSize(hostType);
  String scriptName = KR_MonoEnv::GetHostTypeNameByClassPtr(scriptClass);
  if (!resized && scriptName == hostType.fullName()) return true;
  // A misfit is likely to be offered again, every frame even.
  const std::pair misfit(scriptClass, &hostType);
  if (misfits_.contains(misfit)) return false;
  if (!resized) {
    const ScriptPtr arguments[] = {delegate, KR_MonoHelper::GetMonoSystemType(&hostType, false)};
    if (KR_MonoHelper::GetBlittableTypeUnboxValue<bool>(
            KR_MonoEnv::InvokeSupportMethod("DelegateFits", arguments)))
      return true;
  }
  misfits_.insert(misfit);
  if (scriptName.isNull()) scriptName = KR_MonoDLL::GetFullNameByClassPtr(scriptClass);
  const std::string wanted = scriptName == hostType.fullName() ? "" : " " + hostType.fullName();
  const std::string why =
      resized ? fmt::format(": {} differs in size from the host's", resized->fullName()) : "";
  Log::Error("{} does not fit{}{}", scriptName.text(), wanted, why);
  return false;
}

size_t KR_MonoDelegateManager::PairHasher::operator()(
    const std::pair<ScriptPtr, const Type*>& pair) const {
  return HashBytes(&pair, sizeof pair);
}

void KR_MonoDelegateManager::KR_HostDelegateInfo::DisposeAdapter() const {
  if (const auto live = Cast<KR_MonoDelegateNativeAdapter>(adapter.Lock())) live->Dispose();
  for (const WeakRef<Object>& held : earlier) {
    if (const auto live = Cast<KR_MonoDelegateNativeAdapter>(held.Lock())) live->Dispose();
  }
}

void KR_MonoDelegateManager::KR_HostDelegateInfo::RetireAdapter(ScriptPtr scriptDelegate) {
  const auto previous = Cast<KR_MonoDelegateNativeAdapter>(adapter.Lock());
  // The earlier ones forward to what the previous one does.
  if (!previous || previous->target() != scriptDelegate) {
    DisposeAdapter();
    earlier.clear();
    return;
  }
  std::erase_if(earlier, [](const WeakRef<Object>& held) { return !held.Lock(); });
  earlier.push_back(adapter);
}

size_t KR_MonoDelegateManager::Hasher::operator()(const DelegateHash& hash) const {
  return HashBytes(&hash, sizeof hash);
}

void KR_MonoDelegateManager::Initialize(BindingRegistry::AdapterFactory factory,
                                        ScriptPtr adapterBaseClassPtr) {
  factory_ = factory;
  adapterBaseClass_ = adapterBaseClassPtr;
}

Ref<DelegateObject> KR_MonoDelegateManager::GetHostDelegate(ScriptPtr delePtr,
                                                            std::string_view hostTypeFullName,
                                                            ScriptPtr delegateClassPtr) {
  if (!delePtr) return nullptr;
  KR_MonoDelegateInfo info;  // While it is on the stack, the bound object stays where it is.
  KR_MonoDLL::QueryDelegateInfo(delePtr, delegateClassPtr, adapterBaseClass_, &info);
  if (!info.fromMono)
    return Cast<DelegateObject>(KR_MonoEnv::pool().Get(static_cast<int32_t>(info.hint)));

  const DelegateHash hash = HashOf(info, hostTypeFullName);
  if (const auto cached = infoMap_.find(hash); cached != infoMap_.end()) {
    if (Ref<DelegateObject> live = cached->second.reference.Lock()) return live;
  }
  if (closing_) RefuseAsClosing();

  const uint32_t guid = ++lastGuid_;
  Ref<DelegateObject> made = factory_ ? factory_(hostTypeFullName, delePtr, guid, hash) : nullptr;
  if (!made) ReportUnboundType(hostTypeFullName, delegateClassPtr);
  if (!made) return nullptr;
  // Passed on as null, a refused delegate would have the callee blame the script for a null.
  if (!Fits(delePtr, info.deleCls, made->GetType())) throw RefusedValue();

  KR_HostDelegateInfo& entry = infoMap_[hash];
  const uint64_t pair =
      entry.handlePair == 0
          ? KR_MonoDLL::PinedMonoObjectPair(delePtr, info.bindObj)
          : KR_MonoDLL::ReplacePinedMonoObjectPair(entry.handlePair, delePtr, nullptr);
  entry.RetireAdapter(delePtr);
  entry.reference = made;
  entry.adapter = made->target();
  entry.guid = guid;
  entry.handlePair = pair;
  return made;
}

void KR_MonoDelegateManager::FreeDelegate(const DelegateHash& hash, uint32_t guid) {
  const auto entry = infoMap_.find(hash);
  if (entry == infoMap_.end() || entry->second.guid != guid) return;
  Unpin(entry->second.handlePair);
  entry->second.DisposeAdapter();
  infoMap_.erase(entry);
}

void KR_MonoDelegateManager::RefuseAsClosing() {
  if (!std::exchange(refusalLogged_, true))
    Log::Warning("A script handed the host a callback as the scripts closed; it was dropped.");
  // As a misfit is: passed on as null, the callee would blame the script for a null, and a
  // setter would lose its value.
  throw RefusedValue();
}

void KR_MonoDelegateManager::Close() {
  closing_ = true;
  for (const auto& [hash, entry] : infoMap_) entry.DisposeAdapter();
}

void KR_MonoDelegateManager::Cleanup() {
  closing_ = false;
  refusalLogged_ = false;
  misfits_.clear();
  for (const auto& [hash, entry] : std::exchange(infoMap_, {})) {
    Unpin(entry.handlePair);
    entry.DisposeAdapter();
  }
}

}  // namespace kr
