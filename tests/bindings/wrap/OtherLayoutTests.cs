using System;
using System.Runtime.CompilerServices;
using Host_System.Collections.Generic;
using Host_Toys;
using KR_Mono;

// Runs on a mirror whose Point is a member shorter or longer than the host's. Each value sits
// before a guard, which a host that wrote the host's size would overwrite.
static class OtherLayoutTests
{
    static void NeverCrosses()
    {
        var points = new Point[2];
        points[1] = new Point { x = 5, y = 6 };
        Toy toy = null;
        string note = "deal";
        int coins = 1;

        // The first class that names a Point finds out, once.
        Check.Fails("Host_Toys.Point differs in size from the host's value",
            () => Refused(() => Shop.Trade(false, out toy, out points[0], ref note, ref coins)));
        Refused(() => Shop.Nudge(ref points[0]));
        Refused(() => points[0].Shift(1));
        Refused(() => Check.Equal(points[0].secret, 0));
        Refused(() => Check.Equal(points[0] + points[1], points[0]));

        toy = new Car("kept");
        Refused(() => toy.position = points[1]);
        Refused(() => points[0] = toy.position);
        bool called = false;
        Check.Fails("Toys.Toy+Played does not fit: Toys.Point differs in size",
            () => toy.played += (who, where, sound, loud) => { called = true; return 1; });
        Check.Fails("NullReference", () => Check.Equal(toy.Play(), 0));
        Check.That(!called);

        Check.Equal(points[1].x + points[1].y, 11f);
        Check.Equal($"{note} {coins} {toy.name}", "deal 1 kept");
        var tile = new Tile { column = 1, row = 2 };
        Check.Equal(Shop.Below(ref tile).row, 3);
        toy.size = Toy.Size.Large;
        Check.Equal(toy.size, Toy.Size.Large);
        Check.Fails("lost", () => Shop.Lose(ref coins));
    }

    // A script delegate with a Point among its values is refused as a call is: nothing of the host
    // runs, and one line says why, however often the same kind of delegate is offered.
    static void RefusesDelegates()
    {
        var point = new Point();
        Check.Fails("Host_Toys.Point differs in size", () => Refused(() => Shop.Nudge(ref point)));

        var points = new List_Point();
        int visits = 0;
        const string refusal = "Toys.Point differs in size";
        Check.Fails(refusal, () => points.ForEach(p => visits++));
        Quietly(() => points.ForEach(p => visits--));

        Toy toy = new Car("kept");
        Toy.Played played = (who, where, sound, loud) => 1;
        Check.Fails(refusal, () => toy.played += played);
        Quietly(() => toy.played += played);
        Quietly(() => toy.handler = played);
        Check.Equal(toy.handler, null);
        Check.Equal(visits, 0);
    }

    // The elements of a host array of Points are refused as calls are: each access raises the
    // refusal, and one line says why, however often they are read. A boxed Point cannot raise it
    // from inside a call: the call is refused, or the box crosses as null.
    static void RefusesElementsAndBoxes()
    {
        HostArray<Point> array = null;
        Check.Fails("Host_Toys.Point differs in size", () => array = new HostArray<Point>(2));
        var point = new Point { x = 1, y = 2 };
        for (int i = 0; i < 100; i++)
        {
            Refused(() => Check.Equal(array[1].x, 0f));
            Refused(() => array[0] = point);
        }
        Refused(() => array.ToArray());
        Refused(() => Check.Equal(((HostArray<Point>)new[] { point }).Length, 1));
        Refused(() => { foreach (Point each in array) { } });
        Check.Equal(Check.TakeFailures(), "");

        Toy toy = new Car("boxed") { tag = "kept" };
        for (int i = 0; i < 10; i++)
        {
            Quietly(() => toy.tag = point);
            Quietly(() => toy.tag = new object[] { "first", point });
            Quietly(() => Check.Equal(array.GetValue(0), null));
        }
        Check.Equal(toy.tag, "kept");
    }

    /// <summary>The action must make the host log nothing.</summary>
    static void Quietly(Action action, [CallerLineNumber] int line = 0)
    {
        action();
        Check.Equal(Check.TakeFailures(), "", line);
    }

    static void Refused(Action call, [CallerLineNumber] int line = 0)
    {
        Check.Throws<InvalidOperationException>("differs in size", call, line);
    }
}
