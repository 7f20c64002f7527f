using System;
using System.Threading;
using Host_Zoo;
using KR_Mono;

static class ReflectionCases
{
    static readonly Type[] TwoInts = { typeof(int), typeof(int) };

    static void ConstructorsAndFields()
    {
        var animal = new Animal(3);
        animal.age += 2;
        Check.Equal(animal.age, 5);

        int first, second;
        NativeUtility.FieldOpImplNoCache(animal, typeof(Animal), "age", null, 0, out first);
        object read =
            NativeUtility.FieldOpImplNoCache(animal, typeof(Animal), "age", 9, 2, out second);
        Check.Equal(read, 5);
        Check.Equal(second, first);
    }

    static void ByReferenceArguments()
    {
        var swap =
            Keeper.Method("Swap", typeof(int).MakeByRefType(), typeof(int[]).MakeByRefType());
        object[] arguments = { 1, new[] { 2 } };
        swap.Invoke(null, arguments);
        Check.Equal(arguments[0], 2);
        Check.Holds((HostArray<int>)arguments[1], "1");

        swap.Invoke(null, arguments);
        Check.Equal(arguments[0], 1);
    }

    static void MissingMembersAreSilent()
    {
        int id;
        Check.Equal(Keeper.Method("Divide", typeof(int), typeof(long)).Invoke(null, 1, 1L), null);
        Check.Equal(NativeUtility.FieldOpImplNoCache(null, typeof(Keeper), "none", null, 0, out id),
            null);
        Check.Equal(id, -1);

        NativeUtility.FieldOpImplNoCache(null, typeof(Keeper), "kept", null, 0, out id);
        Check.Equal(NativeUtility.InvokeImpl(null, null, id, 0), null);
        Check.Equal(NativeUtility.FieldOpImpl(null, null, int.MaxValue, 0), null);
    }

    static void FailuresAreLogged()
    {
        Check.Equal(Keeper.Method("Divide", TwoInts).Invoke(null, 1, 0), null);
        Check.Equal(new Animal(-1).HostHandle, 0);
        Check.Equal(new Animal("three").HostHandle, 0);

        var animal = new Animal(3);
        Check.Equal(NativeUtility.Construct(animal, typeof(Animal), 4), false);
        Check.Equal(animal.age, 3);

        var age = new ReflectedField(typeof(Animal), "age");
        Check.Equal(age.Get(null), null);
        Check.Equal(age.Get(new Tag()), null);

        int id;
        NativeUtility.InvokeImplNoCache(null, typeof(Keeper), "Divide", null, TwoInts, new int[1],
            out id);
        Check.Equal(id, -1);
    }

    class Impostor
    {
    }

    static void RegistrationStates()
    {
        const string animal =
            "Zoo.Animal, Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
        Check.Equal(Register(animal, typeof(Animal)), RegisterState.Reflection);
        Check.Equal(Register(animal, typeof(Impostor)), RegisterState.Reflection);
        Check.Equal(Register("Zoo.Unicorn", typeof(ValueCases)), RegisterState.MissingHost);
        Check.Equal(Register("Zoo.Robot", null), RegisterState.MissingScript);
        Register("Zoo.Animal", typeof(Impostor));
    }

    static RegisterState Register(string name, Type type) =>
        (RegisterState)NativeUtility.Register(name, type);

    static void OtherThreadsAreRefused()
    {
        object result = 1;
        var thread = new Thread(() => result = Keeper.Echo(5));
        thread.Start();
        thread.Join();
        Check.Equal(result, null);
    }
}
