using System;
using System.Runtime.CompilerServices;
using Host_Toys;

// Runs with the toys' own mirror and an assembly that declares some of their calls again, in the
// host's form and in others.
static class ForeignFormTests
{
    static void ForeignExternsOfAnotherFormAreRefused()
    {
        Toy toy = new Car("kept") { position = new Point { x = 1, y = 2 } };
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);

        // The host's own form binds wherever it is declared.
        ForeignCalls.SetPosition(toy.HostHandle, 3, 4);
        Check.Equal(toy.position.x + toy.position.y, 7f);

        // Each other form says so once, and leaves the host's values alone.
        Check.Fails("Host_Toys.Toy::S_position_Impl314189864(int,Host_Toys.Point&)",
            () => Refused(() => ForeignCalls.SetPositionByReference(toy.HostHandle, 7, 8)));
        Refused(() => ForeignCalls.SetPositionByReference(toy.HostHandle, 7, 8));
        Check.Equal(Check.TakeFailures(), "");
        Check.Equal(toy.position.x + toy.position.y, 7f);

        Check.Fails("Host_Toys.Shop::F_Nudge1798706444(Host_Toys.Point)",
            () => Refused(() => ForeignCalls.Nudge(1, 2)));
        Refused(() => ForeignCalls.Nudge(1, 2));
        Check.Equal(Check.TakeFailures(), "");
        Shop.Nudge(ref place);
        Check.Equal(place.y, 4f);
    }

    static void Refused(Action call, [CallerLineNumber] int line = 0)
    {
        Check.Throws<InvalidOperationException>("The host refuses this call", call, line);
    }
}
