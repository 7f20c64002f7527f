using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using Host_Zoo;
using KR_Mono;

static class ValueCases
{
    static void Primitives()
    {
        object[] values =
        {
            true, '€', sbyte.MinValue, byte.MaxValue, short.MinValue, ushort.MaxValue, int.MinValue,
            uint.MaxValue, long.MinValue, ulong.MaxValue, 0.1f, 0.1, new IntPtr(-5), new UIntPtr(5),
            -1.25m, null,
        };
        foreach (object value in values)
            Check.Equal(Keeper.Echo(value), value);
        Check.Equal(Keeper.Describe(uint.MaxValue), "UInt32 4294967295");
    }

    static void Strings()
    {
        string[] texts = { "", "plain", "é€😀", "lone \ud83d half", new string('ü', 5000) };
        foreach (string text in texts)
            Check.Equal(Keeper.Echo(text), text);
    }

    static void BlittableValues()
    {
        var spot = new Spot { x = 1, y = -2 };
        Check.Equal(Keeper.Echo(spot), spot);
        Check.Equal(Keeper.Describe(Animal.Mood.Cross), "Mood Cross");
        Check.Equal((Animal.Mood)Keeper.Echo(Animal.Mood.Cross), Animal.Mood.Cross);
    }

    static void BoxedStructsAreCopied()
    {
        var tag = new Tag();
        Tag.Text.Set(tag, "first");
        Keeper.Kept.Set(null, tag);
        Tag.Text.Set(tag, "second");
        Tag.Text.Set(Keeper.Kept.Get(null), "third");

        Check.Equal(Tag.Text.Get(Keeper.Kept.Get(null)), "first");
        Check.Equal(Tag.Text.Get(tag), "second");
    }

    static void ObjectsKeepTheirProxy()
    {
        var animal = new Animal(3);
        GC.Collect();
        Check.Same(Keeper.Echo(animal), animal);
    }

    static void ObjectsWithoutAClass()
    {
        Check.Equal(Keeper.Make("Zoo.Cub").GetType(), typeof(Animal));
        Check.Equal(Keeper.Make("System.Object").GetType(), typeof(UnknownType));

        object robot = Keeper.Make("Zoo.Robot");
        Check.Equal(robot.GetType(), typeof(UnknownType));
        Check.Same(Keeper.Echo(NativeUtility.Cast<ITame>(robot)), robot);
    }

    static void Types()
    {
        Type[] types =
        {
            typeof(int), typeof(string), typeof(object), typeof(Animal), typeof(Animal.Mood),
            typeof(ITame), typeof(Func<int, int>), typeof(HostArray<HostArray<Spot>>),
        };
        foreach (Type type in types)
            Check.Equal(Keeper.Echo(type), type);
        Check.Equal(Keeper.Echo(typeof(ITame_Adapter)), typeof(ITame));
    }

    static void Exceptions()
    {
        Check.Equal(((NativeException)Keeper.Method("Failure").Invoke(null)).Message, "bad food");
        Check.Equal(((Exception)Keeper.Echo(new ArgumentException("no"))).Message,
            "ArgumentException:no");
    }

    static Stamp OldStamp() => new Stamp { day = 1, month = 2 };

    static Stamp[] OldStamps() => new[] { OldStamp(), OldStamp() };

    struct Private
    {
    }

    static void ScriptOnlyValuesArriveAsNull()
    {
        object[] values =
            { new object(), new Random(), new List<int>(), new int[1, 1], new Private() };
        foreach (object value in values)
            Check.Equal(Keeper.Describe(value), "null");
    }

    static string Overloaded(int number, Animal.Mood mood) => $"{number} {mood}";

    static string NameOf(Type type) => type.FullName;

    static bool IsNull(object value) => value == null;

    static bool KeptIsNull() => Keeper.Kept.Get(null) == null;

    static string Overloaded(Animal animal, string unused) => $"aged {animal.age}";

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void Throw()
    {
        throw new InvalidOperationException("thrown");
    }

    static Exception Caught()
    {
        try
        {
            Throw();
            return null;
        }
        catch (Exception exception)
        {
            return exception;
        }
    }
}
