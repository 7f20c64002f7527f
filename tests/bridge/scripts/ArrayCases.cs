using System;
using System.Threading;
using Host_Zoo;
using KR_Mono;
using AnyArray = Host_System.Array;

static class ArrayCases
{
    static void BlittableElementsAreShared()
    {
        var numbers = new HostArray<int>(3);
        numbers[1] = 7;
        numbers[3] = numbers[-1] = 9;
        var shared = (BlittableArray<int>)Keeper.Echo(numbers);
        shared[2] = 8;
        Check.Same(Keeper.Echo(numbers), shared);
        Check.Holds(numbers.ToArray(), "0,7,8");
        Check.Equal(numbers[3], 0);

        HostArray<Spot> spots = new[] { new Spot(), new Spot { y = 2 } };
        Check.Equal(((Spot)spots.GetValue(1)).y, 2f);
        HostArray<Animal.Mood> moods = new[] { Animal.Mood.Cross, Animal.Mood.Calm };
        Check.Holds(moods.ToArray(), "Cross,Calm");
        Check.Holds(((HostArray<float>)new float[0]).ToArray(), "");
    }

    static void OtherElements()
    {
        Check.Holds((HostArray<bool>)new[] { true, false }, "True,False");
        Check.Holds((HostArray<string>)new[] { "a", null, "c" }, "a,,c");

        var animal = new Animal(1);
        HostArray<Animal> animals = new[] { animal, null };
        Check.Same(animals[0], animal);
        Check.Same(NativeUtility.Cast<HostArray<object>>(animals)[0], animal);

        HostArray<ITame> tame = new[] { NativeUtility.Cast<ITame>(Keeper.Make("Zoo.Robot")) };
        Check.Equal(tame[0].GetType(), typeof(ITame_Adapter));
        HostArray<Func<int, int>> callbacks = new Func<int, int>[] { number => number + 1 };
        Check.Equal(callbacks[0](1), 2);
        HostArray<HostArray<int>> rows = new HostArray<int>[] { new[] { 1, 2 } };
        Check.Equal(rows[0][1], 2);
    }

    static void ScriptArraysAreCopied()
    {
        Array[] arrays =
        {
            new[] { 0.5f, -1f }, new[] { true, false }, new[] { 'x', 'é' }, new[] { "a", null },
            new object[] { 7, "b", null }, new[] { typeof(int) }, new[] { new Animal(1) },
            new long[0],
        };
        foreach (Array array in arrays)
            Check.Holds((AnyArray)Keeper.Echo(array), Check.Join(array));
        Check.Equal(Keeper.Echo(new[] { Animal.Mood.Cross }).GetType(),
            typeof(BlittableArray<Animal.Mood>));
    }

    static void SeveralDimensions()
    {
        AnyArray shifted = AnyArray.CreateInstance(typeof(int), new[] { 2 }, new[] { 5 });
        shifted.SetValue(7, 5);
        Check.Holds(((HostArray<int>)shifted).ToArray(), "7,0");

        AnyArray grid = AnyArray.CreateInstance(typeof(int), new[] { 2, 3 }, new[] { 10, 0 });
        grid.SetValue(5, 11, 1);
        grid.SetValue(6, new long[] { 10, 2 });
        Check.Equal(grid.GetValue(11L, 1L), 5);
        Check.Holds((AnyArray)grid.Clone(), "0,0,6,0,5,0");
        long[] shape = { grid.Rank, grid.LongLength, grid.GetLength(1), grid.GetUpperBound(0) };
        Check.Holds(shape, "2,6,3,11");
    }

    static void SearchingAndSorting()
    {
        HostArray<int> keys = new[] { 3, 1, 2, 1 };
        HostArray<string> items = new[] { "c", "a", "b", "A" };
        int[] found =
        {
            AnyArray.IndexOf(keys, 1), AnyArray.IndexOf(keys, 1, 2),
            AnyArray.IndexOf(keys, 1, 0, 1), AnyArray.LastIndexOf(keys, 1),
            AnyArray.LastIndexOf(keys, 1, 2), AnyArray.LastIndexOf(keys, 3, 3, 3),
        };
        Check.Holds(found, "1,3,-1,3,1,-1");

        AnyArray.Sort(keys, items);
        Check.Holds(items, "a,A,b,c");
        Check.Equal(AnyArray.BinarySearch(keys, 2), 2);
        Check.Equal(AnyArray.BinarySearch(keys, 0, 2, 9), ~2);
        AnyArray.Sort(keys, 1, 3, (HostObject)Keeper.Make("Zoo.Descending"));
        Check.Holds(keys, "1,3,2,1");
        AnyArray.Reverse(items, 0, 3);
        Check.Holds(items, "b,A,a,c");
    }

    static void Copying()
    {
        HostArray<string> words = new[] { "a", "b", "c", "d" };
        AnyArray.Copy(words, 0, words, 1, 3);
        Check.Holds(words, "a,a,b,c");
        AnyArray.Clear(words, 1, 2);
        Check.Holds(words, "a,,,c");

        var objects = new HostArray<object>(3);
        ((HostArray<int>)new[] { 1, 2 }).CopyTo(objects, 1);
        Check.Holds(objects, ",1,2");
    }

    static void BadRequests()
    {
        HostArray<int> numbers = new[] { 1, 2 };
        Check.Equal(numbers.GetValue(2), null);
        AnyArray.Copy(numbers, 1L, numbers, 0L, long.MaxValue);
        AnyArray.Copy((HostArray<object>)new object[] { 5, "six" }, numbers, 2);
        AnyArray.Sort(AnyArray.CreateInstance(typeof(int), 2, 2));
        Check.Holds(numbers, "1,2");

        // The raw copies must not take a caller's word for the element's size or kind.
        Forge<long>(numbers)[1] = -1;
        Check.Holds(numbers, "1,2");
        Check.Holds(Forge<long>(numbers).ToArray(), "0,0");
        Check.Holds(Forge<short>(numbers).ToArray(), "0,0");
        Check.Equal(Forge<long>((HostArray<object>)new object[] { "text" })[0], 0L);

        var endless = new object[1];
        endless[0] = endless;
        Check.Equal(Keeper.Echo(endless), null);
    }

    static ulong pin = 5;

    static void OtherThreadsGetNoPin()
    {
        var numbers = (BlittableArray<int>)Keeper.Echo((HostArray<int>)new[] { 1 });
        IntPtr address = new IntPtr(1);
        var thread = new Thread(() => address = numbers.Pin(out pin));
        thread.Start();
        thread.Join();
        Check.Equal(address, IntPtr.Zero);
        Check.Equal(pin, 0UL);
    }

    static HostArray<T> Forge<T>(HostObject array)
    {
        var forged = (HostArray<T>)Activator.CreateInstance(typeof(BlittableArray<T>), true);
        var flags =
            System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.NonPublic;
        typeof(HostObject).GetField("handle", flags).SetValue(forged, array.HostHandle);
        return forged;
    }

    static string Spell(Array array) =>
        $"{array.GetType().Name} from {array.GetLowerBound(0)}: {Check.Join(array)}";
}
