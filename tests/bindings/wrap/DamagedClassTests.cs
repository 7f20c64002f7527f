using System;
using Host_Toys;

// Runs on the toys' mirror with one method row of Shop damaged; the host checks the result.
static class DamagedClassTests
{
    /// <summary>What a call of the damaged class gave: the exception's message, or "crossed".</summary>
    static string CallTheDamagedClass()
    {
        var tile = new Tile { column = 1, row = 2 };
        try
        {
            Shop.Below(ref tile);
            return "crossed";
        }
        catch (InvalidOperationException refused)
        {
            return refused.Message;
        }
    }

    static int UseAnotherClass()
    {
        Toy toy = new Car("kept") { position = new Point { x = 1, y = 2 } };
        return (int)(toy.position.x + toy.position.y);
    }
}
