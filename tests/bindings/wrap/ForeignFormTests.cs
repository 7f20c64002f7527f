using System;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using Host_Toys;

// Runs with the toys' own mirror and two assemblies that declare some of their calls again: one
// with types of its own that bear the mirror's names, one with the mirror's types.
static class ForeignFormTests
{
    static void ForeignExternsOfAnotherFormAreRefused()
    {
        Toy toy = new Car("kept") { position = new Point { x = 1, y = 2 } };
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);
        LoadTheForeignAssemblies();
        Check.TakeFailures();  // Of the externs with the mirror's lists, which another test reads.

        // Each other parameter list says so once, and leaves the host's values alone.
        Check.Fails("Host_Toys.Toy::S_position_Impl314189864(int,Host_Toys.Point&)",
            () => Refused(() => ForeignCalls.SetPositionByReference(toy.HostHandle, 7, 8)));
        Refused(() => ForeignCalls.SetPositionByReference(toy.HostHandle, 7, 8));
        Check.Equal(Check.TakeFailures(), "");
        Check.Equal(toy.position.x + toy.position.y, 3f);

        Check.Fails("Host_Toys.Shop::F_Nudge1798706444(Host_Toys.Point)",
            () => Refused(() => ForeignCalls.Nudge(1, 2)));
        Refused(() => ForeignCalls.Nudge(1, 2));
        Check.Equal(Check.TakeFailures(), "");
        Shop.Nudge(ref place);
        Check.Equal(place.y, 4f);
    }

    /// <summary>Loads the foreign externs' assemblies as the JIT compiles this.</summary>
    [MethodImpl(MethodImplOptions.NoInlining)]
    static void LoadTheForeignAssemblies()
    {
        Check.That(typeof(ForeignCalls) != typeof(MirrorTypedCalls));
    }

    // The foreign externs below have the parameter lists of the mirror's, and so the runtime would
    // bind them to the host's functions. The mirror's own externs are first called at the end.
    static void ForeignExternsOfTheMirrorsParameterListsAreRefused(bool loadFirst)
    {
        if (loadFirst)
            LoadTheForeignAssemblies();
        Toy toy = new Car("kept");
        Shop.Spell(1);
        RegisterThePlayedAdapter();
        LoadTheForeignAssemblies();
        CheckTheLines();

        ForeignExternsAreRefusedAndTheMirrorsReachTheHost(toy);
    }

    // The class registers before any foreign extern loads; one refuses the call, and one that
    // takes its values as the mirror's does loads after that refusal.
    static void AForeignExternAlikeTheMirrorsStillBindsAfterAnotherIsRefused()
    {
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);
        LoadTheForeignAssemblies();
        Check.TakeFailures();
        NudgeByTheAlikeAssembly(ref place);
        Check.Equal(place.y, 4f);
        Check.Equal(Check.TakeFailures(), "");
    }

    /// <summary>Loads the assembly as the JIT compiles this, after the caller has begun.</summary>
    [MethodImpl(MethodImplOptions.NoInlining)]
    static void NudgeByTheAlikeAssembly(ref Point place)
    {
        AlikeCalls.Nudge(ref place);
    }

    // Every foreign extern is refused without a line more, and then the mirror's own externs, first
    // called here, reach the host.
    static void ForeignExternsAreRefusedAndTheMirrorsReachTheHost(Toy toy)
    {
        ShopsForeignExternsAreRefused(toy);
        Refused(() => ForeignCalls.SetPosition(toy.HostHandle, 3, 4));
        Refused(() => ForeignCalls.Play(toy.HostHandle));
        Check.Equal(Check.TakeFailures(), "");
        TheMirrorsOwnExternsReachTheHost(toy);
    }

    static void RegisterThePlayedAdapter()
    {
        RuntimeHelpers.RunClassConstructor(typeof(Toy.Played_Adapter).TypeHandle);
    }

    // An earlier domain, which loaded no foreign externs, bound the calls to the host's functions,
    // and this one has not registered the toys' classes yet when the foreign externs load.
    static void UseTheMirrorAlone()
    {
        RegisterThePlayedAdapter();
        TheMirrorsOwnExternsReachTheHost(new Car("kept"));
    }

    // Before the toys' classes register, a foreign extern reaches nothing of the host's, whatever
    // its form, and says so once; those compiled after are compared as the classes register.
    static void ForeignExternsAreRefusedBeforeTheMirrorRegisters()
    {
        LoadTheForeignAssemblies();
        float secondX = -1;
        int coins = -1;
        Check.Fails("Host_Toys.Shop::F_Trade4238489142(bool,Host_Toys.Toy&,Host_Toys.Point&," +
                        "string&,int&) of ForeignDeclarations is called before the host has " +
                        "bound it in this domain",
            () => Refused(() => ForeignCalls.TradeIntoTheFirstOfTwo(out secondX, out coins)));
        Check.Equal(secondX, 0f);
        Toy toy = new Car("kept");
        Shop.Spell(1);
        RegisterThePlayedAdapter();
        CheckTheLines();
        ForeignExternsAreRefusedAndTheMirrorsReachTheHost(toy);
    }

    /// <summary>One line for each foreign extern that passes its values otherwise, as it loads or
    /// as the toys' classes register.</summary>
    static void CheckTheLines()
    {
        string[] lines = Check.TakeFailures().Split('\f');
        const string trade =
            "Host_Toys.Shop::F_Trade4238489142(bool,Host_Toys.Toy&,Host_Toys.Point&,string&,int&)";
        var expected = new[]
        {
            "Host_Toys.Shop::F_Nudge1798706444(Host_Toys.Point&) of ForeignMirrorForms " +
                "passes its values otherwise than the host: place is out for ref",
            trade + " of ForeignMirrorForms passes its values otherwise than the host: " +
                "toy is ref for out, place is ref for out",
            trade + " of ForeignDeclarations passes its values otherwise than the host: " +
                "toy is a Host_Toys.Toy of ForeignDeclarations for one of ToyInterface, " +
                "place is a Host_Toys.Point of 8 bytes for 12",
            "Host_Toys.Shop::F_Lose348885004(int&) of ForeignMirrorForms passes its values " +
                "otherwise than the host: returns int for void",
            "Host_Toys.Toy::S_position_Impl314189864(int,Host_Toys.Point) of ForeignDeclarations " +
                "passes its values otherwise than the host: value is a Host_Toys.Point of 8 " +
                "bytes for 12",
            "Host_Toys.Toy/Played_Adapter::NativeInvokeImpl550960268(int,Host_Toys.Toy," +
                "Host_Toys.Point&,string,bool) of ForeignDeclarations passes its values " +
                "otherwise than the host: toy is a Host_Toys.Toy of ForeignDeclarations for one " +
                "of ToyInterface, where is a Host_Toys.Point of 8 bytes for 12",
        };
        Check.Equal(lines.Length, expected.Length + 1);
        foreach (string line in expected)
            Check.Equal(Array.FindAll(lines, logged => logged.Contains(line)).Length, 1);
    }

    /// <summary>Each is refused without a second line, and writes nothing; the one in the host's
    /// own form binds.</summary>
    static void ShopsForeignExternsAreRefused(Toy toy)
    {
        var place = new Point { x = 1, y = 2 };
        Refused(() => MirrorTypedCalls.Nudge(out place));
        Check.Equal(place.y, 2f);

        Toy traded = toy;
        Point spot = place;
        string note = "n";
        int coins = 5;
        Refused(() => MirrorTypedCalls.Trade(ref traded, ref spot, ref note, ref coins));
        Check.That(traded == toy && spot.y == 2 && note == "n" && coins == 5);

        float secondX = -1;
        int foreignCoins = -1;
        Refused(() => ForeignCalls.TradeIntoTheFirstOfTwo(out secondX, out foreignCoins));
        Check.Equal(secondX, 0f);
        Check.Equal(foreignCoins, 0);

        int count = 5;
        Refused(() => MirrorTypedCalls.Lose(ref count));
        Check.Equal(count, 5);

        var tile = new Tile { column = 1, row = 2 };
        Check.Equal(MirrorTypedCalls.Below(ref tile).row, 3);
    }

    static void TheMirrorsOwnExternsReachTheHost(Toy toy)
    {
        toy.position = new Point { x = 1, y = 2 };
        Check.Equal(toy.position.x + toy.position.y, 3f);
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);
        Check.Equal(place.y, 3f);
        Toy traded;
        string note = "n";
        int coins = 5;
        Check.That(Shop.Trade(false, out traded, out place, ref note, ref coins));
        Check.That(traded != toy && place.y == 2 && note == "n?" && coins == 6);
        var tile = new Tile { column = 1, row = 2 };
        Check.Equal(Shop.Below(ref tile).row, 3);
        Check.Fails("lost", () => Shop.Lose(ref coins));
        Check.Equal(Check.TakeFailures(), "");
    }

    /// <summary>After <see cref="ForeignFirst"/>: the toys' Shop registers, and its own externs
    /// reach the host; the foreign ones that ran before stay refused, with no second line. The
    /// host looks its Point up in the mirror, not in the foreign assembly that loaded first under
    /// the same name, and so compares the foreign Trade with the mirror's as it does elsewhere.
    /// </summary>
    static void TheMirrorBindsAfterTheForeignExterns()
    {
        string[] spelled = null;
        Check.Fails("Host_Toys.Shop::F_Trade4238489142(bool,Host_Toys.Toy&,Host_Toys.Point&," +
                        "string&,int&) of ForeignDeclarations passes its values otherwise than " +
                        "the host: toy is a Host_Toys.Toy of ForeignDeclarations for one of " +
                        "ToyInterface, place is a Host_Toys.Point of 8 bytes for 12",
            () => spelled = Shop.Spell(1));
        Check.Equal(string.Join("|", spelled), "1|");
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);
        Check.Equal(place.y, 3f);
        var tile = new Tile { column = 1, row = 2 };
        Check.Equal(Shop.Below(ref tile).row, 3);
        int coins = 5;
        Check.Fails("lost", () => Shop.Lose(ref coins));
        float secondX = -1;
        Refused(() => ForeignCalls.TradeIntoTheFirstOfTwo(out secondX, out coins));
        Check.Equal(secondX, 0f);
        Check.Equal(Check.TakeFailures(), "");
    }

    /// <summary>A loader that reads every assembly of a folder from its bytes loads the toys'
    /// mirror again, twice, before or after its classes register. The copy is told once, its
    /// classes refuse to initialise, and the mirror goes on.</summary>
    static void TheMirrorLoadedAgainIsToldOnceAndRefused(string path, bool loadFirst)
    {
        Assembly copy = loadFirst ? Assembly.Load(File.ReadAllBytes(path)) : null;
        Toy toy = new Car("kept");
        Shop.Spell(1);
        string lines = Check.TakeFailures();
        copy = copy ?? Assembly.Load(File.ReadAllBytes(path));
        Assembly.Load(File.ReadAllBytes(path));
        Check.That(copy != typeof(Shop).Assembly);
        Check.Equal(lines + Check.TakeFailures(),
            "Assembly ToyInterface has loaded again, as another copy of the host's own; the " +
            "host refuses the classes and calls of that copy\f");

        try
        {
            copy.GetType("Host_Toys.Shop").GetMethod("Spell").Invoke(null,
                new object[] { new[] { 1 } });
            Check.That(false);
        }
        catch (TargetInvocationException refused)
        {
            Check.That(refused.InnerException is TypeInitializationException);
            Check.That(refused.InnerException.InnerException.Message.Contains(
                "The host refuses this copy of assembly ToyInterface"));
        }
        TheMirrorsOwnExternsReachTheHost(toy);
    }

    /// <summary>The same foreign bytes, loaded again and again as each level of a game loads its
    /// scripts, are told of once for each form, with its Shop registered first or not.</summary>
    static void ForeignBytesLoadedAgainAreToldOnce(string path, bool loadFirst)
    {
        if (loadFirst)
            Assembly.Load(File.ReadAllBytes(path));
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);
        for (int load = 0; load < 3; ++load)
            Assembly.Load(File.ReadAllBytes(path));
        string[] lines = Check.TakeFailures().Split('\f');
        Check.Equal(lines.Length, 4);
        foreach (string call in new[] { "Nudge1798706444", "Trade4238489142", "Lose348885004" })
        {
            string form = "Host_Toys.Shop::F_" + call;
            Check.Equal(Array.FindAll(lines, line => line.Contains(form)).Length, 1);
        }
        Shop.Nudge(ref place);
        Check.Equal(place.y, 4f);
    }

    internal static void Refused(Action call, [CallerLineNumber] int line = 0)
    {
        Check.Throws<InvalidOperationException>("The host refuses this call", call, line);
    }
}

/// <summary>Runs in a domain that loads the foreign externs' assembly before the toys' mirror, as
/// a helper that never names the mirror's types does.</summary>
static class ForeignFirst
{
    static bool MirrorLoaded()
    {
        return Array.Exists(AppDomain.CurrentDomain.GetAssemblies(),
                            loaded => loaded.GetName().Name == "ToyInterface");
    }

    // Each reaches nothing of the host's, and says so once.
    static void ForeignExternsAreRefusedBeforeTheMirrorLoads()
    {
        Check.That(!MirrorLoaded());
        float secondX = -1;
        int coins = -1;
        Check.Fails("Host_Toys.Shop::F_Trade4238489142(bool,Host_Toys.Toy&,Host_Toys.Point&," +
                        "string&,int&) of ForeignDeclarations is called before the host has " +
                        "bound it in this domain",
            () => ForeignFormTests.Refused(
                () => ForeignCalls.TradeIntoTheFirstOfTwo(out secondX, out coins)));
        Check.Equal(secondX, 0f);
        Check.Equal(coins, 0);
        Check.Fails("Host_Toys.Toy::S_position_Impl314189864(int,Host_Toys.Point) of " +
                        "ForeignDeclarations is called before the host has bound it",
            () => ForeignFormTests.Refused(() => ForeignCalls.SetPosition(1, 3, 4)));
        Check.That(!MirrorLoaded());
    }
}
