using System.Runtime.CompilerServices;
using Host_Toys;

// An extern under the name of the toys' Shop, in an assembly of its own, that takes its values as
// the mirror's does.

#pragma warning disable 436  // This Shop stands in for the mirror's.

namespace Host_Toys
{
    static class Shop
    {
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void F_Nudge1798706444(ref Point place);
    }
}

public static class AlikeCalls
{
    [MethodImpl(MethodImplOptions.NoInlining)]
    public static void Nudge(ref Point place) => Shop.F_Nudge1798706444(ref place);
}
