using System;
using Host_System;
using Host_Zoo;
using KR_Mono;

static class DelegateCases
{
    class Counter
    {
        public int count;

        public void Add() => count++;
    }

    static readonly Counter[] counters = { new Counter(), new Counter() };
    static object recorded;

    static void RoundTrip()
    {
        Action first = Counting(0);
        Keeper.Kept.Set(null, first);
        Check.Same(Keeper.Echo(Counting(0)), first);

        // These share their last callback, which is not enough to be the same.
        Action both = Counting(1) + first;
        Check.Same(Keeper.Echo(both), both);
    }

    static void HostDelegatesComeBackAsThemselves()
    {
        var adapter = (Func_Int32_Int32_Adapter)Keeper.Method("Negator").Invoke(null);
        Check.Same(Keeper.Echo(adapter), adapter);
        Check.Same(Keeper.Echo(NativeUtility.Cast<Func<int, int>>(adapter)), adapter);

        Func<int, int> other = adapter.Other;
        Check.Same(Keeper.Echo(other), other);
    }

    static Action Counting(int counter) => counters[counter].Add;

    static int Count(int counter) => counters[counter].count;

    static Func<int, int> Doubler() => number => 2 * number;

    static Func<int, int> Divider() => number => 1 / number;

    static Action Thrower() => ValueCases.Throw;

    static Action<object> Recorder() => value => recorded = value;

    static object Recorded() => recorded;

    static Action HoldingAnAnimal()
    {
        var animal = new Animal(1);
        return () => animal.age++;
    }
}
