using System;
using System.Runtime.InteropServices;
using System.Threading;
using Host_Engine;

/// <summary>Scripts that other threads are inside of when the domain closes.</summary>
static class Closing
{
    static IntPtr gate;
    static IntPtr inside;
    static object[] noisy;

    /// <summary>A log listener that any thread may call. The line "hold" keeps its caller inside
    /// until the int at <c>gateAddress</c> is set, and sets the one at <c>insideAddress</c> first.
    /// Native memory, because a script on another thread cannot call the host.</summary>
    static Application.LogCallback Listener(long gateAddress, long insideAddress)
    {
        gate = new IntPtr(gateAddress);
        inside = new IntPtr(insideAddress);
        return (message, stack, type) =>
        {
            if (message != "hold")
                return;
            Marshal.WriteInt32(inside, 1);
            while (Marshal.ReadInt32(gate) == 0)
                Thread.Yield();
        };
    }

    static void Listen(long gateAddress, long insideAddress)
    {
        Application.loggedOnAnyThread += Listener(gateAddress, insideAddress);
    }

    /// <summary>Each logs when it is finalised, which the unloading of the domain does on the
    /// runtime's finaliser thread.</summary>
    class Noisy
    {
        ~Noisy()
        {
            Log.Info("finalised");
        }
    }

    /// <summary>A listener that a clean-up handler removes as the domain unloads, where it also
    /// adds another, which the host must not keep past the domain.</summary>
    static Application.LogCallback ListenUntilUnloaded()
    {
        Application.LogCallback heard = (message, stack, type) => { };
        Application.logged += heard;
        AppDomain.CurrentDomain.DomainUnload += (sender, arguments) =>
        {
            Application.logged -= heard;
            Application.logged += (message, stack, type) => { };
        };
        return heard;
    }

    static void MakeNoisy(int count)
    {
        Log.Info("noisy");
        noisy = new object[count];
        for (int i = 0; i < count; ++i)
            noisy[i] = new Noisy();
    }
}
