using System;
using System.Reflection;
using System.Threading;
using Host_System;
using Host_System.Collections.Generic;
using Host_Toys;
using KR_Mono;

static class WrapTests
{
    static void Members()
    {
        Toy.made = 10;
        Toy toy = new Car("Ré");
        Check.Equal(Toy.made, 11);
        Check.Equal(toy.name, "Ré");
        Check.Equal(toy.wheels, 4);
        toy.size = Toy.Size.Large;
        Check.Equal(toy.size, Toy.Size.Large);
        toy.day = Day.Tuesday;
        Check.Equal(toy.day, Day.Tuesday);
        toy.tag = 2.5f;
        Check.Equal(toy.tag, 2.5f);
        Check.Equal(toy.price, null);
        toy.price = new Nullable_float(3);
        Check.Equal(toy.price.Value, 3);
        Check.Equal(Shop.TypeOf(toy), typeof(Car));
        Check.Equal(Shop.NameOf(typeof(Toy.Size)), "Toys.Toy+Size");

        // One host function, with its last two parameters left to the host's defaults.
        Check.Equal(Toy.Sum(1), 111);
        Check.Equal(Toy.Sum(1, second: 2), 103);
        Check.Equal(Toy.Sum(1, 2, 3), 6);
    }

    static void Identity()
    {
        Toy toy = new Car(), other = new Car();
        toy.partner = other;
        Check.That(ReferenceEquals(toy.partner, other));
        other.Destroy();
        Check.Equal(toy.partner, null);
        Check.Fails("destroyed", () => Check.Equal(other.name, null));
        Check.Fails("NullReference", () => Shop.TypeOf(null));
    }

    static void Structs()
    {
        var point = new Point { x = 1, y = 2 } + new Point { x = 10 };
        point.Shift(1);
        Toy toy = new Car { position = point, label = new Label("first") };
        Check.Equal($"{toy.position.x} {toy.position.y} {toy.position.secret}", "12 2 7");

        Label copy = toy.label;
        copy.text = "second";
        Check.Fails("too late", () => copy.RenameAndFail("third"));
        Check.Equal(toy.label.text + copy.text, "firstsecond");
        Check.Fails("NullReference", () => toy.label = null);
    }

    static void Variables()
    {
        Toy toy = null;
        var place = new Point();
        string note = "deal";
        int coins = 1;
        Check.That(Shop.Trade(false, out toy, out place, ref note, ref coins));
        Check.Equal($"{toy.name} {place.y} {note} {coins}", "traded 2 deal? 2");

        Check.Fails("no deal", () =>
            Check.That(!Shop.Trade(true, out toy, out place, ref note, ref coins)));
        Check.Equal($"{toy} {place.y} {place.secret} {note} {coins}", " 0 0 deal? 2");
        Check.Fails("lost", () => Shop.Lose(ref coins));
        Check.Equal(coins, 0);
    }

    static void Collections()
    {
        Toy toy = new Car { scores = new[] { 1, 2 } };
        toy.scores[0] = 5;
        toy[1] = 6;
        Check.Equal(toy[0] + toy.scores[1], 11);
        Check.Fails("IndexOutOfRange", () => toy[2] = 1);
        Check.Equal(string.Join("|", Shop.Spell(1, 2, 3)), "6|");

        var points = new List_Point();
        foreach (float x in new[] { 3, 1, 2 })
            points.Add(new Point { x = x });
        points.Sort((a, b) => a.x.CompareTo(b.x));
        Check.Equal(points.FindIndex(point => point.x == 3), 2);
    }

    static void Interfaces()
    {
        INoisy car = new Car();
        Check.Equal(car.Noise(1), "vroom!");
        Check.Equal(car.Listen(), "vroom!!");
        Check.Equal(Shop.Whistle().Listen(), "peep");
    }

    static void Delegates()
    {
        Toy toy = new Car { position = new Point { y = 4 } };
        Toy.Played handler = (who, where, text, flag) =>
            who == toy && flag ? (int)where.y + text.Length : 0;
        toy.played += handler;
        Check.Equal(toy.Play(), 5);
        Check.That(ReferenceEquals(toy.handler, handler));
        toy.played -= handler;
        Check.Equal(toy.handler, null);

        toy.handler = delegate { throw new Exception("from the script"); };
        Check.Fails("from the script", () => Check.Equal(toy.Play(), 0));
        Check.Equal(Shop.Doubler()(21), 42);
    }

    // A destroyed engine object is null only where the parameter is declared as one.
    static void CallbackValues()
    {
        string seen = null;
        Fair.Witness((toy, thing, noisy) => seen = $"{toy == null} {thing is Car} {noisy is Car}");
        Check.Equal(seen, "True True True");
        Check.Equal(Fair.Letter(() => '\uffff'), 0xffff);
        Func<char> refuse = () => { throw new Exception("no letter"); };
        Check.Fails("no letter", () => Check.Equal(Fair.Letter(refuse), 0));

        Point aimed = Fair.Aim(() => new Point { x = 1, y = 2 });
        Check.Equal($"{aimed.x} {aimed.y}", "1 2");
        Func<Point> miss = () => { throw new Exception("no aim"); };
        Check.Fails("no aim", () => Check.Equal(Fair.Aim(miss).y, 0f));

        // A struct that holds a reference reaches each call as a copy of its own.
        Label first = null, second = null;
        string texts = "";
        string kept = Fair.ShowTwice(label =>
        {
            if (first == null) first = label; else second = label;
            texts += label.text + " ";
            label.text = "changed";
        });
        Check.That(first != null && second != null && !ReferenceEquals(first, second));
        Check.Equal(texts + kept, "shown shown shown");
    }

    // Arguments are converted in the order of the parameters, and the receiver is checked after.
    static void ConversionOrder()
    {
        new Car();
        MethodInfo greet = System.Array.Find(typeof(Toy).GetMethods(BindingFlags.Static | BindingFlags.NonPublic),
                                      method => method.Name.StartsWith("Call_M_Greet"));
        Action<long> first = number => { };
        Action<short> second = number => { };
        greet.Invoke(null, new object[] { 0, first, second });
        string failures = Check.TakeFailures();
        int longs = failures.IndexOf("Int64"), shorts = failures.IndexOf("Int16");
        Check.Equal($"{longs >= 0} {longs < shorts} {shorts < failures.IndexOf("NullReference")}",
                    "True True True");
    }

    static void Registrations()
    {
        string car = typeof(Car).GetCustomAttribute<NativeNameAttribute>(false).Name;
        const string ghost = "Toys.Ghost, Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
        Check.Equal(Register(car, typeof(Car)), RegisterState.Wrapped);
        Check.Equal(Register(ghost, null), RegisterState.MissingScript);
        Check.Equal(Register(ghost, typeof(Car)), RegisterState.MissingScript);
        Check.Equal(Register(car.ToLowerInvariant(), typeof(Car)), RegisterState.MissingHost);
    }

    static RegisterState Register(string name, Type type) =>
        (RegisterState)NativeUtility.Register(name, type);

    struct Wide
    {
        public double x, y;
    }

    static Func<Wide> WideAim() => () => new Wide { x = 1, y = 2 };

    static Toy WithAHandler() => new Car { handler = delegate { return 7; } };

    static void EveryWidth()
    {
        long sum = Fair.Fourteen(-1, 200, -3, 60000, -5, 4000000000, -7, 8, 0.5f, 0.5, true, '€',
                                 new Point { y = 13 }, "four");
        Check.Equal(sum, -1 + 200 - 3 + 60000 - 5 + 4000000000 - 7 + 8 + 14 + 1 + '€' + 4);

        string seen = null;
        long result = Fair.Time((seconds, letter, size, label) =>
        {
            seen = $"{seconds * 2} {letter} {size} {label.text}";
            return long.MinValue;
        });
        Check.Equal(result, long.MinValue);
        Check.Equal(seen, "1 € Large lap");

        bool flag = false;
        var plain = new Label("plain");
        HostArray<int> numbers;
        INoisy noisy;
        Fair.Flip(ref flag, out numbers, out noisy, ref plain);
        Check.Equal($"{flag} {numbers[0]} {noisy.Noise(0)} {plain.bold}", "True 4 peep True");
    }

    // Each of these already has a proxy, of a class that is not the callback's parameter type.
    static void Views()
    {
        object stranger = Fair.Stranger();
        Check.That(stranger is UnknownType);
        string heard = Fair.March(
            (leader, toys, negate) => $"{leader.Noise(1)} {toys[0].name} {negate(2)}",
            stranger, new[] { new Car("first") });
        Check.Equal(heard, "peep first -2");
        INoisy[] band = Fair.Band();
        Check.Equal(band[0].Noise(0) + band[1].Noise(0), "peepvroom");
    }

    static void EndlessCallbacks()
    {
        Action again = null;
        again = () => Fair.Call(again);
        Check.Fails("nested too deeply", again);
    }

    static void Threads()
    {
        int calls = 0;
        Check.Equal(Fair.CallFromWorker(() => calls++, number => number + 1), 2);
        Check.Equal(calls, 1);
        // Scripts call the host, and host objects cross, only on the main thread: a worker's
        // callback that takes one and gives nothing waits for the next frame.
        Check.Fails("main thread", () => Fair.CallFromWorker(() => Toy.made = 3, number => number));
        string shown = null;
        Fair.ShowFromWorker(label => shown = label.text);
        Check.Equal(shown, null);
        Check.Step();
        Check.Equal(shown, "far");
        // One that gives a result cannot wait, and is refused.
        Check.Fails("main thread", () =>
            Check.Equal(Fair.TimeFromWorker((seconds, mark, size, label) => calls++), 0L));
        Check.Equal(calls, 1);
    }

    static Func<int, int> Doubler() => number => number * 2;

    static Func<Label> Labeller() => () => null;

    static void FirstUseOfAnEnum()
    {
        HostArray<Toy.Size> sizes = new[] { Toy.Size.Large };
        Check.Equal(sizes[0], Toy.Size.Large);
    }

    // No constructor runs for a proxy that the host makes, and the member is its base class's.
    static void FirstUseThroughAProxy() => Check.Equal(((Toy)Fair.Band()[1]).wheels, 4);

    static void FirstUseByReflection()
    {
        Check.That(typeof(Shop).GetMethod("Whistle").Invoke(null, null) is INoisy);
        Func<object> stranger = Fair.Stranger;
        Check.That(stranger() != null);
    }

    static void FirstUseOnAnotherThread()
    {
        Check.Fails("main thread", () =>
        {
            var thread = new Thread(() => typeof(Shop).GetMethod("Whistle").Invoke(null, null));
            thread.Start();
            thread.Join();
        });
        Check.That(typeof(Shop).GetMethod("Whistle").Invoke(null, null) != null);
    }

    // Another thread keeps the collector moving objects while arguments are being converted.
    static void UnderCollection()
    {
        int collections = 0;
        var collector = new Thread(() =>
        {
            for (; collections < 200; Interlocked.Increment(ref collections))
            {
                GC.Collect(0);
                Thread.Yield();
            }
        });
        collector.Start();
        for (int round = 0; Volatile.Read(ref collections) < 200; round++)
        {
            string name = "car " + round;
            Check.Equal(Fair.March((leader, toys, negate) => toys[0].name + leader.Noise(0),
                                   Fair.Stranger(), new[] { new Car(name) }), name + "peep");
        }
        collector.Join();
    }
}
