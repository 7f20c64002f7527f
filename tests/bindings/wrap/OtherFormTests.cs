using System;
using System.Runtime.CompilerServices;
using Host_Toys;

// Runs on a mirror whose Toy gives its position setter the Point by reference, and whose Shop
// declares Nudge's place out, where the host takes the position by value and reads the place, and
// declares Lose twice, by reference and by value.
static class OtherFormTests
{
    static void CallsOfAnotherFormAreRefused()
    {
        // Each class says so once, when it registers its calls.
        Toy toy = null;
        Check.Fails("S_position_Impl314189864 (value, ref) for (value, value)",
            () => toy = new Car("kept"));
        Refused(() => toy.position = new Point { x = 1, y = 2 });
        Refused(() => toy.position = new Point { x = 3, y = 4 });
        Check.Equal(Check.TakeFailures(), "");
        Check.Equal(toy.position.x + toy.position.y, 0f);
        toy.name = "renamed";
        Check.Equal(toy.name, "renamed");

        // A name declared in two forms is refused in both, even the one that would fit.
        var place = new Point { x = 1, y = 2 };
        Check.Fails("F_Lose348885004 in several forms (ref) and (value) for (ref); " +
            "F_Nudge1798706444 (out) for (ref)", () => Refused(() => Shop.Nudge(ref place)));
        Refused(() => Shop.Nudge(ref place));
        int count = 5;
        Refused(() => Shop.Lose(ref count));
        Refused(() => Shop.LoseByValue(count));
        Check.Equal(Check.TakeFailures(), "");
        Check.Equal(place.x + place.y, 3f);
        Check.Equal(count, 5);
        var tile = new Tile { column = 1, row = 2 };
        Check.Equal(Shop.Below(ref tile).row, 3);
    }

    static void Refused(Action call, [CallerLineNumber] int line = 0)
    {
        Check.Throws<InvalidOperationException>("The host refuses this call", call, line);
    }
}
