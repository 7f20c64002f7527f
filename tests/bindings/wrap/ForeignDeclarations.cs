using System.Runtime.CompilerServices;

// Externs that bear the names of the toys' calls in an assembly of their own, as a helper kept in
// the store or written by hand declares them: the mirror's classes never see these. Toy's position
// setter is declared once in the host's form and once with the Point by reference; Shop's Nudge,
// which the host gives the place's address, takes the place by value.

namespace Host_Toys
{
    struct Point
    {
        public float x, y;
        public int secret;
    }

    static class Toy
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void S_position_Impl314189864(int self, Point value);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void S_position_Impl314189864(int self, ref Point value);
    }

    static class Shop
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void F_Nudge1798706444(Point place);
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
}
