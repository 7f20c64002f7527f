#include "platform/glue/views.h"

#include <mono/metadata/attrdefs.h>

#include "platform/glue/runtime.h"

namespace kr::glue {

bool MayNeedView(MonoClass* wanted) {
  const bool isInterface = mono_class_get_flags(wanted) & MONO_TYPE_ATTR_INTERFACE;
  const bool isGeneric = mono_type_get_type(mono_class_get_type(wanted)) == MONO_TYPE_GENERICINST;
  return isInterface || mono_class_is_delegate(wanted) ||
         (isGeneric && currentDomain->proxies().IsProxyClass(wanted));
}

MonoObject* ViewAs(MonoObject* object, MonoClass* wanted) {
  if (!object || mono_object_isinst(object, wanted)) return object;
  ProxyTable& proxies = currentDomain->proxies();
  if (!proxies.IsProxy(object)) return nullptr;
  const int32_t hostHandle = proxies.HandleOf(object);
  if (MonoObject* kept = hostHandle ? proxies.FindView(hostHandle, wanted) : nullptr) return kept;
  MonoObject* view =
      currentDomain->AskMirrorTypes("View", {object, currentDomain->TypeObjectOf(wanted)});
  if (hostHandle && view && view != object) proxies.KeepView(hostHandle, view);
  return view;
}

}  // namespace kr::glue
