#include "bindings/registry/auto_static_code_register.h"

#include "base/delegate.h"
#include "bindings/wrap/script_names.h"
#include "bridge/array_wrap.h"
#include "bridge/delegate_adapter.h"
#include "bridge/mono_dll.h"

namespace kr {
namespace {

struct KeyHash : std::hash<std::string_view> {
  using is_transparent = void;
};

std::unordered_map<std::string, const Row*, KeyHash, std::equal_to<>> rowsByKey;

const Row* FindRow(std::string_view key) {
  const auto found = rowsByKey.find(key);
  return found == rowsByKey.end() ? nullptr : found->second;
}

template <class Calls>
std::vector<std::string> NamesOf(const Calls& calls) {
  std::vector<std::string> names;
  for (const auto& call : calls) names.push_back(call.name);
  return names;
}

}  // namespace

const Rows& AutoStaticCodeRegister::Install(void (*addRows)(Rows&)) {
  Rows& rows = Rows::Current();
  if (!rows.all().empty()) return rows;

  rows.Add({&TypeOf<ArrayObject>(), Group::Bridge, &System_Array_Wrap::RegistInternalCalls});
  addRows(rows);
  for (const Row& row : rows.all()) rowsByKey.emplace(RegistryKey(*row.type), &row);
  BindingRegistry::Enter(BindingRegistry::kName,
                         {&InvokeICallRegistFunc, &DelegateAdapterCreateFunc});
  return rows;
}

void AutoStaticCodeRegister::InvokeICallRegistFunc(std::string_view hostTypeName,
                                                   HostToMonoInfo& info) {
  const Row* row = FindRow(hostTypeName);
  if (!row) return;
  FillHostToMonoInfo(info, row->registerCalls, ScriptNamespace(*row->type),
                     ScriptClassName(*row->type), info.hostType ? info.hostType : row->type);
}

void AutoStaticCodeRegister::FillHostToMonoInfo(HostToMonoInfo& info,
                                                void (*registFunc)(ScriptPtr classPtr),
                                                const std::string& monoNamespace,
                                                const std::string& monoClassName,
                                                const Type* type) {
  if (!info.monoClassPtr) {
    info.monoClassPtr =
        KR_MonoDLL::GetMonoClassByName(monoNamespace.c_str(), monoClassName.c_str());
  }
  if (type) info.hostType = type;
  info.registerFunc = registFunc;
}

Ref<DelegateObject> AutoStaticCodeRegister::DelegateAdapterCreateFunc(std::string_view hostFullName,
                                                                      ScriptPtr deleAdapterPtr,
                                                                      uint32_t guid,
                                                                      DelegateHash deleHash) {
  const Row* row = FindRow(hostFullName);
  if (!row || !row->invoker) return nullptr;
  return New<DelegateObject>(
      *row->type, New<KR_MonoDelegateNativeAdapter>(deleAdapterPtr, guid, deleHash), row->invoker);
}

std::vector<std::string> AutoStaticCodeRegister::CallNames(const Row& row) {
  return row.group == Group::Bridge ? NamesOf(System_Array_Wrap::internalCalls())
                                    : NamesOf(row.Describe().internalCalls());
}

}  // namespace kr
