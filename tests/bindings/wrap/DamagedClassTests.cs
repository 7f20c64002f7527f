using System;
using System.Runtime.CompilerServices;
using Host_Toys;

// Runs on the toys' mirror with one method row of Shop damaged; the host checks the result.
static class DamagedClassTests
{
    /// <summary>What the call of the damaged method gave: "crossed", or the exception's type.</summary>
    static string CallTheDamagedMethod()
    {
        try
        {
            return Nudge();
        }
        catch (Exception refused)
        {
            return refused.GetType().Name;
        }
    }

    /// <summary>The runtime reads the damaged row as it compiles this, on its first call.</summary>
    [MethodImpl(MethodImplOptions.NoInlining)]
    static string Nudge()
    {
        var place = new Point { x = 1, y = 2 };
        Shop.Nudge(ref place);
        return place.y == 3 ? "crossed" : "moved to " + place.y;
    }

    static int UseAnotherClass()
    {
        Toy toy = new Car("kept") { position = new Point { x = 1, y = 2 } };
        return (int)(toy.position.x + toy.position.y);
    }
}
