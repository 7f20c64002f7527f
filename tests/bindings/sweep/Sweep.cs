using System;
using System.Linq;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Text.RegularExpressions;
using Host_Engine;
using KR_Mono;

/// <summary>
/// Calls every member of the mirror the way a careless or hostile script might. The host may
/// refuse whatever it likes; it must not crash, hang, leak, or let an exception through.
/// </summary>
static class Sweep
{
    const int CallsPerMember = 10;
    const int CallsPerFrame = 40;

    const BindingFlags Declared =
        BindingFlags.DeclaredOnly | BindingFlags.Instance | BindingFlags.Static | BindingFlags.Public;

    /// <summary>Members whose job is to quit, to delete, or to hand raw pointers on.</summary>
    static readonly Regex LeftOut = new Regex(string.Join("|",
        @"^Host_Engine\.Application\.Quit$",
        @"^Host\.HostGame\.Reset$",
        @"^Host\.ScriptFacade\.Cleanup$",
        @"^Host\.CommonUtil\.(Delete|Remove|Clear)\w*(File|Dir|Folder)\w*$"));

    public static readonly Type[] Types = typeof(GameObject).Assembly.GetTypes()
        .Where(type => !type.IsEnum && !type.IsSubclassOf(typeof(Delegate)) && !type.Name.Contains("<"))
        .OrderBy(type => type.FullName, StringComparer.Ordinal).ToArray();

    static int calls;

    static int TypeCount() => Types.Length;
    static string TypeName(int index) => Types[index].FullName;

    /// <summary>False if the type has instance members but no instance could be had.</summary>
    static bool Visit(int index)
    {
        Type type = Types[index];
        Arguments.Reseed(index);
        CheckRegistration(type);
        CallExternsWithoutReceiver(type);

        bool reached = true;
        foreach (MethodBase member in MembersOf(type))
            reached &= Exercise(member);

        Check.Step(2);
        Stock.Clear();
        Check.Step();
        Check.TakeFailures();
        return reached || type.IsSubclassOf(typeof(DelegateAdapter));
    }

    public static MethodBase[] MembersOf(Type type)
    {
        if (type.IsInterface)
            return new MethodBase[0];
        return type.GetConstructors().Concat<MethodBase>(type.GetMethods(Declared))
            .Where(member => !member.ContainsGenericParameters && !LeftOut.IsMatch(NameOf(member))).ToArray();
    }

    /// <summary>Keeps what the call returns for later calls.</summary>
    public static object Call(MethodBase member, object receiver, object[] arguments)
    {
        Note($"{NameOf(member)}({string.Join(", ", arguments.Select(Arguments.Describe))})");
        try
        {
            var constructor = member as ConstructorInfo;
            object result = constructor != null ? constructor.Invoke(arguments) : member.Invoke(receiver, arguments);
            Stock.Add(result);
            return result;
        }
        catch (Exception failure) when (!(failure.GetBaseException() is MissingMethodException))
        {
            // Hand-written C# may throw like any other; the host's own failures are only logged.
            return null;
        }
        finally
        {
            Check.TakeFailures();
        }
    }

    static void CheckRegistration(Type type)
    {
        var key = type.GetCustomAttribute<NativeNameAttribute>(false);
        if (key == null || type.TypeInitializer == null)
            return;
        RuntimeHelpers.RunClassConstructor(type.TypeHandle);
        const int MissingHost = 2;
        if (NativeUtility.Register(key.Name, type) >= MissingHost || Check.TakeFailures() != "")
            throw new Exception($"{type} does not register");
    }

    static void CallExternsWithoutReceiver(Type type)
    {
        foreach (MethodInfo call in type.GetMethods(BindingFlags.DeclaredOnly | BindingFlags.Static | BindingFlags.NonPublic))
        {
            ParameterInfo[] parameters = call.GetParameters();
            if (!call.Name.StartsWith("Call_") || parameters.Length == 0 || parameters[0].Name != "self" || parameters[0].ParameterType != typeof(int))
                continue;
            Note($"{NameOf(call)} without a receiver");
            call.Invoke(null, Array.ConvertAll(parameters, ZeroOf));
            // An optional without an object is an empty one.
            if (Check.TakeFailures() == "" && !type.Name.StartsWith("Nullable_"))
                throw new Exception($"{NameOf(call)} accepts a null receiver");
        }
    }

    static object ZeroOf(ParameterInfo parameter)
    {
        Type type = parameter.ParameterType.IsByRef ? parameter.ParameterType.GetElementType() : parameter.ParameterType;
        return type.IsValueType ? Activator.CreateInstance(type) : null;
    }

    static bool Exercise(MethodBase member)
    {
        ParameterInfo[] parameters = member.GetParameters();
        for (int round = 0; round < (parameters.Length == 0 ? 3 : CallsPerMember); round++)
        {
            bool hostile = round >= 2;
            object receiver = null;
            if (!member.IsStatic && !member.IsConstructor)
            {
                receiver = Stock.Obtain(member.DeclaringType, hostile);
                if (receiver == null)
                    return false;
            }
            Call(member, receiver, Arguments.For(parameters, hostile));
            if (++calls % CallsPerFrame == 0)
            {
                Note($"the frame after {NameOf(member)}");
                Check.Step();
            }
        }
        return true;
    }

    static string NameOf(MethodBase member) => $"{member.DeclaringType.FullName}.{member.Name}";

    /// <summary>Tells the watchdog what is about to run.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void Note(string activity);
}
