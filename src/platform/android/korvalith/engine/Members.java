package korvalith.engine;

import java.lang.reflect.Constructor;
import java.lang.reflect.Executable;
import java.lang.reflect.Field;
import java.lang.reflect.Member;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * Finds the member that the host means by a name and some arguments.
 *
 * <p>The arguments come as two parallel lists: {@code kinds} has a type letter for each ("I", "F",
 * and "L" for every reference), and {@code references} has the objects among them.
 */
final class Members {
  private static final String CONSTRUCTOR = "<init>";

  private record Key(Class<?> owner, String name) {}

  private static final Map<Key, List<Executable>> overloads = new ConcurrentHashMap<>();
  private static final Map<Member, Integer> ids = new HashMap<>();

  private Members() {}

  /** The most specific overload that takes the arguments. */
  static Member findMethod(
      Class<?> owner, String name, boolean isStatic, String kinds, Object[] references)
      throws NoSuchMethodException {
    Executable best = null;
    for (Executable candidate : overloads.computeIfAbsent(new Key(owner, name), Members::collect)) {
      if (Modifier.isStatic(candidate.getModifiers()) == isStatic
          && takes(candidate, kinds, references)
          && (best == null || isNarrower(candidate, best))) {
        best = candidate;
      }
    }
    if (best == null) {
      throw new NoSuchMethodException(
          (isStatic ? "static " : "") + owner.getName() + "." + name + signature(kinds, references));
    }
    return best;
  }

  static Member findField(Class<?> owner, String name, boolean isStatic)
      throws NoSuchFieldException {
    for (Class<?> type : lineage(owner)) {
      for (Field field : type.getDeclaredFields()) {
        if (field.getName().equals(name) && Modifier.isStatic(field.getModifiers()) == isStatic) {
          return field;
        }
      }
    }
    throw new NoSuchFieldException((isStatic ? "static " : "") + owner.getName() + "." + name);
  }

  /** The same positive number for equal members. */
  static synchronized int idOf(Member member) {
    return ids.computeIfAbsent(member, unseen -> ids.size() + 1);
  }

  /** The declaring class, the result or field type, and then the parameter types. */
  static Class<?>[] typesOf(Member member) {
    List<Class<?>> types = new ArrayList<>(List.of(member.getDeclaringClass()));
    if (member instanceof Field field) {
      types.add(field.getType());
    } else {
      types.add(member instanceof Method method ? method.getReturnType() : void.class);
      types.addAll(List.of(((Executable) member).getParameterTypes()));
    }
    return types.toArray(new Class<?>[0]);
  }

  static char kindOf(Class<?> type) {
    return type.isPrimitive() ? type.descriptorString().charAt(0) : 'L';
  }

  /** The value as one of that type. The host's arrays of objects get their element type here. */
  static Object fit(Object value, Class<?> type) {
    if (!fits(value, type)) {
      throw new IllegalArgumentException(value.getClass().getName() + " is no " + type.getName());
    }
    if (value == null || type.isInstance(value)) return value;
    Object[] elements = (Object[]) value;
    return Arrays.copyOf(elements, elements.length, type.asSubclass(Object[].class));
  }

  /** A box's value in the low bytes of a long, laid out as the host lays that primitive out. */
  static long bitsOf(Object box) {
    if (box instanceof Boolean value) return value ? 1 : 0;
    if (box instanceof Byte value) return value & 0xffL;
    if (box instanceof Character value) return value;
    if (box instanceof Short value) return value & 0xffffL;
    if (box instanceof Integer value) return value & 0xffffffffL;
    if (box instanceof Long value) return value;
    if (box instanceof Float value) return Float.floatToRawIntBits(value) & 0xffffffffL;
    if (box instanceof Double value) return Double.doubleToRawLongBits(value);
    throw new IllegalArgumentException(box + " is no box of a primitive");
  }

  /** The box of the primitive of that letter whose bytes {@code bits} holds. */
  static Object box(char kind, long bits) {
    return switch (kind) {
      case 'Z' -> bits != 0;
      case 'B' -> (byte) bits;
      case 'C' -> (char) bits;
      case 'S' -> (short) bits;
      case 'I' -> (int) bits;
      case 'J' -> bits;
      case 'F' -> Float.intBitsToFloat((int) bits);
      case 'D' -> Double.longBitsToDouble(bits);
      default -> throw new IllegalArgumentException("No primitive has the letter " + kind);
    };
  }

  /** "(ILjava/lang/String;)". */
  static String signature(String kinds, Object[] references) {
    StringBuilder text = new StringBuilder("(");
    for (int i = 0; i < kinds.length(); i++) {
      Class<?> type = references[i] == null ? Object.class : references[i].getClass();
      text.append(kinds.charAt(i) == 'L' ? type.descriptorString() : kinds.charAt(i));
    }
    return text.append(')').toString();
  }

  private static boolean fits(Object value, Class<?> type) {
    if (value == null || type.isInstance(value)) return true;
    return value.getClass() == Object[].class
        && Object[].class.isAssignableFrom(type)
        && Arrays.stream((Object[]) value)
            .allMatch(element -> element == null || type.getComponentType().isInstance(element));
  }

  private static boolean takes(Executable candidate, String kinds, Object[] references) {
    Class<?>[] parameters = candidate.getParameterTypes();
    if (parameters.length != kinds.length()) return false;
    for (int i = 0; i < parameters.length; i++) {
      if (kindOf(parameters[i]) != kinds.charAt(i) || !fits(references[i], parameters[i])) {
        return false;
      }
    }
    return true;
  }

  private static boolean isNarrower(Executable candidate, Executable other) {
    Class<?>[] narrow = candidate.getParameterTypes();
    Class<?>[] wide = other.getParameterTypes();
    for (int i = 0; i < narrow.length; i++) {
      if (!wide[i].isAssignableFrom(narrow[i])) return false;
    }
    return !Arrays.equals(narrow, wide);
  }

  private static List<Executable> collect(Key key) {
    List<Executable> found = new ArrayList<>();
    if (key.name().equals(CONSTRUCTOR)) {
      for (Constructor<?> constructor : key.owner().getDeclaredConstructors()) {
        found.add(constructor);
      }
      return found;
    }
    for (Class<?> type : lineage(key.owner())) {
      for (Method method : type.getDeclaredMethods()) {
        if (method.getName().equals(key.name())) found.add(method);
      }
    }
    return found;
  }

  /** The class, its superclasses and then all their interfaces. */
  private static List<Class<?>> lineage(Class<?> owner) {
    List<Class<?>> types = new ArrayList<>();
    for (Class<?> type = owner; type != null; type = type.getSuperclass()) types.add(type);
    for (int i = 0; i < types.size(); i++) {
      for (Class<?> implemented : types.get(i).getInterfaces()) {
        if (!types.contains(implemented)) types.add(implemented);
      }
    }
    return types;
  }
}
