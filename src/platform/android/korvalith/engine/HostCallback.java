package korvalith.engine;

import java.lang.ref.Cleaner;
import java.lang.reflect.Array;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/** Implements an interface by calling a host object, which is kept for as long as this one is. */
final class HostCallback implements InvocationHandler {
  private static final Cleaner cleaner = Cleaner.create();

  private final long id;

  private HostCallback(long id) {
    this.id = id;
    cleaner.register(this, () -> release(id));
  }

  static Object create(Class<?> implemented, long id) {
    return Proxy.newProxyInstance(
        HostCallback.class.getClassLoader(), new Class<?>[] {implemented}, new HostCallback(id));
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] arguments) {
    if (method.getDeclaringClass() == Object.class) {
      return switch (method.getName()) {
        case "equals" -> proxy == arguments[0];
        case "hashCode" -> System.identityHashCode(proxy);
        default -> "host callback " + id;
      };
    }
    Object result = call(id, method.getName(), arguments == null ? new Object[0] : arguments);
    return result == null ? zeroOf(method.getReturnType()) : result;
  }

  private static Object zeroOf(Class<?> type) {
    return type == void.class ? null : Array.get(Array.newInstance(type, 1), 0);
  }

  private static native Object call(long id, String method, Object[] arguments);

  private static native void release(long id);
}
