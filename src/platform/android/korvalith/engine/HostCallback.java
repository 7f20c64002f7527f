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

  /** The number of the host object behind one of these proxies, and 0 for any other object. */
  static long idOf(Object object) {
    if (object == null || !Proxy.isProxyClass(object.getClass())) return 0;
    return Proxy.getInvocationHandler(object) instanceof HostCallback callback ? callback.id : 0;
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] arguments) {
    if (method.getDeclaringClass() == Object.class) {
      Object other = arguments == null ? null : arguments[0];
      Object answer = answer(id, method.getName(), other);
      if (answer != null) return answer;
      // The host answers on its main thread only. Elsewhere, and for runnables, identity serves.
      return switch (method.getName()) {
        case "equals" -> proxy == other;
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

  /** What the host object says to equals, hashCode or toString; null if it does not answer. */
  private static native Object answer(long id, String method, Object other);

  private static native void release(long id);
}
