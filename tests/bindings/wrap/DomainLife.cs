using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Threading;
using Host_Toys;

/// <summary>What a game's scripts do to host events and callbacks over one domain's life, step by
/// step as the host asks: each listener answers its number, and each callback counts its calls.
/// </summary>
static class DomainLife
{
    static Car[] cars;
    static readonly Dictionary<int, Toy.Played> listeners = new Dictionary<int, Toy.Played>();
    static readonly Dictionary<int, int> heard = new Dictionary<int, int>();
    static int calls;
    static int workerCalls;
    static int witnessed;
    static Action<Toy, object, INoisy> witness;

    static void Take(Car first, Car second, Car third)
    {
        cars = new[] { first, second, third };
    }

    /// <summary>The same delegate for a number, each time: what is added can be removed.</summary>
    static Toy.Played Listener(int number)
    {
        Toy.Played listener;
        if (!listeners.TryGetValue(number, out listener))
        {
            listener = (toy, where, sound, loud) =>
            {
                int count;
                heard.TryGetValue(number, out count);
                heard[number] = count + 1;
                return number;
            };
            listeners[number] = listener;
        }
        return listener;
    }

    static int Heard(int number)
    {
        int count;
        return heard.TryGetValue(number, out count) ? count : 0;
    }

    static void Subscribe(int car, int number) => cars[car].played += Listener(number);

    static void Unsubscribe(int car, int number) => cars[car].played -= Listener(number);

    static void Assign(int car, int number) => cars[car].handler = Listener(number);

    /// <summary>A callback for one call, on this thread; gives how often it ran.</summary>
    static int CallOnce()
    {
        int before = calls;
        Fair.Call(() => ++calls);
        return calls - before;
    }

    /// <summary>Two callbacks for one call each, which a worker makes; gives how often they ran,
    /// or -1 if the second one's answer was lost.</summary>
    static int CallFromWorker()
    {
        int before = Volatile.Read(ref workerCalls);
        int answer = Fair.CallFromWorker(() => Interlocked.Increment(ref workerCalls),
                                         step => step + 41);
        return answer == 42 ? Volatile.Read(ref workerCalls) - before : -1;
    }

    /// <summary>Whether the scripts still hold the proxies that the host gives for the cars; gives
    /// how many are the same.</summary>
    static int Same(Car first, Car second, Car third) =>
        (ReferenceEquals(cars[0], first) ? 1 : 0) + (ReferenceEquals(cars[1], second) ? 1 : 0) +
        (ReferenceEquals(cars[2], third) ? 1 : 0);

    /// <summary>Takes proxies and drops them at once: of a car that the host keeps, and of two
    /// objects that only they hold. Gives 6 if all of them answered.</summary>
    static int Glance(Car kept) => kept.wheels + Fair.Band().Length;

    static void Collect() => GC.Collect();

    /// <summary>A callback that takes host objects and gives nothing, so that a worker's call of
    /// it waits for the next frame; the same one each time.</summary>
    static Action<Toy, object, INoisy> Witnessing() =>
        witness ?? (witness = (toy, thing, noisy) => ++witnessed);

    static int Witnessed() => witnessed;

    /// <summary>Held by the host while the scripts begin to close, until it lets it go.</summary>
    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void WaitForTheClosing();

    /// <summary>Callbacks for a worker: one that is under way as the scripts close, and one
    /// that answers at once.</summary>
    static Func<int, int> Lingering() => step =>
    {
        WaitForTheClosing();
        return step + 41;
    };

    static Func<int, int> Answering() => step => step + 41;

    static int LoadFromBytes(string path)
    {
        Assembly loaded = Assembly.Load(File.ReadAllBytes(path));
        return loaded.GetType("DomainLifeBytes.Cargo") == null ? 0 : 1;
    }

    /// <summary>Loads from its bytes an assembly that declares some of the toys' Shop calls again,
    /// with the mirror's parameter lists and other passing, before or after the Shop registers;
    /// gives 1 if its Nudge is refused and the mirror's own Nudges both reach the host.</summary>
    static int NudgeByForeignBytes(string path, int loadFirst)
    {
        Assembly loaded = loadFirst != 0 ? Assembly.Load(File.ReadAllBytes(path)) : null;
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);
        loaded = loaded ?? Assembly.Load(File.ReadAllBytes(path));
        object[] arguments = { null };
        try
        {
            loaded.GetType("MirrorTypedCalls").GetMethod("Nudge").Invoke(null, arguments);
            return 0;
        }
        catch (TargetInvocationException refused) when (refused.InnerException is
                                                            InvalidOperationException)
        {
        }
        Shop.Nudge(ref place);
        return place.y == 4 ? 1 : 0;
    }

    /// <summary>What a clean-up handler does as the domain unloads.</summary>
    static void OnUnload(int what, int car, int number)
    {
        AppDomain.CurrentDomain.DomainUnload += (sender, arguments) =>
        {
            switch (what)
            {
                case 0:
                    cars[car].played += Listener(number);
                    break;
                case 1:
                    cars[car].played -= Listener(number);
                    break;
                case 2:
                    cars[car].handler = Listener(number);
                    break;
                default:
                    Fair.Call(() => ++calls);
                    break;
            }
        };
    }

    /// <summary>Finalised on the runtime's own thread, from where its call of the host fails.
    /// </summary>
    class Late
    {
        readonly int car;
        readonly int number;

        public Late(int car, int number)
        {
            this.car = car;
            this.number = number;
        }

        ~Late()
        {
            int answer = number;
            cars[car].played += (toy, where, sound, loud) => answer;
        }
    }

    static void Abandon(int car, int number) => new Late(car, number).GetHashCode();

    static int Ping() => 1;
}
