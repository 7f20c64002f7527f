using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Threading;
using Host_Zoo;

static class LifetimeCases
{
    /// <summary>Brings its animal back when it is finalised.</summary>
    class Phoenix
    {
        public Animal animal = new Animal(0);

        ~Phoenix()
        {
            lock (indirect)
                indirect.Add(animal);
        }
    }

    static readonly Dictionary<Animal, int> ages = new Dictionary<Animal, int>();
    static readonly List<object> indirect = new List<object>();

#if UPDATED
    static int Version() => 2;
#else
    static int Version() => 1;
#endif

    static void Collect()
    {
        GC.Collect();
        GC.WaitForPendingFinalizers();
    }

    static void LoadLateZoo(string path)
    {
        System.Reflection.Assembly.Load("LateZoo");
    }

    static void LoadLateZooFromBytes(string path)
    {
        System.Reflection.Assembly.Load(System.IO.File.ReadAllBytes(path));
    }

    static void Breed(int count, int keepEvery)
    {
        for (int i = 0; i < count; i++)
        {
            var animal = new Animal(i);
            if (keepEvery > 0 && i % keepEvery == 0)
                Keep(animal);
        }
    }

    static void Keep(Animal animal) => ages.Add(animal, animal.age);

    static void CheckTheKept()
    {
        foreach (var pair in ages)
        {
            Check.Equal(pair.Key.age, pair.Value);
            Check.Same(Keeper.Echo(pair.Key), pair.Key);
        }
    }

    static void KeepOnlyIndirectly(int count)
    {
        for (int i = 0; i < count; i++)
        {
            lock (indirect)
                indirect.Add(new ITame_Adapter(new Animal(i)));
            new Phoenix();
        }
    }

    static void Unload() => Keeper.Method("Unload").Invoke(null);

    static void ThrowOnAThread()
    {
        var thread = new Thread(ValueCases.Throw);
        thread.Start();
        thread.Join();
    }

    class Grumpy
    {
        ~Grumpy()
        {
            ValueCases.Throw();
        }
    }

    static void ThrowInFinalisers()
    {
        for (int i = 0; i < 100; i++)
            new Grumpy();
        Collect();
    }

    static void UseTheClassLibrary()
    {
        Check.Equal(Enumerable.Range(1, 3).Sum(), 6);
        Check.Equal(new Uri("http://localhost/a").AbsolutePath, "/a");
        Check.Equal(Directory.Exists("."), true);
        Check.Equal(DateTime.Now.Year > 2000, true);
    }
}
