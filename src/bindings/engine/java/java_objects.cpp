#include "bindings/invokers/typed_invoker.h"
#include "bindings/wrap/copied_array.h"
#include "platform/engine/java/java_class.h"
#include "platform/engine/java/java_exception.h"
#include "platform/engine/java/java_proxy.h"
#include "platform/engine/java/java_runnable.h"

namespace kr {
namespace {

/// Each element is one argument of the Java constructor.
template <class Element>
void DescribeConstructor(Wrap<JavaObject>& w) {
  w.Constructor("(className, elements)",
                [](const String& className, const CopiedArray<Element>& elements) {
                  JavaArguments arguments;
                  if (elements.items) arguments = JavaArguments::OfLength(elements.items.length());
                  for (int i = 0; arguments && i < arguments.length(); ++i) {
                    arguments.Set(i, elements.items.untyped().GetValue(i));
                  }
                  return New<JavaObject>(className, arguments);
                });
}

// Scripts reach the forms with a result through AndroidJavaObjectExt.
void Describe(Wrap<JavaObject>& w) {
  DescribeConstructor<String>(w);
  DescribeConstructor<Ref<JavaObject>>(w);
  DescribeConstructor<Ref<JavaClass>>(w);
  DescribeConstructor<Ref<JavaProxy>>(w);
  DescribeConstructor<JavaRunnable>(w);
  DescribeConstructor<Ref<Object>>(w);
  w.Method<&JavaObject::Dispose>("Dispose");
  w.Method("Call(methodName, arguments)", kCopyingArrays<&JavaObject::Call<void>>);
  w.Method("CallStatic(methodName, arguments)", kCopyingArrays<&JavaObject::CallStatic<void>>);
  w.Method<&JavaObject::GetRawObject>("GetRawObject");
  w.Method<&JavaObject::GetRawClass>("GetRawClass");
  w.Method<&JavaObject::ToString>("ToString");
}

void Describe(Wrap<JavaClass>& w) {
  w.Constructor<String>("(className)");
}

void Describe(Wrap<JavaProxy>& w) {
  w.Constructor<String>("(interfaceName)");
  w.Constructor<Ref<JavaClass>>("(javaInterface)");
  w.Method<&JavaProxy::Invoke>("Invoke(methodName, arguments)");
  // Under Java's names, which are what Java calls them by.
  w.Method<&JavaProxy::JavaEquals>("equals(other)");
  w.Method<&JavaProxy::JavaHashCode>("hashCode");
  w.Method<&JavaProxy::JavaToString>("toString");
  w.Property<&JavaProxy::javaInterface>("javaInterface");
}

}  // namespace

void AddJavaObjectRows(Rows& rows) {
  rows.Add<JavaObject>(Describe);
  rows.Add<JavaClass>(Describe);
  rows.Add<JavaProxy>(Describe);
  rows.Add<JavaException>();
  AddDelegate<JavaRunnable>(rows);
}

}  // namespace kr
