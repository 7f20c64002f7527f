using System.Runtime.CompilerServices;
using Host_Toys;

// Externs under the name of the toys' Shop, in an assembly of their own that uses the mirror's own
// types: each has the parameter list of the mirror's extern of that name, and only the last takes
// its values as the host does.

#pragma warning disable 436  // This Shop stands in for the mirror's.

namespace Host_Toys
{
    static class Shop
    {
        // The host's place is a ref.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void F_Nudge1798706444(out Point place);

        // The host's toy and place are out.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool F_Trade4238489142(bool fail, ref Toy toy, ref Point place,
                                                      ref string note, ref int coins);

        // The host returns nothing.
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int F_Lose348885004(ref int count);

        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern Tile F_Below2844813347(ref Tile tile);
    }
}

/// <summary>The calls above; none may be compiled before the toys' Shop has registered.</summary>
public static class MirrorTypedCalls
{
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void Nudge(out Point place) => Shop.F_Nudge1798706444(out place);

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static bool Trade(ref Toy toy, ref Point place, ref string note, ref int coins) =>
        Shop.F_Trade4238489142(false, ref toy, ref place, ref note, ref coins);

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static int Lose(ref int count) => Shop.F_Lose348885004(ref count);

    [MethodImpl(MethodImplOptions.NoInlining)]
    public static Tile Below(ref Tile tile) => Shop.F_Below2844813347(ref tile);
}
