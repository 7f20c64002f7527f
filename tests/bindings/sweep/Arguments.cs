using System;
using System.Linq;
using System.Linq.Expressions;
using System.Reflection;
using System.Runtime.Serialization;
using KR_Mono;

/// <summary>Makes up arguments: plausible ones, or a mix of plausible and hostile.</summary>
static class Arguments
{
    static readonly long[] Integers = { 0, 1, -1, 2, 3, 31, 32, 300, -300, int.MaxValue, int.MinValue, long.MaxValue, long.MinValue };
    static readonly double[] Reals = { 0, 0.5, -1, 1e-30, 1e9, -1e30, float.MaxValue, double.NaN, double.PositiveInfinity, double.NegativeInfinity };
    static readonly string[] Texts = { null, "", "a", "a/b.c", "1.2", "{0}{", "<b", "é\ud800\n", new string('x', 3000), "http://127.0.0.1:9/a" };

    static Random random;

    public static void Reseed(int seed) => random = new Random(seed);
    public static bool OneIn(int count) => random.Next(count) == 0;
    public static T Pick<T>(System.Collections.Generic.IList<T> items) => items[random.Next(items.Count)];

    public static object[] For(ParameterInfo[] parameters, bool hostile) =>
        parameters.Select(parameter => Make(parameter.ParameterType, hostile && !OneIn(3))).ToArray();

    public static string Describe(object value)
    {
        if (value is string)
            return $"\"{((string)value).Substring(0, Math.Min(20, ((string)value).Length))}\"";
        return value == null ? "null" : value.GetType().IsPrimitive || value is Enum ? value.ToString() : value.GetType().Name;
    }

    static object Make(Type type, bool hostile)
    {
        if (type.IsByRef)
            return Make(type.GetElementType(), hostile);
        if (type.IsValueType)
            return MakeValue(type, hostile);
        if (type == typeof(string))
            return hostile ? Pick(Texts) : "a";
        if (hostile && OneIn(3))
            return null;
        if (type == typeof(object))
            return Make(Pick(new[] { typeof(int), typeof(float), typeof(string), typeof(Host_Engine.Vector3), typeof(Host_Engine.GameObject) }), hostile);
        if (type == typeof(Type))
            return hostile ? Pick(Sweep.Types) : typeof(Host_Engine.Transform);
        if (type == typeof(Exception))
            return new InvalidOperationException();
        if (type.IsSubclassOf(typeof(MulticastDelegate)))
            return MakeCallback(type, hostile);
        if (type.IsArray)
            return MakeArray(type.GetElementType(), hostile);
        if (hostile && OneIn(4) && type.IsSubclassOf(typeof(HostObject)))
            return Forge(type);
        if (type.IsGenericType && type.GetGenericTypeDefinition() == typeof(HostArray<>))
            return type.GetMethod("op_Implicit").Invoke(null, new object[] { MakeArray(type.GetGenericArguments()[0], hostile) });
        return Stock.Obtain(type, hostile);
    }

    static object MakeValue(Type type, bool hostile)
    {
        if (type == typeof(bool))
            return OneIn(2);
        if (type == typeof(float))
            return hostile ? (float)Pick(Reals) : 1f;
        if (type == typeof(double))
            return hostile ? Pick(Reals) : 1d;
        if (type == typeof(decimal))
            return hostile ? Pick(new[] { decimal.MinValue, decimal.MaxValue, 1e-28m }) : 1m;
        if (type.IsEnum)
        {
            Array values = Enum.GetValues(type);
            return hostile && OneIn(2) || values.Length == 0 ? Enum.ToObject(type, Pick(Integers)) : values.GetValue(random.Next(values.Length));
        }
        if (type == typeof(IntPtr) || type == typeof(UIntPtr))
            return Activator.CreateInstance(type);
        if (type.IsPrimitive)
            return Truncate(hostile ? Pick(Integers) : random.Next(3), type);

        object known = OneIn(2) ? Stock.Find(type) : null;
        if (known != null)
            return known;
        object made = Activator.CreateInstance(type);
        foreach (FieldInfo field in type.GetFields(BindingFlags.Instance | BindingFlags.Public))
            field.SetValue(made, MakeValue(field.FieldType, hostile));
        return made;
    }

    static object Truncate(long number, Type type)
    {
        switch (Type.GetTypeCode(type))
        {
            case TypeCode.Char: return (char)number;
            case TypeCode.SByte: return (sbyte)number;
            case TypeCode.Byte: return (byte)number;
            case TypeCode.Int16: return (short)number;
            case TypeCode.UInt16: return (ushort)number;
            case TypeCode.Int32: return (int)number;
            case TypeCode.UInt32: return (uint)number;
            case TypeCode.UInt64: return (ulong)number;
            default: return number;
        }
    }

    static Array MakeArray(Type element, bool hostile)
    {
        Array array = Array.CreateInstance(element, hostile ? random.Next(5) : 3);
        for (int i = 0; i < array.Length; i++)
            array.SetValue(Make(element, hostile), i);
        return array;
    }

    /// <summary>A callback that answers with a fixed value.</summary>
    static Delegate MakeCallback(Type type, bool hostile)
    {
        MethodInfo invoke = type.GetMethod("Invoke");
        Expression body = invoke.ReturnType == typeof(void)
            ? (Expression)Expression.Empty()
            : Expression.Constant(Make(invoke.ReturnType, hostile), invoke.ReturnType);
        var parameters = invoke.GetParameters().Select(parameter => Expression.Parameter(parameter.ParameterType));
        return Expression.Lambda(type, body, parameters).Compile();
    }

    /// <summary>A proxy of the class that holds the handle of an object of another.</summary>
    static object Forge(Type type)
    {
        object forged = FormatterServices.GetUninitializedObject(type);
        typeof(HostObject).GetMethod("View", BindingFlags.Instance | BindingFlags.NonPublic)
            .Invoke(forged, new object[] { new Host_System.Collections.Generic.List_ushort() });
        return forged;
    }
}
