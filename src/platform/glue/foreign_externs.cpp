#include "platform/glue/foreign_externs.h"

#include <mono/metadata/assembly.h>
#include <mono/metadata/attrdefs.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/image.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/row-indexes.h>
#include <mono/metadata/tokentype.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/glue/method_passing.h"
#include "platform/glue/refused_calls.h"
#include "platform/glue/runtime.h"
#include "platform/glue/text.h"

namespace kr::glue {
namespace {

struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};
template <class Value>
using ByName = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;
using Names = std::unordered_set<std::string, NameHash, std::equal_to<>>;

/// What this domain knows. Assemblies load on any thread of the scripts; nothing is held while
/// the runtime is asked, which may load further assemblies.
std::mutex foreignMutex;
/// The classes that the host named its calls after, which have registered in this domain.
ByName<MonoClass*> mirrorClasses;
/// By "Namespace.Class::Call(parameters)": the externs of other assemblies under the mirror's
/// classes' names, and those of the mirror that the foreign ones are compared with, with those
/// foreign ones that take their values alike.
ByName<std::vector<MonoMethod*>> foreignExterns;
ByName<std::vector<MonoMethod*>> mirrorExterns;
/// Foreign externs compared already, and the forms refused to them in this domain; the lines
/// logged, each once for an assembly's name and a form; the names of the assemblies that loaded
/// again as a copy of a mirror class's own.
std::unordered_set<MonoMethod*> judged;
Names refusedForms;
Names loggedLines;
Names copiesReported;
/// The forms refused in this domain whose mirror's externs have their wrappers, made with the
/// host's function.
Names madeForms;
/// Every image that the domain has loaded, by module and assembly name: the same bytes loaded again
/// give an image of the same module, whose classes sit in the same rows. Each type's name, as its
/// own row spells it (a nested class without its outer class), gives the modules and rows that
/// define it, so that a class looks up its own name however many images have loaded.
struct TypeRow {
  uint32_t module;
  uint32_t row;
};
std::unordered_map<std::string, uint32_t> moduleIds;
std::vector<std::vector<MonoImage*>> moduleImages;
ByName<std::vector<TypeRow>> typesByName;
/// The images of the mirror classes registered in this domain, in order; few.
std::vector<MonoImage*> mirrorImages;

/// Of every domain: the mirror's assembly of each class that the host named its calls after, the
/// host's function of each form refused to a foreign extern, and the names of the nested classes
/// among them, which a load looks up before it asks the runtime for the class around one.
ByName<std::string> mirrorAssemblies;
ByName<const void*> hostFunctions;
Names mirrorNestedNames;

void AppendDotted(std::string& path, MonoImage* image, const MonoTableInfo* types, uint32_t row) {
  const std::string_view nameSpace = mono_metadata_string_heap(
      image,
      mono_metadata_decode_row_col(types, static_cast<int>(row - 1), MONO_TYPEDEF_NAMESPACE));
  if (!nameSpace.empty()) path.append(nameSpace).push_back('.');
  path.append(mono_metadata_string_heap(
      image, mono_metadata_decode_row_col(types, static_cast<int>(row - 1), MONO_TYPEDEF_NAME)));
}

/// The class of TypeDef row `row` (from 1) as the runtime names it when it looks up a call: a
/// nested class goes by its outer class alone. False, with no look for the outer class, for a
/// nested class of a name that no mirror class bears.
bool CallClassPath(std::string& path, MonoImage* image, const MonoTableInfo* types, uint32_t row) {
  path.clear();
  AppendDotted(path, image, types, row);
  const uint32_t flags =
      mono_metadata_decode_row_col(types, static_cast<int>(row - 1), MONO_TYPEDEF_FLAGS);
  if ((flags & MONO_TYPE_ATTR_VISIBILITY_MASK) < MONO_TYPE_ATTR_NESTED_PUBLIC) return true;
  if (!mirrorNestedNames.contains(std::string_view(path))) return false;
  const uint32_t outer = mono_metadata_token_index(mono_metadata_nested_in_typedef(image, row));
  if (outer == 0 || outer > static_cast<uint32_t>(mono_table_info_get_rows(types))) return true;
  const std::string nested = path;
  path.clear();
  AppendDotted(path, image, types, outer);
  path.append("/").append(nested);
  return true;
}

/// The externs of TypeDef row `row`, by the name under which the runtime binds each. The class
/// bears a mirror class's name, which few do; their methods are made here, and no others. None of
/// a damaged class, whose methods the runtime would stop the game to read: unread, they stay as
/// harmless as they were until a script calls them.
std::vector<std::pair<std::string, MonoMethod*>> ExternsOf(MonoImage* image, uint32_t row,
                                                           std::string_view classPath) {
  MonoClass* declaring = mono_class_get(image, MONO_TOKEN_TYPE_DEF | row);
  if (!declaring || !ClassDamage(declaring).empty()) return {};
  const MonoTableInfo* types = mono_image_get_table_info(image, MONO_TABLE_TYPEDEF);
  const MonoTableInfo* methods = mono_image_get_table_info(image, MONO_TABLE_METHOD);
  const auto typeRows = static_cast<uint32_t>(mono_table_info_get_rows(types));
  const auto methodRows = static_cast<uint32_t>(mono_table_info_get_rows(methods));
  const uint32_t first =
      mono_metadata_decode_row_col(types, static_cast<int>(row - 1), MONO_TYPEDEF_METHOD_LIST);
  const uint32_t end = row < typeRows ? mono_metadata_decode_row_col(types, static_cast<int>(row),
                                                                     MONO_TYPEDEF_METHOD_LIST)
                                      : methodRows + 1;
  std::vector<std::pair<std::string, MonoMethod*>> externs;
  std::string callName;
  for (uint32_t method = std::max(first, 1u); method < std::min(end, methodRows + 1); ++method) {
    uint32_t columns[MONO_METHOD_SIZE];
    mono_metadata_decode_row(methods, static_cast<int>(method - 1), columns, MONO_METHOD_SIZE);
    if (!(columns[MONO_METHOD_IMPLFLAGS] & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL)) continue;
    callName.assign(classPath).append("::").append(
        mono_metadata_string_heap(image, columns[MONO_METHOD_NAME]));
    MonoMethod* declared = mono_get_method(image, MONO_TOKEN_METHOD_DEF | method, nullptr);
    if (declared) externs.emplace_back(callName + "(" + ParametersOf(declared) + ")", declared);
  }
  return externs;
}

const char* AssemblyOf(MonoClass* owner) {
  const char* name = mono_image_get_name(mono_class_get_image(owner));
  return name ? name : "an assembly";
}

/// As C# spells the types that have a keyword.
std::string Spelled(MonoType* type) {
  static const std::unordered_map<int, const char*> kKeywords = {
      {MONO_TYPE_VOID, "void"}, {MONO_TYPE_BOOLEAN, "bool"},  {MONO_TYPE_CHAR, "char"},
      {MONO_TYPE_I1, "sbyte"},  {MONO_TYPE_U1, "byte"},       {MONO_TYPE_I2, "short"},
      {MONO_TYPE_U2, "ushort"}, {MONO_TYPE_I4, "int"},        {MONO_TYPE_U4, "uint"},
      {MONO_TYPE_I8, "long"},   {MONO_TYPE_U8, "ulong"},      {MONO_TYPE_R4, "float"},
      {MONO_TYPE_R8, "double"}, {MONO_TYPE_STRING, "string"}, {MONO_TYPE_OBJECT, "object"}};
  const auto keyword = kKeywords.find(mono_type_get_type(type));
  if (keyword != kKeywords.end() && !mono_type_is_byref(type)) return keyword->second;
  char* name = mono_type_full_name(type);
  std::string spelled = name ? name : "?";
  mono_free(name);
  return spelled;
}

int32_t ValueSize(MonoClass* type) {
  return mono_class_is_valuetype(type) ? mono_class_value_size(type, nullptr) : 0;
}

/// Whether a foreign extern's type is the mirror's, or crosses as the mirror's does: a script
/// compiled against an earlier mirror brings its own copies of the host's structs, and a struct
/// of the same name and size crosses as the host's, as one of the mirror does.
bool Alike(MonoType* foreign, MonoType* mirrors) {
  if (mono_metadata_type_equal(foreign, mirrors)) return true;
  const int kind = mono_type_get_type(foreign);
  if (kind != mono_type_get_type(mirrors) ||
      mono_type_is_byref(foreign) != mono_type_is_byref(mirrors))
    return false;
  MonoClass* foreignClass = mono_class_from_mono_type(foreign);
  MonoClass* mirrorClass = mono_class_from_mono_type(mirrors);
  if (kind == MONO_TYPE_SZARRAY) {
    return Alike(mono_class_get_type(mono_class_get_element_class(foreignClass)),
                 mono_class_get_type(mono_class_get_element_class(mirrorClass)));
  }
  return kind == MONO_TYPE_VALUETYPE && FullName(foreignClass) == FullName(mirrorClass) &&
         ValueSize(foreignClass) == ValueSize(mirrorClass);
}

/// What the foreign type is in place of the mirror's, which it is not alike.
std::string OtherType(MonoType* foreign, MonoType* mirrors) {
  const std::string foreignName = Spelled(foreign);
  if (foreignName != Spelled(mirrors)) return foreignName + " for " + Spelled(mirrors);
  MonoClass* foreignClass = mono_class_from_mono_type(foreign);
  MonoClass* mirrorClass = mono_class_from_mono_type(mirrors);
  const std::string bare =
      foreignName.ends_with('&') ? foreignName.substr(0, foreignName.size() - 1) : foreignName;
  if (ValueSize(foreignClass) != ValueSize(mirrorClass)) {
    return "a " + bare + " of " + std::to_string(ValueSize(foreignClass)) + " bytes for " +
           std::to_string(ValueSize(mirrorClass));
  }
  return "a " + bare + " of " + AssemblyOf(foreignClass) + " for one of " + AssemblyOf(mirrorClass);
}

/// How `foreign` passes its values otherwise than `mirrors`, which has the same parameter list
/// as the runtime spells it; empty where it passes them alike.
std::string Differences(MonoMethod* foreign, MonoMethod* mirrors) {
  MonoMethodSignature* theirs = mono_method_signature(foreign);
  MonoMethodSignature* ours = mono_method_signature(mirrors);
  if (!theirs || !ours) return "its signature cannot be read";
  std::vector<std::string> differences;
  MonoType* theirResult = mono_signature_get_return_type(theirs);
  MonoType* ourResult = mono_signature_get_return_type(ours);
  if (!Alike(theirResult, ourResult))
    differences.push_back("returns " + OtherType(theirResult, ourResult));
  const uint32_t count = mono_signature_get_param_count(theirs);
  if (count != mono_signature_get_param_count(ours)) return "it takes other parameters";
  std::vector<const char*> names(count, nullptr);
  mono_method_get_param_names(foreign, names.data());
  void* theirPlace = nullptr;
  void* ourPlace = nullptr;
  for (uint32_t place = 0; place < count; ++place) {
    MonoType* their = mono_signature_get_params(theirs, &theirPlace);
    MonoType* our = mono_signature_get_params(ours, &ourPlace);
    const std::string name = names[place] ? names[place] : "parameter " + std::to_string(place + 1);
    const bool theirOut = mono_signature_param_is_out(theirs, static_cast<int>(place));
    const bool ourOut = mono_signature_param_is_out(ours, static_cast<int>(place));
    if (!Alike(their, our)) {
      differences.push_back(name + " is " + OtherType(their, our));
    } else if (theirOut != ourOut) {
      differences.push_back(name + (theirOut ? " is out for ref" : " is ref for out"));
    }
  }
  std::string text;
  for (const std::string& difference : differences) {
    if (!text.empty()) text += ", ";
    text += difference;
  }
  return text;
}

std::string_view CallOf(std::string_view form) {
  return form.substr(0, form.find('('));
}

std::string_view ClassOf(std::string_view form) {
  return form.substr(0, form.find("::"));
}

/// The mirror's externs of `form`, read from its class when a foreign extern first needs them.
std::vector<MonoMethod*> MirrorExternsOf(const std::string& form, MonoClass* owner) {
  {
    const std::lock_guard lock(foreignMutex);
    if (const auto known = mirrorExterns.find(form); known != mirrorExterns.end())
      return known->second;
  }
  const std::string_view call = CallOf(form);
  const std::string_view name = call.substr(call.find("::") + 2);
  const std::string_view parameters = std::string_view(form).substr(call.size() + 1);
  std::vector<MonoMethod*> externs;
  void* at = nullptr;
  while (MonoMethod* method = mono_class_get_methods(owner, &at)) {
    uint32_t implementation = 0;
    mono_method_get_flags(method, &implementation);
    if (!(implementation & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL) ||
        name != mono_method_get_name(method))
      continue;
    if (ParametersOf(method) + ")" == parameters) externs.push_back(method);
  }
  const std::lock_guard lock(foreignMutex);
  return mirrorExterns.try_emplace(form, std::move(externs)).first->second;
}

/// Whether the host bound the call of `form` under that parameter list last, in this domain or an
/// earlier one.
bool BoundByHost(const std::string& form) {
  const std::string_view call = CallOf(form);
  const std::optional<std::string> bound = BoundForm(call);
  return bound && *bound == std::string_view(form).substr(call.size() + 1, bound->size()) &&
         form.size() == call.size() + bound->size() + 2;
}

/// Compares the foreign externs of `form` that are not judged yet with the mirror's, whose class
/// has registered in this domain. Where one differs, the mirror's own externs, and the foreign ones
/// that take their values as the mirror's, bind the host's function before the call is refused to
/// every extern bound after. A form refused once is refused again each time the host binds it in
/// the domain.
void Judge(const std::string& form) {
  MonoClass* owner = nullptr;
  {
    const std::lock_guard lock(foreignMutex);
    const auto mirror = mirrorClasses.find(ClassOf(form));
    if (mirror == mirrorClasses.end()) return;
    owner = mirror->second;
  }
  std::vector<MonoMethod*> mirrors = MirrorExternsOf(form, owner);
  if (mirrors.empty()) return;
  std::vector<MonoMethod*> foreign;
  bool refusedBefore = false;
  bool made = false;
  {
    const std::lock_guard lock(foreignMutex);
    for (MonoMethod* method : foreignExterns[form]) {
      if (judged.insert(method).second) foreign.push_back(method);
    }
    refusedBefore = refusedForms.contains(form);
    made = madeForms.contains(form);
  }
  std::vector<std::pair<MonoMethod*, std::string>> refused;
  std::vector<MonoMethod*> alike;
  for (MonoMethod* method : foreign) {
    std::string differences = Differences(method, mirrors.front());
    if (differences.empty()) {
      alike.push_back(method);
    } else {
      refused.emplace_back(method, std::move(differences));
    }
  }
  const void* function = nullptr;
  {
    const std::lock_guard lock(foreignMutex);
    std::vector<MonoMethod*>& kept = mirrorExterns[form];
    kept.insert(kept.end(), alike.begin(), alike.end());
    mirrors = kept;
    if (refused.empty() && !refusedBefore) return;
    refusedForms.insert(form);
    if (const auto host = hostFunctions.find(form); host != hostFunctions.end())
      function = host->second;
  }
  // The host bound the form before any foreign extern of it loaded. The first refusal in the
  // domain finds the host's function still under it, and keeps it for the externs that load later
  // and take their values alike, which must bind it before the refusal stands again.
  if (!function && !refusedBefore) {
    function = mono_lookup_internal_call(mirrors.front());
    if (function == reinterpret_cast<const void*>(&RefusedCall)) function = nullptr;
    const std::lock_guard lock(foreignMutex);
    if (function) hostFunctions.try_emplace(form, function);
  }
  // The runtime looks the function up once for each extern, as it makes the extern's wrapper,
  // and keeps what it found. An earlier refusal may stand under the name. Once the mirror's externs
  // have their wrappers, only a foreign one that takes its values alike needs the function again:
  // the runtime keeps a copy of a name each time it is given the name again, and the same foreign
  // bytes may load at every level of a game. Until the first refusal has made those wrappers,
  // another thread's refusal makes them too.
  if (!made || !alike.empty()) {
    if (function) AddInternalCall(form.c_str(), function);
    for (MonoMethod* method : mirrors) mono_compile_method(method);
    const std::lock_guard lock(foreignMutex);
    madeForms.insert(form);
  }
  AddInternalCall(form.c_str(), reinterpret_cast<const void*>(&RefusedCall), CallFrame::Runtime);
  AlreadyReported(form);
  for (const auto& [method, differences] : refused) {
    std::string line = form;
    line.append(" of ").append(AssemblyOf(mono_method_get_class(method)));
    {
      // The same bytes may load again and again, as each level of a game loads its scripts.
      const std::lock_guard lock(foreignMutex);
      if (!loggedLines.insert(line).second) continue;
    }
    line.append(" passes its values otherwise than the host: ").append(differences);
    Log(LogLevel::Error, line.append("; the host refuses it"));
  }
}

/// Keeps the externs that `image` declares in class `row`, which bears the name of a mirror
/// class, and judges them unless that class is registering now, which binds its calls next.
void TakeForeignClass(MonoImage* image, uint32_t row, std::string_view classPath, bool judge) {
  std::vector<std::string> forms;
  for (auto& [form, method] : ExternsOf(image, row, classPath)) {
    const std::lock_guard lock(foreignMutex);
    std::vector<MonoMethod*>& externs = foreignExterns[form];
    if (std::find(externs.begin(), externs.end(), method) == externs.end())
      externs.push_back(method);
    forms.push_back(std::move(form));
  }
  if (!judge) return;
  for (const std::string& form : forms) {
    if (BoundByHost(form)) Judge(form);
  }
}

/// Whether `image` is another copy of the assembly of `mirror`, which a loader that reads every
/// assembly of a folder from its bytes makes. Such a copy is inert: the scripts bind the copy of
/// that name that loaded first.
bool IsCopyOf(MonoImage* image, MonoImage* mirror) {
  if (image == mirror) return false;
  const char* name = mono_image_get_name(image);
  const char* mirrorName = mono_image_get_name(mirror);
  return name && mirrorName && std::string_view(name) == mirrorName;
}

/// One line for each name in a domain, however often the copy loads and whichever of its classes
/// meets a mirror class first. Its classes refuse to register, so none of its calls runs.
void ReportCopy(MonoImage* image) {
  const std::string name = mono_image_get_name(image);
  {
    const std::lock_guard lock(foreignMutex);
    if (!copiesReported.insert(name).second) return;
  }
  Log(LogLevel::Error, "Assembly " + name +
                           " has loaded again, as another copy of the host's own; the host "
                           "refuses the classes and calls of that copy");
}

/// Adds the names of the types of `image` to the index, unless an image of its module and name is
/// there.
void IndexTypes(MonoImage* image, std::string_view module) {
  const char* name = mono_image_get_name(image);
  std::string key(module);
  key.append("\n").append(name ? name : "");
  const auto [known, isNew] = moduleIds.try_emplace(std::move(key), moduleImages.size());
  if (isNew) moduleImages.emplace_back();
  moduleImages[known->second].push_back(image);
  if (!isNew) return;
  const MonoTableInfo* types = mono_image_get_table_info(image, MONO_TABLE_TYPEDEF);
  const auto rows = static_cast<uint32_t>(mono_table_info_get_rows(types));
  std::string path;
  for (uint32_t row = 1; row <= rows; ++row) {
    path.clear();
    AppendDotted(path, image, types, row);
    typesByName[path].push_back({known->second, row});
  }
}

/// The classes of `classPath` that the images loaded so far, but the mirror's, define: the images
/// and rows of the foreign ones, in the order of their modules' first loads, and one of the copies
/// of the mirror's own assembly, if any loaded.
struct LoadedClasses {
  std::vector<std::pair<MonoImage*, uint32_t>> foreign;
  MonoImage* copy = nullptr;
};

LoadedClasses LoadedClassesOf(std::string_view classPath, MonoImage* mirror) {
  const size_t slash = classPath.rfind('/');
  const std::string_view own =
      slash == std::string_view::npos ? classPath : classPath.substr(slash + 1);
  LoadedClasses found;
  std::string path;
  // Images of one module have the same names in the same rows; each one's say so again.
  const auto defines = [&](MonoImage* image, uint32_t row) {
    const MonoTableInfo* types = mono_image_get_table_info(image, MONO_TABLE_TYPEDEF);
    return row <= static_cast<uint32_t>(mono_table_info_get_rows(types)) &&
           CallClassPath(path, image, types, row) && path == classPath;
  };
  const std::lock_guard lock(foreignMutex);
  const auto named = typesByName.find(own);
  if (named == typesByName.end()) return found;
  for (const TypeRow& type : named->second) {
    const std::vector<MonoImage*>& images = moduleImages[type.module];
    // The images of a module that bears the mirror's name are the mirror and copies of it, which
    // are refused whole however many loaded: one of them stands for all.
    MonoImage* first = images.front() == mirror && images.size() > 1 ? images[1] : images.front();
    if (IsCopyOf(first, mirror)) {
      if (!found.copy && defines(first, type.row)) found.copy = first;
      continue;
    }
    for (MonoImage* image : images) {
      if (image != mirror && defines(image, type.row)) found.foreign.emplace_back(image, type.row);
    }
  }
  return found;
}

/// Takes the classes of `classPath` that the images loaded so far, but the mirror's and its
/// copies, declare.
void TakeLoadedClasses(const std::string& classPath, MonoImage* mirror, bool judge) {
  const LoadedClasses loaded = LoadedClassesOf(classPath, mirror);
  if (loaded.copy) ReportCopy(loaded.copy);
  for (const auto& [image, row] : loaded.foreign) TakeForeignClass(image, row, classPath, judge);
}

/// The host bound the calls of `classPath` in an earlier domain, and the runtime still binds each
/// to the host's function under the name that the host gave it then, but the class has not
/// registered in this domain. Until it does, the externs that `image` declares in class `row`
/// under those names reach the refusal, as they would in the first domain; its registration binds
/// the host's functions again, and compares them.
void RefuseUntilRegistered(MonoImage* image, uint32_t row, std::string_view classPath) {
  std::vector<std::string> forms;
  for (auto& [form, method] : ExternsOf(image, row, classPath)) {
    if (BoundByHost(form)) forms.push_back(std::move(form));
  }
  // The class may register on another thread meanwhile; it is known before it binds its calls.
  const std::lock_guard lock(foreignMutex);
  if (mirrorClasses.contains(classPath)) return;
  for (const std::string& form : forms)
    AddInternalCall(form.c_str(), reinterpret_cast<const void*>(&RefusedCall), CallFrame::Runtime);
}

}  // namespace

void KnowMirrorClass(std::string_view classPath, MonoClass* owner) {
  MonoImage* mirror = mono_class_get_image(owner);
  {
    const std::lock_guard lock(foreignMutex);
    if (!mirrorClasses.try_emplace(std::string(classPath), owner).second) return;
    const char* assembly = mono_image_get_name(mirror);
    mirrorAssemblies.insert_or_assign(std::string(classPath), assembly ? assembly : "");
    const size_t slash = classPath.rfind('/');
    if (slash != std::string_view::npos) mirrorNestedNames.emplace(classPath.substr(slash + 1));
    if (std::find(mirrorImages.begin(), mirrorImages.end(), mirror) == mirrorImages.end())
      mirrorImages.push_back(mirror);
  }
  // The assemblies that loaded before the class registered; the host binds its calls next.
  TakeLoadedClasses(std::string(classPath), mirror, false);
}

void CompareForeignExterns(std::string_view name, std::string_view parameters,
                           const void* function) {
  std::string form;
  {
    const std::lock_guard lock(foreignMutex);
    if (foreignExterns.empty()) return;
    form.reserve(name.size() + parameters.size() + 2);
    form.append(name).append("(").append(parameters).append(")");
    if (!foreignExterns.contains(std::string_view(form))) return;
    hostFunctions.insert_or_assign(form, function);
  }
  Judge(form);
}

void CheckForeignExterns(MonoAssembly* assembly, std::string_view module) {
  MonoImage* image = mono_assembly_get_image(assembly);
  const char* imageName = mono_image_get_name(image);
  const std::string_view assemblyName = imageName ? imageName : "";
  const MonoTableInfo* types = mono_image_get_table_info(image, MONO_TABLE_TYPEDEF);
  const auto rows = static_cast<uint32_t>(mono_table_info_get_rows(types));
  // Of the classes that bear a mirror class's name: those that registered in this domain, and
  // those that registered only in an earlier one, but for the mirror's own. All are taken again as
  // their class registers.
  std::vector<std::pair<uint32_t, std::string>> named;
  std::vector<std::pair<uint32_t, std::string>> earlier;
  bool copy = false;
  {
    const std::lock_guard lock(foreignMutex);
    IndexTypes(image, module);
    if (mirrorAssemblies.empty()) return;
    std::string path;
    for (uint32_t row = 1; row <= rows; ++row) {
      if (!CallClassPath(path, image, types, row)) continue;
      const auto mirror = mirrorAssemblies.find(std::string_view(path));
      if (mirror == mirrorAssemblies.end()) continue;
      const auto known = mirrorClasses.find(std::string_view(path));
      if (known != mirrorClasses.end()) {
        MonoImage* mirrorImage = mono_class_get_image(known->second);
        if (IsCopyOf(image, mirrorImage)) {
          copy = true;
        } else if (mirrorImage != image) {
          named.emplace_back(row, path);
        }
      } else if (mirror->second != assemblyName) {
        earlier.emplace_back(row, path);
      }
    }
  }
  if (copy) ReportCopy(image);
  for (const auto& [row, path] : named) TakeForeignClass(image, row, path, true);
  for (const auto& [row, path] : earlier) RefuseUntilRegistered(image, row, path);
}

MonoImage* MirrorImage(size_t place) {
  const std::lock_guard lock(foreignMutex);
  return place < mirrorImages.size() ? mirrorImages[place] : nullptr;
}

void ForgetForeignExterns() {
  const std::lock_guard lock(foreignMutex);
  mirrorClasses.clear();
  foreignExterns.clear();
  mirrorExterns.clear();
  judged.clear();
  refusedForms.clear();
  madeForms.clear();
  loggedLines.clear();
  copiesReported.clear();
  moduleIds.clear();
  moduleImages.clear();
  typesByName.clear();
  mirrorImages.clear();
}

}  // namespace kr::glue
