// Script classes, their type objects and their names.

#include <mono/metadata/attrdefs.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/reflection.h>

#include <string_view>

#include "platform/glue/foreign_externs.h"
#include "platform/glue/invoke.h"
#include "platform/glue/method_passing.h"
#include "platform/glue/runtime.h"
#include "platform/glue/text.h"

namespace kr::glue {
namespace {

bool Derives(MonoClass* scriptClass, const char* systemClassName) {
  MonoClass* base = mono_class_from_name(mono_get_corlib(), "System", systemClassName);
  return mono_class_is_subclass_of(scriptClass, base, false);
}

MonoValueType KindOfUserClass(MonoClass* scriptClass, MonoValueType otherwise) {
  if (mono_class_is_enum(scriptClass)) return MonoValueType::Enum;
  if (mono_class_is_valuetype(scriptClass)) return MonoValueType::Structure;
  if (mono_class_is_delegate(scriptClass)) return MonoValueType::Delegate;
  if (Derives(scriptClass, "Exception")) return MonoValueType::SystemException;
  if (Derives(scriptClass, "Type")) return MonoValueType::SystemType;
  return otherwise;
}

MonoValueType KindOf(MonoClass* scriptClass) {
  switch (mono_type_get_type(mono_class_get_type(scriptClass))) {
    case MONO_TYPE_BOOLEAN:
      return MonoValueType::Boolean;
    case MONO_TYPE_CHAR:
      return MonoValueType::Char;
    case MONO_TYPE_I1:
      return MonoValueType::SByte;
    case MONO_TYPE_U1:
      return MonoValueType::Byte;
    case MONO_TYPE_I2:
      return MonoValueType::Short;
    case MONO_TYPE_U2:
      return MonoValueType::UShort;
    case MONO_TYPE_I4:
      return MonoValueType::Int32;
    case MONO_TYPE_U4:
      return MonoValueType::UInt32;
    case MONO_TYPE_I8:
      return MonoValueType::Int64;
    case MONO_TYPE_U8:
      return MonoValueType::UInt64;
    case MONO_TYPE_R4:
      return MonoValueType::Float;
    case MONO_TYPE_R8:
      return MonoValueType::Double;
    case MONO_TYPE_I:
      return MonoValueType::Intptr;
    case MONO_TYPE_U:
      return MonoValueType::UIntptr;
    case MONO_TYPE_STRING:
      return MonoValueType::String;
    case MONO_TYPE_OBJECT:
      return MonoValueType::AnyObject;
    case MONO_TYPE_ARRAY:
    case MONO_TYPE_SZARRAY:
      return MonoValueType::Array;
    case MONO_TYPE_CLASS:
    case MONO_TYPE_VALUETYPE:
      return KindOfUserClass(scriptClass, MonoValueType::Class);
    case MONO_TYPE_GENERICINST:
      return KindOfUserClass(scriptClass, MonoValueType::Genericinst);
    default:
      return MonoValueType::Unknow;
  }
}

/// "Namespace.Outer/Inner" in `image`; the runtime finds a nested class by its outer's name.
MonoClass* ClassAt(MonoImage* image, std::string_view path) {
  const size_t dot = path.substr(0, path.find('/')).rfind('.');
  const std::string nameSpace(dot == std::string_view::npos ? "" : path.substr(0, dot));
  const std::string name(dot == std::string_view::npos ? path : path.substr(dot + 1));
  return mono_class_from_name(image, nameSpace.c_str(), name.c_str());
}

/// As `DeclaredPassing`, from the signature that the runtime decodes, which loads the classes that
/// it names.
std::optional<std::string> PassingByRuntime(MonoMethod* method) {
  MonoMethodSignature* signature = mono_method_signature(method);
  if (!signature) return std::nullopt;
  std::string letters;
  void* parameters = nullptr;
  for (int place = 0; MonoType* parameter = mono_signature_get_params(signature, &parameters);
       ++place) {
    const bool isOut = mono_signature_param_is_out(signature, place);
    letters.push_back(!mono_type_is_byref(parameter) ? 'v' : isOut ? 'o' : 'r');
  }
  return letters;
}

}  // namespace

ScriptPtr GetMonoClassByName(const char* nameSpace, const char* className) {
  return currentDomain ? ToScript(currentDomain->FindClass(nameSpace, className)) : nullptr;
}

ScriptPtr GetMonoClassByTypeObj(ScriptPtr typeObj) {
  // Scripts can derive from System.Type; only the runtime's own instances describe a class.
  if (!typeObj || !Derives(mono_object_get_class(As<MonoObject>(typeObj)), "RuntimeType"))
    return nullptr;
  return ToScript(
      mono_class_from_mono_type(mono_reflection_type_get_type(As<MonoReflectionType>(typeObj))));
}

ScriptPtr GetMonoSystemTypeFromClassPtr(ScriptPtr classPtr) {
  if (!currentDomain || !classPtr) return nullptr;
  auto* scriptClass = As<MonoClass>(classPtr);
  MonoObject* type = currentDomain->TypeObjectOf(scriptClass);
  const bool isAdapter = std::string_view(mono_class_get_name(scriptClass)).ends_with("_Adapter");
  return ToScript(isAdapter ? currentDomain->AskMirrorTypes("AdaptedBy", {type}) : type);
}

char* GetMonoObjClassName(ScriptPtr obj) {
  return obj ? MallocCopy(mono_class_get_name(mono_object_get_class(As<MonoObject>(obj))))
             : nullptr;
}

char* GetFullNameByClassPtr(ScriptPtr classPtr) {
  return classPtr ? MallocCopy(FullName(As<MonoClass>(classPtr))) : nullptr;
}

char* GetHostTypeNameByClassPtr(ScriptPtr classPtr, ScriptPtr attributeClassPtr) {
  if (!classPtr || !attributeClassPtr) return nullptr;
  auto* attributeClass = As<MonoClass>(attributeClassPtr);
  MonoClassField* nameField = mono_class_get_field_from_name(attributeClass, "Name");
  MonoCustomAttrInfo* attributes =
      nameField ? mono_custom_attrs_from_class(As<MonoClass>(classPtr)) : nullptr;
  if (!attributes) return nullptr;

  MonoObject* attribute = mono_custom_attrs_get_attr(attributes, attributeClass);
  mono_custom_attrs_free(attributes);
  return attribute ? ToUtf8(FieldAt<MonoString*>(attribute, mono_field_get_offset(nameField)))
                   : nullptr;
}

char* GetReflectionTypeHostFullName(ScriptPtr thunk, ScriptPtr classPtr) {
  if (!currentDomain || !thunk || !classPtr) return nullptr;
  void* type = currentDomain->TypeObjectOf(As<MonoClass>(classPtr));
  return ToUtf8(As<MonoString>(Invoke(As<MonoMethod>(thunk), nullptr, &type)));
}

MonoValueType GetMonoValueType(ScriptPtr value, ScriptPtr* classPtrOut) {
  *classPtrOut = nullptr;
  if (!currentDomain || !value) return MonoValueType::Unknow;
  auto* object = As<MonoObject>(value);
  MonoClass* scriptClass = mono_object_get_class(object);
  const MonoValueType kind =
      currentDomain->proxies().IsProxy(object) ? MonoValueType::Class : KindOf(scriptClass);
  if (kind == MonoValueType::Array) scriptClass = mono_class_get_element_class(scriptClass);
  *classPtrOut = ToScript(scriptClass);
  return kind;
}

char* GetInternalCallParameters(ScriptPtr classPtr, const char* classPath) {
  if (!classPtr || !classPath) return nullptr;
  auto* owner = As<MonoClass>(classPtr);
  if (FullName(owner) != classPath) owner = ClassAt(mono_class_get_image(owner), classPath);
  if (!owner) return nullptr;
  // The runtime would stop the process as it reads such a class's methods.
  if (const std::string damage = ClassDamage(owner); !damage.empty())
    return MallocCopy("!" + damage + "\n");
  std::string lines;
  void* methods = nullptr;
  while (MonoMethod* method = mono_class_get_methods(owner, &methods)) {
    uint32_t implementation = 0;
    mono_method_get_flags(method, &implementation);
    if (!(implementation & MONO_METHOD_IMPL_ATTR_INTERNAL_CALL)) continue;
    std::optional<std::string> passing = DeclaredPassing(method);
    if (!passing) passing = PassingByRuntime(method);
    if (!passing) continue;
    // The runtime spells the parameter list as it does when it binds the extern.
    char* parameters = mono_signature_get_desc(mono_method_signature(method), true);
    lines.append(mono_method_get_name(method)).append("\t").append(*passing).append("\t");
    lines.append(parameters ? parameters : "").push_back('\n');
    mono_free(parameters);
  }
  KnowMirrorClass(classPath, owner);
  return MallocCopy(lines);
}

}  // namespace kr::glue
