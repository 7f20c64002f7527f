using System;
using System.Collections.Generic;
using System.Runtime.CompilerServices;
using Host_Bench;

/// <summary>Each loop through the mirror, and beside it the same through a hand-written call.</summary>
static class CallLoops
{
    const string SixteenLetters = "abcdefghijklmnop";

    static readonly Probe partner = new Probe();
    static readonly Probe probe = new Probe { partner = partner, relative = new Kin() };
    static readonly List<Probe> crowd = new List<Probe>();
    static int calls;

    static Probe Prepare()
    {
        probe.plain = () => calls++;
        probe.withArguments = (number, other) => calls++;
        return probe;
    }

    /// <summary>The first crossing of the stranger lends it the interface's class.</summary>
    static void Lend()
    {
        calls += probe.stranger.GetHashCode();
    }

    static void KeepProxies(int count)
    {
        while (crowd.Count < count)
            crowd.Add(new Probe());
        GC.Collect();
    }

    static void Getter(int count)
    {
        for (Probe self = probe; count > 0; count--)
            calls += self.count;
    }

    static void GetterByHand(int count)
    {
        for (Probe self = probe; count > 0; count--)
            calls += RawCount(self.HostHandle);
    }

    static void Vector(int count)
    {
        var value = new Triple { x = 1, y = 2, z = 3 };
        for (Probe self = probe; count > 0; count--)
            value = self.Scale(value);
    }

    static void VectorByHand(int count)
    {
        var value = new Triple { x = 1, y = 2, z = 3 };
        for (Probe self = probe; count > 0; count--)
            value = RawScale(self.HostHandle, ref value);
    }

    /// <summary>What C# itself costs: the struct is copied as a by-value parameter, as ours is.</summary>
    static void VectorByCopy(int count)
    {
        var value = new Triple { x = 1, y = 2, z = 3 };
        for (Probe self = probe; count > 0; count--)
            value = ScaleByValue(self.HostHandle, value);
    }

    [MethodImpl(MethodImplOptions.AggressiveInlining)]
    static Triple ScaleByValue(int handle, Triple value) => RawScale(handle, ref value);

    static void Position(int count)
    {
        for (Probe self = probe; count > 0; count--)
        {
            var position = self.position;
            position.y += 1;
            self.position = position;
        }
    }

    /// <summary>A setter takes its struct by value, so the raw setter does too.</summary>
    static void PositionByHand(int count)
    {
        for (Probe self = probe; count > 0; count--)
        {
            var position = RawPosition(self.HostHandle);
            position.y += 1;
            RawSetPosition(self.HostHandle, position);
        }
    }

    static void Text(int count)
    {
        for (Probe self = probe; count > 0; count--)
            calls += self.Echo(SixteenLetters).Length;
    }

    static void TextByHand(int count)
    {
        for (Probe self = probe; count > 0; count--)
            calls += RawEcho(self.HostHandle, SixteenLetters).Length;
    }

    static void Partner(int count)
    {
        for (Probe self = probe; count > 0; count--)
            calls += self.partner.HostHandle;
    }

    /// <summary>As Partner, for a result of a class derived from the one declared.</summary>
    static void Relative(int count)
    {
        for (Probe self = probe; count > 0; count--)
            calls += self.relative.HostHandle;
    }

    static void PartnerByHand(int count)
    {
        for (Probe self = probe; count > 0; count--)
            calls += RawPartner(self.HostHandle).HostHandle;
    }

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern int RawCount(int handle);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern Triple RawScale(int handle, ref Triple value);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern Triple RawPosition(int handle);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern void RawSetPosition(int handle, Triple position);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern string RawEcho(int handle, string text);

    [MethodImpl(MethodImplOptions.InternalCall)]
    static extern Probe RawPartner(int handle);
}
