using System.Runtime.CompilerServices;

// Externs that bear the names of the toys' calls in an assembly of their own, as a helper kept in
// the store or written by hand declares them: the mirror's classes never see these. Its Point has
// the mirror's name but not its size. Toy's position setter is declared once with the host's
// parameter list and once with the Point by reference; Shop's Nudge, which the host gives the
// place's address, takes the place by value; Shop's Trade writes a whole host Point; the adapter
// of Toy's Played, a nested class, reads one.

namespace Host_Toys
{
    struct Point
    {
        public float x, y;
    }

    class Toy
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void S_position_Impl314189864(int self, Point value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void S_position_Impl314189864(int self, ref Point value);

        internal static class Played_Adapter
        {
            [MethodImpl(MethodImplOptions.InternalCall)]
            internal static extern int NativeInvokeImpl550960268(int self, Toy toy, ref Point where,
                                                                 string sound, bool loud);
        }
    }

    static class Shop
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void F_Nudge1798706444(Point place);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool F_Trade4238489142(bool fail, out Toy toy, out Point place,
                                                      ref string note, ref int coins);
    }
}

/// <summary>The foreign calls. The JIT binds an extern when it compiles its caller, so none of these
/// may be compiled before the toys' own classes have registered their calls.</summary>
public static class ForeignCalls
{
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetPosition(int toy, float x, float y)
    {
        Host_Toys.Toy.S_position_Impl314189864(toy, new Host_Toys.Point { x = x, y = y });
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void SetPositionByReference(int toy, float x, float y)
    {
        var value = new Host_Toys.Point { x = x, y = y };
        Host_Toys.Toy.S_position_Impl314189864(toy, ref value);
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void Nudge(float x, float y)
    {
        Host_Toys.Shop.F_Nudge1798706444(new Host_Toys.Point { x = x, y = y });
    }

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static int Play(int listener)
    {
        var where = new Host_Toys.Point();
        return Host_Toys.Toy.Played_Adapter.NativeInvokeImpl550960268(listener, null, ref where,
                                                                      "", false);
    }

    /// <summary>Trades into the first of two points, and gives what the second holds.</summary>
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void TradeIntoTheFirstOfTwo(out float secondX, out int coins)
    {
        var points = new Host_Toys.Point[2];
        string note = "";
        coins = 0;
        try
        {
            Host_Toys.Toy toy;
            Host_Toys.Shop.F_Trade4238489142(false, out toy, out points[0], ref note, ref coins);
        }
        finally
        {
            secondX = points[1].x;
        }
    }
}
