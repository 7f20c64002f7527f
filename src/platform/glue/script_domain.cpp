#include "platform/glue/script_domain.h"

#include <mono/metadata/assembly.h>
#include <mono/metadata/image.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/reflection.h>
#include <mono/metadata/row-indexes.h>

#include "platform/glue/assembly_tables.h"
#include "platform/glue/foreign_externs.h"
#include "platform/glue/invoke.h"
#include "platform/glue/method_passing.h"
#include "platform/glue/runtime.h"

namespace kr::glue {
namespace {

/// What the compiler writes beside NAME.dll, and what the host is asked for under NAME.dll.mdb.
constexpr const char* kSymbolFileSuffix = ".dll.mdb";

/// The runtime hands out the image that it already has under a name, so no name is used twice.
std::string UniqueImageName(const char* assemblyName) {
  static uint64_t imagesOpened = 0;
  return "/images/" + std::to_string(++imagesOpened) + "/" + assemblyName + ".dll";
}

/// What tells apart two modules whose classes may differ: the module id, with the names of the
/// types that the image defines, since a patched assembly can keep its module id. The names come
/// from the image's own tables, so no class is built; the runtime reads the same names as it first
/// looks a class up in the image.
std::string ModuleKey(MonoImage* image) {
  const char* guid = mono_image_get_guid(image);
  if (!guid) return std::to_string(reinterpret_cast<uintptr_t>(image));
  const MonoTableInfo* types = mono_image_get_table_info(image, MONO_TABLE_TYPEDEF);
  size_t hash = 0;  // Of the names in their order.
  for (int row = 0; row < mono_table_info_get_rows(types); ++row) {
    for (const int column : {MONO_TYPEDEF_NAMESPACE, MONO_TYPEDEF_NAME}) {
      const std::string_view text =
          mono_metadata_string_heap(image, mono_metadata_decode_row_col(types, row, column));
      hash = (hash ^ std::hash<std::string_view>()(text)) * 0x100000001b3;
    }
  }
  return std::string(guid) + "/" + std::to_string(hash);
}

MonoClass* ClassIn(MonoAssembly* assembly, const char* nameSpace, const char* name) {
  if (!assembly || !name) return nullptr;
  return mono_class_from_name(mono_assembly_get_image(assembly), nameSpace ? nameSpace : "", name);
}

}  // namespace

ScriptDomain::ScriptDomain(const char* name)
    : domain_(mono_domain_create_appdomain(const_cast<char*>(name), nullptr)) {
  mono_domain_set(domain_, true);
  // System.Configuration, and so much of the class library, fails in a domain without these.
  mono_domain_set_config(domain_, ".", "");
  Remember("mscorlib", mono_image_get_assembly(mono_get_corlib()));
}

void ScriptDomain::Unload() {
  proxies_.ReleaseAll();
  pairs_.ReleaseAll();
  mono_domain_set(mono_get_root_domain(), true);
  MonoObject* exception = nullptr;
  mono_domain_try_unload(domain_, &exception);
  if (exception) LogException(exception);
}

void ScriptDomain::LoadSupportAssembly(const char* name) {
  MonoAssembly* assembly = Load(name);
  if (!assembly) return;
  supportImage_ = mono_assembly_get_image(assembly);
  proxies_.SetBaseClass(FindSupportClass("HostObject"));
}

MonoAssembly* ScriptDomain::Load(const char* name) {
  if (!name) return nullptr;
  MonoAssembly* assembly = FindLoaded(name);
  if (!assembly) {
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    assembly = mono_assembly_load_with_partial_name(name, &status);  // Asks LoadFromHost first.
  }
  if (!assembly) {
    Log(LogLevel::Error, std::string("Can't load assembly ") + name);
    return nullptr;
  }
  Remember(name, assembly);
  return assembly;
}

MonoAssembly* ScriptDomain::LoadFromHost(const char* name, const char* culture) {
  const bool neutral = *culture == '\0';
  if (MonoAssembly* loaded = neutral ? FindLoaded(name) : nullptr) return loaded;
  MonoImage* image = OpenHostImage(name, culture);
  if (!image) return nullptr;

  MonoImageOpenStatus status = MONO_IMAGE_OK;
  MonoAssembly* assembly =
      mono_assembly_load_from_full(image, mono_image_get_filename(image), &status, false);
  mono_image_close(image);  // The assembly holds its own reference, which ends with the domain.
  if (assembly && neutral) Remember(name, assembly);
  return assembly;
}

MonoImage* ScriptDomain::OpenHostImage(const char* name, const char* culture) {
  const std::lock_guard lock(assembliesMutex_);
  uint32_t size = 0;
  void* bytes = Host().loadImage ? Host().loadImage(name, culture, &size) : nullptr;
  if (!bytes) return nullptr;

  // A download is outside input, and the runtime stops the game on some damage as it opens it,
  // or as it reads a method that a script calls.
  const std::span<const uint8_t> imageBytes(As<uint8_t>(bytes), size);
  MonoImageOpenStatus status = MONO_IMAGE_OK;
  MonoImage* image =
      HasStreamsToOpen(imageBytes) && HasTablesToRead(imageBytes)
          ? mono_image_open_from_data_with_name(As<char>(bytes), size, /*need_copy=*/true, &status,
                                                /*refonly=*/false, UniqueImageName(name).c_str())
          : nullptr;
  if (!image) {
    Log(LogLevel::Error, std::string("The image of assembly ") + name + " is damaged");
    return nullptr;
  }
  KnowHeaps(image, imageBytes);
  OpenHostSymbols(image, name, culture);
  return image;
}

void ScriptDomain::OpenHostSymbols(MonoImage* image, const char* name, const char* culture) {
  // The symbols must be in place before the assembly loads, or the runtime settles on none.
  uint32_t size = 0;
  const std::string fileName = std::string(name) + kSymbolFileSuffix;
  void* bytes = Host().loadImage(fileName.c_str(), culture, &size);
  if (bytes) mono_debug_open_image_from_memory(image, As<mono_byte>(bytes), size);
}

void ScriptDomain::Loaded(MonoAssembly* assembly) {
  std::string module = ModuleKey(mono_assembly_get_image(assembly));
  CheckForeignExterns(assembly, module);
  // Each load of the same bytes makes another assembly of the same module, whose classes an
  // earlier one already gives.
  const std::lock_guard lock(loadedMutex_);
  if (modules_.insert(std::move(module)).second) loaded_.push_back({assembly});
}

MonoClass* ScriptDomain::FindClass(const char* nameSpace, const char* name) {
  if (!name) return nullptr;
  // A lookup can load further assemblies, and other threads can too: the lists only grow, so each
  // is read one place at a time, and nothing is held while the runtime looks. The host's own types
  // are the mirror's, whatever another assembly that loaded earlier calls its own.
  for (size_t i = 0;; ++i) {
    MonoImage* mirror = MirrorImage(i);
    if (!mirror) break;
    MonoClass* found = mono_class_from_name(mirror, nameSpace ? nameSpace : "", name);
    if (found) return found;
  }
  for (size_t i = 0;; ++i) {
    std::unique_lock lock(assembliesMutex_);
    if (i == assemblies_.size()) break;
    MonoAssembly* candidate = assemblies_[i].assembly;
    lock.unlock();
    if (MonoClass* found = ClassIn(candidate, nameSpace, name)) return found;
  }
  for (size_t i = 0;; ++i) {
    std::unique_lock lock(loadedMutex_);
    if (i == loaded_.size()) break;
    const ScriptLoaded other = loaded_[i];
    lock.unlock();
    if (other.theGlues) continue;  // looked in above
    if (MonoClass* found = ClassIn(other.assembly, nameSpace, name)) return found;
  }
  return nullptr;
}

MonoClass* ScriptDomain::FindClassIn(const char* assemblyName, const char* nameSpace,
                                     const char* name) {
  return ClassIn(Load(assemblyName), nameSpace, name);
}

MonoObject* ScriptDomain::TypeObjectOf(MonoClass* scriptClass) const {
  return As<MonoObject>(mono_type_get_object(domain_, mono_class_get_type(scriptClass)));
}

MonoObject* ScriptDomain::AskMirrorTypes(const char* methodName,
                                         std::initializer_list<void*> arguments) const {
  MonoClass* owner = FindSupportClass("MirrorTypes");
  const int count = static_cast<int>(arguments.size());
  MonoMethod* method = owner ? mono_class_get_method_from_name(owner, methodName, count) : nullptr;
  return method ? Invoke(method, nullptr, const_cast<void**>(arguments.begin())) : nullptr;
}

MonoClass* ScriptDomain::FindSupportClass(const char* name) const {
  return supportImage_ ? mono_class_from_name(supportImage_, "KR_Mono", name) : nullptr;
}

MonoAssembly* ScriptDomain::FindLoaded(std::string_view name) {
  const std::lock_guard lock(assembliesMutex_);
  for (const LoadedAssembly& loaded : assemblies_) {
    if (loaded.name == name) return loaded.assembly;
  }
  return nullptr;
}

void ScriptDomain::Remember(const char* name, MonoAssembly* assembly) {
  const std::lock_guard lock(assembliesMutex_);
  if (FindLoaded(name)) return;
  assemblies_.push_back({name, assembly});
  // The runtime told of the load already, but for the class library's core.
  const std::lock_guard loadedLock(loadedMutex_);
  for (ScriptLoaded& loaded : loaded_) loaded.theGlues |= loaded.assembly == assembly;
}

}  // namespace kr::glue
